/*
 * Checks TGraphPlot's defaults, how its curve and point counts grow, shrink and clamp, its index
 * checks, curve naming and unit clamping, how it drives a window through a factory, and how
 * TPlotCatalogue passes on change notices. FakeWindow stands in for the toolkit's window. It
 * records each call in a Log held by the test, which outlives both the plot and the windows, so
 * calls can still be counted after either is gone.
 */
#include "graphics/model/graph_plot.h"
#include "graphics/model/plot_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/errors.h"

namespace quarn {
namespace {

// The values a new plot must have before any project is read.
TEST(GraphPlot, StartsWithTheCreationDefaults)
{
    TGraphPlot plot;
    EXPECT_TRUE(plot.LimitActive);
    EXPECT_FALSE(plot.FormExists());
    EXPECT_TRUE(plot.XOnTop);
    EXPECT_EQ(plot.CurveName, "Curve #");
    EXPECT_FALSE(plot.AnyChange);
    EXPECT_TRUE(plot.ShowLegend);
    EXPECT_FALSE(plot.ShowLayers);
    EXPECT_TRUE(plot.ShowFontWidth);
    EXPECT_EQ(plot.Units(), 1);
    EXPECT_EQ(plot.Markers, 1);
    EXPECT_EQ(plot.SizeFont, 10);
    EXPECT_EQ(plot.LegendFont, 11);
    EXPECT_EQ(plot.WidthLine, 1);
    EXPECT_EQ(plot.LayersTop, 0);
    EXPECT_FALSE(plot.Yreversed);
    EXPECT_EQ(plot.LineCount(), 0);
    EXPECT_EQ(plot.LayerLineCount(), 0);
    EXPECT_TRUE(plot.DefLineNames.empty());
    EXPECT_EQ(plot.UserCaption, "");
}

// Point counts live in the curves, so with no curve Count reads 0 and both SetCount and
// SetLayerCount change nothing.
TEST(GraphPlot, CountWithoutCurvesIsZeroAndWritingItDoesNothing)
{
    TGraphPlot plot;
    EXPECT_EQ(plot.Count(), 0);
    plot.SetCount(12);
    EXPECT_EQ(plot.Count(), 0);
    plot.SetLayerCount(3);
    EXPECT_EQ(plot.LayerCount(), 0);
}

TEST(GraphPlot, ACurveAppendedLaterStartsWithThePointsOfCurveZero)
{
    TGraphPlot plot;
    plot.SetLineCount(1);
    plot.SetCount(12);
    plot.Data(0, 11) = TFloatPoint{5, 6};
    // Going from 1 to 2 curves gives the new curve curve 0's point count of 12, but fresh zero
    // points, not copies of its values.
    plot.SetLineCount(2);
    ASSERT_EQ(plot.Lines(1).Count(), 12);
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(plot.Data(1, j).x, 0);
        EXPECT_EQ(plot.Data(1, j).y, 0);
    }
    EXPECT_EQ(plot.Data(0, 11).x, 5);  // existing points keep their values
}

TEST(GraphPlot, CountsGrowAndShrinkFromTheEndAndNegativeMeansZero)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.SetCount(4);
    plot.Data(2, 1) = TFloatPoint{7, 8};
    // Shrinking from 4 to 2 keeps the first two points, so (7, 8) at index 1 survives.
    plot.SetCount(2);
    EXPECT_EQ(plot.Lines(2).Count(), 2);
    EXPECT_EQ(plot.Data(2, 1).x, 7);
    plot.SetCount(5);
    EXPECT_EQ(plot.Data(2, 4).x, 0);  // regrown points are new
    // A negative count is taken as zero, for points and curves alike.
    plot.SetCount(-3);
    EXPECT_EQ(plot.Count(), 0);

    plot.SetLineCount(1);
    EXPECT_EQ(plot.LineCount(), 1);
    plot.SetLineCount(-1);
    EXPECT_EQ(plot.LineCount(), 0);

    // A TLine built on its own with the plot as owner clamps a negative count the same way.
    TLine line(plot);
    line.SetCount(-4);
    EXPECT_EQ(line.Count(), 0);
}

TEST(GraphPlot, IndexOutsideTheCurvesOrPointsRaisesAListError)
{
    TGraphPlot plot;
    plot.SetLineCount(1);
    plot.SetCount(2);
    // Curve indexes run from 0 to LineCount - 1 and points from 0 to Count - 1; any band line
    // index throws while there are no band lines.
    EXPECT_THROW(plot.Lines(1), EListError);
    EXPECT_THROW(plot.Lines(-1), EListError);
    EXPECT_THROW(plot.Data(0, 2), EListError);
    EXPECT_THROW(plot.LayerLines(0), EListError);
}

TEST(GraphPlot, CurvesAreNamedByCreationNumberUnlessNamed)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    // The default name is CurveName followed by the curve's number, which starts at 1 and is what
    // Value() returns.
    EXPECT_EQ(plot.Lines(0).LineName(), "Curve #1");
    EXPECT_EQ(plot.Lines(2).LineName(), "Curve #3");
    EXPECT_EQ(plot.Lines(2).Value(), 3);

    // DefLineNames[i] names curve i where it exists, and past its end the default name applies.
    plot.DefLineNames = {"first"};
    EXPECT_EQ(plot.Lines(0).LineName(), "first");
    EXPECT_EQ(plot.Lines(1).LineName(), "Curve #2");

    plot.Lines(0).SetLineName("Dia=3 ft");
    EXPECT_EQ(plot.Lines(0).LineName(), "Dia=3 ft");
    // After SetValue the number in the default name is the value that was set, written here as
    // 2.5.
    plot.Lines(1).SetValue(2.5L);
    EXPECT_EQ(plot.Lines(1).LineName(), "Curve #2.5");
}

