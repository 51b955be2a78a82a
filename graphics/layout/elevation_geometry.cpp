/*
 * Turns shaft dimensions and a soil-layer table into an elevation drawing. BuildOutline lays out
 * model coordinates, with y growing downward and depth 0 at GroundOffset = 2·DSTART. It stacks
 * four shaft sections and sets an extent, then records in problem why nothing can be drawn.
 * ApplyViewWindow stretches the extent to the client's aspect. TElevationMapping converts model
 * points to pixels either for that screen window or for a page. BuildScene then produces the layer
 * bands and labels, the ground line with ticks and the coloured section polygons, and every pixel
 * value passes through RoundPixel.
 */
#include "graphics/layout/elevation_geometry.h"

#include "data/main_tables.h"
#include "data/number_text.h"
#include "data/unit_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quarn {

namespace {

// By soil-type code 1 to 9.
constexpr std::array<TSoilStyle, 9> soilStyles{{
    {"Sand", THatch::Vertical, {192, 192, 192}},
    {"Clay", THatch::BDiagonal, {128, 128, 0}},
    {"Shale", THatch::DiagCross, {128, 0, 128}},
    {"Strong Rock", THatch::Cross, {166, 202, 240}},
    {"Decomposed Rock/Gravel", THatch::Cross, {128, 0, 0}},
    {"Weak Rock", THatch::Cross, {0, 255, 255}},
    {"Strong Rock", THatch::Cross, {166, 202, 240}},
    {"Gravelly Sand", THatch::DiagCross, {0, 0, 255}},
    {"Gravel", THatch::DiagCross, {255, 0, 255}},
}};

// Returned for soil codes outside 1 to 9, e.g. 0 or 10.
constexpr TSoilStyle unknownStyle{"Unknown", THatch::None, {255, 255, 255}};

// Pixels beyond this are of no use to any target and stay clear of the int range.
constexpr Extended kPixelLimit = 1.0e7L;

bool finite(Extended v) { return std::isfinite(v); }

bool finitePoint(const TModelPoint& p) { return finite(p.x) && finite(p.y); }

// A quadrilateral centred on x = 0: width a at y0, width b at y0 + h. For example, section(2, 3,
// 1, 2) gives top corners (-0.5, 2), (0.5, 2) and bottom corners (-1, 5), (1, 5).
TShaftQuad section(Extended y0, Extended h, Extended a, Extended b)
{
    return {{-a / 2, y0}, {a / 2, y0}, {-b / 2, y0 + h}, {b / 2, y0 + h}};
}

}  // namespace

const TSoilStyle& SoilStyle(int soilType)
{
    if (soilType >= 1 && soilType <= static_cast<int>(soilStyles.size()))
        return soilStyles[static_cast<std::size_t>(soilType - 1)];
    return unknownStyle;
}

TShaftDimensions ShaftDimensionsOf(const TProgramData& data)
{
    return {data.DSTART, data.RATIO, data.BELANGL, data.TOPLENG, data.BS, data.PD};
}

std::vector<TSoilLayerRow> SoilLayersOf(const TGridTable& D)
{
    std::vector<TSoilLayerRow> layers;
    // max(0, …) keeps a negative row count from becoming a huge size_t.
    layers.reserve(static_cast<std::size_t>(std::max(0, D.RowCount())));
    for (int row = 0; row < D.RowCount(); ++row)
        layers.push_back({D.Data(kSoilTypeCol, row).Int(), D.Data(kBottomDepthCol, row).Float()});
    return layers;
}

// Replaces a shaft length below 0.0001 (negative ones included) with the last row's bottom depth;
// e.g. PD 0 with a last bottom of 30 becomes 30. A NaN PD fails the comparison and is left as is.
// Returns whether PD changed.
bool RepairShaftLength(TShaftDimensions& shaft, const std::vector<TSoilLayerRow>& layers)
{
    if (layers.empty() || !(shaft.PD < 0.0001L))
        return false;
    shaft.PD = layers.back().bottomDepth;
    return true;
}

