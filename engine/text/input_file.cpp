#include "text/input_file.h"

#include "base/engine_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quarn::engine {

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

InputFile::InputFile(std::string name, std::string_view content)
    : name_(std::move(name)), lines_(splitLines(content))
{
}

InputFile InputFile::load(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw EngineIoError("cannot open " + path + " for reading: " + std::strerror(errno));
    std::string content;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        content.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed)
        throw EngineIoError("cannot read " + path + ": " + std::strerror(err));
    return InputFile(path, content);
}

bool InputFile::nextLine(std::string& line)
{
    if (next_ >= lines_.size())
        return false;
    line = lines_[next_++];
    return true;
}

} // namespace quarn::engine
