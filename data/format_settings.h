#pragma once

namespace quarn {

// The program's one process-wide number format: every number it formats or parses for the
// user goes through these separators, never through the C locale.
struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

TFormatSettings& FormatSettings();

// Sets the separators to "." and "," for the life of the scope (file reading and writing)
// and restores the previous ones on every path out.
class TFileFormatScope {
public:
    TFileFormatScope();
    ~TFileFormatScope();
    TFileFormatScope(const TFileFormatScope&) = delete;
    TFileFormatScope& operator=(const TFileFormatScope&) = delete;

private:
    TFormatSettings saved_;
};

} // namespace quarn
