#include "graphics/ui/plot_fonts.h"

#include "graphics/layout/plot_geometry.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>

namespace quarn {

namespace {

QFont SerifFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    return font;
}

}  // namespace

QFont PlotBaseFont()
{
    QFont font = SerifFont();
    font.setPointSizeF(10.5);
    return font;
}

int PlotFontHeight(QPaintDevice* device)
{
    // A font in points has no pixel size of its own (pixelSize() is -1); the font as matched
    // on the device has.
    const QFont onDevice = device ? QFont(PlotBaseFont(), device) : PlotBaseFont();
    return std::max(1, QFontInfo(onDevice).pixelSize());
}

QFont PlotFont(int fontHeight, int weight, int factor)
{
    QFont font = SerifFont();
    font.setPixelSize(std::max(1, ScaledFontHeight(fontHeight, factor)));
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    return font;
}

QFont LegendListFont(int points)
{
    QFont font = SerifFont();
    font.setPointSize(std::max(1, points));
    return font;
}

}  // namespace quarn
