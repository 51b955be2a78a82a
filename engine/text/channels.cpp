#include "text/channels.h"

#include "base/engine_error.h"
#include "text/layout_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quarn::engine {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string systemError(int err) { return std::strerror(err); }

} // namespace

Channels::Channels() { slot(Channel::TzData).writeBehind = true; }

Channels::~Channels() { closeAll(); }

Channels::Slot& Channels::slot(Channel ch)
{
    const int n = static_cast<int>(ch);
    if (n < 0 || n >= kChannelCount)
        throw EngineIoError("channel " + std::to_string(n) + " does not exist");
    return slots_[static_cast<std::size_t>(n)];
}

const Channels::Slot& Channels::slot(Channel ch) const
{
    return const_cast<Channels*>(this)->slot(ch);
}

std::string Channels::where(Channel ch) const
{
    const Slot& s = slot(ch);
    return "channel " + std::to_string(static_cast<int>(ch)) + (s.name.empty() ? "" : ", file " + s.name);
}

void Channels::openWrite(Channel ch, const std::string& path)
{
    close(ch);
    Slot& s = slot(ch);
    if (ch == Channel::Console)
        return;
    if (s.writeBehind) {
        s.records.clear();
        s.values.clear();
        // Created where it was opened, whatever the current directory is by closeAll.
        std::error_code ec;
        const std::filesystem::path where = std::filesystem::absolute(path, ec);
        s.name = ec ? path : where.string();
        s.behindOpen = s.behindPending = true;
        return;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw EngineIoError("channel " + std::to_string(static_cast<int>(ch)) + ": cannot open " + path +
                            " for writing: " + systemError(errno));
    std::setvbuf(f, nullptr, _IOFBF, kBufferSize);
    s.file = f;
    s.name = path;
}

void Channels::openRead(Channel ch, const std::string& path)
{
    close(ch);
    // A file still being written on another channel is read as written so far.
    for (Slot& s : slots_)
        if (s.file)
            std::fflush(s.file);
    Slot& s = slot(ch);
    try {
        s.input = std::make_unique<InputFile>(InputFile::load(path));
    } catch (const EngineIoError& e) {
        throw EngineIoError("channel " + std::to_string(static_cast<int>(ch)) + ": " + e.what());
    }
    s.name = path;
}

bool Channels::isOpen(Channel ch) const
{
    const Slot& s = slot(ch);
    return ch == Channel::Console || s.file || s.input || s.behindOpen;
}

bool Channels::isOpenForWriting(Channel ch) const
{
    const Slot& s = slot(ch);
    return ch == Channel::Console || s.file || s.behindOpen;
}

std::string Channels::closeSlot(Slot& s) noexcept
{
    std::string err;
    if (s.file) {
        const bool failed = std::ferror(s.file) != 0;
        if (std::fclose(s.file) != 0 || failed)
            err = "cannot write " + s.name + ": " + systemError(errno);
        s.file = nullptr;
    }
    s.input.reset();
    if (s.behindOpen) {
        s.behindOpen = false; // the records stay for closeAll; the name with them
        return err;
    }
    if (!s.behindPending)
        s.name.clear();
    return err;
}

std::string Channels::writeBehindFile(Slot& s) noexcept
{
    if (!s.behindPending)
        return {};
    s.behindPending = s.behindOpen = false;
    std::string err;
    try {
        std::FILE* f = std::fopen(s.name.c_str(), "wb");
        if (!f)
            return "cannot open " + s.name + " for writing: " + systemError(errno);
        std::setvbuf(f, nullptr, _IOFBF, kBufferSize);
        s.file = f;
        for (const Record& r : s.records) {
            const std::span<const Value> values(s.values.data() + r.first, r.count);
            const std::vector<std::string> lines = !r.formatted ? std::vector<std::string>{r.line}
                                                   : r.layout   ? formatLayout(*r.layout, values)
                                                                : formatFree(values);
            for (const std::string& l : lines)
                if (std::fwrite(l.data(), 1, l.size(), f) != l.size() || std::fwrite("\r\n", 1, 2, f) != 2)
                    throw EngineIoError(systemError(errno));
        }
    } catch (const std::exception& e) {
        err = "cannot write " + s.name + ": " + e.what();
    }
    s.records.clear();
    s.values.clear();
    const std::string closeErr = closeSlot(s);
    s.name.clear();
    return err.empty() ? closeErr : err;
}

void Channels::close(Channel ch)
{
    Slot& s = slot(ch);
    const std::string place = where(ch);
    const std::string err = closeSlot(s);
    if (!err.empty())
        throw EngineIoError(place + ": " + err);
}

std::string Channels::closeAll() noexcept
{
    std::string first;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        std::string err = closeSlot(slots_[i]);
        if (err.empty())
            err = writeBehindFile(slots_[i]);
        if (first.empty() && !err.empty())
            first = "channel " + std::to_string(i) + ": " + err;
    }
    return first;
}

void Channels::writeLine(Channel ch, std::string_view line)
{
    if (ch == Channel::Console)
        return;
    Slot& s = slot(ch);
    if (s.behindOpen) {
        s.records.push_back({std::string(line), nullptr, false, 0, 0});
        return;
    }
    if (!s.file)
        throw EngineIoError(where(ch) + ": written while not open for writing");
    if (std::fwrite(line.data(), 1, line.size(), s.file) != line.size() ||
        std::fwrite("\r\n", 1, 2, s.file) != 2)
        throw EngineIoError(where(ch) + ": cannot write: " + systemError(errno));
}

void Channels::writeLines(Channel ch, const std::vector<std::string>& lines)
{
    for (const auto& l : lines)
        writeLine(ch, l);
}

void Channels::write(Channel ch, const Layout* layout, std::span<const Value> values)
{
    // The console has no reader: each layout is formatted there once, which checks it and
    // its values, and is discarded unformatted afterwards.
    if (ch == Channel::Console && layout && !consoleChecked_.insert(layout).second)
        return;
    Slot& s = slot(ch);
    if (s.behindOpen) {
        s.records.push_back({{}, layout, true, s.values.size(), values.size()});
        s.values.insert(s.values.end(), values.begin(), values.end());
        return;
    }
    writeLines(ch, layout ? formatLayout(*layout, values) : formatFree(values));
}

InputFile& Channels::input(Channel ch)
{
    Slot& s = slot(ch);
    if (!s.input)
        throw EngineIoError(where(ch) + ": read while not open for reading");
    return *s.input;
}

const std::string& Channels::fileName(Channel ch) const { return slot(ch).name; }

void out(Channels& ch, Channel c, std::string_view layout, std::initializer_list<Value> values)
{
    out(ch, c, layout, std::span<const Value>(values.begin(), values.size()));
}

void out(Channels& ch, Channel c, std::string_view layout, std::span<const Value> values)
{
    ch.write(c, &ch.layouts().get(layout), values);
}

void outFree(Channels& ch, Channel c, std::initializer_list<Value> values)
{
    outFree(ch, c, std::span<const Value>(values.begin(), values.size()));
}

void outFree(Channels& ch, Channel c, std::span<const Value> values)
{
    ch.write(c, nullptr, values);
}

} // namespace quarn::engine
