/*
 * Tests TProgramData against a RecordingHost, a TProjectHost that owns a TMainTables and logs each
 * callback the project makes. The tests cover the defaults of a new project and the callbacks made
 * while it is built, as well as the blank all-zero project. They also cover the unit switch:
 * SetUnits clamps its argument to 1 or 2, and it converts scalars, the settlements in use, and the
 * real cells of the tables and sub-tables. A switch back without edits must restore every value
 * exactly. enterSampleA fills in a three-layer English project, and allReals and allNumbers
 * flatten a project into a list so that whole states can be compared.
 */
#include "data/program_data.h"

#include "data/column_kinds.h"
#include "data/number_text.h"
#include "data/unit_codes.h"

#include <functional>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace quarn;

namespace {

// Each callback appends a word to log, so tests can check which host calls a project makes and in
// what order. dataChanged starts as true so that a call setting it to false is visible.
struct RecordingHost : TProjectHost {
    TMainTables tables;
    std::vector<std::string> log;
    bool dataChanged = true;

    // The project reaches its tables through this, so a test can edit the same tables before and
    // after a switch.
    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override { log.push_back("close"); }
    void SetDataChanged(bool changed) override
    {
        dataChanged = changed;
        log.push_back(changed ? "changed" : "unchanged");
    }
    void ReloadUnitDialogs() override { log.push_back("reload"); }
    void ShowMessage(const std::string& text) override { log.push_back("message " + text); }
};

// Compares by relative error. When expected is zero, scale falls back to 1 and the check becomes
// absolute.
void expectRelative(Extended actual, Extended expected, Extended tolerance, const char* what)
{
    const Extended scale = std::fabs(expected) > 0 ? std::fabs(expected) : 1.0L;
    EXPECT_LE(std::fabs(actual - expected) / scale, tolerance)
        << what << ": " << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
}

// The project of tests/fixtures/sampleA_english.qn8d, entered by hand: sand over clay over
// sand, English units, multiple lengths, two additional t-z depths.
void enterSampleA(TProgramData& project, TMainTables& tables)
{
    // Line 3: 2 1 1 1 1 2 1 0 0 0 1
    project.METHOD = 2;
    project.KCYCL = 1;
    project.RCYCL = 1;
    project.PINC = 1;
    project.IMOD = 1;
    project.NLRFD = 2;
    project.IPENT = 1;
    project.IChart = 0;
    project.UseElevation = 0;
    project.ValElevation = 0;
    project.PrintTZCurves = 1;
    // Line 4: 3 3 0 0 5 3 4000000
    project.DSTART = 3;
    project.DIALIM = 3;
    project.RATIO = 0;
    project.BELANGL = 0;
    project.TOPLENG = 5;
    project.BS = 3;
    project.EPILE = 4000000;
    // Line 5: 3 10 60 2.5 3; line 6: 40 5
    project.WTD = 10;
    project.PD = 60;
    project.FST = 2.5L;
    project.FSB = 3;
    project.PDMIN = 40;
    project.PDINCR = 5;
    // The reader leaves NPOINTPD 0 without a chart line: no settlement is in use.
    project.NPOINTPD = 0;

    TGridTable& d = *tables.D;
    // Each row's soil type is set before its sub-table is filled, because setting the type gives
    // the row a sub-table of that kind.
    d.SetRowCount(3);
    const int types[] = {kSand, kClay, kSand};
    const Extended bottoms[] = {20, 45, 80};
    const Extended tranlm[] = {0, 3000, 0};
    const Extended qmax[] = {0, 0, 60000};
    for (int r = 0; r < 3; ++r) {
        d.Data(kSoilTypeCol, r).SetInt(types[r]);
        d.Data(kBottomDepthCol, r).SetFloat(bottoms[r]);
        d.Data(kMaxSideFrictionCol, r).SetFloat(tranlm[r]);
        d.Data(kMaxEndBearingCol, r).SetFloat(qmax[r]);
    }
    // Sand: GAMMA S0, PHI S1, BLOWS S2, KSIDE S5, Ko S3 / OCR S7, DELTA S6.
    TGridTable& sand = *d.Data(kLayerDataCol, 0).Data();
    const Extended sandTop[] = {115, 32}, sandBottom[] = {120, 34};
    for (int c = 0; c < 2; ++c) {
        sand.Data(c, 0).SetFloat(sandTop[c]);
        sand.Data(c, 1).SetFloat(sandBottom[c]);
    }
    // Column 2 of sand holds integers, so SetInt is used.
    sand.Data(2, 0).SetInt(12);
    sand.Data(2, 1).SetInt(18);
    sand.Data(5, 1).SetInt(1);
    sand.Data(3, 0).SetFloat(0.5L);
    sand.Data(3, 1).SetFloat(0.45L);
    // Clay: NC S4, GAMMA S0, CU S1, BLOWS S2, ALPHA S3.
    TGridTable& clay = *d.Data(kLayerDataCol, 1).Data();
    clay.Data(0, 0).SetFloat(110);
    clay.Data(0, 1).SetFloat(112);
    clay.Data(1, 0).SetFloat(1500);
    clay.Data(1, 1).SetFloat(2200);
    clay.Data(2, 0).SetInt(6);
    clay.Data(2, 1).SetInt(9);
    clay.Data(3, 0).SetFloat(0.55L);
    clay.Data(3, 1).SetFloat(0.5L);
    // Row 2 is sand again, with the same eight columns as row 0, and more of them are filled.
    TGridTable& deep = *d.Data(kLayerDataCol, 2).Data();
    deep.Data(0, 0).SetFloat(125);
    deep.Data(0, 1).SetFloat(125);
    deep.Data(1, 0).SetFloat(36);
    deep.Data(1, 1).SetFloat(37);
    deep.Data(6, 0).SetFloat(30);
    deep.Data(6, 1).SetFloat(30);
    deep.Data(2, 0).SetInt(30);
    deep.Data(2, 1).SetInt(35);
    deep.Data(5, 0).SetInt(3);
    deep.Data(5, 1).SetInt(3);
    deep.Data(7, 0).SetFloat(0.6L);
    deep.Data(7, 1).SetFloat(0.6L);

    // Two t-z depths replace the single default row.
    tables.TblTZDepth->SetRowCount(2);
    tables.TblTZDepth->Data(0, 0).SetFloat(15);
    tables.TblTZDepth->Data(0, 1).SetFloat(50);
}

// Every real the project holds, scalars and cells of every table, in a fixed order.
std::vector<Extended> allReals(const TProgramData& p, const TMainTables& tables)
{
    // Integer members are left out; only the Extended scalars, all ten settlements and the float
    // cells are gathered.
    std::vector<Extended> values = {p.PINC,   p.RCYCL, p.DSTART, p.DIALIM, p.RATIO,
                                    p.BELANGL, p.TOPLENG, p.BS,   p.EPILE,  p.WTD,
                                    p.PD,     p.PDMIN, p.PDINCR, p.DIAMINCR, p.FST,
                                    p.FSB,    p.LPD,   p.ValElevation};
    values.insert(values.end(), p.PDSETT.begin(), p.PDSETT.end());
    // A generic lambda cannot name itself, so it is passed itself as self in order to recurse into
    // the sub-tables held by table columns.
    auto addTable = [&](const TGridTable& table, auto& self) -> void {
        for (int c = 0; c < table.ColCount(); ++c) {
            for (int r = 0; r < table.RowCount(); ++r) {
                const TColumn& column = table.Columns(c);
                // Float cells are collected, table cells with a sub-table are descended into, and
                // other kinds are skipped. The walk goes column by column and row by row, so equal
                // vectors mean equal values in the same cells.
                if (dynamic_cast<const TFloatColumn*>(&column))
                    values.push_back(column.GetFloatValue(r));
                else if (dynamic_cast<const TTableColumn*>(&column) && column.GetDataValue(r))
                    self(*column.GetDataValue(r), self);
            }
        }
    };
    for (const TGridTable* table : tables.All())
        addTable(*table, addTable);
    return values;
}

}  // namespace

