#include "app/core/shell/batch_switch.h"

#include <cctype>
#include <charconv>

#include "data/word_reader.h"

namespace quarn {

int BatchInNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    const std::string_view token = text.substr(i, end - i);
    if (token.empty())
        return 0;
    std::string_view digits = token;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    int number = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || last != digits.data() + digits.size())
        return 0;
    return number;
}

int ReadBatchInNumber(const std::string& path)
{
    // Only a file is read (a FIFO would wait for a writer, a device never end), and only its
    // start: the number is its first word.
    std::string text;
    if (ReadRegularFile(path, text, nullptr, kBatchInReadBytes + 1) != TFileRead::Read)
        return 0;
    // Longer, the file goes on: a word cut at the end of what is kept is no number read whole.
    if (text.size() > kBatchInReadBytes) {
        text.resize(kBatchInReadBytes + 1);
        text = text.substr(0, text.find_last_of(" \t\r\n\v\f") + 1);
    }
    return BatchInNumber(text);
}

}  // namespace quarn
