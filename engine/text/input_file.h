#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::engine {

// A text file read whole when it is opened, handed out line by line. Lines end with LF
// or CR LF; the line end is not part of the line.
class InputFile {
public:
    InputFile(std::string name, std::string content);
    // Reads the file; raises EngineIoError when it cannot be opened or read.
    static InputFile load(const std::string& path);
    // As load, but a file that does not exist gives nothing instead of a failure.
    static std::optional<InputFile> loadIfPresent(const std::string& path);

    // The next line, or false at the end of the file.
    bool nextLine(std::string& line);
    // The same, the line lying in the file's text (valid while the file lives).
    bool nextLine(std::string_view& line);
    // Number of the line handed out last (1 for the first line).
    int lineNumber() const { return static_cast<int>(next_); }
    const std::string& name() const { return name_; }

private:
    static std::optional<InputFile> loadExisting(const std::string& path, bool missingIsEmpty);

    std::string name_;
    std::string content_;
    std::size_t at_ = 0;   // where the next line starts in content_
    std::size_t next_ = 0; // lines handed out
};

// The lines of a text, split at LF with a CR before it removed; a last line without its
// line end still counts.
std::vector<std::string> splitLines(std::string_view content);

} // namespace quarn::engine
