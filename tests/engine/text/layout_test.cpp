#include "base/engine_error.h"
#include "text/layout_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quarn::engine;

namespace {

using Lines = std::vector<std::string>;

struct LayoutCase {
    const char* layout;
    std::vector<Value> values;
    Lines expected;
};

TEST(Layout, Table)
{
    const std::string eq73(73, '=');
    const LayoutCase cases[] = {
        {"(/,5X,'PROPOSED DEPTH =',F10.1,' FT')", {60.0f}, {"", "     PROPOSED DEPTH =      60.0 FT"}},
        // A layout that ends with "/" ends with an empty line; "/" needs no commas.
        {"(5X,'A',/)", {}, {"     A", ""}},
        {"(//5X,'A'/)", {}, {"", "", "     A", ""}},
        {"()", {}, {""}},
        {"(/,/,5X,'T')", {}, {"", "", "     T"}},
        // Values left over: a new line from the layout's start, or from its last group.
        {"(I5)", {1, 2, 3}, {"    1", "    2", "    3"}},
        {"(5X,'LIST',2(I3))", {1, 2, 3}, {"     LIST  1  2", "  3"}},
        {"(8F9.2)",
         {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f},
         {"     1.00     2.00     3.00     4.00     5.00     6.00     7.00     8.00",
          "     9.00    10.00"}},
        // The writing stops at the first item left without a value; the blank before it
        // is not written.
        {"(5(1X,E10.3))",
         {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f},
         {"  0.100E+01  0.200E+01  0.300E+01  0.400E+01  0.500E+01", "  0.600E+01  0.700E+01"}},
        // Texts after the last value are still written up to the next item wanting one.
        {"(F5.1,' FT',F5.1,' M')", {1.0f}, {"  1.0 FT"}},
        {"(3X,A)", {}, {""}},
        {"(5X,73('='))", {}, {"     " + eq73}},
        {"(F5.1)", {123456.0f}, {"*****"}},
        {"(2F9.1,1X,F9.2)", {1.25f, -0.05f, 3.0f}, {"      1.3     -0.1      3.00"}},
        {"(E10.3,E10.3)", {0.0f, -1.0f}, {" 0.000E+00-0.100E+01"}},
        {"(I2.2,':',I2.2)", {9, 5}, {"09:05"}},
        {"('IT''S',A,A4)", {"X", "AB"}, {"IT'SX  AB"}},
        {"(1X,F8.1,2X,'FT.')", {7}, {"      7.0  FT."}}, // an integer taken by F
        {"( 5x , 'a' , i3 )", {12}, {"     a 12"}},
        {"(15X,'Date:  ',A,1X,I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
         {"March", 4, 2026, 9, 5, 30},
         {"               Date:  March 04, 2026     Time:  09:05:30"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatLayout(c.layout, c.values), c.expected) << c.layout;
}

TEST(Layout, RefusesMalformedLayoutsAndWrongValues)
{
    const char* malformed[] = {"(5X,'A'", "5X,'A'", "(Q5)", "(F5)", "(E10.0)", "(I3.4)",
                               "(5X 'A')", "('open)", "(0X)", "(A)x"};
    for (const char* l : malformed)
        EXPECT_THROW(parseLayout(l), LayoutError) << l;

    const std::vector<Value> real{1.5f}, text{"T"}, one{1};
    EXPECT_THROW(formatLayout("(I5)", real), LayoutError);
    EXPECT_THROW(formatLayout("(F5.1)", text), LayoutError);
    EXPECT_THROW(formatLayout("(A)", one), LayoutError);
    EXPECT_THROW(formatLayout("('NO VALUES')", one), LayoutError);
    // The part written again takes no value: refused instead of looping.
    EXPECT_THROW(formatLayout("(I5,2('*'))", std::vector<Value>{1, 2}), LayoutError);
}

TEST(Layout, CacheParsesEachTextOnce)
{
    LayoutCache cache;
    const Layout& a = cache.get("(I5)");
    const Layout& b = cache.get(std::string("(I") + "5)");
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &cache.get("(I6)"));
}

TEST(FreeFormat, LinesStayWithin80Columns)
{
    EXPECT_EQ(formatFree({}), Lines{""});
    const std::vector<Value> header{1, 3, 3};
    EXPECT_EQ(formatFree(header), Lines{"           1           3           3"});

    const std::vector<Value> reals(6, Value(1.0f));
    const Lines r = formatFree(reals);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].size(), 75u); // five reals of 15 columns
    EXPECT_EQ(r[1], "       1.000000");

    std::vector<Value> mixed{7};
    mixed.insert(mixed.end(), 5, Value(2.0f));
    const Lines m = formatFree(mixed);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].size(), 72u); // 12 + 4 x 15; a fifth real would reach 87
    EXPECT_EQ(m[1].size(), 15u);
}

} // namespace
