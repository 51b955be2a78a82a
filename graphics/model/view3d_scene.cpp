#include "graphics/model/view3d_scene.h"

#include "data/grid_table.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/soil_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quarn {

TSceneProject SceneProjectOf(const TProgramData& data, const TGridTable& D)
{
    TSceneProject p;
    p.DSTART = data.DSTART;
    p.WTD = data.WTD;
    p.PD = data.PD;
    p.METHOD = data.METHOD;
    p.RATIO = data.RATIO;
    p.BELANGL = data.BELANGL;
    p.TOPLENG = data.TOPLENG;
    p.BS = data.BS;
    p.UseElevation = data.UseElevation;
    p.ValElevation = data.ValElevation;
    for (int i = 0; i < D.RowCount(); ++i)
        p.layers.push_back({D.Data(kSoilTypeCol, i).Int(), D.Data(kBottomDepthCol, i).Float()});
    return p;
}

Extended GetWallLength(const TSceneProject& p)
{
    if (p.ResultLength)
        return *p.ResultLength;
    if (p.METHOD == kDesignLoadGiven && !p.layers.empty())
        return p.layers.back().bottomDepth;
    return p.PD;
}

TModelExtent GetMaxDims(const TSceneProject& p)
{
    TModelExtent e;
    const Extended L = GetWallLength(p);
    Extended hx = 12.5L * p.DSTART;
    if (p.WTD > 0 && hx < p.WTD)
        hx = p.WTD;
    const Extended hy = 12.5L * p.DSTART;
    Extended zmax = L;
    if (!p.layers.empty())
        zmax = std::max(zmax, p.layers.back().bottomDepth);
    const Extended zmin = -zmax;
    e.ModelMax = {hx, hy, zmax};
    e.ModelMin = {-hx, -hy, zmin};
    e.ModelSize = {2 * hx, 2 * hy, 2 * zmax};
    e.MaxDimension = std::max({2 * zmax, std::fabs(hx), std::fabs(hy), std::fabs(zmax), std::fabs(-hx),
                               std::fabs(-hy), std::fabs(zmin)});
    e.MinPlanSize = std::min(2 * hx, 2 * hy);
    e.ModelCenter = {0, 0, zmin / 2};
    return e;
}

Extended FitFactorOf(const TModelExtent& e, int cw, int ch)
{
    // A client side of 50 pixels or less would give a zero or mirrored fit.
    const Extended w = std::max<Extended>(cw - 50, 1);
    const Extended h = std::max<Extended>(ch - 50, 1);
    const Extended sh = e.MaxDimension != 0 ? h / e.MaxDimension : 1;
    const Extended sw = e.ModelSize.x != 0 ? w / e.ModelSize.x : 1;
    const Extended fit = std::min(sh, sw);
    return fit > 0 && std::isfinite(fit) ? fit : 1;
}

TOrthoBox OrthoBoxOf(const TModelExtent& e, int w, int h)
{
    const Extended a = std::min(w, h) / 2.0L;
    Extended Z;
    if (e.MinPlanSize != 0)
        Z = e.MaxDimension / e.MinPlanSize * a * 640;
    else
        Z = std::min(w, h) > 0 ? a * std::max(w, h) / std::min(w, h) : 0;
    // glOrtho refuses equal bounds: a flat model still gets a depth range.
    if (!(Z > 0) || !std::isfinite(Z))
        Z = 1;
    return {-w / 2.0L, w / 2.0L, -h / 2.0L, h / 2.0L, -Z, Z};
}

TRgb LayerColor(int row)
{
    static const std::array<TRgb, 10> presets{{{0.8f, 0.55f, 0},
                                               {0.55f, 0.4f, 0.2f},
                                               {0.4f, 0.4f, 0.2f},
                                               {0.4f, 0.4f, 0.55f},
                                               {0, 0.5f, 0.5f},
                                               {0.2f, 0.2f, 0.55f},
                                               {0.8f, 0, 0.8f},
                                               {0.4f, 0.4f, 0.55f},
                                               {0.15f, 0.15f, 0.45f},
                                               {0.65f, 0.4f, 0.2f}}};
    return presets[static_cast<size_t>(((row % 10) + 10) % 10)];
}

std::string LayerTypeName(int soilType, int row)
{
    switch (soilType) {
    case kSand: return "Sand";
    case kClay: return "Clay";
    case kShale: return "Shale";
    case kStrongRockEitherOr: return "Strong Rock(FHWA)";
    case kDecomposedRock: return "Decomposed Rock";
    case kWeakRock: return "Weak Rock";
    case kStrongRockBoth: return "Strong Rock";
    case kGravellySand: return "Gravelly Sand";
    case kGravel: return "Gravel";
    default: return "Layer " + std::to_string(row + 1);
    }
}

std::string GetValueLabel(Extended value, char decimalSeparator)
{
    char buf[64];
    long double v = std::isfinite(value) ? value : 0;
    if (v == 0)
        v = 0;  // no "-0" for the ground surface
    // Zero (the ground surface) reads as a plain 0 rather than 0.000E+00.
    if (v != 0 && (std::fabs(v) <= 0.001L || std::fabs(v) >= 100000)) {
        // d.dddE+dd: four significant digits, at least two exponent digits.
        std::snprintf(buf, sizeof buf, "%.3LE", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.3Lf", v);
    }
    std::string text = buf;
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

}  // namespace quarn
