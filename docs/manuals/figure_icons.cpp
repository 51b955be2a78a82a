/*
 * Names icons by drawing them against the icon sets built from the ":/icons" resources, then
 * records the program icon and each visible MDI child window's icon as text lines. It also lists
 * how two such records differ. resourceIcons is rebuilt on every FigureIconName call.
 */
#include "figure_icons.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <map>
#include <set>

namespace quarn {
namespace {

struct TIconSet {
    QIcon icon;
    QList<QSize> sizes;
};

// The icon sets of the resources, each made from its pictures NAME-SIZE.png as the program
// makes its own icon.
std::map<std::string, TIconSet> resourceIcons()
{
    std::map<std::string, TIconSet> sets;
    // The greedy first group keeps inner dashes: "a-b-16.png" gives the name "a-b" and the size
    // 16.
    const QRegularExpression picture(QStringLiteral("^(.+)-([0-9]+)\\.png$"));
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = picture.match(file);
        if (!match.hasMatch())
            continue;
        const int size = match.captured(2).toInt();
        // Pictures sharing a name collect into one set, one size each.
        TIconSet& set = sets[match.captured(1).toStdString()];
        set.icon.addFile(folder.filePath(file), QSize(size, size));
        set.sizes.append(QSize(size, size));
    }
    return sets;
}

bool drawsAlike(const QIcon& icon, const TIconSet& set)
{
    // An equal cacheKey means the same icon, so no drawing is needed. Otherwise the icons must
    // draw identical images at every size the set has.
    if (icon.cacheKey() == set.icon.cacheKey())
        return true;
    for (const QSize& size : set.sizes)
        if (icon.pixmap(size).toImage() != set.icon.pixmap(size).toImage())
            return false;
    return !set.sizes.isEmpty();
}

}  // namespace

std::string FigureIconName(const QIcon& icon)
{
    if (icon.isNull())
        return "none";
    // The map runs in name order, so the first matching name by order wins.
    for (const auto& [name, set] : resourceIcons())
        if (drawsAlike(icon, set))
            return name;
    return "another icon";
}

void RecordFigureIcons(std::vector<std::string>& record, const std::string& name, const QWidget& window)
{
    record.push_back(name + ": icon: program: " + FigureIconName(QApplication::windowIcon()));
    for (const QMdiArea* area : window.findChildren<QMdiArea*>())
        for (const QMdiSubWindow* child : area->subWindowList())
            if (child->isVisible())
                record.push_back(name + ": icon: " + child->windowTitle().toStdString() + ": " +
                                 FigureIconName(child->windowIcon()));
}

std::vector<std::string> FigureRecordDifferences(const std::vector<std::string>& kept,
                                                 const std::vector<std::string>& now)
{
    // Only presence is compared: a line kept twice but shown once gives no difference.
    const std::multiset<std::string> was(kept.begin(), kept.end()), shown(now.begin(), now.end());
    std::vector<std::string> differences;
    for (const std::string& line : kept)
        if (!shown.count(line))
            differences.push_back("drawn, no longer shown: " + line);
    for (const std::string& line : now)
        if (!was.count(line))
            differences.push_back("shown now, not drawn:   " + line);
    return differences;
}

}  // namespace quarn
