// The soil-layer editor's rules without its widgets: the carry table of a retyped layer, the
// values a retyping would clear, adding, inserting and deleting layers, and the write-back
// to D.

#include "app/core/dialogs/soil_layers_logic.h"
#include "app/core/dialogs/soils_logic.h"
#include "app_support/soil_layers_host.h"

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

class SoilLayersLogicTest : public ::testing::Test {
protected:
    TLayerHost host;
    std::unique_ptr<TProgramData> project = std::make_unique<TProgramData>(host);
    TGridTable& D = *host.tables.D;

    // One layer of type with every parameter at the top 10 + column and at the bottom 20 +
    // column (whole-number columns get the same numbers).
    void layerOf(int type, int row = 0)
    {
        if (D.RowCount() <= row)
            D.SetRowCount(row + 1);
        D.Data(kSoilTypeCol, row).SetInt(type);
        TGridTable& t = *D.Data(kLayerDataCol, row).Data();
        for (int c = 0; c < t.ColCount(); ++c) {
            WriteParameter(t, c, 0, 10 + c);
            WriteParameter(t, c, 1, 20 + c);
        }
    }
    Extended param(int col, int r, int row = 0) const { return LayerParam(D, row, col, r); }
};

TEST_F(SoilLayersLogicTest, ClayToSandKeepsUnitWeightAndBlowCountsAndZeroesTheRest)
{
    layerOf(kClay);
    RetypeLayer(D, 0, kSand);
    EXPECT_EQ(D.Data(kSoilTypeCol, 0).Int(), kSand);
    for (int r = 0; r < 2; ++r) {
        const int base = r == 0 ? 10 : 20;
        EXPECT_EQ(param(sand_col::kUnitWeight, r), base + clay_col::kUnitWeight);
        EXPECT_EQ(param(sand_col::kBlowCounts, r), base + clay_col::kBlowCounts);
        for (int col : {sand_col::kFrictionAngle, sand_col::kKo, sand_col::kBeta, sand_col::kMethod,
                        sand_col::kInterfaceAngle})
            EXPECT_EQ(param(col, r), 0) << col;
        // Not carried: the template's value.
        EXPECT_EQ(param(sand_col::kOcr, r), host.tables.tblDataSand->Data(sand_col::kOcr, r).Float());
    }
}

TEST_F(SoilLayersLogicTest, StrongRockKindsKeepAllValuesUnitWeightIncluded)
{
    layerOf(kStrongRockEitherOr);
    RetypeLayer(D, 0, kStrongRockBoth);
    for (int c = 0; c <= strong_rock_col::kUnitWeight; ++c) {
        EXPECT_EQ(param(c, 0), 10 + c) << c;
        EXPECT_EQ(param(c, 1), 20 + c) << c;
    }
}

// Each value goes to the column of the same meaning: a socket diameter stays a socket
// diameter, a modulus a modulus, the unit weight a unit weight.
struct TCarryCase {
    int from, to;
    std::vector<std::pair<int, int>> kept;  // (old column, new column)
    std::vector<int> zeroed;                // new columns the old type has no value for
};

