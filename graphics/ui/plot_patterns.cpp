#include "graphics/ui/plot_patterns.h"

#include <QPainter>

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace quarn {

namespace {

// Draws f at (x, y) and at its copies one tile away, so that a motif crossing an edge
// continues on the other side and the tiles join without seams.
void Wrapped(QSizeF tile, QPointF at, const std::function<void(QPointF)>& f)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            f(at + QPointF(dx * tile.width(), dy * tile.height()));
}

// Pebble outlines: places (fractions of the tile) and radii (fractions of its width).
struct Pebble {
    double x, y, rx, ry, angle;
};
constexpr std::array<Pebble, 7> kPebbles{{{0.18, 0.20, 0.11, 0.07, 20},
                                          {0.62, 0.14, 0.08, 0.06, -30},
                                          {0.84, 0.52, 0.10, 0.07, 60},
                                          {0.40, 0.46, 0.07, 0.05, 0},
                                          {0.14, 0.74, 0.09, 0.06, -50},
                                          {0.58, 0.82, 0.12, 0.07, 10},
                                          {0.90, 0.92, 0.05, 0.04, 40}}};

void DrawPebbles(QPainter& p, QSizeF size)
{
    p.setBrush(Qt::NoBrush);
    for (const Pebble& b : kPebbles)
        Wrapped(size, QPointF(b.x * size.width(), b.y * size.height()), [&](QPointF c) {
            p.save();
            p.translate(c);
            p.rotate(b.angle);
            p.drawEllipse(QPointF(0, 0), b.rx * size.width(), b.ry * size.width());
            p.restore();
        });
}

// Square dots in staggered rows: rows of cols dots.
void DrawDots(QPainter& p, QSizeF size, int cols, int rows, double dot)
{
    const double sx = size.width() / cols, sy = size.height() / rows;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const double x = col * sx + (row % 2 ? sx / 2 : 0) + sx / 4;
            const double y = row * sy + sy / 2;
            p.fillRect(QRectF(x, y, dot, dot), Qt::black);
        }
}

// Brick courses: three courses a tile, joints alternating between courses.
void DrawBricks(QPainter& p, QSizeF size, bool strokes)
{
    const double w = size.width(), h = size.height(), course = h / 3;
    for (int c = 0; c < 3; ++c) {
        const double y = c * course;
        p.drawLine(QPointF(0, y), QPointF(w, y));
        const double joint = c % 2 ? w / 4 : 3 * w / 4;
        p.drawLine(QPointF(joint, y), QPointF(joint, y + course));
        if (strokes) {
            // One diagonal stroke inside each brick of the course.
            for (double left : {joint - w / 2, joint, joint + w / 2}) {
                const double x0 = left + w / 8, x1 = left + 3 * w / 8;
                if (x1 <= 0 || x0 >= w)
                    continue;
                p.drawLine(QPointF(x0, y + course * 0.8), QPointF(x1, y + course * 0.2));
            }
        }
    }
}

// Broken horizontal dashes: six rows, the breaks shifted from row to row.
void DrawDashes(QPainter& p, QSizeF size)
{
    const double w = size.width(), row = size.height() / 6;
    for (int r = 0; r < 6; ++r) {
        const double y = r * row + row / 2;
        const double shift = (r % 3) * w / 3;
        for (int d = 0; d < 2; ++d) {
            const double x = shift + d * w / 2;
            Wrapped(size, QPointF(x, y), [&](QPointF a) { p.drawLine(a, a + QPointF(w / 3, 0)); });
        }
    }
}

QImage MakePattern(int code, bool paper)
{
    QSize size;
    switch (code) {
    case 7: size = paper ? QSize(96, 96) : QSize(80, 80); break;
    case 8:
    case 9:
    case 10: size = paper ? QSize(96, 69) : QSize(30, 42); break;
    case 11:
    case 12: size = paper ? QSize(96, 192) : QSize(80, 80); break;
    default: return {};
    }
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, paper ? 2 : 1));
    const QSizeF s(size);
    switch (code) {
    case 7: DrawDots(p, s, paper ? 6 : 5, paper ? 6 : 5, paper ? 3 : 2); break;
    case 8: DrawDashes(p, s); break;
    case 9: DrawBricks(p, s, false); break;
    case 10: DrawBricks(p, s, true); break;
    case 11:
        DrawDots(p, s, 4, paper ? 8 : 4, paper ? 3 : 2);
        DrawPebbles(p, s);
        break;
    case 12: DrawPebbles(p, s); break;
    }
    return image;
}

}  // namespace

QImage PatternImage(int code, bool paper)
{
    static std::map<std::pair<int, bool>, QImage> made;
    const auto key = std::make_pair(code, paper);
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, MakePattern(code, paper)).first;
    return it->second;
}

QBrush PatternBrush(int code, bool paper)
{
    switch (code) {
    case 1: return QBrush(Qt::black, Qt::BDiagPattern);
    case 2: return QBrush(Qt::black, Qt::FDiagPattern);
    case 3: return QBrush(Qt::black, Qt::CrossPattern);
    case 4: return QBrush(Qt::black, Qt::DiagCrossPattern);
    case 5: return QBrush(Qt::black, Qt::HorPattern);
    case 6: return QBrush(Qt::black, Qt::VerPattern);
    default: break;
    }
    const QImage image = PatternImage(code, paper);
    return image.isNull() ? QBrush(Qt::NoBrush) : QBrush(image);
}

}  // namespace quarn