TEST(ProgramData, ANewProjectHoldsTheDefaults)
{
    RecordingHost host;
    // Rows are set before the project exists, so the constructor can be seen resetting both tables
    // to one row.
    host.tables.D->SetRowCount(4);
    host.tables.TblTZDepth->SetRowCount(7);
    TProgramData p(host);

    EXPECT_EQ(p.FileName, "NewQuarn.qn8d");
    EXPECT_EQ(p.Title, "New Pile");
    EXPECT_EQ(p.Units(), 1);
    EXPECT_EQ(p.PINC, 1.0L);
    EXPECT_EQ(p.PrintTZCurves, 0);
    EXPECT_EQ(p.METHOD, 2);
    EXPECT_EQ(p.KCYCL, 1);
    EXPECT_EQ(p.RCYCL, 1.0L);
    EXPECT_EQ(p.NPOINTPD, 5);
    EXPECT_EQ(p.FST, 2.5L);
    EXPECT_EQ(p.FSB, 3.0L);
    EXPECT_EQ(p.ID2, 1);
    EXPECT_EQ(p.IMOD, 1);
    EXPECT_EQ(p.Yesnewversion, 1);
    EXPECT_EQ(p.NLRFD, 2);
    for (Extended zero : {p.DSTART, p.DIALIM, p.RATIO, p.BELANGL, p.TOPLENG, p.BS, p.EPILE,
                          p.WTD, p.PD, p.PDMIN, p.PDINCR, p.DIAMINCR, p.LPD, p.ValElevation})
        EXPECT_EQ(zero, 0.0L);
    for (int zero : {p.UseElevation, p.IPENT, p.IChart})
        EXPECT_EQ(zero, 0);
    // The settlements rise from 0.1 to 1 over the first five and stay at 1 after that.
    const Extended settlements[] = {0.1L, 0.25L, 0.5L, 0.75L, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < kSettlementCount; ++i)
        EXPECT_EQ(p.PDSETT[static_cast<std::size_t>(i)], settlements[i]) << i;

    // One sand layer with a bottom of 0 and resistance factors of 1; one t-z depth of 0.
    TGridTable& d = *host.tables.D;
    ASSERT_EQ(d.RowCount(), 1);
    EXPECT_EQ(d.Data(kSoilTypeCol, 0).Int(), kSand);
    EXPECT_EQ(d.Data(kBottomDepthCol, 0).Float(), 0.0L);
    EXPECT_EQ(d.Data(kRFSideCol, 0).Float(), 1.0L);
    EXPECT_EQ(d.Data(kRFTipCol, 0).Float(), 1.0L);
    EXPECT_EQ(d.Data(kLayerDataCol, 0).Data()->Caption, "Sand Layer Data");
    EXPECT_EQ(host.tables.TblTZDepth->RowCount(), 1);
    EXPECT_EQ(host.tables.tblDataClay->RowCount(), 2);

    // Building a project closes child windows, reloads the unit dialogs and clears the changed
    // flag, in that order.
    const std::vector<std::string> expected = {"close", "reload", "unchanged"};
    EXPECT_EQ(host.log, expected);
}

