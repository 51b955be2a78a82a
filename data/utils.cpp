#include "data/utils.h"

namespace quarn {

namespace {

// 1-based position of sub in text, 0 when absent or when sub is empty.
int pos(std::string_view sub, std::string_view text)
{
    if (sub.empty())
        return 0;
    const auto at = text.find(sub);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

} // namespace

char CharAt(std::string_view text, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) > text.size())
        return '\0';
    return text[static_cast<std::size_t>(index) - 1];
}

std::string CopyFrom(std::string_view text, int from)
{
    if (from < 1)
        from = 1;
    if (static_cast<std::size_t>(from) > text.size())
        return {};
    return std::string(text.substr(static_cast<std::size_t>(from) - 1));
}

int PosFrom(std::string_view sub, std::string_view text, int from)
{
    return pos(sub, CopyFrom(text, from));
}

int PosOrDefault(std::string_view sub, std::string_view text, int fallback)
{
    const int p = pos(sub, text);
    return p == 0 ? fallback : p;
}

int PosOrEnd(std::string_view sub, std::string_view text)
{
    return PosOrDefault(sub, text, static_cast<int>(text.size()) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view sub, std::string_view replacement)
{
    std::string result(text);
    if (sub.empty())
        return result;
    // Resuming right after the inserted text never rescans it (no endless loop when the
    // replacement holds sub) and still catches an occurrence that follows it directly.
    std::size_t at = result.find(sub);
    while (at != std::string::npos) {
        result.replace(at, sub.size(), replacement);
        at = result.find(sub, at + replacement.size());
    }
    return result;
}

int MinOfArray(std::span<const int> values)
{
    if (values.size() == 0)
        throw ListIndexError(0);
    int result = values.front();
    for (const int v : values.subspan(1))
        result = Min(result, v);
    return result;
}

} // namespace quarn
