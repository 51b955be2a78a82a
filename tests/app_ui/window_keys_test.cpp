// The keyboard and the places of the child windows: Escape and Ctrl+F4 close a data window
// (writing its entries back, or staying open on a refused one), Alt+letters open the menus
// from the work area's windows and from the two top-level data windows, and every window
// opens wholly on the screen or in the work area.

#include "main_form_fixture.h"
#include "app_dialogs/dialog_test_support.h"

#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/soil_layers_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "app/ui/dialogs/water_depth_dialog.h"
#include "app/ui/text_file_window.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/ui/plot_form.h"
#include "ui_support/screenshots.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace quarn::test {
namespace {

class WindowKeysTest : public MainFormTest {
protected:
    // Scripted prompts: the tests read information to count the messages shown for refused
    // entries.
    TScriptedPrompts prompts;
    std::string path;

    // Makes the form with the real project files and the scripted prompts, copies the example to
    // pier.qn8d, and opens it through FileOpen with a scripted choice. The copy's path stays in
    // path, and the text-window test opens that file. open() calls make(), so a test can set
    // another fixture member first and then call open() again, as the plot-title test does with
    // runUi.
    void open(const char* example)
    {
        projectFiles = &realFiles;
        dialogPrompts = &prompts;
        make();
        path = copyFile(std::string(QUARN_SOURCE_DIR "/examples/") + example, "pier.qn8d");
        dialogs.opens = {TOpenChoice{path, 1}};
        trigger("FileOpen");
        ASSERT_EQ(form->Project().FileName, path);
        form->show();
        QApplication::processEvents();
    }
    void SetUp() override
    {
        MainFormTest::SetUp();
        open("sand_clay_english.qn8d");
    }
    // Replaces the whole text at once (select all, delete, insert), so an entry can be given text
    // it would refuse, with no key events for each character.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->insert(text);
    }
    // Runs pending events, then deletes objects queued with deleteLater. Without the second step a
    // closed window could still exist when Exists or a QPointer is checked.
    void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The menu of the menu bar that is open, if any.
    QAction* openMenuAction() const { return form->menuBar()->activeAction(); }
    // Closes the open menu popup, if any, so the next key goes to a window and not to the menu.
    void closeMenus()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        settle();
    }
    // Opens a top-level data window through the Data menu and returns the first child of type
    // Dialog, or nullptr if the command opened none.
    template <class Dialog>
    Dialog* topLevel(const char* command)
    {
        // Offered with the shaft length given, when neither is chosen (they exclude each other).
        form->Project().METHOD = 2;
        form->Project().IPENT = 0;
        form->Project().IChart = 0;
        // The Data menu is opened before its item is triggered, as a user reaches the item.
        openMenu("DataMenu");
        trigger(command);
        settle();
        const auto windows = form->findChildren<Dialog*>();
        return windows.isEmpty() ? nullptr : windows.constFirst();
    }
};

