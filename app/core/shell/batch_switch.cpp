#include "app/core/shell/batch_switch.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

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
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    std::ostringstream text;
    text << in.rdbuf();
    return BatchInNumber(text.str());
}

}  // namespace quarn
