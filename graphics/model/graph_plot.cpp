#include "graphics/model/graph_plot.h"

#include "data/errors.h"
#include "data/unit_codes.h"

namespace quarn {

TGraphPlot::TGraphPlot() = default;
TGraphPlot::~TGraphPlot()
{
    if (IPlotWindow* form = fForm) {
        fForm = nullptr;
        form->PlotGone();
    }
}

void TGraphPlot::SetUnits(int units)
{
    fUnits = units <= 0 ? kEnglishUnits : (units > kUnitsAsWritten ? kUnitsAsWritten : units);
}

void TGraphPlot::resizeSet(LineSet& set, int n)
{
    if (n < 0)
        n = 0;
    // One at a time: each new curve takes its number and point count from the curves before it.
    while (static_cast<int>(set.size()) < n)
        set.push_back(std::make_unique<TLine>(*this));
    set.resize(static_cast<std::size_t>(n));
}

void TGraphPlot::SetLineCount(int n)
{
    resizeSet(fLines, n);
}

int TGraphPlot::Count() const
{
    return fLines.empty() ? 0 : fLines.front()->Count();
}

void TGraphPlot::SetCount(int n)
{
    for (auto& line : fLines)
        line->SetCount(n);
}

TLine& TGraphPlot::Lines(int i)
{
    if (i < 0 || i >= LineCount())
        throw ListIndexError(i);
    return *fLines[static_cast<std::size_t>(i)];
}

const TLine& TGraphPlot::Lines(int i) const
{
    if (i < 0 || i >= LineCount())
        throw ListIndexError(i);
    return *fLines[static_cast<std::size_t>(i)];
}

int TGraphPlot::IndexOfLine(const TLine& line) const
{
    for (std::size_t i = 0; i < fLines.size(); ++i)
        if (fLines[i].get() == &line)
            return static_cast<int>(i);
    return -1;
}

void TGraphPlot::SetLayerLineCount(int n)
{
    resizeSet(fLayerLines, n);
}

int TGraphPlot::LayerCount() const
{
    return fLayerLines.empty() ? 0 : fLayerLines.front()->Count();
}

void TGraphPlot::SetLayerCount(int n)
{
    for (auto& line : fLayerLines)
        line->SetCount(n);
}

TLine& TGraphPlot::LayerLines(int i)
{
    if (i < 0 || i >= LayerLineCount())
        throw ListIndexError(i);
    return *fLayerLines[static_cast<std::size_t>(i)];
}

const TLine& TGraphPlot::LayerLines(int i) const
{
    if (i < 0 || i >= LayerLineCount())
        throw ListIndexError(i);
    return *fLayerLines[static_cast<std::size_t>(i)];
}

void TGraphPlot::Show()
{
    if (!fForm) {
        if (!fWindowFactory)
            return;
        fForm = fWindowFactory(*this);
        if (!fForm)
            return;
    }
    fForm->showWindow();
    if (fForm->isMinimized())
        fForm->restoreNormal();
}

void TGraphPlot::Changed()
{
    if (fForm)
        fForm->PlotChanged();
}

}  // namespace quarn
