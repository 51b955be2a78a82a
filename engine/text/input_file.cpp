#include "text/input_file.h"

#include "base/engine_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace quarn::engine {

namespace {

// A file is read in blocks of this size.
constexpr std::size_t kReadBlock = 1 << 16;

} // namespace

std::vector<std::string> splitLines(std::string_view content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = last ? end : end + 1;
    }
    return lines;
}

InputFile::InputFile(std::string name, std::string content) : name_(std::move(name)), content_(std::move(content))
{
}

std::optional<InputFile> InputFile::loadExisting(const std::string& path, bool missingIsEmpty)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        const int err = errno;
        // Missing is what a look-up of the file would find: no such name (the same answer
        // as the opening's), or any other failure to look it up.
        std::error_code ec;
        if (missingIsEmpty && (err == ENOENT || err == ENOTDIR || !std::filesystem::exists(path, ec)))
            return std::nullopt;
        throw EngineIoError("cannot open " + path + " for reading: " + std::strerror(err));
    }
    // Unbuffered, each read goes straight to the block; a short one (end of file or a
    // failure) is the last, so a small file takes one read and the one that finds its end.
    std::setvbuf(f, nullptr, _IONBF, 0);
    std::string content;
    char buf[kReadBlock];
    std::size_t n;
    do {
        n = std::fread(buf, 1, sizeof buf, f);
        content.append(buf, n);
    } while (n == sizeof buf);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed)
        throw EngineIoError("cannot read " + path + ": " + std::strerror(err));
    return InputFile(path, std::move(content));
}

InputFile InputFile::load(const std::string& path) { return *loadExisting(path, false); }

std::optional<InputFile> InputFile::loadIfPresent(const std::string& path) { return loadExisting(path, true); }

bool InputFile::nextLine(std::string_view& line)
{
    // As splitLines cuts the text.
    if (at_ >= content_.size())
        return false;
    const std::string_view text(content_);
    std::size_t end = text.find('\n', at_);
    const bool last = end == std::string_view::npos;
    if (last)
        end = text.size();
    line = text.substr(at_, end - at_);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    at_ = last ? end : end + 1;
    ++next_;
    return true;
}

bool InputFile::nextLine(std::string& line)
{
    std::string_view v;
    if (!nextLine(v))
        return false;
    line.assign(v);
    return true;
}

} // namespace quarn::engine
