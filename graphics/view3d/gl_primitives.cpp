#include "graphics/view3d/gl_primitives.h"

#include "graphics/model/view3d_shaft.h"

namespace quarn {

namespace {

// Corner signs of a rectangle: (-,-), (+,-), (+,+), (-,+), (-,-).
constexpr int kCornersA[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
// The other winding: (-,-), (-,+), (+,+), (+,-), (-,-).
constexpr int kCornersB[5][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

void vertex(TglWindow& gl, const TVec3& p)
{
    gl.Vertex3(static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
}

}  // namespace

void DrawSolidRectZ(TglWindow& gl, double capx, double Capy, double z)
{
    gl.glBegins(TglWindow::glTriangleFan());
    gl.Vertex3(0, 0, z);
    for (const auto& c : kCornersA)
        gl.Vertex3(c[0] * capx / 2, c[1] * Capy / 2, z);
    gl.glEnds();
}

void DrawSolidRectX1(TglWindow& gl, double x, double Capy, double Capz)
{
    gl.glBegins(TglWindow::glTriangleFan());
    gl.Vertex3(x, 0, 0);
    for (const auto& c : kCornersA)
        gl.Vertex3(x, c[0] * Capy / 2, c[1] * Capz / 2);
    gl.glEnds();
}

void DrawSolidRectY1(TglWindow& gl, double capx, double y, double Capz)
{
    gl.glBegins(TglWindow::glTriangleFan());
    gl.Vertex3(0, y, 0);
    for (const auto& c : kCornersB)
        gl.Vertex3(c[0] * capx / 2, y, c[1] * Capz / 2);
    gl.glEnds();
}

void DrawRectZ(TglWindow& gl, double capx, double Capy, double z)
{
    gl.glBegins(TglWindow::glLineStrip());
    for (const auto& c : kCornersA)
        gl.Vertex3(c[0] * capx / 2, c[1] * Capy / 2, z);
    gl.glEnds();
}

void DrawRectX(TglWindow& gl, double x, double Capy, double Capz)
{
    gl.glBegins(TglWindow::glLineStrip());
    for (const auto& c : kCornersA)
        gl.Vertex3(x, c[0] * Capy / 2, c[1] * Capz / 2);
    gl.glEnds();
}

void DrawRectY(TglWindow& gl, double capx, double y, double Capz)
{
    gl.glBegins(TglWindow::glLineStrip());
    for (const auto& c : kCornersB)
        gl.Vertex3(c[0] * capx / 2, y, c[1] * Capz / 2);
    gl.glEnds();
}

void DrawSolidTri(TglWindow& gl, double x0, double x1, double x2, double y0, double y1, double y2, double z0,
                  double z1, double z2)
{
    gl.glBegins(TglWindow::glTriangleFan());
    gl.Vertex3(x0, y0, z0);
    gl.Vertex3(x1, y1, z1);
    gl.Vertex3(x2, y2, z2);
    gl.glEnds();
}

void DrawTri(TglWindow& gl, double x0, double x1, double x2, double y0, double y1, double y2, double z0, double z1,
             double z2)
{
    gl.glBegins(TglWindow::glLineStrip());
    gl.Vertex3(x0, y0, z0);
    gl.Vertex3(x1, y1, z1);
    gl.Vertex3(x2, y2, z2);
    gl.Vertex3(x0, y0, z0);
    gl.glEnds();
}

void DrawSolidPara3D(TglWindow& gl, double Capx, double Capy, double Capz)
{
    DrawSolidRectX1(gl, -Capx / 2, Capy, Capz);
    DrawSolidRectX1(gl, Capx / 2, -Capy, Capz);
    DrawSolidRectY1(gl, Capx, Capy / 2, -Capz);
    DrawSolidRectY1(gl, Capx, -Capy / 2, Capz);
    DrawSolidRectZ(gl, Capx, Capy, -Capz / 2);
    DrawSolidRectZ(gl, -Capx, Capy, Capz / 2);
}

void DrawPara3D(TglWindow& gl, double Capx, double Capy, double Capz)
{
    DrawRectX(gl, -Capx / 2, Capy, Capz);
    DrawRectX(gl, Capx / 2, -Capy, Capz);
    DrawRectY(gl, Capx, -Capy / 2, Capz);
    DrawRectY(gl, Capx, Capy / 2, -Capz);
    DrawRectZ(gl, Capx, Capy, -Capz / 2);
    DrawRectZ(gl, -Capx, Capy, Capz / 2);
}

namespace {

// The four base corners of a pyramid, in the order of the base rectangle.
void pyramidSides(TglWindow& gl, double Capx, double Capy, double Capz, bool solid)
{
    for (int k = 0; k < 4; ++k) {
        const auto& a = kCornersA[k];
        const auto& b = kCornersA[k + 1];
        const double x1 = a[0] * Capx / 2, y1 = a[1] * Capy / 2, x2 = b[0] * Capx / 2, y2 = b[1] * Capy / 2;
        if (solid)
            DrawSolidTri(gl, 0, x1, x2, 0, y1, y2, 0, Capz, Capz);
        else
            DrawTri(gl, 0, x1, x2, 0, y1, y2, 0, Capz, Capz);
    }
}

}  // namespace

void DrawSolidPyramid3D(TglWindow& gl, double Capx, double Capy, double Capz)
{
    DrawSolidRectZ(gl, Capx, Capy, Capz);
    pyramidSides(gl, Capx, Capy, Capz, true);
}

void DrawPyramid3D(TglWindow& gl, double Capx, double Capy, double Capz)
{
    DrawRectZ(gl, Capx, Capy, Capz);
    pyramidSides(gl, Capx, Capy, Capz, false);
}

void DrawEllipse(TglWindow& gl, double Rad1, double Rad2, int nSec)
{
    gl.glBegins(TglWindow::glLineStrip());
    for (const TVec3& p : EllipsePoints(Rad1, Rad2, nSec))
        vertex(gl, p);
    gl.glEnds();
}

void DrawCircumference(TglWindow& gl, double Rad1, int nSec) { DrawEllipse(gl, Rad1 / 2, Rad1 / 2, nSec); }

void DrawSolidEllipse(TglWindow& gl, double Rad1, double Rad2, int nSec, int dir)
{
    gl.glBegins(TglWindow::glTriangleFan());
    gl.Vertex3(0, 0, 0);
    for (const TVec3& p : EllipsePoints(Rad1, Rad2, nSec, dir == 1))
        vertex(gl, p);
    gl.glEnds();
}

void DrawCircle(TglWindow& gl, double Rad1, int nSec, int dir) { DrawSolidEllipse(gl, Rad1 / 2, Rad1 / 2, nSec, dir); }

void DrawSideShaft2(TglWindow& gl, double Diam1, double Diam2, double HeightShaft, int nSec, int dir)
{
    for (int k = 0; k < nSec; ++k) {
        gl.glBegins(TglWindow::glTriangleFan());
        for (const TVec3& p : FrustumFacet(Diam1, Diam2, HeightShaft, nSec, k, dir))
            vertex(gl, p);
        gl.glEnds();
    }
}

}  // namespace quarn
