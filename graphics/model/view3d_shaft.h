#pragma once
// The plain geometry of the shaft and its capacity diagrams in the 3-D view: the pieces of
// the faceted shaft, the rim and facet points of its circular primitives, and the line
// strips and value labels of the combined capacity diagrams.

#include "graphics/model/view3d_scene.h"

#include <string>
#include <vector>

namespace quarn {

class TGraphPlot;

inline const TRgb kRingColor{1, 0.5f, 0};
inline const TRgb kShaftColor{0.25f, 0.25f, 0.25f};
inline const TRgb kBelledZoneColor{0.25f, 0.25f, 0};
inline const TRgb kStraightZoneColor{0.5f, 0.5f, 0};
inline const TRgb kDiagramColors[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

inline constexpr int kShaftSections = 20;

// Bell height |D RATIO - D| / 2 / tan(BELANGL 3.14 / 180).
Extended GetBellLength(const TSceneProject& p);
bool IsBelled(const TSceneProject& p);

// One piece of the shaft, drawn at a depth in the local frame whose x axis runs down the
// shaft: a ring (outline of a circle), a disc or a frustum side of the given height
// centred at the depth, top diameter diam1 and bottom diameter diam2.
struct TShaftPiece {
    enum Kind { Ring, Disc, Segment } kind = Ring;
    Extended depth = 0;
    Extended diam1 = 0, diam2 = 0, height = 0;
    TRgb color;
};

// The shaft's pieces in their drawing order (head, top zone, effective length, bottom
// zone, bell, toe).
std::vector<TShaftPiece> ShaftPieces(const TSceneProject& p);

// Rim points (0, r cos c, r sin c) of an ellipse of semi-axes rad1, rad2 with nSec + 1
// points; with backwards the angles run from 2 pi down.
std::vector<TVec3> EllipsePoints(Extended rad1, Extended rad2, int nSec, bool backwards = false);

// The four corners of facet k of a frustum side from x = -h/2 (diameter diam1) to
// x = +h/2 (diameter diam2). dir != 0 starts at the -h/2 rim, dir 0 at the +h/2 rim: the
// two windings face opposite ways.
std::array<TVec3, 4> FrustumFacet(Extended diam1, Extended diam2, Extended height, int nSec, int k, int dir);

// Which diagrams and how they are drawn.
struct TDiagramOptions {
    bool ShowSkinFriction = true;
    bool ShowTipResistance = true;
    bool ShowTotalCapacity = true;
    bool ShowValues = false;
    Extended Factor = 1;
};

struct TDiagramStrip {
    TRgb color;
    std::vector<TVec3> points;
};

struct TDiagramLabel {
    TRgb color;
    TVec3 at;
    std::string text;  // the value and its unit
    int line = 0;      // text lines below the anchor, so that labels at one depth stack
};

struct TDiagrams {
    std::vector<TDiagramStrip> strips;
    std::vector<TDiagramLabel> labels;
};

// The side, tip and total diagrams of a combined plot (curves 0, 1, 2) beside a shaft of
// diameter DSTART, at the plot's depths. Only curves that exist are read, each up to its own
// point count; with no point or a largest value of 0 nothing is drawn. The value labels
// carry the plot's force unit and are stacked from the shallowest down.
TDiagrams CapacityDiagrams(const TGraphPlot& plot, const TSceneProject& p, const TDiagramOptions& o);

}  // namespace quarn