TEST_F(SoilLayersLogicTest, RetypingCarriesValuesByMeaning)
{
    using namespace strong_rock_col;
    namespace dr = decomposed_rock_col;
    namespace wr = weak_rock_col;
    const std::vector<TCarryCase> cases = {
        {kStrongRockEitherOr, kDecomposedRock,
         {{kUnitWeight, dr::kUnitWeight}, {kSocketDiameter, dr::kSocketDiameter}, {kModulus, dr::kModulus}},
         {dr::kBlowCounts, dr::kPoissonRatio}},
        {kDecomposedRock, kStrongRockBoth,
         {{dr::kUnitWeight, kUnitWeight}, {dr::kSocketDiameter, kSocketDiameter}, {dr::kModulus, kModulus}},
         {kRockStrength, kConcreteStrength, kRqd}},
        {kWeakRock, kDecomposedRock,
         {{wr::kUnitWeight, dr::kUnitWeight}, {wr::kSocketDiameter, dr::kSocketDiameter}, {wr::kModulus, dr::kModulus}},
         {dr::kBlowCounts, dr::kPoissonRatio}},
        {kStrongRockBoth, kWeakRock,
         {{kUnitWeight, wr::kUnitWeight}, {kRockStrength, wr::kRockStrength}, {kSocketDiameter, wr::kSocketDiameter},
          {kModulus, wr::kModulus}, {kRqd, wr::kRqd}},
         {wr::kSlump, wr::kInterfaceAngle}},
        {kStrongRockEitherOr, kSand, {{kUnitWeight, sand_col::kUnitWeight}}, {sand_col::kBlowCounts, sand_col::kKo}},
        {kClay, kWeakRock, {{clay_col::kUnitWeight, wr::kUnitWeight}}, {wr::kRockStrength, wr::kSocketDiameter}},
        {kSand, kWeakRock,
         {{sand_col::kUnitWeight, wr::kUnitWeight}, {sand_col::kMethod, wr::kInterfaceCondition},
          {sand_col::kInterfaceAngle, wr::kInterfaceAngle}},
         {wr::kRockStrength}},
        {kGravellySand, kGravel, {{gravel_col::kUnitWeight, gravel_col::kUnitWeight},
                                  {gravel_col::kBlowCounts, gravel_col::kBlowCounts},
                                  {gravel_col::kBeta, gravel_col::kBeta}}, {}},
        {kSand, kGravel, {{sand_col::kBeta, gravel_col::kBeta}, {sand_col::kBlowCounts, gravel_col::kBlowCounts}}, {}},
        {kGravel, kDecomposedRock, {{gravel_col::kBlowCounts, dr::kBlowCounts}}, {dr::kModulus}},
        {kShale, kClay, {{clay_col::kCohesion, clay_col::kCohesion}, {clay_col::kNc, clay_col::kNc}}, {}},
    };
    for (const TCarryCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        layerOf(c.from);
        // The sand method code is 1 to 3; the interface condition 1 to 4.
        if (c.from == kSand)
            for (int r = 0; r < 2; ++r)
                WriteParameter(*D.Data(kLayerDataCol, 0).Data(), sand_col::kMethod, r, 2 + r);
        const Extended methodTop = c.from == kSand ? param(sand_col::kMethod, 0) : 0;
        RetypeLayer(D, 0, c.to);
        EXPECT_EQ(D.Data(kSoilTypeCol, 0).Int(), c.to);
        for (auto [oldCol, newCol] : c.kept) {
            const bool method = c.from == kSand && oldCol == sand_col::kMethod;
            EXPECT_EQ(param(newCol, 0), method ? methodTop : 10 + oldCol) << newCol;
            EXPECT_EQ(param(newCol, 1), method ? methodTop + 1 : 20 + oldCol) << newCol;
        }
        for (int col : c.zeroed) {
            EXPECT_EQ(param(col, 0), 0) << col;
            EXPECT_EQ(param(col, 1), 0) << col;
        }
    }
}

// What a change of type would clear: values entered (other than a fresh table's) that the
// new type has no place for; carried values and untouched ones clear nothing.
struct TClearCase {
    const char* name;
    int from, to;
    std::vector<std::tuple<int, int, Extended>> values;  // (column, row, value) entered
    std::vector<std::string> cleared;
};