TEST(ProgramData, ANewProjectSetsTablesBackToEnglish)
{
    RecordingHost host;
    // Every table is first put in units 2, so the constructor can be seen setting each of them
    // back to 1.
    for (TGridTable* table : host.tables.All())
        table->SetUnits(2);
    TProgramData p(host);
    for (TGridTable* table : host.tables.All())
        EXPECT_EQ(table->Units(), 1) << table->Caption;
    // The sub-table created for the default layer is in units 1 as well.
    EXPECT_EQ(host.tables.D->Data(kLayerDataCol, 0).Data()->Units(), 1);
}

TEST(ProgramData, TheBlankProjectIsAllZero)
{
    RecordingHost host;
    // The TBlank constructor calls none of the host's callbacks and leaves the checked values zero
    // or empty, with units still 1.
    TProgramData p(host, TProgramData::TBlank{});
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(p.Units(), 1);
    EXPECT_EQ(p.FileName, "");
    EXPECT_EQ(p.METHOD, 0);
    EXPECT_EQ(p.NPOINTPD, 0);
    EXPECT_EQ(p.FST, 0.0L);
    EXPECT_EQ(p.PDSETT[0], 0.0L);
    EXPECT_EQ(p.ID2, 0);
}

TEST(ProgramData, UnitSwitchClampsAndChoosingTheSameSystemChangesNothing)
{
    RecordingHost host;
    TProgramData p(host);
    p.DSTART = 3;
    host.log.clear();
    // Choosing the current system converts nothing but still reloads the unit dialogs.
    p.SetUnits(1);
    EXPECT_EQ(p.DSTART, 3.0L);
    EXPECT_EQ(host.log, std::vector<std::string>{"reload"});
    // 0 clamps to 1, the current system, so nothing converts. 7 then clamps to 2 and converts 3 ft
    // to 0.9144 m, and 3 clamps to 2 again and leaves the values alone.
    p.SetUnits(0);
    EXPECT_EQ(p.Units(), 1);
    EXPECT_EQ(p.DSTART, 3.0L);
    p.SetUnits(7);
    EXPECT_EQ(p.Units(), 2);
    EXPECT_NEAR(static_cast<double>(p.DSTART), 0.9144, 1e-10);
    p.SetUnits(3);
    EXPECT_EQ(p.Units(), 2);
    EXPECT_NEAR(static_cast<double>(p.DSTART), 0.9144, 1e-10);
    for (TGridTable* table : host.tables.All())
        EXPECT_EQ(table->Units(), 2);
}

