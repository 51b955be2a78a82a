#include "capacity/sand.h"
#include "capacity/soil_rules.h"
#include "core/soil_type.h"

#include <gtest/gtest.h>

using namespace quarn::engine;
using quarn::Real;

// The table is indexed by code: a line out of place would give a layer another type's rules.
TEST(SoilRules, EachCodeFindsItsOwnRecordAndAnythingElseNoSoil)
{
    for (int code = kNoSoil; code <= kGravel; ++code)
        EXPECT_EQ(soilRules(code).code, code);
    for (int code : {-1, 10, 99})
        EXPECT_EQ(soilRules(code).code, kNoSoil);
}

TEST(SoilRules, FamiliesAgreeWithTheSoilTypeCodes)
{
    for (int code = kNoSoil; code <= kGravel; ++code) {
        const SoilFamily f = soilRules(code).family;
        EXPECT_EQ(f == SoilFamily::Granular, isGranular(code)) << code;
        EXPECT_EQ(f == SoilFamily::Cohesive, isCohesive(code)) << code;
        EXPECT_EQ(f == SoilFamily::StrongRock, isStrongRock(code)) << code;
        EXPECT_EQ(f == SoilFamily::Intermediate, isIntermediateGeomaterial(code)) << code;
    }
}

// The rock-or-gravel layers are the codes 4 to 9; the weak-rock socket is made of weak rock
// and strong rock with side friction plus end bearing.
TEST(SoilRules, RockOrGravelAndWeakRockSocketByCode)
{
    for (int code = kNoSoil; code <= kGravel; ++code) {
        EXPECT_EQ(soilRules(code).rockOrGravel, code >= kStrongRockEitherOr) << code;
        EXPECT_EQ(soilRules(code).weakRockSocket, code == kWeakRock || code == kStrongRockBoth) << code;
    }
}

TEST(SoilRules, SideFormsByTypeAndSideMethod)
{
    struct Case {
        int code;
        Real kside;
        SideForm form;
    } cases[] = {
        {kSand, 1, SideForm::Ko},          {kSand, 2, SideForm::Beta},
        {kSand, 3, SideForm::ChenKulhawy}, {kGravellySand, 1, SideForm::Beta},
        {kGravel, 3, SideForm::Beta},      {kClay, 2, SideForm::Ko},
        {kStrongRockBoth, 2, SideForm::Ko}, {kDecomposedRock, 1, SideForm::Basis},
        {kWeakRock, 2, SideForm::Basis},   {kNoSoil, 2, SideForm::Ko},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soilRules(c.code).sideForm(sideMethod(c.kside)), c.form) << c.code << " " << c.kside;
}

TEST(SoilRules, BetaSideHeldAtTheSandLimitForSandAndGravellySandOnly)
{
    // coef 3 x (1000 - 0.5 x 120) / 2000 = 1.41 tsf; coef 5 gives 2.35, above the 2.1 limit.
    EXPECT_FLOAT_EQ(betaUnitSide(3, 1000, 120, 10, 100, false, 0.7f, true), 1.41f);
    EXPECT_FLOAT_EQ(betaUnitSide(5, 1000, 120, 10, 100, false, 0.7f, true), kSandBetaLimit);
    EXPECT_FLOAT_EQ(betaUnitSide(5, 1000, 120, 10, 100, false, 0.7f, false), 2.35f);
    // Under uplift the stress is taken times RCYCL: 5 x 0.47 x 0.7.
    EXPECT_FLOAT_EQ(betaUnitSide(5, 1000, 120, 10, 100, true, 0.7f, true), 1.645f);
    EXPECT_TRUE(soilRules(kSand).betaSideLimited);
    EXPECT_TRUE(soilRules(kGravellySand).betaSideLimited);
    EXPECT_FALSE(soilRules(kGravel).betaSideLimited);
}
