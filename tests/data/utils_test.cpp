#include "data/utils.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

using namespace quarn;

TEST(StringHelpers, CharAtCountsFromOneAndGivesNulOutside)
{
    EXPECT_EQ(CharAt("F/L2", 1), 'F');
    EXPECT_EQ(CharAt("F/L2", 4), '2');
    EXPECT_EQ(CharAt("F", 2), '\0');
    EXPECT_EQ(CharAt("", 1), '\0');
    EXPECT_EQ(CharAt("F", 0), '\0');
}

TEST(StringHelpers, CopyFromAndPosFrom)
{
    EXPECT_EQ(CopyFrom("F/L2^2", 3), "L2^2");
    EXPECT_EQ(CopyFrom("F/L2^2", 6), "2");
    EXPECT_EQ(CopyFrom("F/L2^2", 7), "");
    EXPECT_EQ(CopyFrom("abc", 0), "abc");
    // "2" first occurs at 4 in the whole text, but the rest from 5 is "^2": position 2 there.
    EXPECT_EQ(PosFrom("2", "F/L2^2", 5), 2);
    EXPECT_EQ(PosFrom("F", "F/L2^2", 2), 0);
    EXPECT_EQ(PosFrom("F", "F/L2^2", 20), 0);
}

TEST(StringHelpers, PosOrDefaultAndPosOrEnd)
{
    EXPECT_EQ(PosOrEnd("/", "L2"), 3);
    EXPECT_EQ(PosOrEnd("/", "F/L2^2"), 2);
    EXPECT_EQ(PosOrEnd("/", ""), 1);
    EXPECT_EQ(PosOrDefault("^", "F/L2^2", -7), 5);
    EXPECT_EQ(PosOrDefault("^", "F/L2", -7), -7);
}

TEST(StringHelpers, ReplaceAll)
{
    struct Case {
        const char* text;
        const char* sub;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"F/L2^2", "F", "lbs", "lbs/L2^2"},
        {"F/L2^2", "L2", "ft", "F/ft^2"},
        {"F/L2^2", "F1", "kips", "F/L2^2"},
        {"", "F", "lbs", ""},
        {"F/F", "F", "kN", "kN/kN"},
        // an occurrence right after an inserted text is replaced too
        {"FF", "F", "lbs", "lbslbs"},
        // the inserted text is never searched again, even when it holds sub
        {"F/F", "F", "FF", "FF/FF"},
        {"aaa", "aa", "b", "ba"},
        {"F/L2", "", "x", "F/L2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.sub, c.replacement), c.expected)
            << c.text << " " << c.sub << " -> " << c.replacement;
}

TEST(IntegerHelpers, MaxMinIfThenInRange)
{
    EXPECT_EQ(Max(3, 3), 3);
    EXPECT_EQ(Max(2, 5), 5);
    EXPECT_EQ(Max(-1, -4), -1);
    EXPECT_EQ(Min(3, 3), 3);
    EXPECT_EQ(Min(2, 5), 2);
    EXPECT_EQ(IfThen(true, 1, 2), 1);
    EXPECT_EQ(IfThen(false, 1, 2), 2);
    EXPECT_TRUE(InRange(5, 5, 5));
    EXPECT_FALSE(InRange(6, 5, 5));
    EXPECT_FALSE(InRange(4, 5, 5));
    EXPECT_TRUE(InRange(0, -1, 1));
}

// A value read from a file becomes an int only when its whole part fits; anything else (a
// ratio of 4.4e9, infinity, not a number) gives the fallback instead of undefined behaviour.
TEST(IntegerHelpers, WholePartOrFallback)
{
    const struct {
        Extended value;
        int expected;
    } cases[] = {
        {2.9L, 2},          {-2.9L, -2},         {0.5L, 0},
        {2147483647.5L, 2147483647}, {-2147483648.9L, -2147483647 - 1},
        {2147483648.0L, -7}, {-2147483649.0L, -7}, {4.4e9L, -7},
        {std::numeric_limits<Extended>::infinity(), -7}, {-std::numeric_limits<Extended>::infinity(), -7},
        {std::numeric_limits<Extended>::quiet_NaN(), -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholePartOr(c.value, -7), c.expected) << static_cast<double>(c.value);
}

TEST(IntegerHelpers, MinOfArray)
{
    EXPECT_EQ(MinOfArray({7}), 7);
    EXPECT_EQ(MinOfArray({4, -2, 9, -2, 3}), -2);
    const std::vector<int> v{10, 20, 5};
    EXPECT_EQ(MinOfArray(v), 5);
    EXPECT_THROW(MinOfArray(std::vector<int>{}), EListError);
}

TEST(GuardHelpers, RaiseIfWithoutClassRaisesAssertionWithMessage)
{
    try {
        RaiseIf(true, "broken");
        FAIL() << "nothing raised";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "broken");
        EXPECT_STREQ(e.what(), "broken");
    }
    EXPECT_NO_THROW(RaiseIf(false, "broken"));
}

TEST(GuardHelpers, ChosenClassAndNegatedForm)
{
    EXPECT_THROW(RaiseIf<EInvalidCast>(true, "Data of wrong type"), EInvalidCast);
    EXPECT_THROW(RaiseIfNot<EListError>(false, "Index out of bounds"), EListError);
    EXPECT_THROW(RaiseIfNot(false, "x"), EAssertionFailed);
    EXPECT_NO_THROW(RaiseIfNot(true, "x"));
}

TEST(Errors, OneHierarchy)
{
    // Every program error is caught by the base; the division error is a rejected entry.
    EXPECT_THROW(throw EInOutError("x"), Exception);
    EXPECT_THROW(throw EListError("x"), Exception);
    EXPECT_THROW(throw EDivByZero(), EAssignError);
    EXPECT_EQ(EDivByZero().Message(), "Division by zero");
    EXPECT_EQ(ListIndexError(3).Message(), "List index out of bounds (3)");
}
