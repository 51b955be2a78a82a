#pragma once
// The on-screen legend of a plot window: one row per active curve in the curve's colour, a
// " *" after the name of each visible curve; it floats over the drawing.

#include <QFrame>

#include <vector>

namespace quarn {

class TGraphPlot;

class TPlotLegend : public QFrame {
    Q_OBJECT
public:
    TPlotLegend(TGraphPlot& plot, QWidget* parent);

    // The set-up at the window's creation: a row for each active curve, the plot's LegendFont
    // taken from the list's font, the box sized to its rows; shown when the plot has a curve
    // and its ShowLegend holds.
    void SetUpRows();
    // After a font-size change (10 the plain size): the list's font at fontSize x LegendFont
    // / 10 points, rows one and a half times that in pixels, the box sized again.
    void SetupLegend(int fontSize);

    // Shown when the plot has a curve and its ShowLegend holds, hidden otherwise.
    void ShowAsPlotAsks();

    // After curves were renamed or (de)activated: a row for each active curve again, the
    // height fitted to the rows and the width widened where a row no longer fits.
    void RefreshRows();

    // The curve index of each row.
    const std::vector<int>& Rows() const { return fRows; }
    // The row at a height inside the box, -1 below the last.
    int RowAt(int y) const;
    int RowHeight() const { return fRowHeight; }
    int FontPoints() const { return fPoints; }

    // The plot is gone: nothing is painted from it any more.
    void DetachPlot() { fPlot = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyFont(int points);
    // Height for the rows; the width grown, from startWidth, to each row's text and " *"
    // plus a quarter inch.
    void fitBox(int startWidth);

    TGraphPlot* fPlot;
    std::vector<int> fRows;
    int fPoints = 11;
    int fRowHeight = 16;
};

}  // namespace quarn
