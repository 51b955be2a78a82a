#include "graphics/layout/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarn {

namespace {

// Nearest integer, halves to even.
int RoundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Rounding error of sine and cosine removed, so that a vertex that lies on a half pixel is
// rounded the same way on both sides of the marker.
double Cleaned(double v)
{
    return std::round(v * 1e9) / 1e9;
}

// Steps 2, 3 and 5 of the screen layout on a given Bounds: the graph area inside the
// captions and tick labels, and the soil-layer column cut from its right side.
void PlaceGraphArea(TDrawArea& a, const TLayoutFlags& flags, int S)
{
    const TPixelRect& b = a.Bounds;
    a.GraphArea.Left = 2 * S + EighthInch(a.RX) + S / 8;
    a.GraphArea.Right = b.Right - QuarterInch(a.RX) - S / 2;
    if (flags.XOnTop) {
        a.GraphArea.Top = 2 * S + EighthInch(a.RY) + S / 8;
        a.GraphArea.Bottom = b.Bottom - QuarterInch(a.RY) - S / 2;
    } else {
        a.GraphArea.Top = S / 2 + QuarterInch(a.RY);
        a.GraphArea.Bottom = b.Bottom - 2 * S - EighthInch(a.RY) - S / 8;
    }
}

// The line of a user caption, above or below the graph area, in the screen's measure.
void PlaceUserCaption(TDrawArea& a, const TLayoutFlags& flags, int S)
{
    if (!flags.HasUserCaption)
        return;
    if (flags.UserCaptionOnTop)
        a.GraphArea.Top += S / 8 + S;
    else
        a.GraphArea.Bottom -= S;
}

void PlaceLayersColumn(TDrawArea& a, const TLayoutFlags& flags)
{
    a.LayersArea = {};
    if (!flags.ShowLayers)
        return;
    const int R = a.GraphArea.Right;
    a.GraphArea.Right = R - a.RX;
    a.LayersArea = {R - a.RX + FifthInch(a.RX), a.GraphArea.Top, R, a.GraphArea.Bottom};
}

TDrawArea Target(int RX, int RY, int fontHeight, int sizeFont)
{
    TDrawArea a;
    a.RX = RX;
    a.RY = RY;
    a.FontHeight = fontHeight;
    a.SizeFont = sizeFont;
    return a;
}

// The layout of a page or a picture at the plot's font size, or, when that leaves the graph
// fewer than kMinTargetSteps steps of six font units either way, at the largest size down to
// the plain one that leaves them (the plain size in any case).
template <class Layout>
TDrawArea FittedToTarget(int sizeFont, Layout layout)
{
    for (int factor = sizeFont; factor > 10; --factor) {
        const TDrawArea a = layout(factor);
        const int S = ScaledFontHeight(a.FontHeight, factor);
        if (KeepsTargetSteps(a.GraphArea.Width(), S) && KeepsTargetSteps(a.GraphArea.Height(), S))
            return a;
    }
    return layout(std::min(sizeFont, 10));
}

}  // namespace

TLayoutFlags LayoutFlagsOf(const TGraphPlot& plot)
{
    return {plot.XOnTop, !plot.UserCaption.empty(), plot.UserCaptionOnTop, plot.ShowLayers};
}

int ScaledFontHeight(int fontHeight, int factor)
{
    return std::abs(fontHeight) * factor / 10;
}

int TickSteps(int length, int S)
{
    return S > 0 ? std::abs(length) / (6 * S) : 0;
}

bool KeepsTargetSteps(int length, int S)
{
    return TickSteps(length, S) >= kMinTargetSteps;
}

TDrawArea ScreenLayout(const TLayoutFlags& flags, int clientWidth, int clientHeight, int RX, int RY,
                       int fontHeight, int sizeFont)
{
    TDrawArea a = Target(RX, RY, fontHeight, sizeFont);
    const int S = ScaledFontHeight(fontHeight, sizeFont);
    a.Bounds = {0, 0, clientWidth, clientHeight};
    PlaceGraphArea(a, flags, S);
    PlaceUserCaption(a, flags, S);
    PlaceLayersColumn(a, flags);
    a.MessedUp = false;
    a.PrintLegend = false;
    return a;
}

TDrawArea PaperLayout(const TLayoutFlags& flags, const TPrinterPage& page, const TPageMargins& margins, int RX,
                      int RY, int fontHeight, int sizeFont)
{
    return FittedToTarget(sizeFont, [&](int factor) { return PaperLayoutAt(flags, page, margins, RX, RY, fontHeight, factor); });
}

TDrawArea ImageLayout(const TLayoutFlags& flags, int width, int height, int RX, int RY, int fontHeight,
                      int sizeFont)
{
    return FittedToTarget(sizeFont, [&](int factor) { return ImageLayoutAt(flags, width, height, RX, RY, fontHeight, factor); });
}

