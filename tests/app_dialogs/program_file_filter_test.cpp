// The "Programs" filter of the editor's Browse dialog: over the file-system model it keeps
// folders and runnable files, and lets every file through under "All Files".

#include "app/ui/dialogs/program_file_filter.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quarn::test {
namespace {

namespace fs = std::filesystem;

void makeFile(const fs::path& path, bool runnable)
{
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

QSet<QString> listed(const QAbstractItemModel& model, const QModelIndex& parent)
{
    QSet<QString> names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names.insert(model.index(row, 0, parent).data().toString());
    return names;
}

TEST(ProgramFileFilter, KeepsFoldersAndRunnableFilesUnderPrograms)
{
    TTempFolder folder;
    makeFile(folder.Path() / "editor", true);
    makeFile(folder.Path() / "notes.txt", false);
    makeFile(folder.Path() / "report.qn8o", false);
    fs::create_directory(folder.Path() / "bin");

    EXPECT_TRUE(ListedAsProgram(QFileInfo(QString::fromStdString(folder.File("editor")))));
    EXPECT_TRUE(ListedAsProgram(QFileInfo(QString::fromStdString(folder.File("bin")))));
    EXPECT_FALSE(ListedAsProgram(QFileInfo(QString::fromStdString(folder.File("notes.txt")))));
    EXPECT_FALSE(ListedAsProgram(QFileInfo(QString::fromStdString(folder.File("missing")))));

    QFileSystemModel files;
    const QString root = QString::fromStdString(folder.Path().string());
    const QModelIndex source = files.setRootPath(root);
    // The model reads the folder in the background.
    QTRY_COMPARE_WITH_TIMEOUT(files.rowCount(source), 4, 5000);
    TProgramFileFilter programs;
    programs.setSourceModel(&files);
    const QModelIndex shown = programs.mapFromSource(source);
    ASSERT_TRUE(shown.isValid());
    // Every entry of the folder is readable: none of them may vanish for that.
    EXPECT_EQ(listed(programs, shown), (QSet<QString>{"bin", "editor"}));
    programs.SetProgramsOnly(false);
    EXPECT_EQ(listed(programs, programs.mapFromSource(source)), (QSet<QString>{"bin", "editor", "notes.txt", "report.qn8o"}));
    programs.SetProgramsOnly(true);
    EXPECT_EQ(listed(programs, programs.mapFromSource(source)), (QSet<QString>{"bin", "editor"}));
}

}  // namespace
}  // namespace quarn::test
