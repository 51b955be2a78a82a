// The icons of the windows pictured in the manuals, and the comparison of the figures' record
// (figures.txt) with what the windows show now.
#pragma once

#include <string>
#include <vector>

class QIcon;
class QWidget;

namespace quarn {

// Which icon an icon is, by name: NAME for the program's icon set of its resources
// (:/icons/NAME-SIZE.png) whose pictures it draws alike at every size of the set, "none"
// without an icon and "another icon" for any other. Both are drawn in this process, so that
// no processor's rounding of a picture (a premultiplied pixmap) changes the name.
std::string FigureIconName(const QIcon& icon);

// The record's lines of the icons a window shows: the application's ("NAME: icon: program:
// ICON") and that of each sub-window shown in its work areas ("NAME: icon: TITLE: ICON").
void RecordFigureIcons(std::vector<std::string>& record, const std::string& name, const QWidget& window);

// The lines of the kept record that are not shown now ("drawn, no longer shown: LINE") and those
// shown now that it does not keep ("shown now, not drawn:   LINE"); none when the two agree.
std::vector<std::string> FigureRecordDifferences(const std::vector<std::string>& kept,
                                                 const std::vector<std::string>& now);

}  // namespace quarn