TDrawArea PaperLayoutAt(const TLayoutFlags& flags, const TPrinterPage& page, const TPageMargins& margins, int RX,
                        int RY, int fontHeight, int sizeFont)
{
    TDrawArea a = Target(RX, RY, fontHeight, sizeFont);
    const int S = ScaledFontHeight(fontHeight, sizeFont);
    const int ML = RoundHalfEven(static_cast<double>(margins.Left) * RX / 1000);
    const int MR = RoundHalfEven(static_cast<double>(margins.Right) * RX / 1000);
    const int MT = RoundHalfEven(static_cast<double>(margins.Top) * RY / 1000);
    const int MB = RoundHalfEven(static_cast<double>(margins.Bottom) * RY / 1000);
    const int OX = page.OffsetX, OY = page.OffsetY;
    a.Bounds = {std::max(ML, OX) - OX, std::max(MT, OY) - OY, page.Width + OX - std::max(MR, OX),
                page.Height + OY - std::max(MB, OY)};
    a.MessedUp = false;
    a.PrintLegend = true;
    const TPixelRect& b = a.Bounds;
    a.GraphArea.Left = b.Left + 2 * S + EighthInch(RX) + S / 8;
    a.GraphArea.Right = b.Right;
    if (flags.XOnTop) {
        a.GraphArea.Top = b.Top + 2 * S + EighthInch(RY) + S / 8;
        a.GraphArea.Bottom = b.Bottom;
    } else {
        a.GraphArea.Top = b.Top;
        a.GraphArea.Bottom = b.Bottom - 2 * S - EighthInch(RY) - S / 8;
    }
    if (flags.HasUserCaption) {
        if (flags.UserCaptionOnTop)
            a.GraphArea.Top += QuarterInch(RY);
        else
            a.GraphArea.Bottom -= HalfInch(RY);
    }
    PlaceLayersColumn(a, flags);
    return a;
}

TDrawArea ImageLayoutAt(const TLayoutFlags& flags, int width, int height, int RX, int RY, int fontHeight,
                        int sizeFont)
{
    TDrawArea a = Target(RX, RY, fontHeight, sizeFont);
    a.MessedUp = true;
    a.PrintLegend = true;
    a.Bounds = {0, 0, width, height};
    const int S = ScaledFontHeight(fontHeight, sizeFont);
    PlaceGraphArea(a, flags, S);
    // The user caption takes its line as on the screen, so that the x-axis caption moved
    // aside for it stays clear of the tick labels.
    PlaceUserCaption(a, flags, S);
    PlaceLayersColumn(a, flags);
    return a;
}

TImageScale ImageScaleOf(int width, int height, int imageRX, int imageRY, int screenRX, int screenRY)
{
    TImageScale s;
    if (imageRX <= 0 || imageRY <= 0 || screenRX <= 0 || screenRY <= 0) {
        s.Width = width;
        s.Height = height;
        return s;
    }
    s.FactorX = static_cast<double>(imageRX) / screenRX;
    s.FactorY = static_cast<double>(imageRY) / screenRY;
    s.Width = static_cast<int>(std::lround(width / s.FactorX));
    s.Height = static_cast<int>(std::lround(height / s.FactorY));
    return s;
}

TPixelRect KeptInside(const TPixelRect& r, const TPixelRect& area)
{
    const int w = r.Width(), h = r.Height();
    int left = std::max(std::min(r.Left, area.Right - w), area.Left);
    int top = std::max(std::min(r.Top, area.Bottom - h), area.Top);
    return {left, top, left + w, top + h};
}

TPixelRect PlaceLegend(const TPixelRect& box, const TPixelRect& graphArea, bool toCorner, int clientWidth,
                       int clientHeight)
{
    const int w = box.Width(), h = box.Height();
    int left = box.Left, top = box.Top;
    if (toCorner) {
        left = graphArea.Right - w;
        top = graphArea.Bottom - h;
    }
    if (left + w > clientWidth)
        left = clientWidth - w;
    if (left < 0)
        left = 0;
    if (top + h > clientHeight)
        top = clientHeight - h;
    if (top < 0)
        top = 0;
    return {left, top, left + w, top + h};
}

TPixelPoint PrintedLegendOrigin(const TPixelRect& graphArea, const TPixelRect& screenLegend, int clientWidth,
                                int clientHeight)
{
    const long long w = std::max(1, clientWidth), h = std::max(1, clientHeight);
    const long long x = graphArea.Left + static_cast<long long>(graphArea.Width()) * screenLegend.Left / w;
    const long long y = graphArea.Top + static_cast<long long>(graphArea.Height()) * screenLegend.Top / h;
    return {static_cast<int>(x), static_cast<int>(y)};
}

int CurvePenWidth(int RX, int widthLine)
{
    return (RoundHalfEven(RX / 300.0) + 1) * widthLine;
}

std::vector<TPixelPoint> MarkerOutline(int curveIndex, int c, int r, int RX, int RY)
{
    const int m = (std::abs(curveIndex) % 10) + 1;
    std::vector<double> angles;
    if (m == 1)
        angles = {180, 300, 60};
    else if (m == 2)
        angles = {45, 135, 225, 315};
    else
        for (int k = 0; k < m; ++k)
            angles.push_back(k * 360.0 / m);
    const int rx = ThirtySecondInch(RX), ry = ThirtySecondInch(RY);
    std::vector<TPixelPoint> outline;
    for (double deg : angles) {
        const double t = deg * std::numbers::pi / 180;
        outline.push_back({c + RoundHalfEven(Cleaned(std::sin(t) * rx)), r - RoundHalfEven(Cleaned(std::cos(t) * ry))});
    }
    outline.push_back(outline.front());
    return outline;
}

}  // namespace quarn
