#include "app/ui/dialogs/input_dialog_host.h"

#include "app/ui/dialogs/program_file_filter.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace quarn {

namespace {

const QString kProgramsFilter = QStringLiteral("Programs (*)");
const QString kAllFilesFilter = QStringLiteral("All Files (*)");

}  // namespace

void TQtDialogPrompts::ShowInformation(QWidget* parent, const std::string& text)
{
    TQtEntryMessages boxes;
    boxes.ShowInformation(parent, text);
}

void TQtDialogPrompts::ShowError(QWidget* parent, const std::string& text)
{
    QMessageBox::critical(parent, QStringLiteral("Error"), QString::fromStdString(text));
}

std::optional<std::string> TQtDialogPrompts::BrowseProgram(QWidget* parent, const std::string& start)
{
    QString startPath = QString::fromStdString(start);
    // A program named without its folder ("xdg-open") is looked for where it is run from.
    if (!startPath.isEmpty() && QFileInfo(startPath).isRelative()) {
        const QString found = QStandardPaths::findExecutable(startPath);
        if (!found.isEmpty())
            startPath = found;
    }
    QFileDialog dialog(parent, QString(), QFileInfo(startPath).absolutePath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The listing is filtered by the proxy, which a desktop's own dialog would not use.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* programs = new TProgramFileFilter(&dialog);
    dialog.setProxyModel(programs);
    dialog.setNameFilters({kProgramsFilter, kAllFilesFilter});
    if (!startPath.isEmpty())
        dialog.selectFile(startPath);
    // "Programs": folders and the files that may be run; "All Files": every file.
    QObject::connect(&dialog, &QFileDialog::filterSelected, programs, [programs](const QString& filter) {
        programs->SetProgramsOnly(filter == kProgramsFilter);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

bool TQtDialogPrompts::OpenLink(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace quarn
