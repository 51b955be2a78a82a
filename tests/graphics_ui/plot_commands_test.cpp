#include "graphics/ui/plot_form.h"

#include "example_plots.h"
#include "support/temp_folder.h"
#include "ui_support/screenshots.h"

#include "graphics/ui/active_lines_dialog.h"
#include "graphics/layout/plot_axes.h"
#include "graphics/layout/plot_curves.h"
#include "graphics/ui/format_dialog.h"
#include "graphics/ui/graph_caption_dialog.h"
#include "graphics/ui/line_names_dialog.h"
#include "graphics/ui/picture_colours.h"
#include "graphics/ui/plot_legend.h"
#include "graphics/ui/plot_menu.h"
#include "widgets/data_edit.h"
#include "widgets/refusal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace quarn {
namespace {

namespace fs = std::filesystem;
using test::TExampleRun;

// Scripted answers to the window's prompts.
struct TScriptedPrompts : IPlotPrompts {
    bool PrintDialog(QWidget*, QPrinter&) override { return Print; }
    bool PageSetupDialog(QWidget*, QPrinter& printer) override
    {
        if (PageSetup)
            PageSetup(printer);
        return bool(PageSetup);
    }
    QString SaveFileName(QWidget*) override { return File; }
    int Exec(QDialog& dialog) override
    {
        Shown.push_back(dialog.windowTitle().toStdString());
        if (Script)
            return Script(dialog);
        return QDialog::Rejected;
    }
    void Information(QWidget*, const QString& text) override { Messages.push_back(text.toStdString()); }

    bool Print = false;
    std::function<void(QPrinter&)> PageSetup;
    QString File;
    std::function<int(QDialog&)> Script;
    std::vector<std::string> Shown;
    std::vector<std::string> Messages;
};

void Curves(TGraphPlot& plot, int n)
{
    plot.Caption = "Test Plot";
    plot.SetLineCount(n);
    plot.SetCount(3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 3; ++j)
            plot.Data(i, j) = {static_cast<Extended>(10 * j + i), static_cast<Extended>(5 * j)};
}

// The row of the graph's frame top in a saved picture, in the picture's pixels.
int ImageLayoutTopOf(const TPlotForm& form, const QImage& image)
{
    const double factor = static_cast<double>(image.logicalDpiY()) / form.PaintBox()->logicalDpiY();
    return static_cast<int>(form.ImageLayout(image).GraphArea.Top * factor);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint GraphPixel(const TPlotForm& form, double fx, double fy)
{
    const TPixelRect& g = form.DrawWindow().GraphArea;
    return {g.Left + static_cast<int>(fx * g.Width()), g.Top + static_cast<int>(fy * g.Height())};
}

class PlotCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(1000, 720);
        frame.menuBar()->addMenu(QStringLiteral("&File"));
        frame.menuBar()->addMenu(QStringLiteral("&Help"));
        area = new QMdiArea(&frame);
        frame.setCentralWidget(area);
        QObject::connect(area, &QMdiArea::subWindowActivated, &frame,
                         [this](QMdiSubWindow* w) { MergePlotMenu(*frame.menuBar(), w); });
        frame.show();
    }
    void TearDown() override
    {
        area->closeAllSubWindows();
        settle();
    }
    void settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    TPlotForm* show(TGraphPlot& plot)
    {
        plot.SetWindowFactory(MdiPlotWindowFactory(*area, &prompts));
        plot.Show();
        settle();
        return area->activeSubWindow() ? qobject_cast<TPlotForm*>(area->activeSubWindow()->widget()) : nullptr;
    }
    void close()
    {
        area->closeAllSubWindows();
        settle();
    }
    std::vector<std::string> menuBarTitles()
    {
        std::vector<std::string> titles;
        for (QAction* a : frame.menuBar()->actions())
            titles.push_back(a->text().toStdString());
        return titles;
    }

    QMainWindow frame;
    QMdiArea* area = nullptr;
    TScriptedPrompts prompts;
};

