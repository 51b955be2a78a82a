/*
 * Reads a date text of the exact form MM/DD/YY into numbers, and throws EConvertError for any
 * other form.
 */
#include "app/core/shell/release_info.h"

#include "data/errors.h"

#include <charconv>

namespace quarn {

namespace {

int twoDigits(const std::string& text, std::size_t at)
{
    int value = 0;
    const char* first = text.data() + at;
    // from_chars must consume exactly both characters, so "1/" or "1a" fail. Any two digits pass.
    auto [end, ec] = std::from_chars(first, first + 2, value);
    if (ec != std::errc() || end != first + 2)
        throw EConvertError("'" + text + "' is not a valid date");
    return value;
}

}  // namespace

TCalendarDate ParseShortUsDate(const std::string& text)
{
    if (text.size() != 8 || text[2] != '/' || text[5] != '/')
        throw EConvertError("'" + text + "' is not a valid date");
    // Example: "12/31/09" gives year 2009, month 12, day 31.
    return TCalendarDate{2000 + twoDigits(text, 6), twoDigits(text, 0), twoDigits(text, 3)};
}

TCalendarDate ReleaseDate()
{
    return ParseShortUsDate(kReleaseDateText);
}

}  // namespace quarn
