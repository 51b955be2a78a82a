#pragma once
// The windows that the main window keeps one instance of, each with its exists flag.

#include <cstddef>

namespace quarn {

enum class TChildKind {
    Title,       // TitleExists: project title
    DSP,         // DSPExists: drilled-shaft properties
    Options,     // OptionsExists: control options
    ncPP,        // ncPPExists: design load
    cPP,         // cPPExists: shaft length
    PI,          // PIExists: water table
    SP,          // SPExists: factors of safety
    Side,        // SideExists: elevation view
    SoilLayers,  // SoilLayersExists: soil-layer table editor
    Soil,        // SoilExists: layer parameters
    Block,       // BlockExists: 3-D view
    ncvary,      // ncvaryExists: multiple shaft lengths (a top-level window)
    ncchart,     // ncchartExists: design charts (a top-level window)
};
inline constexpr int kChildKindCount = 13;

// The multiple-lengths and design-charts windows are top-level windows; the others live in
// the main window's work area.
constexpr bool IsTopLevelKind(TChildKind kind)
{
    return kind == TChildKind::ncvary || kind == TChildKind::ncchart;
}

constexpr std::size_t ChildSlot(TChildKind kind)
{
    return static_cast<std::size_t>(kind);
}

}  // namespace quarn
