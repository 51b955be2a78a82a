#pragma once

#include <string>
#include <vector>

#include "graphics/model/float_point.h"

namespace quarn {

class TGraphPlot;

// One curve of a plot: its points, number, legend name and display state.
class TLine {
public:
    // Starts with as many (0, 0) points as the owner's first curve and numbered after its curves.
    explicit TLine(TGraphPlot& owner);

    int Count() const { return static_cast<int>(fData.size()); }
    // A larger count appends (0, 0) points, a smaller one drops points from the end; negative is 0.
    void SetCount(int n);

    TFloatPoint& operator[](int j);
    const TFloatPoint& operator[](int j) const;

    Extended Value() const { return fValue; }
    void SetValue(Extended value) { fValue = value; }
    // The explicit name, else the owner's default name for this curve, else CurveName and Value.
    std::string LineName() const;
    void SetLineName(const std::string& name) { fValueS = name; }

    bool Visible() const { return fVisible; }
    void SetVisible(bool visible) { fVisible = visible; }
    // An inactive curve is neither listed in the legend nor drawn.
    bool Active() const { return fActive; }
    void SetActive(bool active) { fActive = active; }

    TGraphPlot& Owner() const { return *fOwner; }

private:
    std::vector<TFloatPoint> fData;
    Extended fValue = 0;
    std::string fValueS;
    bool fVisible = true;
    bool fActive = true;
    TGraphPlot* fOwner;
};

}  // namespace quarn
