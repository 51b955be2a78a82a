#pragma once
// The plot window's "&Plot" menu: 14 fixed items, their submenus, the per-curve items, and
// the rules that show, hide and check them when it opens. The menu joins the main window's
// menu bar while its window is the active child window.

#include <QMenu>

#include <vector>

class QActionGroup;
class QMdiSubWindow;
class QMenuBar;

namespace quarn {

class TGraphPlot;

// What the menu shows when it opens.
struct TPlotMenuState {
    bool LegendChecked = false;
    bool SoilLayerVisible = false;
    bool SoilLayerChecked = false;
    bool WallVisible = false;
    bool FontWidthVisible = false;
    // The item of the marker submenu to check: its tag, -1 for none.
    int MarkersChecked = -1;
    // Per-curve item k is checked by the visibility of the curve of its tag.
    std::vector<bool> CurvesChecked;
};
TPlotMenuState PlotMenuState(const TGraphPlot& plot, const std::vector<int>& curveTags);

// The submenus' items: caption and tag, a tag of -1 a separator.
struct TTaggedItem {
    const char* Caption;
    int Tag;
};
extern const std::vector<TTaggedItem> kMarkerItems;
extern const std::vector<TTaggedItem> kFontSizeItems;
extern const std::vector<TTaggedItem> kLineWidthItems;

class TPlotMenu : public QMenu {
    Q_OBJECT
public:
    explicit TPlotMenu(QWidget* parent);

    QAction* ShowLegend = nullptr;
    QAction* ShowSoilLayer = nullptr;
    QAction* ShowWallGeometry = nullptr;
    QMenu* ShowMarkers = nullptr;
    QMenu* FontSize = nullptr;
    QMenu* LineWidth = nullptr;
    QAction* GraphTitle = nullptr;
    QAction* EditLegend = nullptr;
    QAction* ActiveCurves = nullptr;
    QAction* Print = nullptr;
    QAction* PageSetup = nullptr;
    QAction* SaveToDisk = nullptr;

    // The per-curve items: one per curve index in order, captioned with its legend name,
    // checkable, tagged with the index.
    void SetCurveItems(const TGraphPlot& plot, const std::vector<int>& curves);
    const std::vector<QAction*>& CurveItems() const { return fCurveItems; }
    std::vector<int> CurveTags() const;
    // Shows, hides and checks the items from the plot (the menu's open event).
    void Apply(const TGraphPlot& plot);

signals:
    void markerChosen(int tag);
    void fontSizeChosen(int tag);
    void lineWidthChosen(int tag);
    void curveChosen(int tag);

private:
    QMenu* taggedMenu(const QString& caption, const std::vector<TTaggedItem>& items, bool radio,
                      void (TPlotMenu::*chosen)(int));

    std::vector<QAction*> fCurveItems;
};

// Puts the "&Plot" menu of the plot window in frame (if it is one) on bar, in place of the
// one shown before; nothing for another window or none.
void MergePlotMenu(QMenuBar& bar, QMdiSubWindow* frame);

}  // namespace quarn
