/*
 * Checks the fixed release date, and that ParseShortUsDate throws EConvertError for a
 * two-digit-year form and a dash-separated form.
 */
#include "app/core/shell/release_info.h"

#include "data/errors.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(ReleaseInfo, ReleaseDateIsTheFifteenthOfJune2022)
{
    const TCalendarDate date = ReleaseDate();
    EXPECT_EQ(date.Year, 2022);
    EXPECT_EQ(date.Month, 6);
    EXPECT_EQ(date.Day, 15);
    EXPECT_THROW(ParseShortUsDate("6/15/22"), EConvertError);
    EXPECT_THROW(ParseShortUsDate("06-15-22"), EConvertError);
}

}  // namespace
}  // namespace quarn
