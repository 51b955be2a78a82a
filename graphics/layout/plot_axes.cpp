#include "graphics/layout/plot_axes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quarn {

namespace {

// A quotient that misses a whole number only by rounding error counts as that number, so that
// a range or tick that lies on a unit is not pushed one unit further.
Extended Snapped(Extended q)
{
    const Extended n = std::nearbyint(q);
    return std::fabs(q - n) <= 1e-9L * std::max<Extended>(1, std::fabs(n)) ? n : q;
}

Extended Floor(Extended q)
{
    return std::floor(Snapped(q));
}

Extended Ceil(Extended q)
{
    return std::ceil(Snapped(q));
}

bool Finite(Extended v)
{
    return std::isfinite(v);
}

// Step 3, 4 and 6 of the range rounding on one axis: a range of no width is widened by 0.01
// each way, then both ends are rounded out to a unit of the range's size (a tenth of the
// power of ten below it when its leading digits are below 3). The low end is floored and the
// high end ceiled, so no data point falls outside, whatever the signs. An end other than 0
// that the data reach, or come nearer to than a fifth of the unit (a tick step), moves out
// by that step, so that no curve runs along the frame there.
bool RoundRange(Extended& lo, Extended& hi)
{
    const Extended dataLo = lo, dataHi = hi;
    if (hi == lo) {
        hi += 0.01L;
        lo -= 0.01L;
    }
    const Extended span = hi - lo;
    if (!Finite(span) || !(span > 0))
        return false;
    const Extended l = std::log10(span);
    const Extended e = std::floor(l);
    Extended u = std::pow(10.0L, e);
    if (l - e < std::log10(3.0L))
        u /= 10;
    if (!Finite(u) || !(u > 0))
        return false;
    lo = u * Floor(lo / u);
    hi = u * Ceil(hi / u);
    if (lo != 0 && dataLo - lo < u / 5)
        lo -= u / 5;
    if (hi != 0 && hi - dataHi < u / 5)
        hi += u / 5;
    return Finite(lo) && Finite(hi) && hi > lo;
}

int NearestInt(Extended v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Pixels far beyond the target are held at a distance that the painter still draws safely.
constexpr Extended kPixelLimit = 4'000'000;

std::optional<int> Column(const TDrawArea& area, const TFloatRect& b, Extended x)
{
    const TPixelRect& g = area.GraphArea;
    if (g.Width() <= 0 || g.Height() <= 0)
        return std::nullopt;
    const Extended t = (x - b.Left) / (b.Right - b.Left) * g.Width();
    if (!Finite(t))
        return std::nullopt;
    return g.Left + NearestInt(std::clamp(t, -kPixelLimit, kPixelLimit));
}

std::optional<int> Row(const TDrawArea& area, const TFloatRect& b, bool xOnTop, Extended y)
{
    const TPixelRect& g = area.GraphArea;
    if (g.Width() <= 0 || g.Height() <= 0)
        return std::nullopt;
    const Extended t = (y - b.Top) / (b.Bottom - b.Top) * g.Height();
    if (!Finite(t))
        return std::nullopt;
    const int d = NearestInt(std::clamp(t, -kPixelLimit, kPixelLimit));
    return xOnTop ? g.Top + d : g.Bottom - d;
}

// The tick index range of one axis from lo to hi (lo < hi): the lowest k <= 0 with
// k m >= lo (0 when lo > 0) to the highest k >= 0 with k m <= hi (0 when hi < 0).
bool IndexRange(Extended lo, Extended hi, Extended m, int& start, int& finish)
{
    const Extended s = lo > 0 ? 0 : Ceil(lo / m);
    const Extended f = hi < 0 ? 0 : Floor(hi / m);
    constexpr Extended limit = std::numeric_limits<int>::max() / 2;
    if (!Finite(s) || !Finite(f) || std::fabs(s) > limit || std::fabs(f) > limit)
        return false;
    start = static_cast<int>(s);
    finish = static_cast<int>(f);
    return true;
}

// The ticks from start to finish, visited only where they can fall inside [lo, hi]; pixel
// gives the column or row of a value, inside tells whether it lies in the graph area.
template <class PixelOf, class Inside>
std::vector<TTick> Ticks(int start, int finish, Extended m, Extended lo, Extended hi, PixelOf pixelOf,
                         Inside inside)
{
    std::vector<TTick> ticks;
    if (start == finish)
        return ticks;
    const long long first = std::max<long long>(start, static_cast<long long>(Ceil(lo / m)) - 1);
    const long long last = std::min<long long>(finish, static_cast<long long>(Floor(hi / m)) + 1);
    for (long long k = first; k <= last; ++k) {
        const Extended v = k * m;
        const std::optional<int> p = pixelOf(v);
        if (!p || !inside(*p))
            continue;
        ticks.push_back({*p, k % 5 == 0, v, k});
    }
    return ticks;
}

}  // namespace

std::optional<TFloatRect> ComputeLogicBounds(const TGraphPlot& plot)
{
    TFloatRect b;
    if (plot.Yreversed && plot.LineCount() > 0 && plot.Lines(0).Count() > 0)
        b.Top = b.Bottom = plot.Data(0, 0).y;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        for (int j = 0; j < line.Count(); ++j) {
            const TFloatPoint& p = line[j];
            if (!Finite(p.x) || !Finite(p.y))
                return std::nullopt;
            if (p.x < b.Left)
                b.Left = p.x;
            else if (p.x > b.Right)
                b.Right = p.x;
            if (p.y < b.Top)
                b.Top = p.y;
            else if (p.y > b.Bottom)
                b.Bottom = p.y;
        }
    }
    if (!RoundRange(b.Top, b.Bottom) || !RoundRange(b.Left, b.Right))
        return std::nullopt;
    if (plot.Yreversed)
        std::swap(b.Top, b.Bottom);
    return b;
}