TEST_F(PlotCommandsTest, MenuJoinsTheMenuBarWhileThePlotWindowIsActive)
{
    TGraphPlot plot;
    Curves(plot, 3);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(menuBarTitles(), (std::vector<std::string>{"&File", "&Plot", "&Help"}));

    // The 14 fixed items in order, then one item per active curve.
    std::vector<std::string> items;
    for (QAction* a : form->PlotMenu()->actions())
        items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry",
                                               "Show &Markers", "&Font Size", "&Line Width", "&Graph Title",
                                               "&Edit Legend", "&Active Curves", "-", "&Print...", "P&age Setup",
                                               "&Save To Disk...", "-", "Curve #1", "Curve #2", "Curve #3"}));
    emit form->PlotMenu()->aboutToShow();
    EXPECT_FALSE(form->Menu()->ShowSoilLayer->isVisible());
    EXPECT_FALSE(form->Menu()->ShowWallGeometry->isVisible());
    EXPECT_TRUE(form->Menu()->FontSize->menuAction()->isVisible());
    // Printing is offered with or without an installed printer: Qt prints to a PDF file.
    EXPECT_TRUE(form->Menu()->Print->isEnabled());
    EXPECT_TRUE(form->Menu()->PageSetup->isEnabled());

    // A per-curve item and a double click on a legend row toggle their curve.
    form->Menu()->CurveItems()[1]->trigger();
    EXPECT_FALSE(plot.Lines(1).Visible());
    form->LegendDblClick(1);
    EXPECT_TRUE(plot.Lines(1).Visible());
    EXPECT_FALSE(plot.AnyChange);

    form->Menu()->ShowMarkers->actions()[3]->trigger();  // "Every &2 Increments"
    EXPECT_EQ(plot.Markers, 2);
    EXPECT_TRUE(plot.AnyChange);
    form->Menu()->FontSize->actions()[3]->trigger();  // "2 * Default"
    EXPECT_EQ(plot.SizeFont, 20);
    EXPECT_EQ(form->Legend()->FontPoints(), 22);

    close();
    EXPECT_EQ(menuBarTitles(), (std::vector<std::string>{"&File", "&Help"}));
}

TEST_F(PlotCommandsTest, PointerMovesReadOutAndBoxesZoom)
{
    TExampleRun run("examples/sand_clay_english");
    ASSERT_TRUE(run.Read());
    TGraphPlot& plot = run.Plot(TPlotCatalogue::pltSkin);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), plot.Caption);
    QWidget* box = form->PaintBox();
    const TFloatRect full = form->MaxLogicBounds();

    // The read-out: the top-left corner of the graph is (Left, Top).
    const TPixelRect& g = form->DrawWindow().GraphArea;
    SendMouse(box, QEvent::MouseMove, {g.Left - 30, g.Top - 30}, Qt::NoButton);
    EXPECT_EQ(form->windowTitle().toStdString(), plot.Caption + " X: " + FormatPlotNumber(full.Left, 5) +
                                                     " Y: " + FormatPlotNumber(full.Top, 5));
    // The pointer gone, the title names the plot alone again (no stale read-out in the
    // Window menu).
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    EXPECT_EQ(form->windowTitle().toStdString(), plot.Caption);

    // A box a hundredth of the width at the left edge shows the first twentieth.
    const int w = g.Width() / 100;
    SendMouse(box, QEvent::MouseButtonPress, {g.Left, g.Top}, Qt::LeftButton);
    EXPECT_TRUE(form->Zooming());
    SendMouse(box, QEvent::MouseMove, {g.Left + w, g.Bottom}, Qt::LeftButton);
    SendMouse(box, QEvent::MouseButtonRelease, {g.Left + w, g.Bottom}, Qt::LeftButton);
    EXPECT_FALSE(form->Zooming());
    const Extended width = full.Right - full.Left;
    EXPECT_NEAR(static_cast<double>(form->LogicBounds().Left), static_cast<double>(full.Left), 1e-9);
    EXPECT_NEAR(static_cast<double>(form->LogicBounds().Right - form->LogicBounds().Left),
                static_cast<double>(width / 20), 1e-9);

    // Zoomed into the middle quarter: two right clicks give the full range back.
    form->SetLogicBounds({full.Left + width * 3 / 8, full.Left + width * 5 / 8, full.Top, full.Bottom});
    SendMouse(box, QEvent::MouseButtonPress, GraphPixel(*form, 0.5, 0.5), Qt::RightButton);
    SendMouse(box, QEvent::MouseButtonRelease, GraphPixel(*form, 0.5, 0.5), Qt::RightButton);
    EXPECT_NEAR(static_cast<double>(form->LogicBounds().Right - form->LogicBounds().Left),
                static_cast<double>(width / 2), 1e-6);
    SendMouse(box, QEvent::MouseButtonPress, GraphPixel(*form, 0.9, 0.5), Qt::RightButton);
    EXPECT_NEAR(static_cast<double>(form->LogicBounds().Left), static_cast<double>(full.Left), 1e-6);
    EXPECT_NEAR(static_cast<double>(form->LogicBounds().Right), static_cast<double>(full.Right), 1e-6);

    // A box on the graph's depth range, ended by another button than the one that began it,
    // then the picture of the zoomed window.
    SendMouse(box, QEvent::MouseButtonPress, GraphPixel(*form, 0.02, 0.3), Qt::LeftButton);
    SendMouse(box, QEvent::MouseButtonRelease, GraphPixel(*form, 0.45, 0.98), Qt::MiddleButton);
    EXPECT_FALSE(form->Zooming());
    EXPECT_LT(form->LogicBounds().Right - form->LogicBounds().Left, width / 2);
    settle();
    EXPECT_TRUE(test::SaveScreenshot(frame, "plot_zoomed.png"));

    // Reopening resets the zoom and keeps the settings of the plot.
    form->MarkClick(5);
    form->WidthClick(4);
    form->PlotLegendClick();
    close();
    form = show(plot);
    ASSERT_NE(form, nullptr);
    EXPECT_NEAR(static_cast<double>(form->LogicBounds().Right), static_cast<double>(full.Right), 1e-9);
    EXPECT_EQ(plot.Markers, 5);
    EXPECT_EQ(plot.WidthLine, 4);
    EXPECT_FALSE(plot.ShowLegend);
    EXPECT_FALSE(form->Legend()->isVisible());
}

