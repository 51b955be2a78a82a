#pragma once
// The plot windows' fonts: a serif face metric-compatible with the one the plots were laid out
// for (Liberation Serif, DejaVu Serif when it is missing), sized in pixels of the target.

#include <QFont>
#include <QString>

#include <string>

class QPaintDevice;

namespace quarn {

// The window's plot font: 14 pixels high on a 96 pixels-per-inch screen (10.5 points).
QFont PlotBaseFont();
// The pixel height of the plot font on a device (screen, printer or image): the font unit
// of a plot at the plain size.
int PlotFontHeight(QPaintDevice* device);
// The plot font at a pixel height of fontHeight x factor / 10, in a weight (400 normal, 700 bold).
QFont PlotFont(int fontHeight, int weight, int factor);

// The legend list's font at a size in points (11 at the start).
QFont LegendListFont(int points);

// Plot texts (captions, legend names) as the widgets show them.
inline QString PlotString(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace quarn
