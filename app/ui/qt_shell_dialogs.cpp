#include "app/ui/qt_shell_dialogs.h"
#include "app/ui/text_file_window.h"

#include "app/core/document/file_names.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace quarn {

QStringList QtFilterList(const std::vector<TFileFilter>& filters)
{
    QStringList list;
    for (const auto& filter : filters)
        list << QString::fromStdString(filter.Caption);
    return list;
}

QString MessageText(const std::string& text)
{
    return QString::fromStdString(text).replace('\r', '\n');
}

TSaveAnswer TQtShellDialogs::AskSaveChanges()
{
    const auto answer = QMessageBox::question(fParent, QStringLiteral("Confirm"),
                                              QStringLiteral("Do you want to save any changes?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return TSaveAnswer::Yes;
    if (answer == QMessageBox::No)
        return TSaveAnswer::No;
    return TSaveAnswer::Cancel;
}

std::optional<TOpenChoice> TQtShellDialogs::ChooseProjectToOpen(const std::string& initialFolder)
{
    QFileDialog dialog(fParent, QStringLiteral("Open"), QString::fromStdString(initialFolder));
    const QStringList filters = QtFilterList(OpenDialogFilters());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromUtf8(kDialogDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return TOpenChoice{dialog.selectedFiles().constFirst().toStdString(), index < 0 ? kFilterCurrent : index + 1};
}

std::optional<std::string> TQtShellDialogs::ChooseProjectToSave(const std::string& title,
                                                                const std::string& initialFolder,
                                                                const std::string& proposedName)
{
    QFileDialog dialog(fParent, QString::fromStdString(title), QString::fromStdString(initialFolder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QtFilterList(SaveDialogFilters()));
    dialog.setDefaultSuffix(QString::fromUtf8(kDialogDefaultSuffix));
    dialog.selectFile(QString::fromStdString(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

TChangedFileAnswer TQtShellDialogs::AskChangedFile(const std::string& fileName)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"), MessageText(ChangedFileQuestion(fileName)),
                    QMessageBox::NoButton, fParent);
    QPushButton* take = box.addButton(QString::fromUtf8(kTakeFileButton), QMessageBox::AcceptRole);
    QPushButton* over = box.addButton(QString::fromUtf8(kWriteOverButton), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    // The safe answers first: Enter takes the file, Escape cancels.
    box.setDefaultButton(take);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == take)
        return TChangedFileAnswer::TakeFile;
    if (box.clickedButton() == over)
        return TChangedFileAnswer::WriteOver;
    return TChangedFileAnswer::Cancel;
}

void TQtShellDialogs::ShowMessage(const std::string& text)
{
    QMessageBox::information(fParent, QStringLiteral("Information"), MessageText(text));
}

bool TQtShellDialogs::AskShowReadOnly(const std::string& text)
{
    const std::unique_ptr<QMessageBox> box(NewShowReadOnlyQuestion(fParent, text));
    return box->exec() == QMessageBox::Yes;
}

}  // namespace quarn