TEST_F(PlotCommandsTest, TheLegendIsDraggedUpToTheEdge)
{
    TGraphPlot plot;
    Curves(plot, 2);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    TPlotLegend* legend = form->Legend();
    SendMouse(legend, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    SendMouse(legend, QEvent::MouseMove, {5000, 5000}, Qt::LeftButton);
    EXPECT_EQ(legend->x(), form->PaintBox()->width() - legend->width());
    EXPECT_EQ(legend->y(), form->PaintBox()->height() - legend->height());
    SendMouse(legend, QEvent::MouseMove, {-5000, -5000}, Qt::LeftButton);
    EXPECT_EQ(legend->pos(), QPoint(0, 0));
    SendMouse(legend, QEvent::MouseButtonRelease, {-5000, -5000}, Qt::LeftButton);
    SendMouse(legend, QEvent::MouseMove, {50, 50}, Qt::NoButton);
    EXPECT_EQ(legend->pos(), QPoint(0, 0));

    // Any button drags it: the right one here, into the graph, where it stays on a resize.
    SendMouse(legend, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    const TPixelRect& g = form->DrawWindow().GraphArea;
    SendMouse(legend, QEvent::MouseMove, {g.Left + 100, g.Top + 100}, Qt::RightButton);
    SendMouse(legend, QEvent::MouseButtonRelease, {g.Left + 100, g.Top + 100}, Qt::RightButton);
    EXPECT_EQ(legend->pos(), QPoint(g.Left + 95, g.Top + 95));
    form->ScreenLayout(false);
    EXPECT_EQ(legend->pos(), QPoint(g.Left + 95, g.Top + 95));
}

TEST(LineNames, AnEmptyNameIsRefusedOnceAlsoWhenTheMessageTakesTheFocus)
{
    QStringList names{"Curve #1", "Curve #2"};
    std::vector<QString> messages;
    TfrmLineNames* dialog = nullptr;
    // The message box takes the focus from the edit, which leaves it while the message shows.
    TfrmLineNames d(names, [&](const QString& text) {
        messages.push_back(text);
        dialog->edLineExit();
    });
    dialog = &d;
    d.LineEdit()->setText("");
    d.edLineKeyPress();
    EXPECT_EQ(messages, (std::vector<QString>{"The line must have a name!"}));
    EXPECT_EQ(d.LineEdit()->text(), "Curve #1");
    EXPECT_EQ(d.Lines()->item(0)->text(), "Curve #1");
    // The edit shows each row in its curve's colour.
    d.Lines()->setCurrentRow(1);
    EXPECT_EQ(d.LineEdit()->palette().color(QPalette::Text), QColor(0, 0, 255));
}

TEST_F(PlotCommandsTest, TwentyFiveCurvesOpenWithFiveInactiveThatActivateAllShows)
{
    TGraphPlot plot;
    Curves(plot, 25);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(plot.Lines(i).Active(), i < 20) << i;
    EXPECT_EQ(form->Legend()->Rows().size(), 20u);
    EXPECT_EQ(form->Menu()->CurveItems().size(), 20u);

    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmActiveLines&>(dialog);
        EXPECT_EQ(d.Lines()->count(), 25);
        EXPECT_EQ(d.Lines()->item(0)->text(), " yes :    Curve #1");
        EXPECT_EQ(d.Lines()->item(24)->text(), " no  :    Curve #25");
        EXPECT_TRUE(test::SaveScreenshot(d, "active_curves.png"));
        d.ActivateButtonClick();
        return int(QDialog::Accepted);
    };
    form->ActiveGraphsClick();
    EXPECT_EQ(prompts.Shown, (std::vector<std::string>{"Active Curves"}));
    for (int i = 0; i < 25; ++i)
        EXPECT_TRUE(plot.Lines(i).Active()) << i;
    EXPECT_EQ(form->Legend()->Rows().size(), 25u);
    EXPECT_EQ(form->Legend()->height(), 25 * form->Legend()->RowHeight() + 3);
    EXPECT_EQ(form->Menu()->CurveItems()[24]->text(), "Curve #25");
    EXPECT_EQ(form->Menu()->CurveItems()[24]->data().toInt(), 24);
    EXPECT_TRUE(plot.AnyChange);

    // Deactivating every curve empties the legend and the per-curve items; the ranges stay.
    const TFloatRect before = form->LogicBounds();
    prompts.Script = [](QDialog& dialog) {
        dynamic_cast<TfrmActiveLines&>(dialog).DesactivateButtonClick();
        return int(QDialog::Accepted);
    };
    form->ActiveGraphsClick();
    EXPECT_TRUE(form->Legend()->Rows().empty());
    EXPECT_TRUE(form->Menu()->CurveItems().empty());
    EXPECT_EQ(form->LogicBounds().Right, before.Right);

    // Toggling selected rows, then Cancel: nothing changes.
    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmActiveLines&>(dialog);
        d.Lines()->item(2)->setSelected(true);
        d.Lines()->item(4)->setSelected(true);
        d.ActivateDesactivateButtonClick();
        EXPECT_EQ(d.Lines()->item(2)->text(), " yes :    Curve #3");
        EXPECT_EQ(d.Lines()->item(4)->text(), " yes :    Curve #5");
        return int(QDialog::Rejected);
    };
    form->ActiveGraphsClick();
    EXPECT_FALSE(plot.Lines(2).Active());
}

