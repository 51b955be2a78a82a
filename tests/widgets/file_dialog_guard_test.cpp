// The file dialogs never read a file to draw or complete a name: typing /proc/ (whose kmsg
// blocks a reader), /dev/ or a folder holding a FIFO into a file dialog's name field or the
// print dialog's output file field returns at once.

#include "widgets/file_dialog_guard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "support/temp_folder.h"

namespace quarn::test {
namespace {

// Whether work returns within seconds; a blocked thread is left behind (the process ends it).
bool returnsWithin(std::function<void()> work, int seconds)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
}

TEST(FileDialogGuard, IconAndTypeGoByTheNameAlone)
{
    const TNameOnlyFileIconProvider& provider = NameOnlyFileIcons();
    EXPECT_EQ(provider.type(QFileInfo(QStringLiteral("/"))), QStringLiteral("Drive"));
    EXPECT_EQ(provider.type(QFileInfo(QStringLiteral("/proc"))), QStringLiteral("Folder"));
    EXPECT_FALSE(provider.type(QFileInfo(QStringLiteral("/tmp/p.txt"))).isEmpty());
    // /proc/kmsg blocks a reader until the kernel logs something (root may open it).
    const QFileInfo kmsg(QStringLiteral("/proc/kmsg"));
    if (access("/proc/kmsg", R_OK) != 0)
        GTEST_SKIP() << "/proc/kmsg cannot be read here";
    EXPECT_TRUE(returnsWithin(
        [kmsg] {
            NameOnlyFileIcons().type(kmsg);
            NameOnlyFileIcons().icon(kmsg);
        },
        3));
}

class FileDialogGuardTyping : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallFileDialogGuard(*QApplication::instance());
        ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0600), 0);
    }

    // Types each folder into the field, as a user would, and lets the completion run.
    void typeFolders(QDialog& dialog, QLineEdit* field)
    {
        ASSERT_NE(field, nullptr);
        for (QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>())
            EXPECT_EQ(model->iconProvider(), &NameOnlyFileIcons());
        for (const QString& typed :
             {QStringLiteral("/proc/"), QStringLiteral("/dev/"), QString::fromStdString(folder.Path().string()) + "/"}) {
            field->setEnabled(true);
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, typed);
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 500)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(field->text(), typed);
        }
    }

    TTempFolder folder;
};

TEST_F(FileDialogGuardTyping, SaveDialogsNameFieldNeverBlocks)
{
    QFileDialog dialog(nullptr, QStringLiteral("Save As"), QDir::tempPath());
    // The dialog Qt draws itself, as on a desktop without a file chooser of its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    typeFolders(dialog, dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
}

TEST_F(FileDialogGuardTyping, PrintDialogsOutputFileFieldNeverBlocks)
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->completer())
            field = edit;
    typeFolders(dialog, field);
}

}  // namespace
}  // namespace quarn::test
