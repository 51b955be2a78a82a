/*
 * Tests FreeReader, which reads blank- or comma-separated statements from an InputFile, and the
 * parseRealText and parseIntegerText checks it uses. Each read starts on a new line, may run over
 * later lines, and after "/" leaves the remaining variables as they were; a bad item throws
 * EngineIoError naming file, line and item.
 */
#include "base/engine_error.h"
#include "text/free_reader.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::Int;
using quarn::Real;

namespace {

TEST(FreeReader, StatementsStartOnNewLinesAndSpanLines)
{
    InputFile in("p.qn8d", "Title line that is long\r\n1 2 3 extra\r\n4,5\n6\r\n7.5 / 9\n");
    FreeReader rd(in);
    EXPECT_EQ(rd.readText(5), "Title");
    Int a = 0, b = 0;
    rd.read({a, b}); // the rest of line 2 is skipped
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    Int c = 0, d = 0, e = 0;
    rd.read({c, d, e}); // goes on to line 4
    EXPECT_EQ(c, 4);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(e, 6);
    Real x = 0, y = -1, z = -2;
    rd.read({x, y, z}); // "/" leaves y and z as they were
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_EQ(y, -1.0f);
    EXPECT_EQ(z, -2.0f);
    // Five lines taken: the title, three for integers and the one with "/".
    EXPECT_EQ(rd.lineNumber(), 5);
}

TEST(FreeReader, TextIsPaddedOrCut)
{
    InputFile in("t", "ab\n" + std::string(80, 'x') + "\n");
    FreeReader rd(in);
    EXPECT_EQ(rd.readText(4), "ab  ");
    EXPECT_EQ(rd.readText(72), std::string(72, 'x'));
}

TEST(FreeReader, EmptyStatementStillTakesALine)
{
    InputFile in("t", "0.1 0.2\n5\n");
    FreeReader rd(in);
    // An empty list still takes "0.1 0.2", so n comes from the next line.
    rd.read({});
    Int n = 0;
    rd.read({n});
    EXPECT_EQ(n, 5);
}

TEST(FreeReader, RealForms)
{
    // 1e-60 lies below float range and reads as zero, while 1e40 lies above it and is refused; D
    // marks an exponent like E.
    const struct {
        const char* text;
        float value;
    } good[] = {{"30", 30.0f},     {"2.5", 2.5f},     {"-0.125", -0.125f}, {".5", 0.5f},
                {"5.", 5.0f},      {"1E-5", 1.0e-5f}, {"1.2345679E8", 1.2345679e8f},
                {"+3e+2", 300.0f}, {"2D3", 2000.0f},  {"1e-60", 0.0f}};
    for (const auto& c : good) {
        Real v = -99;
        EXPECT_TRUE(parseRealText(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    const char* bad[] = {"abc", "1,5", "1.2.3", "e5", "1e", "inf", "nan", "1e40", "-", "."};
    for (const char* t : bad) {
        Real v = 0;
        EXPECT_FALSE(parseRealText(t, v)) << t;
    }
}

TEST(FreeReader, IntegerForms)
{
    Int v = 0;
    EXPECT_TRUE(parseIntegerText("-12", v));
    EXPECT_EQ(v, -12);
    EXPECT_TRUE(parseIntegerText("+7", v));
    EXPECT_EQ(v, 7);
    // 2147483648 is one past the largest 32-bit signed value.
    for (const char* t : {"6.5", "1e3", "3.", "x", "", "2147483648", "++1"}) {
        v = 42;
        EXPECT_FALSE(parseIntegerText(t, v)) << t;
        // A refused text leaves the variable unchanged.
        EXPECT_EQ(v, 42) << t;
    }
}

TEST(FreeReader, ErrorsNameFileLineAndItem)
{
    InputFile in("/x/p.qn8d", "1 2\n0 110 6.5 1\n");
    FreeReader rd(in);
    Int a = 0, b = 0;
    rd.read({a, b});
    Real r1 = 0, r2 = 0;
    Int n = 0;
    try {
        rd.read({r1, r2, n});
        FAIL() << "no error";
    } catch (const EngineIoError& e) {
        EXPECT_EQ(std::string(e.what()), "file /x/p.qn8d, line 2, item 3: \"6.5\" is not an integer");
    }
    try {
        // No lines remain, so the message names the last line read.
        rd.read({a});
        FAIL() << "no error";
    } catch (const EngineIoError& e) {
        EXPECT_NE(std::string(e.what()).find("ends after line 2"), std::string::npos) << e.what();
    }
}

} // namespace