TEST_F(PlotCommandsTest, EditLegendRenamesOnOkOnly)
{
    TGraphPlot plot;
    Curves(plot, 3);
    plot.Lines(1).SetActive(false);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);

    // Cancel keeps every name although rows were edited.
    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmLineNames&>(dialog);
        d.Lines()->setCurrentRow(0);
        d.LineEdit()->setText("Changed");
        d.edLineKeyPress();
        EXPECT_EQ(d.Lines()->item(0)->text(), "Changed");
        d.reject();
        return d.result();
    };
    form->mLineNameClick();
    EXPECT_EQ(plot.Lines(0).LineName(), "Curve #1");

    // Renaming curves 1 and 3 renames legend rows 1 and 2; an empty name is refused.
    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmLineNames&>(dialog);
        EXPECT_EQ(d.Lines()->count(), 3);
        EXPECT_EQ(d.LineEdit()->text(), "Curve #1");
        d.LineEdit()->setText("Case 1");
        d.edLineKeyPress();
        d.Lines()->setCurrentRow(2);
        const TPlotRgb third = CurveColour(2);
        EXPECT_EQ(d.LineEdit()->palette().color(QPalette::Text), QColor(third.Red, third.Green, third.Blue));
        d.LineEdit()->setText("");
        d.edLineExit();
        EXPECT_EQ(d.LineEdit()->text(), "Curve #3");
        d.LineEdit()->setText("Case 3, a much longer legend name");
        d.edLineKeyPress();
        EXPECT_TRUE(test::SaveScreenshot(d, "legend_names.png"));
        d.accept();
        return d.result();
    };
    const int widthBefore = form->Legend()->width();
    form->mLineNameClick();
    EXPECT_EQ(prompts.Messages, (std::vector<std::string>{"The line must have a name!"}));
    EXPECT_EQ(plot.Lines(0).LineName(), "Case 1");
    EXPECT_EQ(plot.Lines(1).LineName(), "Curve #2");
    EXPECT_EQ(plot.Lines(2).LineName(), "Case 3, a much longer legend name");
    EXPECT_EQ(form->Menu()->CurveItems()[1]->text(), "Case 3, a much longer legend name");
    EXPECT_GT(form->Legend()->width(), widthBefore);
    EXPECT_TRUE(plot.AnyChange);
}

TEST_F(PlotCommandsTest, NamesFromTheResultsAndRenamedOnesLineUp)
{
    // The results' names start with two blanks; a name the user types has none.
    TGraphPlot plot;
    Curves(plot, 2);
    plot.Lines(0).SetLineName("  H=1.83 m");
    plot.Lines(1).SetLineName("Renamed");
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Menu()->CurveItems()[0]->text(), "H=1.83 m");
    EXPECT_EQ(form->Menu()->CurveItems()[1]->text(), "Renamed");
    std::vector<std::string> rows;
    prompts.Script = [&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmActiveLines&>(dialog);
        for (int i = 0; i < d.Lines()->count(); ++i)
            rows.push_back(d.Lines()->item(i)->text().toStdString());
        return int(QDialog::Rejected);
    };
    form->ActiveGraphsClick();
    EXPECT_EQ(rows, (std::vector<std::string>{" yes :    H=1.83 m", " yes :    Renamed"}));
    // The stored names keep their blanks.
    EXPECT_EQ(plot.Lines(0).LineName(), "  H=1.83 m");
}