// The ground sits two diameters below model y = 0, and the extent always includes y = 0, so the
// drawing keeps room above the shaft top.
Extended GroundOffset(Extended DSTART) { return 2 * DSTART; }

// The elevation view draws the bell with pi rounded to 3.1416, its own rounding: the 3-D
// view uses 3.14 and the case geometry of the analysis 57.29 degrees per radian with the
// base height added, so the three bells differ in the last digits on purpose.
constexpr long double kBellPi = 3.1416L;

// With RATIO 2, DSTART 1 and BELANGL 45, the height is (2 − 1) / 2 · 1 / tan(45°), about 0.5.
// Without an angle, or with a ratio of 1 or less, there is no bell and its section has height 0.
Extended BellHeight(const TShaftDimensions& shaft)
{
    if (shaft.BELANGL > 0 && shaft.RATIO > 1)
        return (shaft.RATIO - 1) / 2 * shaft.DSTART / std::tan(shaft.BELANGL * kBellPi / 180);
    return 0;
}

// Stacks the top, effective, base and bell sections downward from the ground offset, so the last
// one ends at GroundOffset + PD. For example, with d 1, TOPLENG 2, BS 1, PD 10 and bell 0.5, the
// sections span y 2–4, 4–10.5, 10.5–11.5 and 11.5–12. Only the bell (index 3) widens, to d·RATIO
// at its bottom.
std::array<TShaftQuad, 4> BuildShaftSections(const TShaftDimensions& shaft)
{
    const Extended d = shaft.DSTART;
    const Extended hb = BellHeight(shaft);
    const Extended effective = shaft.PD - shaft.BS - shaft.TOPLENG - hb;
    std::array<TShaftQuad, 4> sections;
    Extended y0 = GroundOffset(d);
    const std::array<Extended, 4> heights{shaft.TOPLENG, effective, shaft.BS, hb};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        sections[i] = section(y0, heights[i], d, i == 3 ? d * shaft.RATIO : d);
        y0 += heights[i];
    }
    return sections;
}

TElevationExtent ModelExtent(const std::array<TShaftQuad, 4>& sections, Extended lastBottom, Extended DSTART)
{
    // Starting from zeros keeps the origin inside the extent, so DTop stays at most 0.
    TElevationExtent e{0, 0, 0, 0};
    for (const TShaftQuad& s : sections) {
        e.DLeft = std::min({e.DLeft, s.TopLeft.x, s.BottomLeft.x});
        e.DRight = std::max({e.DRight, s.TopRight.x, s.BottomRight.x});
        e.DTop = std::min(e.DTop, s.TopLeft.y);
        e.DBottom = std::max({e.DBottom, s.BottomLeft.y, lastBottom});
    }
    // Adds a margin of three diameters below the deeper of the section bottoms and lastBottom.
    e.DBottom += 3 * DSTART;
    return e;
}

std::string ElevationNote(TElevationProblem problem)
{
    switch (problem) {
    case TElevationProblem::None:
        return {};
    case TElevationProblem::NoLayers:
        return "There are no soil layers to draw.";
    case TElevationProblem::NoDiameter:
        return "Nothing to draw: the shaft diameter is 0.";
    case TElevationProblem::NoDepth:
        return "Nothing to draw: the soil profile and the shaft have no depth.";
    case TElevationProblem::NotFinite:
        return "Nothing to draw: the shaft or the soil layers hold a value out of range.";
    case TElevationProblem::NoClientArea:
        return "The window is too small to draw in.";
    }
    // Reached only for a value that matches no enumerator.
    return {};
}

