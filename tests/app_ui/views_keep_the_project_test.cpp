// Views only look: opening every view and plot of a project that was never run, and
// closing them, leaves the project as it was read, byte for byte when saved again.

#include "main_form_fixture.h"

#include "graphics/model/plot_catalogue.h"
#include "graphics/ui/side_view.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <fstream>
#include <iterator>

namespace quarn::test {
namespace {

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MainFormTest, EveryViewOfANeverRunProjectLeavesItsSavedFileByteForByte)
{
    projectFiles = &realFiles;
    // The belled design-load example: no length of its own, the design load decides it.
    const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/belled_clay_design_load.qn8d", "belled.qn8d");
    make({QString::fromStdString(path)});
    form->show();
    QApplication::processEvents();
    ASSERT_FALSE(form->Document().Results().ShowOutput);
    const Extended length = form->Project().PD;
    const Extended load = form->Project().LPD;
    ASSERT_GT(load, 0);
    ASSERT_EQ(form->Project().METHOD, 1);
    // Saved as the program writes it, before any view.
    form->Document().SetDataChanged(true);
    trigger("FileSave");
    const std::string before = bytesOf(path);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(form->Document().DataChanged());

    trigger("ViewSoil");
    trigger("View3D");
    for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n)
        form->Document().Plots().Plot(n).Show();
    QApplication::processEvents();
    // Each view is activated, as the user going from one to the next does.
    const QList<QMdiSubWindow*> windows = form->MdiArea()->subWindowList();
    ASSERT_GE(windows.size(), 2 + TPlotCatalogue::PlotCount);
    for (QMdiSubWindow* frame : windows) {
        form->MdiArea()->setActiveSubWindow(frame);
        QApplication::processEvents();
    }
    ASSERT_TRUE(form->OpenSideView());
    EXPECT_FALSE(form->OpenSideView()->NoDraw());
    form->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();

    EXPECT_EQ(form->Project().PD, length);
    EXPECT_EQ(form->Project().LPD, load);
    EXPECT_EQ(form->Project().METHOD, 1);
    EXPECT_FALSE(form->Document().DataChanged());
    form->Document().SetDataChanged(true);  // a save that writes whatever the project now holds
    trigger("FileSave");
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_TRUE(reported.empty()) << reported.front();
}

}  // namespace
}  // namespace quarn::test