TEST(ProgramData, UnitSwitchConvertsEachKindOfScalar)
{
    RecordingHost host;
    TProgramData p(host);
    p.DSTART = 3;
    p.LPD = 100;
    p.EPILE = 4000000;
    p.NPOINTPD = 3;
    p.PDSETT.fill(0.5L);
    // Only the first NPOINTPD settlements are converted; the remaining seven keep 0.5.
    p.SetUnits(2);
    // 3 ft * 0.3048 = 0.9144 m; 100 tons / 0.1124044745 = 889.64430 kN;
    // 4e6 lbs/in2 / (224.8089237 / 39.37007874^2) = 4e6 * 6.8947579 = 27579032 kN/m2;
    // 0.5 in * 0.0254 = 0.0127 m.
    EXPECT_NEAR(static_cast<double>(p.DSTART), 0.9144, 1e-10);
    EXPECT_NEAR(static_cast<double>(p.LPD), 889.644300, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.EPILE), 27579031.55, 0.01);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(static_cast<double>(p.PDSETT[static_cast<std::size_t>(i)]), 0.0127, 1e-12);
    for (int i = 3; i < kSettlementCount; ++i)
        EXPECT_EQ(p.PDSETT[static_cast<std::size_t>(i)], 0.5L) << i;

    // Back in English, the values must match within 1e-15 relative; a later test checks for an
    // exact return.
    p.SetUnits(1);
    expectRelative(p.DSTART, 3, 1e-15L, "DSTART");
    expectRelative(p.LPD, 100, 1e-15L, "LPD");
    expectRelative(p.EPILE, 4000000, 1e-15L, "EPILE");
    expectRelative(p.PDSETT[0], 0.5L, 1e-15L, "PDSETT");
}

TEST(ProgramData, ASettlementCountBeyondTheListStaysWithinIt)
{
    RecordingHost host;
    TProgramData p(host);
    // A count of 1000 converts all ten settlements without running past the list. The largest
    // default, 1 in, becomes 0.0254 m, which is below 0.03.
    p.NPOINTPD = 1000;
    p.SetUnits(2);
    for (Extended value : p.PDSETT)
        EXPECT_LT(value, 0.03L);
    // A negative count converts none, so the last settlement keeps its metric value after the
    // switch to English.
    p.NPOINTPD = -5;
    p.SetUnits(1);
    EXPECT_LT(p.PDSETT[9], 0.03L);
}

