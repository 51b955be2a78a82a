// The main window's "Soil Layer Data" command: it opens the soil-layer editor once, and an
// edit made through the editor and the layer dialog is in the saved file.

#include "main_form_fixture.h"

#include "app/ui/dialogs/soil_layers_dialog.h"
#include "app/ui/dialogs/soils_dialog.h"
#include "data/project_file_reader.h"
#include "widgets/data_edit.h"
#include "widgets/widget_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace quarn::test {
namespace {

class SoilLayerCommandTest : public MainFormTest {
protected:
    // Walks the work area's child frames and returns the first whose widget is a soil-layer
    // editor, or null when none is open, so the tests can tell "not opened" from "opened twice".
    TDlgSoilLayers* editor() const
    {
        for (QMdiSubWindow* frame : form->MdiArea()->subWindowList())
            if (auto* e = qobject_cast<TDlgSoilLayers*>(frame->widget()))
                return e;
        return nullptr;
    }
};

TEST_F(SoilLayerCommandTest, MenuItemAndToolButtonOpenOneEditor)
{
    make();
    EXPECT_TRUE(NamedAction(*form, QStringLiteral("SoilLayerCoordinates1"))->isEnabled());
    trigger("SoilLayerCoordinates1");
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(form->Exists(TChildKind::SoilLayers));
    // The tool button must reuse the open editor: one frame before, still one after.
    trigger("SpeedButton7");
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(form->CommitActiveChild());
    form->MdiArea()->closeAllSubWindows();
    // Closing the frames only schedules their deletion; flushing deferred deletes here makes the
    // flag check below run after the editor is really gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form->Exists(TChildKind::SoilLayers));
}

TEST_F(SoilLayerCommandTest, AnEditThroughTheDialogsIsInTheSavedFile)
{
    projectFiles = &realFiles;
    make();
    // A copy of the example is edited and saved, so the example file itself keeps its bytes.
    const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "edited.qn8d");
    dialogs.opens = {TOpenChoice{path, 1}};
    trigger("FileOpen");
    ASSERT_TRUE(dialogs.messages.empty());
    trigger("SoilLayerCoordinates1");
    TDlgSoilLayers* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(form->Document().DataChanged());

    // The layer dialog runs modally: work it once it is up.
    bool worked = false;
    // The click below blocks in the layer dialog's own event loop, and this zero-delay shot runs
    // inside that loop. An ASSERT here only leaves the lambda, so `worked` tells the test it ran
    // to the end.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgSoils*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(form->Exists(TChildKind::Soil));
        dialog->TopEdit(1)->setText(QStringLiteral("1800"));
        dialog->BottomEdit(1)->setText(QStringLiteral("2400"));
        dialog->CloseButton()->click();
        worked = true;
    });
    e->LayerButton(1)->click();
    ASSERT_TRUE(worked);
    EXPECT_FALSE(form->Exists(TChildKind::Soil));
    // Row 2, first entry, becomes 85; it comes back below as that row's bottom depth.
    e->Entry(2, 0)->setText(QStringLiteral("85"));
    EXPECT_TRUE(form->Document().DataChanged());

    // Save commits the editor first.
    trigger("FileSave");
    EXPECT_FALSE(form->Document().DataChanged());
    // A fresh host rereads the file from disk, so the checks see what was saved, not what the
    // window holds.
    TTestHost host;
    auto reread = CreateFromFile(host, path, kCurrentVersionFilter);
    ASSERT_TRUE(host.messages.empty());
    const TGridTable& D = *host.tables.D;
    ASSERT_EQ(D.RowCount(), 3);
    EXPECT_EQ(D.Data(kBottomDepthCol, 2).Float(), 85.0L);
    // Row 1's layer data is a nested table; the dialog's top and bottom edits land in its first
    // two cohesion rows.
    const TGridTable& clay = *D.Data(kLayerDataCol, 1).Data();
    EXPECT_EQ(clay.Data(clay_col::kCohesion, 0).Float(), 1800.0L);
    EXPECT_EQ(clay.Data(clay_col::kCohesion, 1).Float(), 2400.0L);
    EXPECT_EQ(D.Data(kSoilTypeCol, 0).Int(), kSand);
}

}  // namespace
}  // namespace quarn::test
