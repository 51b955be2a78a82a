#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/model/plot_line.h"

namespace quarn {

class TGraphPlot;

// The window that shows a plot. The toolkit owns it; the plot only points at it, from its
// creation through the factory until the window reports that it is gone (FormClosed).
class IPlotWindow {
public:
    virtual ~IPlotWindow() = default;
    virtual void showWindow() = 0;
    virtual bool isMinimized() const = 0;
    virtual void restoreNormal() = 0;
    // The plot's data changed (a run's plot data were read): draw again.
    virtual void PlotChanged() {}
    // The plot goes first: the window closes and never touches the plot again.
    virtual void PlotGone() {}
};

// Makes the window of a plot, owned by the toolkit; none when it cannot.
using PlotWindowFactory = std::function<IPlotWindow*(TGraphPlot&)>;

// A plot: captions with unit codes, display options, the main curves and the soil-layer bands.
class TGraphPlot {
public:
    TGraphPlot();
    ~TGraphPlot();
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // Stored properties.
    std::string CurveName = "Curve #";
    std::string Caption;
    bool AnyChange = false;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowWall = false;
    bool ShowThree = false;
    bool ShowFontWidth = true;
    int WallLineCount = 0;
    int Markers = 1;
    int SizeFont = 10;
    int LegendFont = 11;
    int WidthLine = 1;
    std::string XCaption;
    std::string XUnits;
    bool XOnTop = true;
    std::string YCaption;
    std::string YUnits;
    std::string XCaption2, XUnits2, YCaption2, YUnits2;
    std::string XCaption3, XUnits3, YCaption3, YUnits3;

    // Other state.
    bool LimitActive = true;
    std::vector<std::string> DefLineNames;
    std::string UserCaption;
    bool UserCaptionOnTop = false;
    Extended LayersTop = 0;
    bool Yreversed = false;

    int Units() const { return fUnits; }
    // Clamped to 1..3.
    void SetUnits(int units);

    // Main set.
    int LineCount() const { return static_cast<int>(fLines.size()); }
    void SetLineCount(int n);
    // Points of curve 0; 0 without curves.
    int Count() const;
    // Sets the point count of every curve; nothing happens without curves.
    void SetCount(int n);
    TLine& Lines(int i);
    const TLine& Lines(int i) const;
    TFloatPoint& Data(int i, int j) { return Lines(i)[j]; }
    const TFloatPoint& Data(int i, int j) const { return Lines(i)[j]; }
    // The index of line in the main set, -1 when it is not one of them.
    int IndexOfLine(const TLine& line) const;

    // Soil-layer set.
    int LayerLineCount() const { return static_cast<int>(fLayerLines.size()); }
    void SetLayerLineCount(int n);
    int LayerCount() const;
    void SetLayerCount(int n);
    TLine& LayerLines(int i);
    const TLine& LayerLines(int i) const;
    TFloatPoint& LayerData(int i, int j) { return LayerLines(i)[j]; }

    // The window: created on the first Show through the factory, brought back when minimised.
    void SetWindowFactory(PlotWindowFactory factory) { fWindowFactory = std::move(factory); }
    void Show();
    bool FormExists() const { return fForm != nullptr; }
    IPlotWindow* Form() const { return fForm; }
    // Called by the window as it goes (closed or destroyed); the plot forgets it.
    void FormClosed() { fForm = nullptr; }
    // Tells the window that the plot's data changed.
    void Changed();

private:
    using LineSet = std::vector<std::unique_ptr<TLine>>;
    void resizeSet(LineSet& set, int n);

    int fUnits = 1;
    LineSet fLines;
    LineSet fLayerLines;
    PlotWindowFactory fWindowFactory;
    IPlotWindow* fForm = nullptr;
};

}  // namespace quarn
