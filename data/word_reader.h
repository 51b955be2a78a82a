#pragma once

#include "data/format_settings.h"
#include "data/utils.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

enum class TFileRead { Read, CannotOpen, NotAFile, CannotRead };

// The whole text of a regular file into text. Only a file is read: a FIFO would wait for a
// writer for ever and a device (a link to /dev/zero) never end, so the name is opened without
// waiting and refused at once (NotAFile) unless it is one. error, when given, gets the
// system's error number of CannotOpen and CannotRead (0 for NotAFile). With most, no more
// than that many bytes are read: the start of the file.
TFileRead ReadRegularFile(const std::string& path, std::string& text, int* error = nullptr,
                          std::size_t most = static_cast<std::size_t>(-1));

// The words of one line in order, and the line exactly as read (without its line end).
class TWordContainer {
public:
    explicit TWordContainer(std::string line);

    int Count() const { return static_cast<int>(words_.size()); }
    const std::string& operator[](int index) const { return words_[static_cast<std::size_t>(index)]; }
    const std::string& OrigString() const { return origString_; }

private:
    std::string origString_;
    std::vector<std::string> words_;
};

// Reads a whole text file when created, then hands it out word by word and line by line,
// strictly forwards. Input problems raise EInOutError naming the line and item.
class TWordReader {
public:
    // A file that cannot be read raises EInOutError, a name that is no regular file (a FIFO,
    // a device, a folder) ENotAFileError at once. Lines end in CR LF or LF. Whole
    // numbers are read in the given format, the files' unless another is given.
    explicit TWordReader(const std::string& FileName, TFormatSettings format = kFileFormat);

    // True once a read has moved past the last line.
    bool Eof() const { return line_ >= static_cast<int>(lines_.size()); }
    // Words of the line holding the read position (the line of the word read last).
    int CurrentLineWordCount() const;
    // Index from 0 of the line holding the read position, and words handed out from it.
    int Line() const { return line_; }
    int Item() const { return item_; }

    // The next word, moving on past finished lines and lines without words.
    std::string ReadWord();
    // The next word as a whole number from -2147483648 to 2147483647, read as a real with
    // the reader's decimal separator.
    std::int32_t ReadInteger();
    // The next word as a real with "." as decimal separator whatever the reader's format.
    Extended ReadFloat();
    // The line at the read position whole, as in the file; the position moves to the
    // start of the next line.
    std::string ReadLine();

private:
    [[noreturn]] void raiseConversion(const char* expected) const;

    TFormatSettings format_;
    std::vector<TWordContainer> lines_;
    int line_ = 0;
    int item_ = 0;
};

} // namespace quarn
