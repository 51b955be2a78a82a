// The main window's 3D View command and its tool button open one 3-D view; the seven 3-D
// buttons and the "Show 3D View" menu show exactly while it exists. Here, without OpenGL,
// the view shows its message in place of the scene.

#include "main_form_fixture.h"

#include "graphics/view3d/factor_entry.h"
#include "graphics/view3d/pile_diagrams.h"
#include "graphics/view3d/view3d_window.h"

#include <QCheckBox>
#include <QPushButton>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace quarn::test {
namespace {

bool threeDCommandsVisible(TMainForm& form)
{
    bool all = NamedMenu(form, "Show3DView")->menuAction()->isVisible();
    for (int n = 14; n <= 20; ++n)
        all = all && NamedAction(form, QStringLiteral("SpeedButton%1").arg(n))->isVisible();
    return all;
}

bool threeDCommandsHidden(TMainForm& form)
{
    bool none = !NamedMenu(form, "Show3DView")->menuAction()->isVisible();
    for (int n = 14; n <= 20; ++n)
        none = none && !NamedAction(form, QStringLiteral("SpeedButton%1").arg(n))->isVisible();
    return none;
}

TEST_F(MainFormTest, View3DOpensOneViewAndShowsTheThreeDCommandsWhileItExists)
{
    projectFiles = &realFiles;
    make({QString::fromStdString(copyFile(QUARN_SOURCE_DIR "/examples/belled_clay_design_load.qn8d", "belled.qn8d"))});
    form->show();
    EXPECT_EQ(NamedAction(*form, "View3D"), NamedAction(*form, "SpeedButton21"));
    EXPECT_TRUE(NamedAction(*form, "View3D")->isEnabled());
    EXPECT_TRUE(threeDCommandsHidden(*form));

    trigger("View3D");
    QApplication::processEvents();
    ASSERT_TRUE(form->Exists(TChildKind::Block));
    QPointer<TDlgBlock> view = form->Block3DView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parentWidget(), form->MdiArea()->subWindowList().front());
    EXPECT_TRUE(threeDCommandsVisible(*form));
    if (!TDlgBlock::OpenGLAvailable()) {
        EXPECT_FALSE(view->FailureText().isEmpty());
    }

    // The tool button brings the same view forward.
    trigger("SpeedButton21");
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(form->Block3DView(), view.data());

    // The drag modes are one group; the zoom and restart buttons act on the view.
    trigger("SpeedButton17");
    EXPECT_EQ(view->Mouse().MouseOption, TMouseOption::ZoomWindow);
    EXPECT_TRUE(view->Mouse().ZoomWindowBoxEnabled);
    trigger("SpeedButton14");
    EXPECT_EQ(view->Mouse().MouseOption, TMouseOption::Pan);
    EXPECT_FALSE(view->Mouse().ZoomWindowBoxEnabled);
    EXPECT_TRUE(NamedAction(*form, "SpeedButton14")->isChecked());
    EXPECT_FALSE(NamedAction(*form, "SpeedButton17")->isChecked());
    trigger("SpeedButton18");
    trigger("SpeedButton19");
    trigger("SpeedButton20");
    EXPECT_TRUE(reported.empty()) << reported.front();

    // A new view starts without a drag mode, and no drag-mode button shows pressed.
    trigger("SpeedButton17");
    form->MdiArea()->subWindowList().front()->close();
    QApplication::processEvents();
    ASSERT_FALSE(form->Exists(TChildKind::Block));
    trigger("View3D");
    QApplication::processEvents();
    ASSERT_TRUE(form->Block3DView());
    EXPECT_EQ(form->Block3DView()->Mouse().MouseOption, TMouseOption::None);
    for (int n = 14; n <= 17; ++n)
        EXPECT_FALSE(NamedAction(*form, QStringLiteral("SpeedButton%1").arg(n))->isChecked()) << n;
}

