#pragma once
// The version and release facts that the caption, the settings key, the file list and the
// About box must agree on.

#include <string>

namespace quarn {

inline constexpr const char* kVersionText = "2017.8.12";
inline constexpr const char* kCaptionPrefix = "QUARN 2017.8.12 - ";
inline constexpr const char* kApplicationTitle = "Quarn 2017";
// Month, day and two-digit year, as stored.
inline constexpr const char* kReleaseDateText = "06/15/22";

struct TCalendarDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// The release date read from its stored text; the year is 2000 plus the two digits.
TCalendarDate ReleaseDate();
TCalendarDate ParseShortUsDate(const std::string& text);

}  // namespace quarn