TEST(GraphPlot, BandLinesTakeNoDefaultNamesOfTheMainSet)
{
    TGraphPlot plot;
    plot.SetLineCount(2);
    plot.SetCount(4);
    // Both main curves have names, so a band line that took them would be called "a" instead of by
    // number.
    plot.DefLineNames = {"a", "b"};
    plot.SetLayerLineCount(1);
    // A new band line takes the main set's point count and the number after its curves.
    EXPECT_EQ(plot.LayerLines(0).Count(), 4);
    EXPECT_EQ(plot.LayerLines(0).LineName(), "Curve #3");
    // A band line's Owner is the plot that holds it.
    EXPECT_EQ(&plot.LayerLines(0).Owner(), &plot);
}

TEST(GraphPlot, UnitsAreClampedToTheThreeSystems)
{
    TGraphPlot plot;
    // Each pair is written, then read back: anything below 1 reads 1 and anything above 3 reads 3.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [written, read] : cases) {
        plot.SetUnits(written);
        EXPECT_EQ(plot.Units(), read) << written;
    }
}

// restoreNormal clears the minimised mark, so a later Show finds the window already restored.
struct FakeWindow : IPlotWindow {
    struct Log {
        int created = 0, shown = 0, restored = 0, changed = 0, gone = 0;
        bool minimized = false;
    };
    explicit FakeWindow(Log& log) : log(log) { ++log.created; }
    void showWindow() override { ++log.shown; }
    bool isMinimized() const override { return log.minimized; }
    void restoreNormal() override
    {
        ++log.restored;
        log.minimized = false;
    }
    void PlotChanged() override { ++log.changed; }
    void PlotGone() override { ++log.gone; }
    Log& log;
};

TEST(GraphPlot, ShowCreatesTheWindowOnceAndRestoresItWhenMinimised)
{
    FakeWindow::Log log;
    // The windows belong to the toolkit, here to the test.
    std::vector<std::unique_ptr<FakeWindow>> windows;
    {
        TGraphPlot plot;
        plot.Show();  // without a way to make a window nothing happens
        EXPECT_FALSE(plot.FormExists());
        // The factory gets the plot and returns a window that someone else keeps alive, here the
        // test's vector.
        plot.SetWindowFactory([&](TGraphPlot&) {
            windows.push_back(std::make_unique<FakeWindow>(log));
            return windows.back().get();
        });
        plot.Show();
        EXPECT_TRUE(plot.FormExists());
        EXPECT_EQ(log.created, 1);
        EXPECT_EQ(log.restored, 0);
        // Once the window is minimised, the next Show restores it and does not create one: created
        // stays 1, shown reaches 2 and restored 1.
        log.minimized = true;
        plot.Show();
        EXPECT_EQ(log.created, 1);
        EXPECT_EQ(log.shown, 2);
        EXPECT_EQ(log.restored, 1);

        // FormClosed makes the plot forget its window, so the later Show asks the factory for a
        // second one.
        plot.FormClosed();
        EXPECT_FALSE(plot.FormExists());
        plot.Changed();  // no window: nobody to tell
        EXPECT_EQ(log.changed, 0);
        plot.Show();
        EXPECT_EQ(log.created, 2);
        plot.Changed();
        EXPECT_EQ(log.changed, 1);
        // The window is not told the plot is gone while the plot still lives.
        EXPECT_EQ(log.gone, 0);
    }
    // The plot going first tells its window, which outlives it.
    EXPECT_EQ(log.gone, 1);
}

// A catalogue notice reaches the window of each open plot and every subscriber; Subscribe returns
// the number that Unsubscribe takes.
TEST(PlotCatalogue, ChangeNoticeReachesPlotWindowsAndSubscribers)
{
    FakeWindow::Log log;
    std::vector<std::unique_ptr<FakeWindow>> windows;
    TPlotCatalogue plots;
    TGraphPlot& skin = plots.Plot(TPlotCatalogue::pltSkin);
    skin.SetWindowFactory([&](TGraphPlot&) {
        windows.push_back(std::make_unique<FakeWindow>(log));
        return windows.back().get();
    });
    skin.Show();
    int combined = 0, view3d = 0;
    const int first = plots.Subscribe([&] { ++combined; });
    int second = 0;
    // A subscriber that unsubscribes itself while it is told.
    second = plots.Subscribe([&] {
        ++view3d;
        plots.Unsubscribe(second);
    });
    // A subscriber removing itself during a notice must not stop the others: both counts reach 1
    // and the window is told once.
    plots.Changed();
    EXPECT_EQ(log.changed, 1);
    EXPECT_EQ(combined, 1);
    EXPECT_EQ(view3d, 1);
    plots.Unsubscribe(first);
    // The second notice reaches only the window, since one subscriber was removed by its number
    // and the other removed itself.
    plots.Changed();
    EXPECT_EQ(log.changed, 2);
    EXPECT_EQ(combined, 1);
    EXPECT_EQ(view3d, 1);
}

}  // namespace
}  // namespace quarn
