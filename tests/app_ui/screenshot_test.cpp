// Pictures of the main window for review: the window with its caption drawn above it (the
// offscreen platform has no frame), and the File menu with recent files.

#include "main_form_fixture.h"

#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

namespace quarn::test {
namespace {

QString pictureFolder()
{
    const QString path = QStringLiteral(QUARN_BINARY_DIR "/screenshots");
    QDir().mkpath(path);
    return path;
}

QImage withCaption(const QWidget& window, const QPixmap& body)
{
    const int bar = 26;
    QImage image(body.width(), body.height() + bar, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 110));
    QPainter p(&image);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    p.drawPixmap(0, bar, body);
    return image;
}

TEST_F(MainFormTest, PicturesOfTheMainWindow)
{
    // Real projects; the last one opened has its run's results beside it.
    projectFiles = &realFiles;
    fixture("sampleB_si_rock_charts.qn8d", "piers/abutment.qn8d");
    fixture("sampleA_english.qn8d", "piers/bridge pier.qn8d");
    copyFile(QUARN_SOURCE_DIR "/tests/graphics/fixtures/english_asd_two_diameters.qn8p", "piers/bridge pier.qn8p");
    folder.Make("piers/bridge pier.qn8o", "report");
    make();
    for (const char* name : {"abutment.qn8d", "bridge pier.qn8d"})
        form->Commands().OpenFileName(folder.File(std::string("piers/") + name), 1);
    ASSERT_TRUE(dialogs.messages.empty());
    form->resize(900, 560);
    form->show();
    QApplication::processEvents();

    const QImage window = withCaption(*form, form->grab());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window.save(pictureFolder() + "/main_window.png"));

    QMenu* file = NamedMenu(*form, "FileMenu");
    file->popup(form->mapToGlobal(form->menuBar()->actionGeometry(file->menuAction()).bottomLeft()));
    QApplication::processEvents();
    const QPixmap menu = file->grab();
    file->hide();
    ASSERT_FALSE(menu.isNull());
    EXPECT_TRUE(menu.save(pictureFolder() + "/file_menu.png"));
}

}  // namespace
}  // namespace quarn::test