TEST_F(PlotCommandsTest, GraphCaptionIsTakenHoweverTheDialogCloses)
{
    TGraphPlot plot;
    Curves(plot, 1);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmGraphCaption&>(dialog);
        EXPECT_TRUE(d.BottomButton()->isChecked());
        d.Edit()->setText("Boring B-1, station 12+50");
        d.TopButton()->setChecked(true);
        EXPECT_TRUE(test::SaveScreenshot(d, "graph_caption.png"));
        d.reject();  // the close box
        return d.result();
    };
    form->PlotCaptionClick();
    EXPECT_EQ(plot.UserCaption, "Boring B-1, station 12+50");
    EXPECT_TRUE(plot.UserCaptionOnTop);
    EXPECT_TRUE(plot.AnyChange);
}

TEST(SaveAttributes, OkSizesTheBitmapOrEndsOutOfMemory)
{
    TdlgFormat dialog;
    EXPECT_EQ(dialog.windowTitle(), "Save Attributes");
    EXPECT_EQ(dialog.HeightEdit()->text(), "4");
    EXPECT_EQ(dialog.WidthEdit()->text(), "6");
    EXPECT_EQ(dialog.PixelsEdit()->text(), "72");
    dialog.show();
    EXPECT_TRUE(test::SaveScreenshot(dialog, "save_attributes.png"));
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Bitmap.size(), QSize(432, 288));

    TdlgFormat huge;
    huge.HeightEdit()->setText("100");
    huge.WidthEdit()->setText("100");
    huge.PixelsEdit()->setText("1000");
    huge.btnOKClick();
    EXPECT_EQ(huge.result(), TdlgFormat::OutOfMemory);
    EXPECT_TRUE(huge.Bitmap.isNull());
}

// A height of 0 typed and OK clicked: the click takes the entry's focus, which refuses it
// (and shows the least height); the box is read before anything is sized, and the dialog
// stays. Only a second OK sizes the picture, to the height the user has now seen.
TEST(SaveAttributes, AHeightBelowTheLeastIsSaidBeforeOkSizesAnything)
{
    TdlgFormat dialog;
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    std::vector<QString> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text());
            box->accept();
        }
    });
    answer.start(20);
    TDataEdit* height = dialog.HeightEdit();
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("0"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.empty() && !RefusalPending(); }, 3000));
    QApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Height (in)"))) << boxes[0].toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Bitmap.isNull());
    EXPECT_EQ(height->text(), QStringLiteral("2"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Bitmap.size(), QSize(432, 144));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PlotCommandsTest, SaveToDiskWritesTheChosenSizeAndNothingWhenItCannot)
{
    TExampleRun run("examples/sand_clay_english");
    ASSERT_TRUE(run.Read());
    TGraphPlot& plot = run.Plot(TPlotCatalogue::pltTotal);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    test::TTempFolder folder;
    const fs::path file = folder.Path() / "total.bmp";
    // The format dialog answered with a width in inches.
    const auto widthScript = [](const char* width) {
        return [width](QDialog& dialog) {
            auto& d = dynamic_cast<TdlgFormat&>(dialog);
            d.WidthEdit()->setText(width);
            d.btnOKClick();
            return d.result();
        };
    };
    prompts.File = QString::fromStdString(file.string());
    prompts.Script = widthScript("8");
    form->PlotSaveClick();
    QImage saved(QString::fromStdString(file.string()), "BMP");
    EXPECT_EQ(saved.size(), QSize(576, 288));
    EXPECT_TRUE(prompts.Messages.empty());
    // The plot is drawn: not every pixel is white.
    EXPECT_NE(saved.pixel(saved.width() / 2, saved.height() / 2) | saved.pixel(10, 10), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}), 1);

    // Saved again through a link, as every file written over a user's: the file the link
    // names is replaced whole and keeps its access rights, the link stays a link.
    const fs::path link = folder.Path() / "link.bmp";
    fs::create_symlink(file, link);
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, rights);
    prompts.File = QString::fromStdString(link.string());
    prompts.Script = widthScript("4");
    form->PlotSaveClick();
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(QImage(QString::fromStdString(file.string()), "BMP").width(), 288);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, rights);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}), 2);
    fs::remove(link);

    // Too large a picture: the message, nothing written.
    prompts.File = QString::fromStdString((folder.Path() / "huge.bmp").string());
    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TdlgFormat&>(dialog);
        d.PixelsEdit()->setText("5000");
        d.btnOKClick();
        return d.result();
    };
    form->PlotSaveClick();
    EXPECT_EQ(prompts.Messages, (std::vector<std::string>{"There is not enough memory to complete this task."}));
    EXPECT_FALSE(fs::exists(folder.Path() / "huge.bmp"));

    // A folder that cannot be written: a message and no file.
    prompts.Messages.clear();
    const fs::path missing = folder.Path() / "no such folder" / "plot.bmp";
    prompts.File = QString::fromStdString(missing.string());
    prompts.Script = [](QDialog& dialog) {
        auto& d = dynamic_cast<TdlgFormat&>(dialog);
        d.btnOKClick();
        return d.result();
    };
    form->PlotSaveClick();
    EXPECT_EQ(prompts.Messages.size(), 1u);
    EXPECT_FALSE(fs::exists(missing));
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (!QFile(QString::fromStdString((locked / "probe").string())).open(QIODevice::WriteOnly)) {
        prompts.File = QString::fromStdString((locked / "plot.bmp").string());
        form->PlotSaveClick();
        EXPECT_EQ(prompts.Messages.size(), 2u);
        EXPECT_TRUE(fs::is_empty(locked));
    }
    fs::permissions(locked, fs::perms::owner_all);

    // A read-only picture is not written over (where the user's rights make it read-only).
    const fs::path readOnly = folder.Path() / "kept.bmp";
    { std::ofstream(readOnly) << "old"; }
    fs::permissions(readOnly, fs::perms::owner_read);
    if (!QFileInfo(QString::fromStdString(readOnly.string())).isWritable()) {
        prompts.Messages.clear();
        prompts.File = QString::fromStdString(readOnly.string());
        form->PlotSaveClick();
        EXPECT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(fs::file_size(readOnly), 3u);
    }
    fs::permissions(readOnly, fs::perms::owner_all);
    fs::remove(readOnly);

    // Cancel in the dialog writes nothing.
    prompts.File = QString::fromStdString((folder.Path() / "cancelled.bmp").string());
    prompts.Script = [](QDialog&) { return int(QDialog::Rejected); };
    form->PlotSaveClick();
    EXPECT_FALSE(fs::exists(folder.Path() / "cancelled.bmp"));
}

