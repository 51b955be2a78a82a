#include "app/ui/tool_icons.h"

#include <QPainter>
#include <QPixmap>

namespace quarn {

namespace {

constexpr int kSize = 20;

QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon page()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}}));
    p.drawPolyline(QPolygon({{12, 2}, {12, 6}, {16, 6}}));
    return QIcon(pixmap);
}

QIcon folder()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygon({{1, 5}, {7, 5}, {9, 7}, {18, 7}, {18, 17}, {1, 17}}));
    return QIcon(pixmap);
}

QIcon disk()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(20, 20, 90), 1));
    p.setBrush(QColor(60, 80, 170));
    p.drawRect(2, 2, 16, 16);
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 10, 6);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(5, 12, 10, 6);
    return QIcon(pixmap);
}

// Layers of soil, with the shaft when shaft is set.
QIcon layers(bool shaft)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    const QColor colours[] = {QColor(230, 200, 120), QColor(170, 120, 70), QColor(130, 130, 130)};
    for (int i = 0; i < 3; ++i)
        p.fillRect(1, 3 + i * 5, 18, 5, colours[i]);
    if (shaft)
        p.fillRect(8, 1, 4, 15, QColor(90, 90, 90));
    return QIcon(pixmap);
}

QIcon play()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 150, 40));
    p.drawPolygon(QPolygon({{5, 3}, {17, 10}, {5, 17}}));
    return QIcon(pixmap);
}

QIcon curve(QColor colour)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(2, 2, 2, 18);
    p.drawLine(2, 18, 18, 18);
    p.setPen(QPen(colour, 2));
    p.drawPolyline(QPolygon({{3, 16}, {7, 9}, {12, 6}, {18, 5}}));
    return QIcon(pixmap);
}

QIcon lettered(const QString& text, QColor colour)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(1, 1, kSize - 2, kSize - 2, 3, 3);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(text.size() > 2 ? 7 : text.size() > 1 ? 9 : 12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

}  // namespace

QIcon ToolButtonIcon(TCommandKey command)
{
    using K = TCommandKey;
    const QColor blue(40, 90, 170);
    const QColor green(30, 130, 70);
    const QColor grey(90, 90, 110);
    switch (command) {
    case K::FileNew: return page();
    case K::FileOpen: return folder();
    case K::FileSave: return disk();
    case K::Title: return lettered(QStringLiteral("T"), blue);
    case K::ShaftProperties: return lettered(QStringLiteral("DS"), blue);
    case K::SoilLayerData: return layers(false);
    case K::FactorOfSafetyButton: return lettered(QStringLiteral("FS"), blue);
    case K::RunAnalysis: return play();
    case K::ViewOutputButton: return lettered(QStringLiteral("Out"), grey);
    case K::ViewShaftElevation: return layers(true);
    case K::View3D: return lettered(QStringLiteral("3D"), green);
    case K::UltimateCombinedButton: return curve(QColor(200, 30, 30));
    case K::DesignCombinedButton: return curve(QColor(30, 30, 200));
    case K::LoadSettlementButton: return curve(QColor(30, 140, 30));
    case K::TzCurvesButton: return lettered(QStringLiteral("t-z"), QColor(150, 60, 20));
    case K::QwCurvesButton: return lettered(QStringLiteral("Q-w"), QColor(150, 60, 20));
    case K::PanningMode: return lettered(QStringLiteral("P"), grey);
    case K::ZoomingMode: return lettered(QStringLiteral("Z"), grey);
    case K::RotatingMode: return lettered(QStringLiteral("R"), grey);
    case K::ZoomWindowMode: return lettered(QStringLiteral("ZW"), grey);
    case K::ZoomIn: return lettered(QStringLiteral("+"), grey);
    case K::ZoomOut: return lettered(QStringLiteral("-"), grey);
    case K::RestartView: return lettered(QStringLiteral("o"), grey);
    default: return QIcon();
    }
}

}  // namespace quarn