// Every number of the project: its scalars and every real cell of its tables, sub-tables
// included.
std::vector<Extended> allNumbers(const TProgramData& p, const TMainTables& tables)
{
    // Leaves out RCYCL, RATIO, BELANGL, FST and FSB, which allReals includes.
    std::vector<Extended> numbers{p.PINC, p.DSTART, p.DIALIM, p.TOPLENG, p.BS, p.WTD, p.PD, p.PDMIN,
                                  p.PDINCR, p.DIAMINCR, p.ValElevation, p.EPILE, p.LPD};
    numbers.insert(numbers.end(), p.PDSETT.begin(), p.PDSETT.end());
    // std::function lets the lambda call itself by name. A table column is tested before a float
    // column.
    const std::function<void(const TGridTable&)> cells = [&](const TGridTable& t) {
        for (int c = 0; c < t.ColCount(); ++c)
            for (int r = 0; r < t.RowCount(); ++r) {
                const TData cell = t.Data(c, r);
                if (dynamic_cast<const TTableColumn*>(&t.Columns(c))) {
                    if (TGridTable* sub = cell.Data())
                        cells(*sub);
                } else if (dynamic_cast<const TFloatColumn*>(&t.Columns(c))) {
                    numbers.push_back(cell.Float());
                }
            }
    };
    for (const TGridTable* table : tables.All())
        cells(*table);
    return numbers;
}

TEST(ProgramData, SwitchingUnitsBackWithoutAnEditGivesTheValuesBackExactly)
{
    RecordingHost host;
    TProgramData p(host);
    enterSampleA(p, host.tables);
    // Extra values, with three settlements in use so that the list is only partly converted.
    p.EPILE = 3600000;
    p.NPOINTPD = 3;
    p.PDSETT = {0.1L, 0.25L, 0.3L, 1, 1, 1, 1, 1, 1, 1};
    p.LPD = 333.3L;
    const std::vector<Extended> english = allNumbers(p, host.tables);
    p.SetUnits(2);
    const std::vector<Extended> si = allNumbers(p, host.tables);
    // The switch must change something; otherwise the exact comparisons below would prove nothing.
    EXPECT_NE(si, english);
    p.SetUnits(1);
    // EXPECT_EQ on whole vectors, so every value must come back exactly, not merely within a
    // tolerance.
    EXPECT_EQ(allNumbers(p, host.tables), english);
    // And the other way round, twice over.
    p.SetUnits(2);
    // A second switch to SI gives exactly the first SI values.
    EXPECT_EQ(allNumbers(p, host.tables), si);
    p.SetUnits(1);
    p.SetUnits(2);
    p.SetUnits(1);
    EXPECT_EQ(allNumbers(p, host.tables), english);
}

TEST(ProgramData, AValueEditedBetweenSwitchesConvertsAndTheOthersComeBack)
{
    RecordingHost host;
    TProgramData p(host);
    enterSampleA(p, host.tables);
    TGridTable& d = *host.tables.D;
    p.SetUnits(2);
    // This is close to, but not equal to, the SI form of 4000000, so switching back converts it
    // instead of restoring the stored English value.
    p.EPILE = 27579029.0L;  // 4000000 psi in kN/m^2, typed
    d.Data(kBottomDepthCol, 1).SetFloat(15);  // m
    p.SetUnits(1);
    expectRelative(p.EPILE, 4000000.0L, 1e-6L, "EPILE");
    EXPECT_NE(p.EPILE, 4000000.0L);
    // 15 m is expected as 15 times 3.2808399 ft, about 49.2 ft.
    expectRelative(d.Data(kBottomDepthCol, 1).Float(), 15 * 3.2808399L, 1e-6L, "edited depth");
    // Not edited: exactly as entered.
    EXPECT_EQ(p.PD, 60.0L);
    EXPECT_EQ(d.Data(kBottomDepthCol, 0).Float(), 20.0L);
    EXPECT_EQ(d.Data(kBottomDepthCol, 2).Float(), 80.0L);
    // A row added in SI: the rows no longer line up with those of before, all convert.
    p.SetUnits(2);
    // The SI bottom of row 2 is read before the row count changes.
    const Extended bottomSI = d.Data(kBottomDepthCol, 2).Float();
    d.SetRowCount(4);
    p.SetUnits(1);
    // After the row count changed in SI, row 2 is expected to be the exact product of its SI value
    // and the factor, not the 80 ft it held before.
    EXPECT_EQ(d.Data(kBottomDepthCol, 2).Float(), bottomSI * unitConversionFactor("L2", 2, 1));
}