TElevationModel BuildOutline(const TShaftDimensions& shaft, std::vector<TSoilLayerRow> layers, int units)
{
    TElevationModel model;
    model.layers = std::move(layers);
    model.DSTART = shaft.DSTART;
    model.GroundOffset = GroundOffset(shaft.DSTART);
    model.Units = units;
    // Returns before any section is built, so sections stay empty and extent keeps its default.
    if (model.layers.empty()) {
        model.problem = TElevationProblem::NoLayers;
        return model;
    }
    const std::array<TShaftQuad, 4> sections = BuildShaftSections(shaft);
    model.sections.assign(sections.begin(), sections.end());
    model.extent = ModelExtent(sections, model.LastBottom(), shaft.DSTART);

    bool allFinite = finite(model.GroundOffset);
    for (const TSoilLayerRow& layer : model.layers)
        allFinite = allFinite && finite(layer.bottomDepth);
    for (const TShaftQuad& s : model.sections)
        allFinite = allFinite && finitePoint(s.TopLeft) && finitePoint(s.TopRight) && finitePoint(s.BottomLeft) &&
                    finitePoint(s.BottomRight);
    const TElevationExtent& e = model.extent;
    const Extended width = e.DRight - e.DLeft;
    const Extended depth = e.DBottom - e.DTop;
    // Checks run in this order. A value out of range wins over the rest, and a profile without
    // depth wins over a zero width. A zero diameter gives width 0 because the extent starts at 0
    // and every corner is then at x = 0.
    if (!allFinite || !finite(width) || !finite(depth))
        model.problem = TElevationProblem::NotFinite;
    else if (!(depth > 0))
        model.problem = TElevationProblem::NoDepth;
    else if (!(width > 0))
        model.problem = TElevationProblem::NoDiameter;
    else
        model.problem = TElevationProblem::None;
    return model;
}

TViewWindow ApplyViewWindow(const TElevationModel& model, int clientWidth, int clientHeight)
{
    const TElevationExtent& e = model.extent;
    TViewWindow view{{e.DLeft, e.DRight, e.DTop, e.DBottom}, model.problem};
    if (view.problem != TElevationProblem::None)
        return view;
    if (clientWidth <= 0 || clientHeight <= 0) {
        view.problem = TElevationProblem::NoClientArea;
        return view;
    }
    // a is the client's aspect divided by the model's aspect. For a 400×200 client (2.0) and a
    // model 4 wide and 8 deep (0.5), a = 4, and Left/Right of -2/2 become -8/8. With a below 1,
    // Top/Bottom are divided by a, which enlarges them. Either way the bounds scale about model 0,
    // not about their centre.
    const Extended a = (static_cast<Extended>(clientWidth) / clientHeight) /
                       ((e.DRight - e.DLeft) / (e.DBottom - e.DTop));
    TModelWindow& w = view.window;
    if (a >= 1) {
        w.Left *= a;
        w.Right *= a;
    } else {
        w.Top /= a;
        w.Bottom /= a;
    }
    // A window that came out non-finite or collapsed falls back to the raw extent and is marked
    // NotFinite.
    if (!finite(a) || !(a > 0) || !finite(w.Left) || !finite(w.Right) || !finite(w.Top) || !finite(w.Bottom) ||
        !(w.Right > w.Left) || !(w.Bottom > w.Top)) {
        view.window = {e.DLeft, e.DRight, e.DTop, e.DBottom};
        view.problem = TElevationProblem::NotFinite;
    }
    return view;
}

// Non-finite values give 0, and others are clamped to ±1e7 before rounding with nearbyint in the
// current rounding mode.
int RoundPixel(Extended value)
{
    if (!finite(value))
        return 0;
    const Extended held = std::clamp(value, -kPixelLimit, kPixelLimit);
    return static_cast<int>(std::nearbyint(held));
}

TElevationMapping TElevationMapping::Screen(const TModelWindow& window, int clientWidth, int clientHeight)
{
    TElevationMapping m;
    m.fWindow = window;
    m.fWidth = clientWidth;
    m.fHeight = clientHeight;
    return m;
}

TElevationMapping TElevationMapping::Page(int pageWidth, int pageHeight, Extended groundOffset, Extended lastBottom)
{
    TElevationMapping m;
    m.fPage = true;
    m.fWidth = pageWidth;
    m.fHeight = pageHeight;
    // The depth from y = 0 to the last layer's bottom fills 80% of the page height, below a 10%
    // top margin.
    m.fScaleDepth = groundOffset + lastBottom;
    return m;
}

