// The main window's View Shaft Elevation command and its tool button open one elevation view
// of the project; closing it clears its flag at once.

#include "main_form_fixture.h"

#include "graphics/ui/side_view.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace quarn::test {
namespace {

TEST_F(MainFormTest, ViewShaftElevationOpensOneElevationView)
{
    make();
    form->show();
    EXPECT_EQ(NamedAction(*form, "ViewSoil"), NamedAction(*form, "SpeedButton6"));
    EXPECT_TRUE(NamedAction(*form, "ViewSoil")->isEnabled());

    TGridTable& D = *form->Document().Tables().D;
    D.Data(kBottomDepthCol, 0).SetFloat(25);
    form->Project().DSTART = 2;
    form->Project().PD = 0;

    trigger("ViewSoil");
    QApplication::processEvents();
    ASSERT_TRUE(form->Exists(TChildKind::Side));
    ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
    QPointer<TDlgSideView> view = qobject_cast<TDlgSideView*>(form->MdiArea()->subWindowList().front()->widget());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), "Elevation View");
    EXPECT_FALSE(view->NoDraw()) << ElevationNote(view->View().problem);
    // The stored design's client area, as far as the work area allows.
    EXPECT_EQ(view->size(), view->sizeHint().boundedTo(form->MdiArea()->viewport()->size())) << view->width() << "x" << view->height();
    // A shaft length of 0 is drawn to the last layer's bottom; the project keeps its 0.
    EXPECT_EQ(form->Project().PD, 0);
    EXPECT_FALSE(form->Document().DataChanged());

    // The tool button brings the same window forward.
    trigger("SpeedButton6");
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(form->OpenSideView(), view.data());

    // Closed by its own button: gone for the document at once, deleted later.
    view->findChild<QPushButton*>("OK_Button")->click();
    EXPECT_FALSE(form->Exists(TChildKind::Side));
    trigger("ViewSoil");
    EXPECT_TRUE(form->Exists(TChildKind::Side));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(form->Exists(TChildKind::Side));

    // New closes it with the other child windows.
    QPointer<TDlgSideView> second = form->OpenSideView();
    trigger("FileNew");
    EXPECT_FALSE(form->Exists(TChildKind::Side));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

}  // namespace
}  // namespace quarn::test
