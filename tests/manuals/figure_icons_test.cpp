// The figures' record names the icon each window shows; the record's check fails when a
// window shows another icon than the one recorded, whatever the processor rounds.
#include "figure_icons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QStyle>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarn {
namespace {

const QList<int> kSizes = {16, 24, 32, 48, 64, 128, 256};

// An icon made from the given files as the program makes its own (app/main.cpp), each picture
// passed through change first.
QIcon iconOf(const QString& pattern, const std::function<void(QImage&)>& change = {})
{
    QIcon icon;
    for (const int size : kSizes) {
        QImage picture(pattern.arg(size));
        EXPECT_FALSE(picture.isNull()) << pattern.arg(size).toStdString();
        if (change)
            change(picture);
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : kSizes)
        icon.addFile(QStringLiteral(":/icons/quarn-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The main window of a figure: a work area with the soil layers' window in it.
struct TFigureWindow {
    TFigureWindow()
    {
        window.setCentralWidget(area);
        child = area->addSubWindow(new QWidget);
        child->setWindowTitle(QStringLiteral("Soill Layers"));
        window.resize(400, 300);
        window.show();
        child->show();
        QApplication::processEvents();
    }
    std::vector<std::string> Record()
    {
        std::vector<std::string> record;
        RecordFigureIcons(record, "main_window.png", window);
        return record;
    }

    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    QMdiSubWindow* child = nullptr;
};

TEST(FigureIcons, TheProgramsIconIsNamedHoweverItIsMade)
{
    QApplication::setWindowIcon(programIcon());
    TFigureWindow figure;
    const std::vector<std::string> kept = {"main_window.png: icon: program: quarn",
                                           "main_window.png: icon: Soill Layers: quarn"};
    EXPECT_EQ(figure.Record(), kept);
    // The same pictures read from the files the resources are made of, in a new icon.
    const QString source = QStringLiteral(QUARN_SOURCE_DIR "/packaging/icons/quarn-%1.png");
    EXPECT_EQ(FigureIconName(iconOf(source)), "quarn");
    figure.child->setWindowIcon(iconOf(source));
    EXPECT_TRUE(FigureRecordDifferences(kept, figure.Record()).empty());
    EXPECT_EQ(FigureIconName(QIcon()), "none");
}

TEST(FigureIcons, AWindowShowingAnotherIconFailsTheRecordsCheck)
{
    QApplication::setWindowIcon(programIcon());
    const std::vector<std::string> kept = {"main_window.png: icon: program: quarn",
                                           "main_window.png: icon: Soill Layers: quarn"};
    const QString source = QStringLiteral(QUARN_SOURCE_DIR "/packaging/icons/quarn-%1.png");
    QIcon smallOnly;
    smallOnly.addFile(QStringLiteral(":/icons/quarn-16.png"), QSize(16, 16));
    const struct {
        const char* name;
        QIcon icon;
    } cases[] = {
        {"the project files' icon", iconOf(QStringLiteral(QUARN_SOURCE_DIR "/packaging/icons/application-x-quarn-project-%1.png"))},
        {"one pixel of each picture changed", iconOf(source, [](QImage& p) { p.setPixelColor(p.width() / 2, p.height() / 2, Qt::red); })},
        {"its 16-pixel picture alone", smallOnly},
        {"a style's icon", QApplication::style()->standardIcon(QStyle::SP_FileIcon)},
    };
    for (const auto& c : cases) {
        TFigureWindow figure;
        figure.child->setWindowIcon(c.icon);
        EXPECT_EQ(FigureRecordDifferences(kept, figure.Record()),
                  (std::vector<std::string>{"drawn, no longer shown: main_window.png: icon: Soill Layers: quarn",
                                            "shown now, not drawn:   main_window.png: icon: Soill Layers: another icon"}))
            << c.name;
    }
    // The program's own icon changed: every window that takes it shows so.
    QApplication::setWindowIcon(cases[0].icon);
    TFigureWindow figure;
    EXPECT_EQ(FigureRecordDifferences(kept, figure.Record()).size(), 4u);
    QApplication::setWindowIcon(QIcon());
    EXPECT_EQ(TFigureWindow().Record().front(), "main_window.png: icon: program: none");
}

}  // namespace
}  // namespace quarn