TEST(ProgramData, SampleAConvertsToSIAsAHandCheckShows)
{
    RecordingHost host;
    TProgramData p(host);
    enterSampleA(p, host.tables);
    p.SetUnits(2);
    TMainTables& t = host.tables;

    struct Case {
        const char* what;
        Extended actual;
        double expected;
    };
    TGridTable& sand = *t.D->Data(kLayerDataCol, 0).Data();
    TGridTable& clay = *t.D->Data(kLayerDataCol, 1).Data();
    TGridTable& deep = *t.D->Data(kLayerDataCol, 2).Data();
    const Case cases[] = {
        // Lengths: ft * 0.3048.
        {"PINC", p.PINC, 0.3048},
        {"DSTART", p.DSTART, 0.9144},
        {"DIALIM", p.DIALIM, 0.9144},
        {"TOPLENG", p.TOPLENG, 1.524},
        {"BS", p.BS, 0.9144},
        {"WTD", p.WTD, 3.048},
        {"PD", p.PD, 18.288},
        {"PDMIN", p.PDMIN, 12.192},
        {"PDINCR", p.PDINCR, 1.524},
        {"bottom 1", t.D->Data(kBottomDepthCol, 0).Float(), 6.096},
        {"bottom 2", t.D->Data(kBottomDepthCol, 1).Float(), 13.716},
        {"bottom 3", t.D->Data(kBottomDepthCol, 2).Float(), 24.384},
        {"t-z depth 1", t.TblTZDepth->Data(0, 0).Float(), 4.572},
        {"t-z depth 2", t.TblTZDepth->Data(0, 1).Float(), 15.24},
        // Modulus: 4e6 lbs/in2 * 6.8947579 (= 39.37007874^2 / 224.8089237) = 27579032 kN/m2.
        {"EPILE", p.EPILE, 27579031.55},
        // Stresses: lbs/ft2 / 20.885432 (= 224.8089237 / 3.280839895^2).
        {"clay CU top", clay.Data(1, 0).Float(), 71.820395},
        {"clay CU bottom", clay.Data(1, 1).Float(), 105.336579},
        {"clay TRANLM", t.D->Data(kMaxSideFrictionCol, 1).Float(), 143.640789},
        {"deep QMAX", t.D->Data(kMaxEndBearingCol, 2).Float(), 2872.815787},
        // Unit weights: lbs/ft3 / 6.3658798 (= 224.8089237 / 3.280839895^3).
        {"sand GAMMA top", sand.Data(0, 0).Float(), 18.065060},
        {"sand GAMMA bottom", sand.Data(0, 1).Float(), 18.850497},
        {"clay GAMMA top", clay.Data(0, 0).Float(), 17.279623},
        {"deep GAMMA", deep.Data(0, 0).Float(), 19.635935},
        // Dimensionless values and angles keep their values.
        {"RATIO", p.RATIO, 0},
        {"FST", p.FST, 2.5},
        {"sand PHI", sand.Data(1, 0).Float(), 32},
        {"sand Ko", sand.Data(3, 1).Float(), 0.45},
        {"deep DELTA", deep.Data(6, 0).Float(), 30},
        {"clay ALPHA", clay.Data(3, 0).Float(), 0.55},
        {"deep OCR", deep.Data(7, 0).Float(), 0.6},
        {"RF side", t.D->Data(kRFSideCol, 2).Float(), 1},
        // No settlement is in use, so the list keeps its inches.
        {"PDSETT 1", p.PDSETT[0], 0.1},
    };
    // The tolerance is 5e-8 relative for expected values above 1, and 5e-8 absolute below that.
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(c.actual), c.expected, 5e-8 * std::max(1.0, c.expected))
            << c.what;
    // Integer cells keep their values across the switch.
    EXPECT_EQ(sand.Data(2, 1).Int(), 18);
    EXPECT_EQ(deep.Data(5, 0).Int(), 3);
}

TEST(ProgramData, EnglishToSIAndBackReturnsEveryValue)
{
    RecordingHost host;
    TProgramData p(host);
    enterSampleA(p, host.tables);
    // All ten settlements are in use, so the whole list takes part in the round trip.
    p.NPOINTPD = 10;
    p.LPD = 512.25L;
    p.DIAMINCR = 0.5L;
    p.ValElevation = 102.3L;
    const std::vector<Extended> before = allReals(p, host.tables);

    p.SetUnits(2);
    p.SetUnits(1);
    const std::vector<Extended> after = allReals(p, host.tables);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        expectRelative(after[i], before[i], 1e-12L, ("value " + std::to_string(i)).c_str());
}

