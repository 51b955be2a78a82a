#include "capacity/igm_socket_warnings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace quarn::engine;

namespace {

std::size_t leadingBlanks(std::string_view s) { return s.find_first_not_of(' '); }

} // namespace

TEST(SocketWarningText, FrameAndLabelsAsPrinted)
{
    EXPECT_EQ(kWarningTitleLine, std::string(21, ' ') + "WARNING MESSAGE" + std::string(16, ' '));
    EXPECT_EQ(kWarningRuleLine, std::string(3, ' ') + std::string(60, '-'));
    EXPECT_EQ(leadingBlanks(kLengthRatioLabel), 16u);
    EXPECT_EQ(leadingBlanks(kModulusRatioLabel), 25u);
    EXPECT_EQ(leadingBlanks(kSocketDiameterLabel), 25u);
    EXPECT_EQ(socketWarningText(SocketWarningKind::SocketDiameter).lineCount, 2);
    EXPECT_EQ(socketWarningText(SocketWarningKind::SocketDiameter).lines[1],
              "     AND LESS THAN 1.53 m or 5 ft.");
    EXPECT_EQ(socketWarningText(SocketWarningKind::ModulusRatio).label, kModulusRatioLabel);
}

TEST(CheckSocketRange, LimitsOfEachCheck)
{
    struct {
        const char* what;
        float lower, upper, ec, ds;
        int count;
    } const cases[] = {
        {"inside every range", 2.01f, 20.0f, 10.0f, 1.64f, 0},
        {"upper limits themselves", 5.0f, 20.0f, 500.0f, 5.0f, 0},
        {"lower L/D of 2", 2.0f, 10.0f, 100.0f, 3.0f, 1},
        {"upper L/D above 20", 5.0f, 20.5f, 100.0f, 3.0f, 1},
        {"Ec/Em below 10", 5.0f, 10.0f, 9.9f, 3.0f, 1},
        {"Ec/Em above 500", 5.0f, 10.0f, 501.0f, 3.0f, 1},
        {"socket of 1.5 ft", 5.0f, 10.0f, 100.0f, 1.5f, 1},
        {"socket of 6 ft", 5.0f, 10.0f, 100.0f, 6.0f, 1},
        {"everything at once", 1.0f, 30.0f, 5.0f, 1.0f, 4},
    };
    for (const auto& c : cases) {
        WeakRockCaseState state;
        EXPECT_EQ(checkSocketRange(c.lower, c.upper, c.ec, c.ds, state).count, c.count) << c.what;
    }
}

TEST(CheckSocketRange, RockMsgOncePerKindPerCase)
{
    WeakRockCaseState state;
    // A lower and an upper L/D violation at one point: both go to the run notes, only the
    // first to ROCKMSG.DAT.
    SocketWarnings w = checkSocketRange(1.5f, 25.0f, 100.0f, 1.5f, state);
    ASSERT_EQ(w.count, 3);
    EXPECT_EQ(w.items[0].kind, SocketWarningKind::LengthRatio);
    EXPECT_FLOAT_EQ(w.items[0].value, 1.5f);
    EXPECT_TRUE(w.items[0].toRockMsg);
    EXPECT_EQ(w.items[1].kind, SocketWarningKind::LengthRatio);
    EXPECT_FLOAT_EQ(w.items[1].value, 25.0f);
    EXPECT_FALSE(w.items[1].toRockMsg);
    EXPECT_EQ(w.items[2].kind, SocketWarningKind::SocketDiameter);
    EXPECT_TRUE(w.items[2].toRockMsg);
    EXPECT_EQ(state.LDWARN, 1);
    EXPECT_EQ(state.ECWARN, 0);
    EXPECT_EQ(state.DSWARN, 1);

    // A second offending point of the same case: run notes again, ROCKMSG.DAT not.
    w = checkSocketRange(1.5f, 10.0f, 100.0f, 1.5f, state);
    ASSERT_EQ(w.count, 2);
    EXPECT_FALSE(w.items[0].toRockMsg);
    EXPECT_FALSE(w.items[1].toRockMsg);

    // The next case starts clean.
    state.reset();
    w = checkSocketRange(1.5f, 10.0f, 100.0f, 3.0f, state);
    ASSERT_EQ(w.count, 1);
    EXPECT_TRUE(w.items[0].toRockMsg);
}

TEST(CheckSocketRange, RatioWithoutFiniteValueStillPrintsAFiniteNumber)
{
    WeakRockCaseState state;
    const SocketWarnings w = checkSocketRange(
        5.0f, 10.0f, std::numeric_limits<float>::infinity(), 3.0f, state);
    ASSERT_EQ(w.count, 1);
    EXPECT_EQ(w.items[0].kind, SocketWarningKind::ModulusRatio);
    EXPECT_TRUE(std::isfinite(w.items[0].value));
    EXPECT_GT(w.items[0].value, 1e9f); // too wide for F9.2: shows as asterisks
}
