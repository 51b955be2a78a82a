#include "data/format_settings.h"

namespace quarn {

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}

TFileFormatScope::TFileFormatScope() : saved_(FormatSettings())
{
    FormatSettings() = TFormatSettings{'.', ','};
}

TFileFormatScope::~TFileFormatScope()
{
    FormatSettings() = saved_;
}

} // namespace quarn