TEST(ProgramData, InitPDSETGivesTheDefaultsInTheProjectsUnits)
{
    RecordingHost host;
    TProgramData p(host);
    const int count = p.NPOINTPD;
    p.SetUnits(2);
    p.PDSETT.fill(9);
    // Refills the list with the defaults in metres. For example, 0.25 in * 0.0254 gives 0.00635 m.
    p.InitPDSET();
    const double metres[] = {0.00254, 0.00635, 0.0127, 0.01905, 0.0254,
                             0.0254,  0.0254,  0.0254, 0.0254,  0.0254};
    for (int i = 0; i < kSettlementCount; ++i)
        EXPECT_NEAR(static_cast<double>(p.PDSETT[static_cast<std::size_t>(i)]), metres[i], 1e-12);
    // InitPDSET leaves NPOINTPD unchanged.
    EXPECT_EQ(p.NPOINTPD, count);
    p.SetUnits(1);
    // Back in English, the defaults come back in inches.
    p.InitPDSET();
    EXPECT_EQ(p.PDSETT[1], 0.25L);
}

TEST(ProgramData, TheSwitchShowsWholeInchesAndFeetAsTheyWereTyped)
{
    // By the inch and the foot as defined, a length of whole inches converts to the digits a
    // user types: shown with the settlements' 15 digits, not 0.0999999999996.
    struct Case {
        int from;
        Extended value;
        const char* shown;
    } settlements[] = {
        {2, 0.00254L, "0.1"}, {2, 0.00635L, "0.25"}, {2, 0.01905L, "0.75"}, {2, 0.0254L, "1"},
        {1, 0.1L, "0.00254"}, {1, 0.75L, "0.01905"}, {1, 1.0L, "0.0254"},
    };
    for (const Case& c : settlements) {
        RecordingHost host;
        TProgramData p(host);
        p.SetUnits(c.from);
        p.NPOINTPD = 1;
        p.PDSETT[0] = c.value;
        // PD is also set, to 60 ft or its SI form 18.288 m, and it must show exactly the other
        // form after the switch.
        p.PD = c.from == 2 ? 18.288L : 60;
        // 3 - c.from gives the other system: 1 for 2 and 2 for 1.
        p.SetUnits(3 - c.from);
        // The original value, formatted, is printed on failure.
        EXPECT_EQ(FormatGeneral(p.PDSETT[0], 15, '.'), c.shown) << FormatGeneral(c.value, 15, '.');
        EXPECT_EQ(FormatGeneral(p.PD, 15, '.'), c.from == 2 ? "60" : "18.288");
    }
}

TEST(ProgramData, SwitchFactorsAreReciprocalPairs)
{
    using Factor = Extended (*)(int, int);
    // Each factor takes a from-system and a to-system. The two directions multiply to one within
    // 1e-18, and a same-system factor is exactly 1.
    for (Factor factor : {lengthSwitchFactor, settlementSwitchFactor, loadSwitchFactor,
                          modulusSwitchFactor}) {
        expectRelative(factor(1, 2) * factor(2, 1), 1.0L, 1e-18L, "pair");
        EXPECT_EQ(factor(1, 1), 1.0L);
        EXPECT_EQ(factor(2, 2), 1.0L);
    }
    // The to-SI factors agree with 0.3048, 0.0254, 8.896442997 and 0.004448221999 / 0.0254^2
    // to within the rounding of their English partners.
    expectRelative(lengthSwitchFactor(1, 2), 0.3048L, 1e-10L, "length");
    expectRelative(settlementSwitchFactor(1, 2), 0.0254L, 1e-10L, "settlement");
    expectRelative(loadSwitchFactor(1, 2), 8.896442997L, 1e-10L, "load");
    expectRelative(modulusSwitchFactor(1, 2), 0.004448221999L / (0.0254L * 0.0254L), 1e-10L,
                   "modulus");
}