TEST_F(MainFormTest, TheCombinedPlotsWindowIsGreyedWithItsItem)
{
    TRecordingRunUi ui;
    runUi = &ui;
    projectFiles = &realFiles;
    make({QString::fromStdString(copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "sand.qn8d"))});
    form->show();
    trigger("CompRun");
    QApplication::processEvents();
    trigger("View3D");
    QApplication::processEvents();
    QPointer<TDlgBlock> view = form->Block3DView();
    ASSERT_TRUE(view);
    openMenu("Show3DView");
    ASSERT_TRUE(NamedAction(*form, "UltimateEffects1")->isEnabled());
    trigger("UltimateEffects1");
    QPointer<TDlgPileDiagrams> window = view->PileDiagrams();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Available());
    EXPECT_TRUE(window->CheckBoxPileDiagrams->isEnabled());
    // Shaft, water level, layers and axes off: the item is greyed, and so is the window, but
    // for its Close.
    for (const char* item : {"Shaft1", "WaterLevel1", "SoilLayers1", "GlobalAxes1"})
        trigger(item);
    openMenu("Show3DView");
    EXPECT_FALSE(NamedAction(*form, "UltimateEffects1")->isEnabled());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Available());
    EXPECT_FALSE(window->CheckBoxPileDiagrams->isEnabled());
    EXPECT_FALSE(window->EditDistFactor->isEnabled());
    EXPECT_TRUE(window->CloseButton->isEnabled());
    // The shaft shown again: both are offered again.
    trigger("Shaft1");
    openMenu("Show3DView");
    EXPECT_TRUE(NamedAction(*form, "UltimateEffects1")->isEnabled());
    EXPECT_TRUE(window->Available());
    EXPECT_TRUE(window->CheckBoxPileDiagrams->isEnabled());
    EXPECT_TRUE(reported.empty()) << reported.front();
}

TEST_F(MainFormTest, Show3DViewMenuTicksFollowTheViewsOptions)
{
    make();
    form->show();
    trigger("View3D");
    QPointer<TDlgBlock> view = form->Block3DView();
    ASSERT_TRUE(view);

    openMenu("Show3DView");
    EXPECT_TRUE(NamedAction(*form, "Shaft1")->isChecked());
    EXPECT_TRUE(NamedAction(*form, "WaterLevel1")->isChecked());
    EXPECT_TRUE(NamedAction(*form, "SoilLayers1")->isChecked());
    EXPECT_FALSE(NamedAction(*form, "LayerLabels1")->isChecked());
    EXPECT_FALSE(NamedAction(*form, "LayerDepths1")->isChecked());
    EXPECT_TRUE(NamedAction(*form, "GlobalAxes1")->isChecked());
    EXPECT_TRUE(NamedAction(*form, "LayerLabels1")->isEnabled());
    // No results: no combined plots.
    EXPECT_FALSE(NamedAction(*form, "UltimateEffects1")->isEnabled());
    EXPECT_FALSE(NamedAction(*form, "UltimateEffects1")->isChecked());

    // Each item toggles its option; without layers their labels and depths are disabled.
    trigger("SoilLayers1");
    EXPECT_FALSE(view->ShowSoilLayers);
    openMenu("Show3DView");
    EXPECT_FALSE(NamedAction(*form, "SoilLayers1")->isChecked());
    EXPECT_FALSE(NamedAction(*form, "LayerLabels1")->isEnabled());
    EXPECT_FALSE(NamedAction(*form, "LayerDepths1")->isEnabled());
    for (const auto& [item, flag] : {std::pair{"Shaft1", &TDlgBlock::ShowShaft}, {"WaterLevel1", &TDlgBlock::ShowWaterLevel},
                                     {"GlobalAxes1", &TDlgBlock::ShowLocalAxes}}) {
        const bool before = (*view).*flag;
        trigger(item);
        EXPECT_NE((*view).*flag, before) << item;
        openMenu("Show3DView");
        EXPECT_EQ(NamedAction(*form, item)->isChecked(), (*view).*flag) << item;
    }
    trigger("SoilLayers1");
    // Their states follow at the menu's next opening.
    openMenu("Show3DView");
    trigger("LayerDepths1");
    EXPECT_TRUE(view->ShowSoilLayerDepthLabels);
    trigger("LayerLabels1");
    EXPECT_TRUE(view->ShowSoilLayerLabels);

    // Closing the view hides the 3-D commands; reopening shows them again.
    view->parentWidget()->close();  // the frame's close button
    EXPECT_FALSE(form->Exists(TChildKind::Block));
    EXPECT_TRUE(threeDCommandsHidden(*form));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    // The plots' change notice no longer reaches the gone view.
    form->Document().Plots().Changed();

    trigger("SpeedButton21");
    EXPECT_TRUE(form->Exists(TChildKind::Block));
    EXPECT_TRUE(threeDCommandsVisible(*form));
    form->Document().Plots().Changed();
    // New closes it with the other child windows and hides the commands.
    trigger("FileNew");
    EXPECT_FALSE(form->Exists(TChildKind::Block));
    EXPECT_TRUE(threeDCommandsHidden(*form));
    EXPECT_TRUE(reported.empty()) << reported.front();
}

}  // namespace
}  // namespace quarn::test
