#include "data/format_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn;

TEST(TFileFormatScope, SetsPointAndCommaAndRestoresOnEveryPath)
{
    FormatSettings() = TFormatSettings{',', '.'};
    {
        TFileFormatScope scope;
        EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
        EXPECT_EQ(FormatSettings().ThousandSeparator, ',');
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, ',');
    try {
        TFileFormatScope scope;
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, ',');
    EXPECT_EQ(FormatSettings().ThousandSeparator, '.');
    FormatSettings() = TFormatSettings{};
}
