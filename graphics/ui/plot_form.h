#pragma once
// The plot window: one plot in a child window of the main window's work area, drawn on its
// paint box by DrawPlot, with the legend list floating over the drawing. The same drawing
// goes to a printed page and to an image.

#include "graphics/model/graph_plot.h"
#include "graphics/layout/legend_place.h"
#include "graphics/ui/plot_drawing.h"
#include "graphics/layout/plot_geometry.h"
#include "widgets/mdi_child.h"

#include <QString>

#include <memory>

class QDialog;
class QImage;
class QMenu;
class QMouseEvent;
class QMdiArea;
class QPrinter;

namespace quarn {

class TPlotLegend;
class TPlotMenu;

// The prompts of the plot window's commands; the program shows Qt's dialogs, tests put
// scripted answers in their place.
class IPlotPrompts {
public:
    virtual ~IPlotPrompts() = default;
    // The print dialog; true when confirmed.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // The page-setup dialog on printer's page layout; true when confirmed.
    virtual bool PageSetupDialog(QWidget* parent, QPrinter& printer) = 0;
    // The save dialog for a bitmap file; empty when cancelled.
    virtual QString SaveFileName(QWidget* parent) = 0;
    // One of the formatting dialogs shown modally; its result.
    virtual int Exec(QDialog& dialog) = 0;
    // An information box with an OK button.
    virtual void Information(QWidget* parent, const QString& text) = 0;
};
// Qt's dialogs and message boxes.
IPlotPrompts& QtPlotPrompts();

class TPlotForm : public TMdiChild, public IPlotWindow {
    Q_OBJECT
public:
    // The window of plot, or nullptr when the plot's ranges cannot be computed (data that are
    // not finite): such a window closes as it opens. Curves beyond the 20th are made inactive
    // when the plot's LimitActive holds, the legend is set up and the ranges are computed once.
    // The commands' dialogs and messages go through prompts (Qt's when none).
    static TPlotForm* Create(TGraphPlot& plot, QWidget* parent = nullptr, IPlotPrompts* prompts = nullptr);
    ~TPlotForm() override;

    // The plot; nullptr once the plot has let go of its window.
    TGraphPlot* Data() const { return fPlot; }

    // The visible ranges and the full ranges found at creation (the limit of zooming out).
    const TFloatRect& LogicBounds() const { return fLogicBounds; }
    void SetLogicBounds(const TFloatRect& bounds);
    const TFloatRect& MaxLogicBounds() const { return fMaxLogicBounds; }

    // The screen's drawing target, as the last layout left it.
    const TDrawArea& DrawWindow() const { return fDrawWindow; }
    // The surface the plot is drawn on (its client area), and the legend over it.
    QWidget* PaintBox() const { return fPaintBox; }
    TPlotLegend* Legend() const { return fLegend; }

    // The screen layout for the paint box's size. Until the user drags it, the legend goes at
    // every layout to the corner of the graph that hides no curve's end and the fewest curve
    // points (ChooseLegendPlace); a legend the user placed keeps its place in the graph
    // (LegendPlace), and after a font-size or soil-layer change (fontOrLayers) as long as it
    // still fits in the graph. The legend always ends inside the client area.
    void ScreenLayout(bool fontOrLayers);
    const TLegendPlace& LegendPlace() const { return fLegendPlace; }

    // The size the window is made for: the size it takes when it is not maximised, cascaded
    // or restored.
    QSize sizeHint() const override { return {640, 480}; }
    // The page-setup margins, in thousandths of an inch, used by the next print.
    TPageMargins PageMargins;
    // The targets of a printed page and of a saved image.
    TDrawArea PaperLayout(QPrinter& printer) const;
    // The image's layout is that of a picture of its size in inches on this window's screen.
    TDrawArea ImageLayout(const QImage& image) const;
    // This window's ranges and legend place for a drawing.
    TPlotView View() const;