TEST_F(SoilLayersLogicTest, RetypingNamesTheEnteredValuesItWouldClear)
{
    using namespace clay_col;
    const std::vector<TClearCase> cases = {
        {"fresh clay", kClay, kSand, {}, {}},
        {"clay cohesion", kClay, kSand, {{kCohesion, 0, 1000}, {kCohesion, 1, 1500}}, {"Cohesion"}},
        {"clay cohesion at the bottom only", kClay, kSand, {{kCohesion, 1, 1500}}, {"Cohesion"}},
        {"clay unit weight and blow counts are carried", kClay, kSand,
         {{kUnitWeight, 0, 110}, {kUnitWeight, 1, 112}, {kBlowCounts, 0, 6}}, {}},
        {"clay to shale keeps everything", kClay, kShale,
         {{kCohesion, 0, 1000}, {kAlpha, 0, 0.55L}, {kNc, 1, 9}}, {}},
        {"clay to weak rock", kClay, kWeakRock,
         {{kNc, 1, 9}, {kCohesion, 0, 1000}, {kUnitWeight, 0, 110}, {kAlpha, 0, 0.5L}},
         {"Cohesion", "Alpha Factor", "Bearing Capacity Coefficient, Nc"}},
        {"sand Beta method", kSand, kClay, {{sand_col::kBeta, 0, 0.4L}, {sand_col::kMethod, 0, 2}},
         {"Beta Value", "Side Friction Procedure"}},
        {"sand Ko method is the fresh one", kSand, kClay, {{sand_col::kMethod, 0, 1}}, {}},
        {"sand method 0 as a retyping leaves it", kSand, kClay, {{sand_col::kMethod, 0, 0}, {sand_col::kMethod, 1, 0}},
         {}},
        {"sand exponent", kSand, kGravel, {{sand_col::kOcr, 0, 0.6L}, {sand_col::kBeta, 0, 0.4L}},
         {"Preconsolidation Stress Exponent (m)"}},
        {"sand to weak rock carries method and angle", kSand, kWeakRock,
         {{sand_col::kMethod, 0, 2}, {sand_col::kInterfaceAngle, 0, 30}}, {}},
        {"weak rock condition", kWeakRock, kClay, {{weak_rock_col::kInterfaceCondition, 1, 3}},
         {"Interface Condition Index"}},
        {"weak rock first condition is the fresh one", kWeakRock, kClay,
         {{weak_rock_col::kInterfaceCondition, 0, 1}}, {}},
        {"strong rock kinds keep everything", kStrongRockEitherOr, kStrongRockBoth,
         {{strong_rock_col::kRqd, 0, 80}, {strong_rock_col::kConcreteStrength, 1, 4000}}, {}},
        {"decomposed rock to gravel", kDecomposedRock, kGravel,
         {{decomposed_rock_col::kModulus, 0, 5000}, {decomposed_rock_col::kPoissonRatio, 0, 0.3L},
          {decomposed_rock_col::kBlowCounts, 0, 40}},
         {"Poisson Ratio", "Young Modulus (optional)"}},
        {"the same type", kClay, kClay, {{kCohesion, 0, 1000}}, {}},
    };
    for (const TClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        D.SetRowCount(0);
        D.SetRowCount(1);
        D.Data(kSoilTypeCol, 0).SetInt(c.from);
        for (auto [col, row, value] : c.values)
            WriteParameter(*D.Data(kLayerDataCol, 0).Data(), col, row, value);
        EXPECT_EQ(RetypeClearedParameters(D, 0, c.to), c.cleared);
    }
    EXPECT_TRUE(RetypeClearedParameters(D, 1, kSand).empty());
    EXPECT_TRUE(RetypeClearedParameters(D, -1, kSand).empty());
}

TEST_F(SoilLayersLogicTest, TheRetypeQuestionNamesLayerTypeAndValues)
{
    EXPECT_EQ(TSoilLayersLogic::RetypeQuestion(1, kSand, {"Cohesion", "Alpha Factor"}),
              "Changing layer 2 to sand (FHWA Spec.) clears these values of the layer:\n"
              "    Cohesion\n    Alpha Factor\nDo you want to change the soil type?");
}

TEST_F(SoilLayersLogicTest, TheSameTypeKeepsTheTable)
{
    layerOf(kClay);
    const TGridTable* before = D.Data(kLayerDataCol, 0).Data();
    TSoilLayersLogic logic;
    logic.Load(D, *project);
    EXPECT_FALSE(logic.Retype(D, 0, kClay));
    EXPECT_EQ(D.Data(kLayerDataCol, 0).Data(), before);
    EXPECT_EQ(param(clay_col::kNc, 1), 20 + clay_col::kNc);
}

TEST_F(SoilLayersLogicTest, AddInsertDeleteKeepDAndTheCopyInStep)
{
    D.SetRowCount(0);
    TSoilLayersLogic logic;
    logic.Load(D, *project);
    EXPECT_FALSE(logic.CanDelete());
    // Insert on an empty table gives the first layer.
    ASSERT_TRUE(logic.Insert(D));
    EXPECT_EQ(D.RowCount(), 1);
    EXPECT_EQ(logic.FocusRow, 2);
    layerOf(kClay, 0);
    D.Data(kBottomDepthCol, 0).SetFloat(12.5L);
    logic.Load(D, *project);

    ASSERT_TRUE(logic.Add(D));
    EXPECT_EQ(logic.FocusRow, 3);
    EXPECT_EQ(D.RowCount(), 2);
    EXPECT_EQ(D.Data(kSoilTypeCol, 1).Int(), kSand);
    EXPECT_EQ(D.Data(kRFSideCol, 1).Float(), 1.0L);

    // Insert before the clay layer: it moves down with its whole table.
    logic.SetFocusLayer(0);
    ASSERT_TRUE(logic.Insert(D));
    ASSERT_EQ(D.RowCount(), 3);
    EXPECT_EQ(D.Data(kSoilTypeCol, 0).Int(), kSand);
    EXPECT_EQ(D.Data(kBottomDepthCol, 0).Float(), 0.0L);
    EXPECT_EQ(D.Data(kSoilTypeCol, 1).Int(), kClay);
    EXPECT_EQ(D.Data(kBottomDepthCol, 1).Float(), 12.5L);
    for (int c = 0; c <= clay_col::kNc; ++c) {
        EXPECT_EQ(param(c, 0, 1), 10 + c);
        EXPECT_EQ(param(c, 1, 1), 20 + c);
    }
    EXPECT_EQ(logic.Row(1).Type, kClay);
    EXPECT_EQ(logic.Row(1).Values[0], 12.5L);
    // Each sub-table knows its layer number.
    for (int r = 0; r < D.RowCount(); ++r)
        EXPECT_EQ(D.Data(kLayerDataCol, r).Data()->ID(), r + 1);

    // Delete the last layer: the focus stays on a layer.
    logic.SetFocusLayer(2);
    EXPECT_EQ(logic.DeleteQuestion(), "Do you want to delete soil layer in row 3");
    ASSERT_TRUE(logic.Delete(D));
    EXPECT_EQ(D.RowCount(), 2);
    EXPECT_EQ(logic.FocusRow, 3);
    logic.SetFocusLayer(0);
    ASSERT_TRUE(logic.Delete(D));
    EXPECT_EQ(D.Data(kSoilTypeCol, 0).Int(), kClay);
    ASSERT_TRUE(logic.Delete(D));
    EXPECT_EQ(D.RowCount(), 0);
    EXPECT_EQ(logic.FocusRow, 2);
    EXPECT_FALSE(logic.Delete(D));
}