// Bits per pixel in a bitmap file's header, and the colours its pixels take.
int BitmapBitsPerPixel(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char header[30] = {};
    in.read(header, sizeof header);
    return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
}

int ColourCount(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return static_cast<int>(colours.size());
}

TEST_F(PlotCommandsTest, EachColourChoiceWritesItsDepth)
{
    TExampleRun run("examples/sand_clay_english");
    ASSERT_TRUE(run.Read());
    TGraphPlot& plot = run.Plot(TPlotCatalogue::pltCombine);
    plot.ShowLayers = true;  // hatches and patterns: many colours to bring down
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    test::TTempFolder folder;
    struct Case {
        TPictureColours colours;
        const char* button;
        int bits;
        int mostColours;
        const char* file;
    } cases[] = {
        {TPictureColours::BlackAndWhite, "Black and White", 1, 2, "colours_black_and_white.bmp"},
        {TPictureColours::Colours16, "16 Colors", 4, 16, "colours_16.bmp"},
        {TPictureColours::Colours256, "256 Colors", 8, 256, "colours_256.bmp"},
        {TPictureColours::HighColour, "High Color (16 bit)", 16, 1 << 15, "colours_high.bmp"},
        {TPictureColours::TrueColour, "True Color (24 bit)", 24, 1 << 24, "colours_true.bmp"},
    };
    std::map<int, int> colourCounts;
    for (const Case& c : cases) {
        const fs::path file = folder.Path() / c.file;
        prompts.File = QString::fromStdString(file.string());
        prompts.Script = [&](QDialog& dialog) {
            auto& d = dynamic_cast<TdlgFormat&>(dialog);
            EXPECT_EQ(d.ColoursButton(c.colours)->text().toStdString(), c.button);
            // "16 Colors" is chosen at first.
            EXPECT_EQ(d.Colours(), TPictureColours::Colours16);
            d.ColoursButton(c.colours)->setChecked(true);
            d.btnOKClick();
            return d.result();
        };
        form->PlotSaveClick();
        ASSERT_TRUE(fs::is_regular_file(file)) << c.button;
        EXPECT_EQ(BitmapBitsPerPixel(file), c.bits) << c.button;
        EXPECT_EQ(BitmapDepth(c.colours), c.bits) << c.button;
        QImage saved(QString::fromStdString(file.string()), "BMP");
        ASSERT_FALSE(saved.isNull()) << c.button;
        EXPECT_EQ(saved.size(), QSize(432, 288)) << c.button;
        const int n = ColourCount(saved);
        EXPECT_LE(n, c.mostColours) << c.button;
        colourCounts[c.bits] = n;
        // The plot is still there: the frame's left side is black in every depth.
        const double f = static_cast<double>(saved.logicalDpiX()) / form->PaintBox()->logicalDpiX();
        const TDrawArea a = form->ImageLayout(saved);
        const QRgb frameLine = saved.pixel(static_cast<int>(a.GraphArea.Left * f),
                                           static_cast<int>((a.GraphArea.Top + a.GraphArea.Bottom) / 2 * f));
        EXPECT_LT(qGray(frameLine), 100) << c.button;
        saved.save(QString::fromStdString(test::ScreenshotPath(fs::path(c.file).replace_extension(".png").string()).string()));
    }
    // Black and white is black and white; the others keep the curves' colours.
    EXPECT_EQ(colourCounts[1], 2);
    EXPECT_GT(colourCounts[4], 4);
    EXPECT_GT(colourCounts[24], colourCounts[4]);
}