TEST_F(WindowKeysTest, EscapeAndCtrlF4CloseTheActiveDataWindowAsItsCloseBoxDoes)
{
    // Each pass runs the whole close sequence for one key: plain Escape, then Ctrl+F4.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier},
                                         std::pair{Qt::Key_F4, Qt::ControlModifier}}) {
        SCOPED_TRACE(key);
        trigger("PrintingIncrements1");
        settle();
        auto* frame = form->MdiArea()->currentSubWindow();
        ASSERT_NE(frame, nullptr);
        auto* dialog = qobject_cast<TfrmWaterDepth*>(frame->widget());
        ASSERT_NE(dialog, nullptr);
        // The first entry holds WTD, the value that is checked for write-back below.
        TDataEdit* entry = dialog->Entries()[0];

        // Remembered so the Escape branch can show that nothing was written back.
        const Extended before = form->Project().WTD;
        const QString shown = entry->text();
        // Escape never writes back. It first restores the shown text, and only a second press
        // closes the window.
        if (key == Qt::Key_Escape) {
            // Escape first gives an edited entry back its value, refused text or not, with no
            // message; then, with the value shown, it closes the window.
            for (const QString& typed : {QStringLiteral("5*"), QStringLiteral("12.5")}) {
                type(entry, typed);
                QTest::keyClick(entry, key, modifiers);
                settle();
                EXPECT_TRUE(form->Exists(TChildKind::PI)) << typed.toStdString();
                EXPECT_EQ(entry->text(), shown) << typed.toStdString();
                EXPECT_TRUE(prompts.information.empty()) << typed.toStdString();
            }
            QTest::keyClick(entry, key, modifiers);
            settle();
            EXPECT_FALSE(form->Exists(TChildKind::PI));
            // The typed 12.5 was thrown away, so the project keeps its old value.
            EXPECT_EQ(form->Project().WTD, before);
            EXPECT_TRUE(prompts.information.empty());
            // The accept-or-refuse path below is only for Ctrl+F4.
            continue;
        }
        // A refused entry: its message, the window stays.
        type(entry, QStringLiteral("5*"));
        QTest::keyClick(entry, key, modifiers);
        settle();
        EXPECT_TRUE(form->Exists(TChildKind::PI));
        // Exactly one message for the refused text "5*". The list is cleared so the accepted entry
        // can be checked for none.
        ASSERT_EQ(prompts.information.size(), 1u);
        prompts.information.clear();

        // Accepted: written back, the window gone.
        type(entry, QStringLiteral("12.5"));
        QTest::keyClick(entry, key, modifiers);
        settle();
        EXPECT_FALSE(form->Exists(TChildKind::PI));
        // Written back as the typed value. The L suffix matches a long double Extended field.
        EXPECT_EQ(form->Project().WTD, 12.5L);
        EXPECT_TRUE(prompts.information.empty());
    }
    // Other keys, and Escape with a modifier, leave the window open.
    trigger("PrintingIncrements1");
    settle();
    // The key goes to whatever holds focus in the new water-depth window, not to a chosen entry.
    QWidget* focused = form->MdiArea()->currentSubWindow()->widget()->focusWidget();
    ASSERT_NE(focused, nullptr);
    // F4 without Ctrl, then Shift+Escape: neither may close the window.
    QTest::keyClick(focused, Qt::Key_F4);
    QTest::keyClick(focused, Qt::Key_Escape, Qt::ShiftModifier);
    settle();
    EXPECT_TRUE(form->Exists(TChildKind::PI));
}