    // One page on printer, named after the plot's caption; false when it could not be begun
    // or ended (a file that cannot be written, a printer that refuses the job).
    bool PrintPage(QPrinter& printer) const;
    // The plot drawn into image (its size as it is) by the image layout, at the image's own
    // resolution: text, lines and markers are as large on the picture, measured in inches, as
    // they are on the screen.
    void RenderImage(QImage& image) const;

    // The window's "&Plot" menu, which the main window shows while this window is active.
    QMenu* PlotMenu() const;
    TPlotMenu* Menu() const { return fMenu; }
    // Print and Page Setup are offered whenever Qt can print (a PDF file included).
    void SetPrintingAvailable(bool available);
    QPrinter& Printer();

    // The menu's commands.
    void PlotLegendClick();
    void PlotSoilLayerClick();
    void MarkClick(int tag);
    void SizeClick(int tag);
    void WidthClick(int tag);
    void PlotPrintClick();
    void PlotPageClick();
    void PlotSaveClick();
    void PlotCaptionClick();
    void mLineNameClick();
    void ActiveGraphsClick();
    void CurveMenuItemClick(int tag);
    // A double click on legend row row.
    void LegendDblClick(int row);
    // Writes image to file as BMP of the image's depth (WriteBitmapFile) beside it, then in
    // its place; false (and a message) when it cannot be written.
    bool WriteBitmap(const QImage& image, const QString& file);

    // A zoom box being dragged, from ZoomOrigin to MovePoint.
    bool Zooming() const { return fZooming; }

    // IPlotWindow. The plot's curves or options changed: window and legend are drawn again;
    // the ranges stay as they were computed at creation.
    void PlotChanged() override;
    // The plot goes first: the window lets go of it and closes later.
    void PlotGone() override;
    // Shows the window (maximised the first time) and brings it forward.
    void showWindow() override;
    bool isMinimized() const override;
    void restoreNormal() override;
    // The window's title as the command that opened it names the plot; the plot's caption
    // until set. The read-out follows it.
    void SetWindowCaption(const std::string& caption);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The paint box's mouse events, in its pixels (the window's client area).
    virtual void PaintBoxMouseDown(QMouseEvent* event);
    virtual void PaintBoxMouseMove(QMouseEvent* event);
    virtual void PaintBoxMouseUp(QMouseEvent* event);
    // The pointer left the paint box: the title names the plot alone again.
    void PaintBoxLeave();
    // The legend's mouse events: dragging and double clicks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TPaintBox;
    friend class TPaintBox;

    std::string fWindowCaption;

    TPlotForm(TGraphPlot& plot, const TFloatRect& bounds, QWidget* parent, IPlotPrompts* prompts);
    void createMenu();
    void refreshCurveRows();
    void paintPlot(QPainter& painter);
    void paintBoxResized();
    // The plot no longer points at this window (it was freed, or the window closes).
    void detachPlot();
    // The window as the work area shows it: the child-window frame, or this window alone.
    QWidget* frameWindow();
    const QWidget* frameWindow() const;

    TGraphPlot* fPlot;
    TFloatRect fLogicBounds;
    TFloatRect fMaxLogicBounds;
    TDrawArea fDrawWindow;
    QWidget* fPaintBox = nullptr;
    TPlotLegend* fLegend = nullptr;
    TLegendPlace fLegendPlace;
    // The user dragged the box: its place is kept at every layout but the corner commands'.
    bool fLegendPlacedByUser = false;
    bool fClosing = false;
    bool fShown = false;

    TPlotMenu* fMenu = nullptr;
    IPlotPrompts* fPrompts;
    std::unique_ptr<QPrinter> fPrinter;
    bool fZooming = false;
    TPixelPoint fZoomOrigin;
    TPixelPoint fMovePoint;
    bool fDragLegend = false;
    TPixelPoint fDragPoint;
};

// The window factory of the plots: plot windows as child windows of area, opened maximised,
// their commands prompting through prompts (Qt's when none).
PlotWindowFactory MdiPlotWindowFactory(QMdiArea& area, IPlotPrompts* prompts = nullptr);

}  // namespace quarn
