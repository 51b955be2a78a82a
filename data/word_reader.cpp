/*
 * Reads a whole regular file into memory, cuts it into lines at LF (dropping the CRs before each
 * LF) and each line into words, then hands these out strictly forwards. ReadRegularFile does the
 * reading and refuses anything that is not a regular file. TWordReader keeps the line index line_
 * and the count item_ of words handed out from that line. Every typed read goes through ReadWord,
 * and a failed conversion raises EInOutError naming the line and item.
 */
#include "data/word_reader.h"

#include "data/format_settings.h"
#include "data/number_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace quarn {

namespace {

// Raised whenever a read is asked for past the last line.
const char* const kIncomplete = "This file either invalid or incomplete.";

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimLeft(std::string_view s)
{
    while (!s.empty() && isBlankOrControl(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s)
{
    s = trimLeft(s);
    while (!s.empty() && isBlankOrControl(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> splitWords(std::string_view line)
{
    // Words end at a blank or a tab; other control characters stay inside a word.
    std::vector<std::string> words;
    std::string_view rest = trim(line);
    while (!rest.empty()) {
        const auto end = rest.find_first_of(" \t");
        words.emplace_back(rest.substr(0, end));
        // Blanks and control characters after a separator are dropped, so a run of blanks yields
        // no empty word.
        rest = end == std::string_view::npos ? std::string_view() : trimLeft(rest.substr(end + 1));
    }
    return words;
}

} // namespace

// words_ is built from origString_ after the move, which is valid only because origString_ is
// declared before words_.
TWordContainer::TWordContainer(std::string line) : origString_(std::move(line)), words_(splitWords(origString_))
{
}

TFileRead ReadRegularFile(const std::string& path, std::string& text, int* error, std::size_t most)
{
    // errno is copied when the lambda runs, so it must run before any later call can change errno.
    const auto failed = [error](TFileRead result) {
        if (error)
            *error = errno;
        return result;
    };
    text.clear();
    // O_NONBLOCK lets a FIFO open without waiting for a writer, so the fstat test below can refuse
    // it at once.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(TFileRead::CannotOpen);
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        if (error)
            *error = 0;
        return TFileRead::NotAFile;
    }
    char buffer[65536];
    ssize_t n = 0;
    // Reads until end of file (n is 0), an error or most bytes, and retries a read cut short by a
    // signal (EINTR). With most 0 the loop never runs, n stays 0, and the result is Read with
    // empty text.
    while (text.size() < most && ((n = read(fd, buffer, std::min(sizeof buffer, most - text.size()))) > 0 ||
                                  (n < 0 && errno == EINTR)))
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    // close may change errno, so the read's error number is kept and restored before failed
    // reports it.
    const int readError = errno;
    close(fd);
    if (n < 0) {
        errno = readError;
        return failed(TFileRead::CannotRead);
    }
    return TFileRead::Read;
}

namespace {

// The whole text of a file; a name that is no file raises ENotAFileError.
std::string wholeFile(const std::string& FileName)
{
    std::string text;
    switch (ReadRegularFile(FileName, text)) {
    case TFileRead::Read:
        return text;
    case TFileRead::CannotOpen:
        throw EInOutError("Cannot open file \"" + FileName + "\"");
    case TFileRead::NotAFile:
        throw ENotAFileError("Cannot open file \"" + FileName + "\": not a file");
    case TFileRead::CannotRead:
        break;
    }
    throw EInOutError("Cannot read file \"" + FileName + "\"");
}

} // namespace

TWordReader::TWordReader(const std::string& FileName, TFormatSettings format) : format_(format)
{
    const std::string text = wholeFile(FileName);

    std::size_t start = 0;
    // An empty file still gives one line with no words. "a\n" gives just the line "a", while
    // "a\n\n" gives "a" and an empty line.
    do {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        while (stop > start && text[stop - 1] == '\r')
            --stop; // the CR of a CR LF belongs to the line end, not to the line
        lines_.emplace_back(text.substr(start, stop - start));
        start = end + 1;
    } while (start < text.size()); // a final line end starts no further line
}

int TWordReader::CurrentLineWordCount() const
{
    return Eof() ? 0 : lines_[static_cast<std::size_t>(line_)].Count();
}

std::string TWordReader::ReadWord()
{
    // Lines without words are passed over like finished ones.
    while (!Eof() && item_ >= lines_[static_cast<std::size_t>(line_)].Count()) {
        item_ = 0;
        ++line_;
    }
    if (Eof())
        throw EInOutError(kIncomplete);
    return lines_[static_cast<std::size_t>(line_)][item_++];
}

void TWordReader::raiseConversion(const char* expected) const
{
    throw EInOutError("Error on Line " + std::to_string(line_ + 1) + " Item " + std::to_string(item_)
                      + "\r" + expected);
}

std::int32_t TWordReader::ReadInteger()
{
    const std::string word = ReadWord();
    Extended value = 0;
    // A word must parse and have no fractional part, and its value must fit the int32 range: 2.5
    // and 2147483648 both fail.
    if (!TryTextToExtended(word, format_.DecimalSeparator, value) || value != std::trunc(value)
        || value < -2147483648.0L || value > 2147483647.0L)
        raiseConversion("An integer was expected but not found.");
    return static_cast<std::int32_t>(value);
}

Extended TWordReader::ReadFloat()
{
    const std::string word = ReadWord();
    Extended value = 0;
    if (!TryTextToExtended(word, '.', value))
        raiseConversion("A floating point number was expected but not found.");
    return value;
}

std::string TWordReader::ReadLine()
{
    if (Eof())
        throw EInOutError(kIncomplete);
    // ReadWord does not advance past a line after taking its last word. A ReadLine right after
    // that returns the same line again, not the next one.
    std::string line = lines_[static_cast<std::size_t>(line_)].OrigString();
    ++line_;
    item_ = 0;
    return line;
}

} // namespace quarn
