#include "app/ui/dialogs/shaft_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quarn {

namespace {

// A dimension line from a to b with arrow heads and its label beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelOffset, qreal arrow)
{
    p.drawLine(a, b);
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    if (length <= 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    for (const auto& [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + dir * arrow + n * arrow * 0.4);
        head.lineTo(tip + dir * arrow - n * arrow * 0.4);
        head.closeSubpath();
        p.fillPath(head, p.pen().color());
    }
    const QPointF mid = (a + b) / 2 + labelOffset;
    const QRectF box(mid.x() - 40, mid.y() - 10, 80, 20);
    p.drawText(box, Qt::AlignCenter, label);
}

}  // namespace

void DrawShaftIllustration(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect, Qt::white);
    // Drawn on a 360 x 260 design, scaled into rect.
    const qreal scale = std::min(rect.width() / 360.0, rect.height() / 260.0);
    p.translate(rect.center());
    p.scale(scale, scale);
    p.translate(-180, -130);

    const QColor soil(222, 205, 170);
    const QColor concrete(190, 190, 190);
    const QColor ink(30, 30, 30);
    const qreal ground = 40;
    p.fillRect(QRectF(0, ground, 360, 220), soil);
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(0, ground), QPointF(360, ground));
    for (qreal x = 4; x < 360; x += 12)
        p.drawLine(QPointF(x, ground), QPointF(x - 6, ground + 6));

    QFont font = p.font();
    font.setPixelSize(12);
    font.setItalic(true);
    p.setFont(font);

    // Belled shaft: stem from the ground down, then a bell widening to the base.
    const qreal bx = 110, halfB = 18, stemBottom = 180, base = 225, halfBb = 48;
    QPainterPath belled;
    belled.moveTo(bx - halfB, ground - 12);
    belled.lineTo(bx + halfB, ground - 12);
    belled.lineTo(bx + halfB, stemBottom);
    belled.lineTo(bx + halfBb, base - 12);
    belled.lineTo(bx + halfBb, base);
    belled.lineTo(bx - halfBb, base);
    belled.lineTo(bx - halfBb, base - 12);
    belled.lineTo(bx - halfB, stemBottom);
    belled.closeSubpath();
    p.fillPath(belled, concrete);
    p.drawPath(belled);

    QPen thin(ink, 1);
    p.setPen(thin);
    const qreal arrow = 6;
    // B across the stem.
    dimension(p, QPointF(bx - halfB, 20), QPointF(bx + halfB, 20), QStringLiteral("B"), QPointF(0, -12), arrow);
    // Lue: the upper exclusion zone below the ground, on the left.
    const qreal lueBottom = 85;
    dimension(p, QPointF(bx - halfB - 14, ground), QPointF(bx - halfB - 14, lueBottom), QStringLiteral("Lue"),
              QPointF(-22, 0), arrow);
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(bx - halfB - 20, lueBottom), QPointF(bx + halfB, lueBottom));
    // Lle: from the top of the bell up, on the right.
    const qreal lleTop = 140;
    p.drawLine(QPointF(bx - halfB, lleTop), QPointF(bx + halfB + 20, lleTop));
    p.drawLine(QPointF(bx + halfB, stemBottom), QPointF(bx + halfB + 20, stemBottom));
    p.setPen(thin);
    dimension(p, QPointF(bx + halfB + 14, lleTop), QPointF(bx + halfB + 14, stemBottom), QStringLiteral("Lle"),
              QPointF(20, 0), arrow);
    // Bb across the base.
    dimension(p, QPointF(bx - halfBb, base + 14), QPointF(bx + halfBb, base + 14), QStringLiteral("Bb"),
              QPointF(0, 12), arrow);
    // Ang between the vertical and the bell's side.
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(bx + halfB, stemBottom), QPointF(bx + halfB, base - 12));
    p.setPen(thin);
    const qreal r = 30;
    const qreal bellAngle = std::atan2(halfBb - halfB, base - 12 - stemBottom) * 180.0 / M_PI;
    if (std::isfinite(bellAngle)) // atan2 keeps it within a half turn
        p.drawArc(QRectF(bx + halfB - r, stemBottom - r, 2 * r, 2 * r), -90 * 16, static_cast<int>(bellAngle * 16));
    p.drawText(QRectF(bx + halfB + 16, stemBottom + 12, 40, 16), Qt::AlignLeft, QStringLiteral("Ang"));

    // Straight shaft.
    const qreal sx = 270, sBottom = 215;
    p.setPen(QPen(ink, 1.5));
    const QRectF straight(sx - halfB, ground - 12, 2 * halfB, sBottom - ground + 12);
    p.fillRect(straight, concrete);
    p.drawRect(straight);
    p.setPen(thin);
    dimension(p, QPointF(sx - halfB, 20), QPointF(sx + halfB, 20), QStringLiteral("B"), QPointF(0, -12), arrow);
    const qreal sLleTop = 175;
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(QPointF(sx - halfB, sLleTop), QPointF(sx + halfB + 20, sLleTop));
    p.drawLine(QPointF(sx + halfB, sBottom), QPointF(sx + halfB + 20, sBottom));
    p.setPen(thin);
    dimension(p, QPointF(sx + halfB + 14, sLleTop), QPointF(sx + halfB + 14, sBottom), QStringLiteral("Lle"),
              QPointF(20, 0), arrow);
    p.restore();
}

TShaftPicture::TShaftPicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(270, 195);
}

void TShaftPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawShaftIllustration(painter, QRectF(rect()));
}

}  // namespace quarn