TEST_F(WindowKeysTest, EscapeClosesTheTopLevelDataWindows)
{
    auto* charts = topLevel<TfrmDesignCharts>("DesignCharts1");
    ASSERT_NE(charts, nullptr);
    ASSERT_TRUE(charts->isVisible());
    // Escape is sent to an entry, not to the dialog itself, so a focused field must not swallow
    // it.
    QTest::keyClick(charts->DiameterIncrement(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(form->Exists(TChildKind::ncchart));
    auto* lengths = topLevel<TfrmVaryLength>("Penetration1");
    ASSERT_NE(lengths, nullptr);
    // The lengths window is closed with Ctrl+F4 instead, so each top-level window is tried with
    // one of the two keys.
    QTest::keyClick(lengths->Entries()[0], Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(form->Exists(TChildKind::ncvary));
}

TEST_F(WindowKeysTest, AltLettersOpenTheMenusFromEveryWindowAndNeverType)
{
    auto* charts = topLevel<TfrmDesignCharts>("DesignCharts1");
    ASSERT_NE(charts, nullptr);
    TDataEdit* entry = charts->DiameterIncrement();
    entry->setFocus();
    const QString before = entry->text();
    // Alt+F goes to the main window's menu bar even though the key was pressed in a separate
    // top-level window.
    QTest::keyClick(entry, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(openMenuAction(), NamedMenu(*form, QStringLiteral("FileMenu"))->menuAction());
    closeMenus();
    // The user comes back to the window.
    charts->activateWindow();
    settle();
    entry->setFocus();
    // Alt+T opens the Data menu, again from the entry once the window is active again.
    QTest::keyClick(entry, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(openMenuAction(), NamedMenu(*form, QStringLiteral("DataMenu"))->menuAction());
    closeMenus();
    // A letter of no menu opens nothing and types nothing either.
    QTest::keyClick(entry, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(entry->text(), before);
    // The window writes its entries back before the menu opens: a refused one keeps it shut.
    charts->activateWindow();
    settle();
    // Ticking the box and typing 0.5 changes two values. Both must be in the project by the time
    // the File menu opens.
    charts->ComputeBox()->setChecked(true);
    type(entry, QStringLiteral("0.5"));
    QTest::keyClick(entry, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(openMenuAction(), NamedMenu(*form, QStringLiteral("FileMenu"))->menuAction());
    EXPECT_EQ(form->Project().IChart, 1);
    EXPECT_EQ(form->Project().DIAMINCR, 0.5L);
    closeMenus();
    charts->activateWindow();
    settle();
    // A refused value: the menu must stay shut and exactly one message must be shown.
    type(entry, QStringLiteral("abc"));
    QTest::keyClick(entry, Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(openMenuAction(), nullptr);
    EXPECT_EQ(prompts.information.size(), 1u);
    // A valid value is typed back before the window is closed, so the close is not held up by the
    // refused text.
    type(entry, QStringLiteral("0.5"));
    charts->close();
    settle();

    // From a field of a window in the work area.
    form->activateWindow();
    trigger("PrintingIncrements1");
    settle();
    auto* water = qobject_cast<TfrmWaterDepth*>(form->MdiArea()->currentSubWindow()->widget());
    ASSERT_NE(water, nullptr);
    water->Entries()[0]->setFocus();
    // Alt+H from a work-area window's field opens the Help menu.
    QTest::keyClick(water->Entries()[0], Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(openMenuAction(), NamedMenu(*form, QStringLiteral("HelpMenu"))->menuAction());
    closeMenus();
}

TEST_F(WindowKeysTest, TopLevelDataWindowsOpenWhollyOnTheScreen)
{
    const QRect screen = form->screen()->availableGeometry();
    // The main window wherever it is, even partly off the screen.
    for (const QPoint at : {QPoint(0, 0), QPoint(screen.width() - 200, screen.height() - 150), QPoint(-300, 400)}) {
        form->move(at);
        settle();
        for (const char* command : {"DesignCharts1", "Penetration1"}) {
            SCOPED_TRACE(command);
            // The command decides which dialog type topLevel searches for.
            QWidget* window = command == std::string("DesignCharts1")
                                  ? static_cast<QWidget*>(topLevel<TfrmDesignCharts>(command))
                                  : static_cast<QWidget*>(topLevel<TfrmVaryLength>(command));
            ASSERT_NE(window, nullptr);
            // The whole frame, title bar included, must lie in the screen's available area.
            EXPECT_TRUE(screen.contains(window->frameGeometry())) << at.x() << "," << at.y();
            // All its controls at the size they ask for.
            EXPECT_GE(window->width(), window->minimumSizeHint().width());
            EXPECT_GE(window->height(), window->minimumSizeHint().height());
            // Screenshots are taken only for the first position, so each image is written once.
            if (at == QPoint(0, 0)) {
                EXPECT_TRUE(SaveScreenshot(*window, command == std::string("DesignCharts1")
                                                        ? "design_charts_in_place.png"
                                                        : "multiple_lengths_in_place.png"));
            }
            window->close();
            settle();
        }
    }
}

TEST_F(WindowKeysTest, TopLevelDataWindowsOpenCentredOnTheMainWindowWhereThereIsRoom)
{
    const QRect screen = form->screen()->availableGeometry();
    // Fills the screen with a 20 px margin at each side and 10 px at top and bottom, so a window
    // centred on it has room.
    form->setGeometry(screen.x() + 20, screen.y() + 10, screen.width() - 40, screen.height() - 20);
    settle();
    auto* lengths = topLevel<TfrmVaryLength>("Penetration1");
    ASSERT_NE(lengths, nullptr);
    // Centring is only checked when the dialog is no larger than the main window.
    ASSERT_LE(lengths->frameGeometry().width(), form->frameGeometry().width());
    ASSERT_LE(lengths->frameGeometry().height(), form->frameGeometry().height());
    const QPoint offset = lengths->frameGeometry().center() - form->frameGeometry().center();
    // Two pixels allow for halving odd size differences. For example, a width difference of 101
    // puts the centres 0.5 px apart, which rounds to 1.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(WindowKeysTest, EveryDataWindowOpensWhollyInTheDefaultWorkArea)
{
    // Sub-windows are children of the viewport, so their geometry is compared with the viewport's
    // own rectangle at 0,0.
    const QRect area(QPoint(0, 0), form->MdiArea()->viewport()->size());
    // Each command opens one data window in the work area. Each window stays open while the next
    // one is checked.
    for (const char* command : {"DataTitle", "PileProperties1", "SoilParameters1", "PrintingIncrements1",
                                "shaftlength", "shaftload", "OptionsControl", "SoilLayerCoordinates1"}) {
        SCOPED_TRACE(command);
        trigger(command);
        settle();
        QMdiSubWindow* frame = form->MdiArea()->currentSubWindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(area.contains(frame->geometry()));
        EXPECT_GE(frame->width(), frame->minimumSizeHint().width());
        EXPECT_GE(frame->height(), frame->minimumSizeHint().height());
    }
}

TEST_F(WindowKeysTest, SoilLayersFitTheDefaultMainWindowInBothDesignMethods)
{
    for (const char* method : {"ASDAllowable1", "LRFDLoad1"}) {
        SCOPED_TRACE(method);
        // Switching the design method first decides which set of columns the soil-layer grid gets.
        openMenu("DataMenu");
        trigger(method);
        settle();
        trigger("SoilLayerCoordinates1");
        settle();
        auto* frame = form->MdiArea()->currentSubWindow();
        ASSERT_NE(frame, nullptr);
        auto* layers = qobject_cast<TDlgSoilLayers*>(frame->widget());
        ASSERT_NE(layers, nullptr);
        const QRect area(QPoint(0, 0), form->MdiArea()->viewport()->size());
        EXPECT_TRUE(area.contains(frame->geometry()))
            << frame->geometry().width() << " in " << area.width();
        // Every column is there to be scrolled to when the window is narrower than its grid.
        QTableWidget* grid = layers->Grid();
        // The total width of all columns, for comparison with the grid's visible width.
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        const bool lrfd = method == std::string("LRFDLoad1");
        // NLRFD is 1 for LRFD and 2 for ASD. LRFD adds two columns, giving 7 instead of 5.
        EXPECT_EQ(form->Project().NLRFD, lrfd ? 1 : 2);
        EXPECT_EQ(grid->columnCount(), lrfd ? 7 : 5);
        // A scroll range is only required when the columns do not fit.
        if (columns > grid->viewport()->width()) {
            EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
        }
        if (lrfd) {
            EXPECT_TRUE(SaveScreenshot(*form, "soil_layers_lrfd_default_window.png"));
        }
        frame->close();
        settle();
    }
}

// A plot with one curve, shown in the work area: its window.
QMdiSubWindow* showPlot(TMainForm& form, int number)
{
    TGraphPlot& plot = form.Document().Plots().Plot(number);
    // One curve of two points, (0, 0) and (120, 43.7): enough for the plot to draw.
    plot.SetLineCount(1);
    plot.SetCount(2);
    plot.Data(0, 0) = {0, 0};
    plot.Data(0, 1) = {120, 43.7L};
    // After Show, the frame is found by matching each plot window's data with this plot. The
    // result is nullptr if no window shows it.
    plot.Show();
    QApplication::processEvents();
    for (QMdiSubWindow* frame : form.MdiArea()->subWindowList())
        if (auto* window = qobject_cast<TPlotForm*>(frame->widget()); window && window->Data() == &plot)
            return frame;
    return nullptr;
}

TEST_F(WindowKeysTest, EscapeAndCtrlF4CloseThePlotAndTextWindowsToo)
{
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier},
                                         std::pair{Qt::Key_F4, Qt::ControlModifier}}) {
        SCOPED_TRACE(key);
        // QPointer becomes null once the frame is deleted. settle() runs the deferred delete that
        // this check needs.
        QPointer<QMdiSubWindow> plot = showPlot(*form, TPlotCatalogue::pltSkin);
        ASSERT_TRUE(plot);
        // The plot must be the active window so the key reaches it.
        ASSERT_EQ(form->MdiArea()->activeSubWindow(), plot.data());
        // The key goes to the plot's paint box, the widget that takes input inside the plot
        // window.
        QTest::keyClick(static_cast<TPlotForm*>(plot->widget())->PaintBox(), key, modifiers);
        settle();
        EXPECT_TRUE(plot.isNull());

        // The text window shows the project file copied in open().
        TTextFileWindow* text = OpenTextFileWindow(*form->MdiArea(), QString::fromStdString(path));
        ASSERT_NE(text, nullptr);
        // The text window's parent is its frame. The frame must be deleted, not only the text
        // widget.
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(text->parentWidget());
        text->setFocus();
        QTest::keyClick(text, key, modifiers);
        settle();
        EXPECT_TRUE(frame.isNull());
    }
}

TEST_F(WindowKeysTest, ADataWindowOpenedOverAMaximisedPlotOpensRestoredAtItsOwnSize)
{
    QMdiSubWindow* plot = showPlot(*form, TPlotCatalogue::pltSkin);
    ASSERT_NE(plot, nullptr);
    // A maximised plot is the case where a newly added sub-window would usually open maximised
    // too.
    plot->showMaximized();
    settle();
    trigger("PileProperties1");
    settle();
    QMdiSubWindow* frame = form->MdiArea()->currentSubWindow();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame, plot);
    EXPECT_FALSE(frame->isMaximized());
    // The data window has a fixed size, so minimumSize is its only size.
    EXPECT_EQ(frame->size(), frame->minimumSize());  // its own fixed size
    // The widget sits below the frame's title bar, so its y is above zero only when the window is
    // framed, not maximised.
    EXPECT_GT(frame->widget()->y(), 0);  // framed: a title bar above it
    // The main window's title names no data window as a maximised one.
    EXPECT_FALSE(form->windowTitle().contains(frame->widget()->windowTitle())) << form->windowTitle().toStdString();
    EXPECT_TRUE(SaveScreenshot(*form, "data_window_over_maximised_plot.png"));
}

TEST_F(WindowKeysTest, PlotWindowsAreTitledAsTheGraphicsItemsThatOpenThem)
{
    TRecordingRunUi ui;
    // open() makes the form again, now after runUi is set, so the run goes to the recording UI.
    runUi = &ui;
    open("sand_clay_english.qn8d");
    trigger("CompRun");
    settle();
    // The example runs multiple lengths when IPENT is 1: the items then read "Initial Length".
    const std::string initial = form->Project().IPENT == 1 ? "(Initial Length)" : "(Initial Diameter)";
    // A graphics command paired with the title its plot window must have.
    struct Case {
        const char* item;
        std::string title;
    } cases[] = {
        {"mCombine", "Combined Plots vs Depth " + initial},
        {"dCombine", "ASD/LRFD Combined Plots vs Depth " + initial},
        {"fsmSkin", "ASD/LRFD Skin Friction vs Depth"},
        {"mSkin", "Ultimate Skin Friction vs Depth"},
        {"SpeedButton8", "Combined Plots vs Depth " + initial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        trigger(c.item);
        settle();
        QMdiSubWindow* frame = form->MdiArea()->currentSubWindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->widget()->windowTitle().toStdString(), c.title);
        // Each plot window is closed so that currentSubWindow is the next command's window.
        frame->close();
        settle();
    }
}

TEST_F(WindowKeysTest, TopLevelDataWindowsStayAboveTheMainWindowAndAreInTheWindowMenu)
{
    // A work-area window comes first in the Window menu, so the top-level dialog is checked as the
    // second item.
    trigger("DataTitle");
    settle();
    auto* lengths = topLevel<TfrmVaryLength>("Penetration1");
    ASSERT_NE(lengths, nullptr);
    // A dialog of the main window: the window manager keeps it above it.
    EXPECT_EQ(lengths->windowType(), Qt::Dialog);
    ASSERT_NE(lengths->windowHandle(), nullptr);
    EXPECT_EQ(lengths->windowHandle()->transientParent(), form->windowHandle());

    openMenu("WindowMenu");
    EXPECT_EQ(text("WindowItem1"), QStringLiteral("Project Title"));
    EXPECT_EQ(text("WindowItem2"), lengths->windowTitle());
    // No third item: the two open windows are all the menu lists.
    EXPECT_FALSE(NamedAction(*form, "WindowItem3")->isVisible());
    // Choosing the minimised dialog from the Window menu must restore it and show it.
    lengths->showMinimized();
    settle();
    trigger("WindowItem2");
    settle();
    EXPECT_FALSE(lengths->isMinimized());
    EXPECT_TRUE(lengths->isVisible());

    // Over the top-left of a work area too small for both: the window above it moves aside on
    // the screen, clear of the data window.
    const QRect screen = form->screen()->availableGeometry();
    // A small main window (760 by 560) at the screen's top-left leaves too little work area for
    // both windows.
    form->setGeometry(screen.x(), screen.y(), 760, 560);
    settle();
    // Puts the dialog exactly over the work area's top-left corner, in screen coordinates.
    lengths->move(form->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0)));
    settle();
    trigger("PileProperties1");
    settle();
    QMdiSubWindow* data = form->MdiArea()->currentSubWindow();
    ASSERT_NE(data, nullptr);
    // The new sub-window's rectangle in screen coordinates, for comparison with the dialog's
    // frame.
    const QRect dataRect(data->mapToGlobal(QPoint(0, 0)), data->size());
    // Moving aside is only checked when the screen has room below or to the right of the data
    // window for the dialog.
    if (screen.height() >= dataRect.bottom() + lengths->frameGeometry().height() ||
        screen.width() >= dataRect.right() + lengths->frameGeometry().width()) {
        EXPECT_FALSE(dataRect.intersects(lengths->frameGeometry()));
        EXPECT_TRUE(screen.contains(lengths->frameGeometry()));
    }
    data->close();
    settle();

    // Over the top-left of the work area, where a data window opens: that window opens
    // clear of it, where the work area has room.
    form->resize(1200, 1000);
    settle();
    const QPoint workArea = form->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
    lengths->move(workArea);
    settle();
    trigger("PileProperties1");
    settle();
    QMdiSubWindow* frame = form->MdiArea()->currentSubWindow();
    ASSERT_NE(frame, nullptr);
    const QRect placed(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    EXPECT_FALSE(placed.intersects(lengths->frameGeometry()))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " / "
        << lengths->frameGeometry().x() << "," << lengths->frameGeometry().y() << " "
        << lengths->frameGeometry().width() << "x" << lengths->frameGeometry().height() << " / work area at "
        << workArea.x() << "," << workArea.y() << " " << form->MdiArea()->viewport()->width() << "x"
        << form->MdiArea()->viewport()->height();
    // Being clear of the dialog must not push the data window out of the work area.
    EXPECT_TRUE(QRect(QPoint(0, 0), form->MdiArea()->viewport()->size()).contains(frame->geometry()));
}

}  // namespace
}  // namespace quarn::test
