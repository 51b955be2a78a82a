// The input dialogs' rules without widgets: the maximum-diameter rule, the loading write-back,
// what a design load or a length sets aside and how it comes back, the title, the
// design-chart points and settlements.

#include "app/core/dialogs/input_dialog_logic.h"
#include "data/project_file_writer.h"
#include "support/test_host.h"

namespace quarn::test {
namespace {

TEST(InputDialogLogicTest, MaxDiameterIsDisabledOnlyForGivenLengthWithMultipleLengths)
{
    TTestHost host;
    TProgramData project(host);
    struct Case {
        int method, ipent;
        bool enabled;
    };
    for (const Case c : {Case{2, 1, false}, Case{2, 0, true}, Case{1, 1, true}, Case{1, 0, true}}) {
        project.METHOD = c.method;
        project.IPENT = c.ipent;
        EXPECT_EQ(MaxDiameterEnabled(project), c.enabled) << c.method << " " << c.ipent;
    }
}

TEST(InputDialogLogicTest, LengthAndLoadClearEachOtherOnlyWhenAboveZero)
{
    TTestHost host;
    TProgramData project(host);
    struct Case {
        bool length;  // the shaft-length dialog, else the design-load one
        Extended value;
        Extended PD, LPD;  // afterwards, from PD 40 and LPD 100
    };
    for (const Case c : {Case{true, 50, 50, 0}, Case{true, 0, 0, 100}, Case{false, 200, 0, 200},
                         Case{false, 0, 40, 0}}) {
        project.PD = 40;
        project.LPD = 100;
        if (c.length)
            StoreShaftLength(project, c.value, false, 0.5L);
        else
            StoreDesignLoad(project, c.value, false, 0.5L);
        EXPECT_EQ(project.PD, c.PD);
        EXPECT_EQ(project.LPD, c.LPD);
    }
}

// The multiple-lengths example (50 ft, lengths on, 35 ft to 50 ft by 5 ft) given a design load
// of 250 tons and saved: the file holds the load alone, and turning back to the shaft length
// in the same session brings back the length and the tick.
TEST(InputDialogLogicTest, ADesignLoadSetsTheLengthAsideAndTheLengthComesBack)
{
    TTestHost host;
    const auto project = ReadExample(host, "gravels_multiple_lengths.qn8d");
    ASSERT_EQ(project->PD, 50);
    ASSERT_EQ(project->IPENT, 1);
    StoreDesignLoad(*project, 250, false, 1);
    EXPECT_EQ(project->PD, 0);
    EXPECT_EQ(project->LPD, 250);
    const std::string saved = ProjectFileText(*project);
    EXPECT_EQ(saved.substr(saved.find('\n', saved.find('\n') + 1) + 1, 2), "1 ");
    EXPECT_EQ(project->IPENT, 0);
    // Deactivating the design-load window again changes nothing set aside.
    StoreDesignLoad(*project, 250, false, 1);

    EXPECT_TRUE(ReturnToShaftLength(*project));
    EXPECT_EQ(project->PD, 50);
    EXPECT_EQ(project->IPENT, 1);
    EXPECT_EQ(project->IChart, 0);
    EXPECT_EQ(project->LPD, 0);
    EXPECT_EQ(project->PDMIN, 35);
    EXPECT_EQ(project->PDINCR, 5);
    EXPECT_FALSE(ReturnToShaftLength(*project));
    // The file as it was, but for the reduction factor that compression stores as 1.
    TTestHost originalHost;
    const auto original = ReadExample(originalHost, "gravels_multiple_lengths.qn8d");
    original->RCYCL = 1;
    EXPECT_EQ(ProjectFileText(*project), ProjectFileText(*original));

    // And back again: the load returns, the length goes aside once more.
    EXPECT_TRUE(ReturnToDesignLoad(*project));
    EXPECT_EQ(project->LPD, 250);
    EXPECT_EQ(project->PD, 0);
    EXPECT_FALSE(ReturnToDesignLoad(*project));
    EXPECT_TRUE(ReturnToShaftLength(*project));
    EXPECT_EQ(project->PD, 50);
    EXPECT_EQ(project->IPENT, 1);
}

TEST(InputDialogLogicTest, WhatWasSetAsideComesBackOnlyToAProjectWithoutIt)
{
    TTestHost host;
    TProgramData project(host);
    // Nothing set aside: turning changes nothing.
    project.PD = 0;
    project.LPD = 0;
    EXPECT_FALSE(ReturnToShaftLength(project));
    EXPECT_FALSE(ReturnToDesignLoad(project));

    // A length typed after the load replaces the one set aside.
    project.PD = 40;
    project.IChart = 1;
    StoreDesignLoad(project, 300, false, 1);
    StoreShaftLength(project, 45, false, 1);
    EXPECT_EQ(project.PD, 45);
    EXPECT_EQ(project.LPD, 0);
    EXPECT_FALSE(ReturnToShaftLength(project));
    EXPECT_EQ(project.PD, 45);

    // A load of 0 sets nothing aside; a length of 0 neither.
    StoreDesignLoad(project, 0, false, 1);
    EXPECT_EQ(project.PD, 45);
    EXPECT_TRUE(ReturnToDesignLoad(project));
    EXPECT_EQ(project.LPD, 300);
    EXPECT_EQ(project.PD, 0);
    StoreShaftLength(project, 0, false, 1);
    EXPECT_EQ(project.LPD, 300);

    // A tick turned on meanwhile stays as it is: the two exclude each other.
    project.IPENT = 1;
    project.IChart = 0;
    EXPECT_TRUE(ReturnToShaftLength(project));
    EXPECT_EQ(project.PD, 45);
    EXPECT_EQ(project.IPENT, 1);
    EXPECT_EQ(project.IChart, 0);
}

TEST(InputDialogLogicTest, WhatWasSetAsideComesBackInTheUnitsOfNow)
{
    TTestHost host;
    TProgramData project(host);
    project.PD = 40;
    StoreDesignLoad(project, 250, false, 1);
    project.SetUnits(2);
    // 40 ft = 12.192 m.
    EXPECT_TRUE(ReturnToShaftLength(project));
    EXPECT_NEAR(static_cast<double>(project.PD), 12.192, 1e-3);
    // 250 tons (the program's 8.896 kN a ton).
    project.SetUnits(1);
    EXPECT_NEAR(static_cast<double>(project.PD), 40.0, 1e-9);
    project.SetUnits(2);
    EXPECT_TRUE(ReturnToDesignLoad(project));
    EXPECT_NEAR(static_cast<double>(project.LPD), 250 * 8.896, 0.5);
}

struct TNoteCase {
    const char* name;
    bool designLoad;
    Extended value, PD, LPD;
    int IPENT, IChart, units;
    std::string note;
};

TEST(InputDialogLogicTest, TheNoteSaysWhatTheValueSetsAside)
{
    const std::string lead = "A project keeps either a shaft length or a design load: ";
    const std::vector<TNoteCase> cases = {
        {"load over a length", true, 250, 40, 0, 0, 0, 1,
         lead + "the design load sets the shaft length of 40 ft aside until \"Specify the shaft length\" brings it "
                "back."},
        {"load over lengths", true, 250, 35, 0, 1, 0, 1,
         lead + "the design load sets the shaft length of 35 ft aside, with multiple shaft lengths, until "
                "\"Specify the shaft length\" brings them back."},
        {"load over charts in SI", true, 1000, 12.5L, 0, 0, 1, 2,
         lead + "the design load sets the shaft length of 12.5 m aside, with the design charts, until "
                "\"Specify the shaft length\" brings them back."},
        {"load of 0", true, 0, 40, 0, 1, 0, 1, ""},
        {"load without a length", true, 250, 0, 0, 1, 0, 1, ""},
        {"length over a load", false, 40, 0, 250, 0, 0, 1,
         lead + "the shaft length sets the design load of 250 tons aside until \"Specify the design load\" brings "
                "it back."},
        {"length without a load", false, 40, 0, 0, 0, 0, 1, ""},
    };
    for (const TNoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTestHost host;
        TProgramData project(host);
        project.SetUnits(c.units);
        project.PD = c.PD;
        project.LPD = c.LPD;
        project.IPENT = c.IPENT;
        project.IChart = c.IChart;
        EXPECT_EQ(SetAsideNote(project, c.designLoad, c.value), c.note);
    }
    // Once the load is stored the note names what went aside.
    TTestHost host;
    TProgramData project(host);
    project.PD = 40;
    project.IPENT = 1;
    StoreDesignLoad(project, 250, false, 1);
    project.IPENT = 0;  // as saving leaves it
    EXPECT_EQ(SetAsideNote(project, true, 250),
              lead + "the design load sets the shaft length of 40 ft aside, with multiple shaft lengths, until "
                     "\"Specify the shaft length\" brings them back.");
}

TEST(InputDialogLogicTest, CompressionStoresReductionOneAndUpliftItsFactor)
{
    TTestHost host;
    TProgramData project(host);
    StoreShaftLength(project, 30, false, 0.7L);
    EXPECT_EQ(project.KCYCL, 1);
    EXPECT_EQ(project.RCYCL, 1.0L);
    StoreDesignLoad(project, 30, true, 0.7L);
    EXPECT_EQ(project.KCYCL, 2);
    EXPECT_EQ(project.RCYCL, 0.7L);

    EXPECT_TRUE(LoadingState(project).Uplift);
    EXPECT_EQ(LoadingState(project).Reduction, std::optional<Extended>(0.7L));
    project.KCYCL = 1;
    EXPECT_FALSE(LoadingState(project).Uplift);
    EXPECT_FALSE(LoadingState(project).Reduction);
}

TEST(InputDialogLogicTest, TitleIsOneLineOfAtMostEightyCharacters)
{
    const std::string first(60, 'a');
    const std::string second(40, 'b');
    EXPECT_EQ(CleanTitle(first + "\r\n" + second), first);
    EXPECT_EQ(CleanTitle(std::string(100, 'x')), std::string(80, 'x'));
    // Characters, not bytes: 81 degree signs keep 80 of them.
    std::string degrees;
    for (int i = 0; i < 81; ++i)
        degrees += "\u00b0";
    EXPECT_EQ(CleanTitle(degrees), degrees.substr(0, 160));

    TTestHost host;
    TProgramData project(host);
    project.Title = "Pier 7";
    EXPECT_FALSE(StoreTitle(project, "Pier 7"));
    EXPECT_TRUE(StoreTitle(project, "Pier 8\nsecond line"));
    EXPECT_EQ(project.Title, "Pier 8");
}

TEST(InputDialogLogicTest, ChartPointsStayWithinOneToTen)
{
    EXPECT_EQ(ShownChartPoints(0), 5);  // an older project without points
    EXPECT_EQ(ShownChartPoints(3), 3);
    EXPECT_EQ(ShownChartPoints(12), 10);
    EXPECT_EQ(ChartPointRows(2.6L), std::optional<int>(3));
    EXPECT_EQ(ChartPointRows(10.4L), std::optional<int>(10));
    EXPECT_FALSE(ChartPointRows(0.4L));
    EXPECT_FALSE(ChartPointRows(11));
    EXPECT_EQ(StepChartPoints(10, 1), 10);
    EXPECT_EQ(StepChartPoints(9, 1), 10);
    EXPECT_EQ(StepChartPoints(1, -1), 1);
    EXPECT_EQ(StepChartPoints(2, -1), 1);
}

TEST(InputDialogLogicTest, SettlementsAsTextAndBack)
{
    EXPECT_EQ(SettlementHeading(1), "Settlement (in)");
    EXPECT_EQ(SettlementHeading(2), "Settlement (m)");
    EXPECT_EQ(SettlementText(0.25L), "0.25");
    EXPECT_EQ(SettlementText(0.00635L), "0.00635");
    EXPECT_EQ(ReadSettlement(" 0.75 "), std::optional<Extended>(0.75L));
    EXPECT_FALSE(ReadSettlement("abc"));
    EXPECT_FALSE(ReadSettlement(""));
}

TEST(InputDialogLogicTest, SettlementCellsAreCheckedAsNumberEntries)
{
    // Expressions, as in every number entry.
    EXPECT_EQ(ReadSettlement("2*0.05"), std::optional<Extended>(0.1L));
    EXPECT_EQ(ReadSettlement("1/4"), std::optional<Extended>(0.25L));
    struct Case {
        const char* text;
        int units, row;
        const char* endsWith;
    } refused[] = {
        {"abc", 1, 0, "\rField: Settlement (in), row 1"},
        {"", 2, 2, "\rField: Settlement (m), row 3"},
        {"1,5", 1, 9, "\rThe decimal mark is \".\", as in 2.5.\rField: Settlement (in), row 10"},
        {"1e200", 2, 0, "\rField: Settlement (m), row 1"},
        {"1/0", 1, 4, "\rField: Settlement (in), row 5"},
        // A chart's load is read at a settlement above 0.
        {"0", 1, 2, "Entry must be greater than 0\rField: Settlement (in), row 3"},
        {"-3", 2, 2, "Entry must be greater than 0\rField: Settlement (m), row 3"},
        {"1-1", 1, 0, "Entry must be greater than 0\rField: Settlement (in), row 1"},
        {"-1e-9", 2, 9, "Entry must be greater than 0\rField: Settlement (m), row 10"},
    };
    for (const Case& c : refused) {
        const TEntryCheck check = CheckSettlement(c.text, c.units, c.row);
        EXPECT_FALSE(check.OK()) << c.text;
        const std::string ending = c.endsWith;
        ASSERT_GE(check.Message.size(), ending.size()) << c.text;
        EXPECT_EQ(check.Message.substr(check.Message.size() - ending.size()), ending) << check.Message;
        EXPECT_FALSE(ReadSettlement(c.text)) << c.text;
    }
    EXPECT_EQ(CheckSettlement("1e200", 1, 0).Failure, TEntryFailure::Range);
    EXPECT_EQ(CheckSettlement("0", 1, 0).Failure, TEntryFailure::Min);
    EXPECT_TRUE(CheckSettlement("1e-9", 2, 0).OK());
    // A new row's settlement: 1 in in the project's units.
    EXPECT_EQ(DefaultSettlement(1), 1.0L);
    EXPECT_EQ(DefaultSettlement(2), 0.0254L);
}

TEST(InputDialogLogicTest, ShaftEntriesCarryTheirBoundsAndUnits)
{
    const auto& entries = ShaftPropertyEntries();
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].Field, &TProgramData::DSTART);
    EXPECT_EQ(entries[5].Field, &TProgramData::BS);
    EXPECT_EQ(entries[5].MaxVal, 100.0L);
    EXPECT_EQ(entries[6].MaxVal, 300000000.0L);
    EXPECT_TRUE(entries[3].UnitsAsWritten);
    EXPECT_EQ(ShaftPropertiesText().size(), 13u);
}

}  // namespace
}  // namespace quarn::test