std::optional<TPixelPoint> LogicToScreen(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, Extended x,
                                         Extended y)
{
    const std::optional<int> c = Column(area, bounds, x);
    const std::optional<int> r = Row(area, bounds, xOnTop, y);
    if (!c || !r)
        return std::nullopt;
    return TPixelPoint{*c, *r};
}

TFloatPoint ScreenToLogic(const TDrawArea& area, const TFloatRect& b, bool xOnTop, int X, int Y)
{
    const TPixelRect& g = area.GraphArea;
    if (X < g.Left || X > g.Right || g.Width() <= 0 || g.Height() <= 0)
        return {};
    const Extended x = b.Left + static_cast<Extended>(X - g.Left) / g.Width() * (b.Right - b.Left);
    const Extended c = static_cast<Extended>(xOnTop ? Y - g.Top : g.Bottom - Y) / g.Height();
    return {x, b.Top + c * (b.Bottom - b.Top)};
}

Extended NiceStep(Extended s)
{
    const Extended p = std::pow(10.0L, std::floor(std::log10(s)));
    const Extended d = std::trunc(s / p);
    if (d <= 1)
        return p;
    if (d <= 4)
        return 2 * p;
    if (d <= 8)
        return 5 * p;
    return 10 * p;
}

std::optional<TMarkSpacing> ComputeMarkSpacing(const TDrawArea& area, const TFloatRect& b, bool Yreversed, int S)
{
    if (S <= 0)
        return std::nullopt;
    const TPixelRect& g = area.GraphArea;
    const int nx = TickSteps(g.Width(), S);
    const int ny = TickSteps(g.Height(), S);
    if (nx == 0 || ny == 0)
        return std::nullopt;
    const Extended sx = (b.Right - b.Left) / nx;
    const Extended sy = (Yreversed ? b.Top - b.Bottom : b.Bottom - b.Top) / ny;
    if (!Finite(sx) || !Finite(sy) || !(sx > 0) || !(sy > 0))
        return std::nullopt;
    TMarkSpacing t;
    t.MarkSpacing = {NiceStep(sx) / 5, NiceStep(sy) / 5};
    if (!Finite(t.MarkSpacing.x) || !Finite(t.MarkSpacing.y) || !(t.MarkSpacing.x > 0) || !(t.MarkSpacing.y > 0))
        return std::nullopt;
    if (!IndexRange(b.Left, b.Right, t.MarkSpacing.x, t.Start.X, t.Finish.X) ||
        !IndexRange(std::min(b.Top, b.Bottom), std::max(b.Top, b.Bottom), t.MarkSpacing.y, t.Start.Y, t.Finish.Y))
        return std::nullopt;
    return t;
}

std::vector<TTick> XTicks(const TDrawArea& area, const TFloatRect& b, const TMarkSpacing& t, bool)
{
    const TPixelRect& g = area.GraphArea;
    return Ticks(
        t.Start.X, t.Finish.X, t.MarkSpacing.x, std::min(b.Left, b.Right), std::max(b.Left, b.Right),
        [&](Extended v) { return Column(area, b, v); }, [&](int c) { return c >= g.Left && c <= g.Right; });
}

std::vector<TTick> YTicks(const TDrawArea& area, const TFloatRect& b, const TMarkSpacing& t, bool xOnTop)
{
    const TPixelRect& g = area.GraphArea;
    return Ticks(
        t.Start.Y, t.Finish.Y, t.MarkSpacing.y, std::min(b.Top, b.Bottom), std::max(b.Top, b.Bottom),
        [&](Extended v) { return Row(area, b, xOnTop, v); }, [&](int r) { return r >= g.Top && r <= g.Bottom; });
}

int LabelStride(const std::vector<TTick>& ticks, const std::function<int(const TTick&)>& extent, int gap)
{
    std::vector<std::pair<const TTick*, int>> majors;
    for (const TTick& t : ticks)
        if (t.Major)
            majors.push_back({&t, extent(t)});
    const int n = static_cast<int>(majors.size());
    for (int stride = 1; stride < n; ++stride) {
        const std::pair<const TTick*, int>* previous = nullptr;
        bool fits = true;
        for (const auto& m : majors) {
            if (!Labelled(*m.first, stride))
                continue;
            if (previous &&
                std::abs(m.first->Pixel - previous->first->Pixel) < (m.second + previous->second) / 2 + gap) {
                fits = false;
                break;
            }
            previous = &m;
        }
        if (fits)
            return stride;
    }
    return std::max(1, n);
}

std::string FormatPlotNumber(Extended value, int digits)
{
    digits = std::clamp(digits, 1, 18);
    const double v = static_cast<double>(value);
    if (!std::isfinite(v))
        return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
    if (v == 0)
        return "0";
    char buf[64];
    // The value rounded to its significant digits gives the decimal exponent.
    auto sci = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    const std::string s(buf, sci.ptr);
    const std::size_t ePos = s.find('e');
    const int exponent = std::stoi(s.substr(ePos + 1));
    auto trimmed = [](std::string t) {
        if (t.find('.') != std::string::npos) {
            while (!t.empty() && t.back() == '0')
                t.pop_back();
            if (!t.empty() && t.back() == '.')
                t.pop_back();
        }
        return t;
    };
    if (exponent < digits && std::fabs(v) >= 0.00001) {
        auto fixed = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits - 1 - exponent);
        std::string f = trimmed(std::string(buf, fixed.ptr));
        return f == "-0" ? "0" : f;
    }
    std::string mantissa = trimmed(s.substr(0, ePos));
    const int a = std::abs(exponent);
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + (a < 10 ? "0" : "") + std::to_string(a);
}

}  // namespace quarn