TEST_F(SoilLayersLogicTest, FortyLayersAtMost)
{
    D.SetRowCount(1);
    TSoilLayersLogic logic;
    logic.Load(D, *project);
    while (logic.CanAdd())
        ASSERT_TRUE(logic.Add(D));
    EXPECT_EQ(logic.LayerCount(), kMaxSoilLayers);
    EXPECT_EQ(D.RowCount(), kMaxSoilLayers);
    EXPECT_FALSE(logic.CanInsert());
    EXPECT_FALSE(logic.Add(D));
    EXPECT_FALSE(logic.Insert(D));
    EXPECT_EQ(D.RowCount(), kMaxSoilLayers);
}

TEST_F(SoilLayersLogicTest, WriteBackOnlyChangesWhatChanged)
{
    D.SetRowCount(2);
    D.Data(kBottomDepthCol, 0).SetFloat(1.0L / 3.0L);
    TSoilLayersLogic logic;
    logic.Load(D, *project);
    EXPECT_FALSE(logic.WriteBack(D));
    EXPECT_EQ(D.Data(kBottomDepthCol, 0).Float(), 1.0L / 3.0L);
    EXPECT_TRUE(logic.SetValue(1, 0, 20.0L));
    EXPECT_FALSE(logic.SetValue(1, 0, 20.0L));
    // Taking a value is no touch of its layer: the focus follows the entries themselves.
    EXPECT_EQ(logic.FocusRow, 2);
    // Not a number, or a factor column without LRFD: refused.
    EXPECT_FALSE(logic.SetValue(1, 1, std::numeric_limits<Extended>::infinity()));
    EXPECT_FALSE(logic.SetValue(1, 3, 0.5L));
    EXPECT_TRUE(logic.WriteBack(D));
    EXPECT_EQ(D.Data(kBottomDepthCol, 1).Float(), 20.0L);
}

TEST_F(SoilLayersLogicTest, TheCopyIsStaleAfterAChangeOfUnitsOrMethod)
{
    TSoilLayersLogic logic;
    logic.Load(D, *project);
    EXPECT_FALSE(logic.Stale(*project));
    EXPECT_EQ(logic.ValueCount(), 3);
    project->NLRFD = 1;
    EXPECT_TRUE(logic.Stale(*project));
    logic.Load(D, *project);
    EXPECT_EQ(logic.ValueCount(), 5);
    project->SetUnits(2);
    EXPECT_TRUE(logic.Stale(*project));
}

TEST(SoilLayerHeadings, EnglishAndSi)
{
    EXPECT_EQ(SoilLayerHeading(2, 1, 1), " of each layer (ft) ");
    EXPECT_EQ(SoilLayerHeading(2, 1, 2), " of each layer (m) ");
    EXPECT_EQ(SoilLayerHeading(3, 1, 2), "       (kN/m^2)    ");
    EXPECT_EQ(SoilLayerHeading(6, 0, 1), "LRFD Res. Factor");
    EXPECT_EQ(SoilLayerColumnCount(true), 7);
    EXPECT_EQ(SoilTypeNames().size(), 9u);
    EXPECT_EQ(SoilTypeNames()[3], "strong rock (FHWA-side frict. or end bear.)");
}

}  // namespace
}  // namespace quarn::test
