#pragma once
// The drawing primitives that every part of the 3-D scene shares. Sizes are full sizes,
// centred on the origin of the plane given; each primitive is one begin/end block (the
// circular ones one or more), in the vertex orders that face culling relies on.

#include "graphics/view3d/gl_window.h"

namespace quarn {

void DrawSolidRectZ(TglWindow& gl, double capx, double Capy, double z);
void DrawSolidRectX1(TglWindow& gl, double x, double Capy, double Capz);
void DrawSolidRectY1(TglWindow& gl, double capx, double y, double Capz);
void DrawRectZ(TglWindow& gl, double capx, double Capy, double z);
void DrawRectX(TglWindow& gl, double x, double Capy, double Capz);
void DrawRectY(TglWindow& gl, double capx, double y, double Capz);
void DrawSolidTri(TglWindow& gl, double x0, double x1, double x2, double y0, double y1, double y2, double z0,
                  double z1, double z2);
void DrawTri(TglWindow& gl, double x0, double x1, double x2, double y0, double y1, double y2, double z0, double z1,
             double z2);
void DrawSolidPara3D(TglWindow& gl, double Capx, double Capy, double Capz);
void DrawPara3D(TglWindow& gl, double Capx, double Capy, double Capz);
void DrawSolidPyramid3D(TglWindow& gl, double Capx, double Capy, double Capz);
void DrawPyramid3D(TglWindow& gl, double Capx, double Capy, double Capz);

// Circular primitives in a local frame whose x axis is the shaft axis.
void DrawEllipse(TglWindow& gl, double Rad1, double Rad2, int nSec);
void DrawCircumference(TglWindow& gl, double Rad1, int nSec);
void DrawSolidEllipse(TglWindow& gl, double Rad1, double Rad2, int nSec, int dir);
void DrawCircle(TglWindow& gl, double Rad1, int nSec, int dir);
void DrawSideShaft2(TglWindow& gl, double Diam1, double Diam2, double HeightShaft, int nSec, int dir);

}  // namespace quarn
