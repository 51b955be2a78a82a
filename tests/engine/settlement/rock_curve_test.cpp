#include "settlement/rock_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quarn::engine;

TEST(RockCurveUnits, OnlyEnOrEnIsEnglish)
{
    EXPECT_TRUE(isEnglish("EN"));
    EXPECT_TRUE(isEnglish("en"));
    EXPECT_FALSE(isEnglish("SI"));
    EXPECT_FALSE(isEnglish("si"));
    EXPECT_FALSE(isEnglish("En"));
    EXPECT_EQ(singleCurveHeading("EN"), kSingleCurveHeadingEnglish);
    EXPECT_EQ(singleCurveHeading("si"), kSingleCurveHeadingSI);
}

TEST(RockCurveUnits, ConvertsEveryPointAndBothColumns)
{
    LoadSetCurve english{}, si{};
    for (int i = 0; i < kLoadSetPoints; ++i)
        english[i] = si[i] = {10.0f * i, 0.01f * i, 5.0f * i, 0.005f * i};
    convertRockCurveToOutput(english, true);
    convertRockCurveToOutput(si, false);
    for (int i = 0; i < kLoadSetPoints; ++i) {
        EXPECT_FLOAT_EQ(english[i].topLoad, 10.0f * i);
        EXPECT_FLOAT_EQ(english[i].topMovement, 0.12f * i);
        EXPECT_FLOAT_EQ(english[i].tipMovement, 0.06f * i);
        EXPECT_FLOAT_EQ(si[i].topLoad, 88.96f * i); // tons x 8.896, point 1 (zero movement) too
        EXPECT_FLOAT_EQ(si[i].tipLoad, 44.48f * i);
        EXPECT_FLOAT_EQ(si[i].topMovement, 0.01f * i / 3.2808f);
    }
}

TEST(RockCurveNonFinite, ListedWithCaseAndDepthAndStoredAsZero)
{
    LoadSetCurve c{};
    c[2].tipLoad = std::numeric_limits<float>::quiet_NaN();
    c[14].topMovement = std::numeric_limits<float>::infinity();
    c[5].topLoad = 7.0f;
    const auto notes = replaceNonFinite(c, 4, 12.5f);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].caseNumber, 4);
    EXPECT_FLOAT_EQ(notes[0].depth, 12.5f);
    EXPECT_EQ(notes[0].point, 3);
    EXPECT_EQ(notes[0].column, LoadSetColumn::TipLoad);
    EXPECT_EQ(notes[1].point, 15);
    EXPECT_EQ(loadSetColumnName(notes[1].column), "TOP MOVEMENT");
    EXPECT_EQ(c[2].tipLoad, 0.0f);
    EXPECT_EQ(c[14].topMovement, 0.0f);
    EXPECT_EQ(c[5].topLoad, 7.0f);
    EXPECT_TRUE(replaceNonFinite(c, 4, 12.5f).empty());
}