TEST_F(PlotCommandsTest, APrintedPageIsOnePdfPageWithThePageSetupMargins)
{
    TExampleRun run("examples/clay_rock_si");
    ASSERT_TRUE(run.Read());
    TGraphPlot& plot = run.Plot(TPlotCatalogue::pltSkin);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);

    // Page setup: its margins are read once into the window's and the printer's own zeroed.
    prompts.PageSetup = [](QPrinter& printer) {
        EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Inch).left(), 1.0, 1e-6);
        printer.setPageMargins(QMarginsF(0.5, 0.75, 1.25, 2), QPageLayout::Inch);
    };
    form->PlotPageClick();
    EXPECT_EQ(form->PageMargins.Left, 500);
    EXPECT_EQ(form->PageMargins.Top, 750);
    EXPECT_EQ(form->PageMargins.Right, 1250);
    EXPECT_EQ(form->PageMargins.Bottom, 2000);
    QPrinter& printer = form->Printer();
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Inch), QMarginsF(0, 0, 0, 0));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);

    const fs::path pdf = test::ArtifactPath("plot_page.pdf");
    fs::remove(pdf);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    prompts.Print = true;
    form->PlotPrintClick();
    EXPECT_EQ(printer.docName().toStdString(), plot.Caption);
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

    // The area of the page inside the margins holds the graph.
    const TDrawArea paper = form->PaperLayout(printer);
    EXPECT_GE(paper.Bounds.Left, printer.resolution() / 2 - 1);

    // A print that cannot be made is reported, not passed over.
    prompts.Messages.clear();
    const fs::path unwritable = fs::path(QUARN_BINARY_DIR) / "no such folder" / "plot.pdf";
    printer.setOutputFileName(QString::fromStdString(unwritable.string()));
    form->PlotPrintClick();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0], "The plot could not be printed to " + unwritable.string() + ".");
    EXPECT_FALSE(fs::exists(unwritable));
    // Cancelled, nothing is printed and nothing said.
    prompts.Print = false;
    form->PlotPrintClick();
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

TEST_F(PlotCommandsTest, APictureAt150PixelsPerInchIsTheScreenPictureAtThatResolution)
{
    TExampleRun run("examples/sand_clay_english");
    ASSERT_TRUE(run.Read());
    TGraphPlot& plot = run.Plot(TPlotCatalogue::pltTip);
    plot.UserCaption = "Tip resistance, sand and clay";
    plot.UserCaptionOnTop = true;
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    test::TTempFolder folder;
    const auto save = [&](const char* name, const char* ppi) {
        const fs::path file = folder.Path() / name;
        prompts.File = QString::fromStdString(file.string());
        prompts.Script = [ppi](QDialog& dialog) {
            auto& d = dynamic_cast<TdlgFormat&>(dialog);
            d.PixelsEdit()->setText(ppi);
            d.btnOKClick();
            return d.result();
        };
        form->PlotSaveClick();
        return QImage(QString::fromStdString(file.string()), "BMP");
    };
    const QImage at96 = save("plot96.bmp", "96");
    const QImage at150 = save("plot150.bmp", "150");
    ASSERT_EQ(at96.size(), QSize(576, 384));
    ASSERT_EQ(at150.size(), QSize(900, 600));
    EXPECT_EQ(at150.dotsPerMeterX(), 5906);
    // Text bands above the frame, looked for across the middle half of the picture (clear of
    // the y-axis labels): rows with a dark pixel there, one band per run of such rows.
    const auto bands = [](const QImage& image, int frameTop) {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < frameTop - 2; ++y) {
            bool dark = false;
            for (int x = image.width() / 4; x < image.width() * 3 / 4 && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 128;
            if (dark && (runs.empty() || runs.back().second != y - 1))
                runs.push_back({y, y});
            else if (dark)
                runs.back().second = y;
        }
        return runs;
    };
    const auto bands96 = bands(at96, ImageLayoutTopOf(*form, at96));
    const auto bands150 = bands(at150, ImageLayoutTopOf(*form, at150));
    // The user caption, the x-axis caption below it and the tick labels, each apart.
    ASSERT_EQ(bands96.size(), 3u);
    ASSERT_EQ(bands150.size(), 3u);
    // Text drawn 150/96 times as large.
    for (std::size_t k = 0; k < 3; ++k) {
        const int h96 = bands96[k].second - bands96[k].first + 1, h150 = bands150[k].second - bands150[k].first + 1;
        EXPECT_NEAR(h150, h96 * 150.0 / 96, 3) << "band " << k;
    }
    EXPECT_TRUE(at150.save(QString::fromStdString(test::ScreenshotPath("plot_picture_150ppi.png").string()), "PNG"));
}