int TElevationMapping::Vertical(Extended y) const
{
    // With a height of 1000, a scale depth of 40 and y 20, this gives 400 + 100 = 500. A screen
    // with no client area maps everything to 0.
    if (fPage)
        return RoundPixel(y / fScaleDepth * 0.8L * fHeight) + RoundPixel(0.1L * fHeight);
    if (fWidth <= 0 || fHeight <= 0)
        return 0;
    return RoundPixel(fHeight * (y - fWindow.Top) / (fWindow.Bottom - fWindow.Top));
}

TPixel TElevationMapping::Map(const TModelPoint& point) const
{
    // On a page, x is centred on half the width and scaled by the height, so both axes share one
    // scale. With W 800, H 1000, scale 40 and x -1, this gives 400 − 20 = 380.
    if (fPage)
        return {RoundPixel(0.5L * fWidth) + RoundPixel(point.x / fScaleDepth * 0.8L * fHeight), Vertical(point.y)};
    if (fWidth <= 0 || fHeight <= 0)
        return {0, 0};
    return {RoundPixel(fWidth * (point.x - fWindow.Left) / (fWindow.Right - fWindow.Left)), Vertical(point.y)};
}

// Reverses the screen mapping, linearly from pixel to window bounds.
TModelPoint ScreenToModel(const TModelWindow& window, int clientWidth, int clientHeight, int X, int Y)
{
    return {static_cast<Extended>(X) / clientWidth * (window.Right - window.Left) + window.Left,
            static_cast<Extended>(Y) / clientHeight * (window.Bottom - window.Top) + window.Top};
}

// Page drawing ignores the screen window and the diameter, so only layers, finiteness and total
// depth decide; NoDiameter and NoClientArea are never returned here.
TElevationProblem PageProblem(const TElevationModel& model)
{
    if (model.layers.empty())
        return TElevationProblem::NoLayers;
    if (model.problem == TElevationProblem::NotFinite)
        return TElevationProblem::NotFinite;
    const Extended depth = model.GroundOffset + model.LastBottom();
    if (!finite(depth))
        return TElevationProblem::NotFinite;
    if (!(depth > 0))
        return TElevationProblem::NoDepth;
    return TElevationProblem::None;
}

