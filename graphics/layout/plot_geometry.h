#pragma once
// Where a plot goes on its drawing target (the window, a printed page, a saved image): the
// graph area, the soil-layer column, the legend boxes, the curve pen and the marker shapes.
// Every size is in pixels of the target; plain integer arithmetic, no widgets.

#include <vector>

#include "graphics/model/graph_plot.h"

namespace quarn {

// Logical ranges of the graph area: Left and Right are the x values at its left and right
// edges, Top the y value at the edge that carries the x axis, Bottom the y value opposite.
struct TFloatRect {
    Extended Left = 0;
    Extended Right = 0;
    Extended Top = 0;
    Extended Bottom = 0;
};

struct TPixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPixelPoint&) const = default;
};

// A pixel rectangle by its edges; Right and Bottom are the last column and row it reaches.
struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TPixelRect&) const = default;
};

// The drawing target: its rectangles, resolution and font unit, and what kind it is.
struct TDrawArea {
    TPixelRect Bounds;
    TPixelRect GraphArea;
    TPixelRect LayersArea;
    int RX = 96;  // pixels per inch across
    int RY = 96;  // pixels per inch down
    // Pixel height of the target's plot font at the plain size; the font unit of a plot is
    // this times its SizeFont / 10.
    int FontHeight = 14;
    // The plot's font size on this target (10 the plain size): the plot's own on the screen;
    // on paper and in a picture no more than leaves the graph kMinTargetSteps tick steps
    // each way, so that a big font is as big against the page as it is against the window.
    int SizeFont = 10;
    bool MessedUp = false;     // drawing into a saved image
    bool PrintLegend = false;  // paper or image: the legend box is part of the drawing
};

// Parts of an inch in a target's pixels, R its resolution in pixels per inch (integer
// division, as every pixel quantity of the layout).
constexpr int HalfInch(int R) { return R / 2; }
constexpr int QuarterInch(int R) { return R / 4; }
constexpr int FifthInch(int R) { return R / 5; }
constexpr int EighthInch(int R) { return R / 8; }
constexpr int SixteenthInch(int R) { return R / 16; }
constexpr int ThirtySecondInch(int R) { return R / 32; }

// What of a plot the layout depends on.
struct TLayoutFlags {
    bool XOnTop = true;
    bool HasUserCaption = false;
    bool UserCaptionOnTop = false;
    bool ShowLayers = false;
};
TLayoutFlags LayoutFlagsOf(const TGraphPlot& plot);

// The font height times factor / 10 (integer arithmetic); with SizeFont it is the font unit S.
int ScaledFontHeight(int fontHeight, int factor);

// The window: Bounds the client area, room for the captions, ticks and the soil-layer column.
TDrawArea ScreenLayout(const TLayoutFlags& flags, int clientWidth, int clientHeight, int RX, int RY,
                       int fontHeight, int sizeFont);

// The major tick steps along a side of the graph length pixels long at font unit S: one per
// six font units; none for a font unit of no size.
int TickSteps(int length, int S);

// The least number of major tick steps (six font units each) that a page or a picture keeps
// along each side of its graph when the plot's font is above the plain size, and when the
// graph gives room to the printed legend.
inline constexpr int kMinTargetSteps = 3;
// A side of length pixels keeps them at font unit S.
bool KeepsTargetSteps(int length, int S);

// The printable area of a page in printer pixels and its offsets from the paper's edges.
struct TPrinterPage {
    int Width = 0;
    int Height = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};
// Page margins in thousandths of an inch.
struct TPageMargins {
    int Left = 1000;
    int Top = 1000;
    int Right = 1000;
    int Bottom = 1000;
};
// The page's layout at the plot's font size fitted to the page (TDrawArea::SizeFont).
TDrawArea PaperLayout(const TLayoutFlags& flags, const TPrinterPage& page, const TPageMargins& margins, int RX,
                      int RY, int fontHeight, int sizeFont);
// The page's layout at exactly that font size.
TDrawArea PaperLayoutAt(const TLayoutFlags& flags, const TPrinterPage& page, const TPageMargins& margins, int RX,
                        int RY, int fontHeight, int sizeFont);

// A saved image: the whole bitmap at the screen's resolution, with room for a user caption as
// on the screen; its font size fitted to the picture (TDrawArea::SizeFont).
TDrawArea ImageLayout(const TLayoutFlags& flags, int width, int height, int RX, int RY, int fontHeight,
                      int sizeFont);
// The picture's layout at exactly that font size.
TDrawArea ImageLayoutAt(const TLayoutFlags& flags, int width, int height, int RX, int RY, int fontHeight,
                        int sizeFont);

// A picture of width x height pixels at imageRX x imageRY pixels per inch drawn as the screen
// (screenRX x screenRY) would show it: the layout's size in screen pixels and the factors
// that take it to the picture's pixels.
struct TImageScale {
    int Width = 0;
    int Height = 0;
    double FactorX = 1;
    double FactorY = 1;
};
TImageScale ImageScaleOf(int width, int height, int imageRX, int imageRY, int screenRX, int screenRY);

// The rectangle r moved, without changing its size, to lie inside area (right and bottom
// first, then left and top, as far as it fits).
TPixelRect KeptInside(const TPixelRect& r, const TPixelRect& area);

// The on-screen legend box after a layout: moved to the graph area's bottom-right corner when
// toCorner, then pushed back inside the client area (right and left, then bottom and top).
TPixelRect PlaceLegend(const TPixelRect& box, const TPixelRect& graphArea, bool toCorner, int clientWidth,
                       int clientHeight);

// Top-left of the legend box on paper or in an image: the on-screen box's place relative to
// the window's client area, carried over to the target's graph area. A window of no size (a
// minimised one) counts as one pixel.
TPixelPoint PrintedLegendOrigin(const TPixelRect& graphArea, const TPixelRect& screenLegend, int clientWidth,
                                int clientHeight);

// Pen width of the curves: (Round(RX / 300) + 1) x WidthLine.
int CurvePenWidth(int RX, int widthLine);

// The closed outline of the marker of curve index at (c, r): shape (index mod 10) + 1, a
// thirty-second of an inch from its centre; the first vertex is repeated at the end.
std::vector<TPixelPoint> MarkerOutline(int curveIndex, int c, int r, int RX, int RY);

}  // namespace quarn
