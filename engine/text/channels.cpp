#include "text/channels.h"

#include "base/engine_error.h"
#include "text/layout_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace quarn::engine {

namespace {

// A channel's text goes to its file once this much waits.
constexpr std::size_t kBlock = 1 << 16;
// Buffers larger than this are not kept for the next run.
constexpr std::size_t kLargestKept = std::size_t{1} << 22;

std::string systemError(int err) { return std::strerror(err); }

// The text to the file; false on a failure.
bool writeText(std::FILE* f, const std::string& text)
{
    return text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

// A file's name as written, with "." and "name/.." steps taken out.
std::string normalName(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

// Buffers of finished runs, cleared, for the next run in this process: a run's text then
// lands in memory already touched instead of new pages. Bounded in count and size.
std::mutex spareMutex;
std::vector<std::string> spareBuffers;

std::string takeBuffer()
{
    {
        const std::lock_guard<std::mutex> lock(spareMutex);
        if (!spareBuffers.empty()) {
            std::string b = std::move(spareBuffers.back());
            spareBuffers.pop_back();
            b.clear();
            return b;
        }
    }
    std::string b;
    b.reserve(kBlock + kBlock / 8);
    return b;
}

void keepBuffer(std::string&& b) noexcept
{
    if (b.capacity() < kBlock || b.capacity() > kLargestKept)
        return;
    try {
        const std::lock_guard<std::mutex> lock(spareMutex);
        if (spareBuffers.size() < static_cast<std::size_t>(kChannelCount)) {
            b.clear();
            spareBuffers.push_back(std::move(b));
        }
    } catch (...) {
    }
}

} // namespace

Channels::Channels() { slot(Channel::TzData).writeBehind = true; }

Channels::~Channels()
{
    closeAll();
    for (Slot& s : slots_) {
        keepBuffer(std::move(s.out));
        keepBuffer(std::move(s.kept));
    }
}

bool Channels::flush(Slot& s, bool all)
{
    if (!s.file || s.out.empty() || (!all && s.out.size() < kBlock))
        return true;
    const bool ok = writeText(s.file, s.out);
    s.out.clear();
    s.notWhole = true;
    return ok;
}

void Channels::written(Channel ch, Slot& s)
{
    if (!flush(s, false))
        throw EngineIoError(where(ch) + ": cannot write: " + systemError(errno));
}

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
    if (s.out.capacity() < kBlock) // a new slot's string holds only its own few characters
        s.out = takeBuffer();
    s.out.clear();
    if (s.writeBehind) {
        s.behindWriter = nullptr;
        // Created where it was opened, whatever the current directory is by closeAll. The
        // run never changes its directory: a name made whole once stays so for the run.
        if (path != behindGiven_ || behindWhole_.empty()) {
            std::error_code ec;
            const std::filesystem::path where = std::filesystem::absolute(path, ec);
            behindGiven_ = path;
            behindWhole_ = ec ? path : where.string();
        }
        s.name = behindWhole_;
        s.behindOpen = s.behindPending = true;
        return;
    }
    std::string normal = normalName(path);
    forgetKept(normal);
    // Two channels writing one file: neither's text alone is what the file holds.
    bool shared = false;
    for (Slot& o : slots_)
        if (o.file && o.normalName == normal)
            shared = o.notWhole = true;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw EngineIoError("channel " + std::to_string(static_cast<int>(ch)) + ": cannot open " + path +
                            " for writing: " + systemError(errno));
    std::setvbuf(f, nullptr, _IONBF, 0); // the channel's own buffer holds the text
    s.file = f;
    s.name = path;
    s.normalName = std::move(normal);
    s.notWhole = shared;
}

void Channels::openRead(Channel ch, const std::string& path)
{
    close(ch);
    Slot& s = slot(ch);
    try {
        s.input = std::make_unique<InputFile>(*readWhole(path, false));
    } catch (const EngineIoError& e) {
        throw EngineIoError("channel " + std::to_string(static_cast<int>(ch)) + ": " + e.what());
    }
    s.name = path;
}

std::optional<InputFile> Channels::readIfPresent(const std::string& path) { return readWhole(path, true); }

std::optional<InputFile> Channels::readWhole(const std::string& path, bool missingIsEmpty)
{
    const std::string normal = normalName(path);
    flushWriterOf(normal);
    if (const Slot* k = keptOf(normal))
        return InputFile(path, k->kept);
    if (missingIsEmpty)
        return InputFile::loadIfPresent(path);
    return InputFile::load(path);
}

void Channels::flushWriterOf(const std::string& normal)
{
    // A file still being written is read as written so far.
    for (Slot& s : slots_)
        if (s.file && !s.out.empty() && s.normalName == normal && !flush(s, true))
            throw EngineIoError("channel " + std::to_string(static_cast<int>(&s - slots_.data())) +
                                ": cannot write " + s.name + ": " + systemError(errno));
}

void Channels::forgetKept(const std::string& normal) noexcept
{
    for (Slot& s : slots_)
        if (s.keptName == normal)
            s.keptName.clear();
}

const Channels::Slot* Channels::keptOf(const std::string& normal) const
{
    for (const Slot& s : slots_)
        if (!s.keptName.empty() && s.keptName == normal)
            return &s;
    return nullptr;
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
        // Text written in one block, the whole file, is kept to be read back.
        const bool whole = !s.notWhole && !s.writeBehind;
        const bool failed = !writeText(s.file, s.out) || std::ferror(s.file) != 0;
        if (std::fclose(s.file) != 0 || failed) {
            err = "cannot write " + s.name + ": " + systemError(errno);
        } else if (whole) {
            forgetKept(s.normalName);
            s.kept.swap(s.out);
            s.keptName = s.normalName;
        }
        s.out.clear();
        s.file = nullptr;
        s.notWhole = false;
    }
    s.input.reset();
    if (s.behindOpen) {
        s.behindOpen = false; // the text stays for closeAll; the name with it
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
    forgetKept(normalName(s.name));
    std::FILE* f = std::fopen(s.name.c_str(), "wb");
    if (!f) {
        s.out.clear();
        s.behindWriter = nullptr;
        return "cannot open " + s.name + " for writing: " + systemError(errno);
    }
    std::setvbuf(f, nullptr, _IONBF, 0);
    s.file = f; // closing it writes the text
    std::string err;
    try {
        if (s.behindWriter) {
            // Its writes reach the file now that it is open.
            const std::function<void(Channels&)> writer = std::move(s.behindWriter);
            s.behindWriter = nullptr;
            writer(*this);
        }
    } catch (const std::exception& e) {
        err = "cannot write " + s.name + ": " + e.what();
        s.out.clear();
    }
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

void Channels::writeBehindFrom(Channel ch, std::function<void(Channels&)> writer)
{
    Slot& s = slot(ch);
    if (!s.behindOpen)
        throw EngineIoError(where(ch) + ": written while not open for writing");
    s.behindWriter = std::move(writer);
}

void Channels::writeLine(Channel ch, std::string_view line)
{
    if (ch == Channel::Console)
        return;
    Slot& s = slot(ch);
    if (!s.file && !s.behindOpen)
        throw EngineIoError(where(ch) + ": written while not open for writing");
    s.out.append(line);
    s.out.append("\r\n", 2);
    written(ch, s);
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
    if (ch == Channel::Console || (!s.file && !s.behindOpen)) {
        // Checked all the same, as a write would check it, before the channel's fault.
        std::string scratch;
        layout ? appendLayout(scratch, *layout, values) : appendFree(scratch, values);
        if (ch != Channel::Console)
            throw EngineIoError(where(ch) + ": written while not open for writing");
        return;
    }
    layout ? appendLayout(s.out, *layout, values) : appendFree(s.out, values);
    written(ch, s);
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

void out(Channels& ch, Channel c, const Layout& layout, std::initializer_list<Value> values)
{
    ch.write(c, &layout, std::span<const Value>(values.begin(), values.size()));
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