// Prints digits decimals, but no more than fit into precision significant places; the rest are
// padded with zeros. 123.456 with precision 8 and digits 2 gives "123.46". 123456.78 with
// precision 6 and digits 1 prints "123457" and then pads it to "123457.0". Non-finite values, and
// values with more integer digits than precision, go to FormatGeneral.
std::string FormatFixed(Extended value, int precision, int digits, char decimalSeparator)
{
    if (!finite(value))
        return FormatGeneral(value, precision, decimalSeparator);
    const Extended magnitude = std::fabs(value);
    // Values below 1 count as one integer digit.
    const int integerDigits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    if (integerDigits > precision)
        return FormatGeneral(value, precision, decimalSeparator);
    // Digits beyond the precision are shown as zeros.
    const int shown = std::clamp(precision - integerDigits, 0, digits);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", shown, value);
    std::string text = buffer;
    if (shown < digits) {
        if (shown == 0 && digits > 0)
            text += '.';
        text.append(static_cast<std::size_t>(digits - shown), '0');
    }
    // Drops the sign of a value that printed as all zeros, e.g. -0.001 with 2 digits shows "0.00".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

// row counts from 0 and the label from 1. For example: "Layer 1; depth= 0.00 - 5.00 ft; Sand".
std::string LayerLabel(int row, Extended top, Extended bottom, const std::string& unitText, int soilType,
                       char decimalSeparator)
{
    return "Layer " + std::to_string(row + 1) + "; depth= " + FormatFixed(top, 8, 2, decimalSeparator) + " - " +
           FormatFixed(bottom, 8, 2, decimalSeparator) + unitText + "; " + SoilStyle(soilType).name;
}

std::string DepthReadout(const TModelWindow& window, int clientWidth, int clientHeight, int X, int Y,
                         Extended DSTART, char decimalSeparator)
{
    const TModelPoint p = ScreenToModel(window, clientWidth, clientHeight, X, Y);
    // Subtracting the ground offset 2·DSTART turns model y into depth below the ground.
    return "  Depth: " + FormatFixed(p.y - 2 * DSTART, 6, 1, decimalSeparator);
}

TElevationScene BuildScene(const TElevationModel& model, const TElevationMapping& m, int textHeight,
                           char decimalSeparator)
{
    TElevationScene scene;
    const int W = m.Width();
    const int H = m.Height();
    const Extended G = model.GroundOffset;
    int left = 0, right = W;
    std::string unitText;
    // A page keeps 10% margins, draws with a wider pen and adds the unit to the labels; a screen
    // uses the whole client.
    if (m.IsPage()) {
        left = RoundPixel(0.1L * W);
        right = RoundPixel(0.9L * W);
        scene.backgroundTopLeft = {left, RoundPixel(0.1L * H)};
        scene.backgroundBottomRight = {right, RoundPixel(0.9L * H)};
        scene.penWidth = 12;
        unitText = model.Units == kEnglishUnits ? " ft" : " m";
    } else {
        scene.backgroundBottomRight = {W, H};
    }

    for (std::size_t i = 0; i < model.layers.size(); ++i) {
        const Extended b = model.layers[i].bottomDepth;
        // Each layer's top is the previous layer's bottom, and the first starts at depth 0.
        const Extended t = i == 0 ? 0 : model.layers[i - 1].bottomDepth;
        const int yb = m.Vertical(b + G);
        const int yt = m.Vertical(t + G);
        TElevationLayer layer;
        layer.soilType = model.layers[i].soilType;
        layer.line = {{left, yb}, {right, yb}};
        layer.polygon = {TPixel{left, yb}, TPixel{left, yt}, TPixel{right, yt}, TPixel{right, yb}};
        layer.label = LayerLabel(static_cast<int>(i), t, b, unitText, layer.soilType, decimalSeparator);
        if (m.IsPage())
            layer.labelTopLeft = {RoundPixel(0.15L * H), yt + textHeight};
        else
            layer.labelTopLeft = {10, RoundPixel((yt + yb) / 2.0L) - RoundPixel(textHeight / 2.0L)};
        scene.layers.push_back(std::move(layer));
    }

    if (!model.layers.empty()) {
        const int yg = m.Vertical(G);
        scene.ground.push_back({{left, yg}, {right, yg}});
        if (m.IsPage()) {
            // At least one pixel a step, so that the ticks come to an end on any page.
            const int step = std::max(1, RoundPixel(0.02L * H));
            const int tick = RoundPixel(0.01L * H);
            // Ticks run from two steps inside the left edge to three steps before the right one.
            for (int x = left + 2 * step; x < right - 3 * step; x += step)
                scene.ground.push_back({{x, yg}, {x + tick, yg + tick}});
        } else {
            // Screen ticks fall every 20 pixels as 5-pixel diagonals.
            for (int x = 20; x < W - 25; x += 20)
                scene.ground.push_back({{x, yg}, {x + 5, yg + 5}});
        }
    }

    for (std::size_t i = 0; i < model.sections.size(); ++i) {
        const TShaftQuad& s = model.sections[i];
        // Corners are taken as TopLeft, TopRight, BottomRight, BottomLeft, so the polygon goes
        // round the quad instead of crossing itself. Colours cycle through kSectionColours by
        // section index.
        scene.sections.push_back(
            {{m.Map(s.TopLeft), m.Map(s.TopRight), m.Map(s.BottomRight), m.Map(s.BottomLeft)},
             kSectionColours[i % kSectionColours.size()]});
    }
    return scene;
}

}  // namespace quarn