TEST_F(PlotCommandsTest, SaveToDiskTakesTheFontSizeChosenAsFarAsThePictureKeepsItsScale)
{
    // The 15 t-z curves of the multiple-lengths example, saved through the menu's Font Size
    // and Save To Disk, compared within this run.
    TExampleRun run("examples/gravels_multiple_lengths");
    ASSERT_TRUE(run.Read());
    TGraphPlot& plot = run.Plot(TPlotCatalogue::pltTz);
    TPlotForm* form = show(plot);
    ASSERT_NE(form, nullptr);
    test::TTempFolder folder;
    std::map<qint64, int> sizes;
    const auto save = [&](int sizeFont, const char* height, const char* width) {
        for (QAction* item : form->Menu()->FontSize->actions())
            if (!item->isSeparator() && item->data().toInt() == sizeFont)
                item->trigger();
        EXPECT_EQ(plot.SizeFont, sizeFont);
        const fs::path file = folder.Path() / "plot.bmp";
        prompts.File = QString::fromStdString(file.string());
        prompts.Script = [&](QDialog& dialog) {
            auto& d = dynamic_cast<TdlgFormat&>(dialog);
            d.HeightEdit()->setText(height);
            d.WidthEdit()->setText(width);
            d.PixelsEdit()->setText("150");
            d.btnOKClick();
            return d.result();
        };
        form->PlotSaveClick();
        QImage image(QString::fromStdString(file.string()), "BMP");
        // The font size the picture is drawn at, as its layout fits it.
        sizes[image.cacheKey()] = form->ImageLayout(image).SizeFont;
        return image;
    };
    const auto fitted = [&](const QImage& image) { return sizes[image.cacheKey()]; };
    // 12 x 8 inches: each choice its own picture; 2 times as chosen, 4 times made smaller
    // until the graph keeps its three tick steps, yet larger than 2 times.
    const QImage big10 = save(10, "8", "12"), big20 = save(20, "8", "12"), big40 = save(40, "8", "12");
    ASSERT_EQ(big10.size(), QSize(1800, 1200));
    EXPECT_NE(big10, big20);
    EXPECT_NE(big20, big40);
    EXPECT_EQ(fitted(big20), 20);
    EXPECT_GT(fitted(big40), 20);
    EXPECT_LT(fitted(big40), 40);
    EXPECT_TRUE(big40.save(QString::fromStdString(test::ScreenshotPath("picture_gravels_tz_4x_12x8_150.png").string()), "PNG"));
    // 6 x 4 inches: 2 and 4 times both at the largest size that keeps the steps, above the
    // default.
    const QImage small10 = save(10, "4", "6"), small20 = save(20, "4", "6"), small40 = save(40, "4", "6");
    EXPECT_NE(small10, small20);
    EXPECT_GT(fitted(small20), 10);
    EXPECT_EQ(fitted(small40), fitted(small20));
    EXPECT_TRUE(small40.save(QString::fromStdString(test::ScreenshotPath("picture_gravels_tz_4x_150.png").string()), "PNG"));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(PlotCommandsTest, ScreenshotOfAPlotWindowWithItsMenuOpen)
{
    TExampleRun run("examples/sand_clay_english");
    ASSERT_TRUE(run.Read());
    TPlotForm* form = show(run.Plot(TPlotCatalogue::pltTotal));
    ASSERT_NE(form, nullptr);
    settle();
    QImage image = frame.grab().toImage();
    QMenu* menu = form->PlotMenu();
    const QRect item = frame.menuBar()->actionGeometry(menu->menuAction());
    const QPoint at = frame.menuBar()->mapTo(&frame, item.bottomLeft());
    menu->popup(frame.mapToGlobal(at));
    settle();
    ASSERT_TRUE(menu->isVisible());
    {
        QPainter painter(&image);
        painter.drawImage(at, menu->grab().toImage());
    }
    menu->hide();
    EXPECT_TRUE(image.save(QString::fromStdString(test::ScreenshotPath("plot_window.png").string()), "PNG"));
}

}  // namespace
}  // namespace quarn
