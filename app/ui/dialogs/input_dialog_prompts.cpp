#include "app/ui/dialogs/input_dialog_host.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace quarn {

namespace {

class TQtDialogPrompts : public IDialogPrompts {
public:
    void ShowError(QWidget* parent, const std::string& text) override
    {
        QMessageBox::critical(parent, QStringLiteral("Error"), QString::fromStdString(text));
    }

    std::optional<std::string> BrowseProgram(QWidget* parent, const std::string& start) override
    {
        const QString startPath = QString::fromStdString(start);
        QFileDialog dialog(parent, QString(), QFileInfo(startPath).absolutePath());
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({QStringLiteral("Programs (*)"), QStringLiteral("All Files (*)")});
        dialog.setFilter(QDir::Files | QDir::Executable | QDir::AllDirs | QDir::NoDotAndDotDot);
        if (!startPath.isEmpty())
            dialog.selectFile(startPath);
        // "Programs": only executables are listed; "All Files": every file.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            QDir::Filters filters = QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot;
            if (filter.startsWith(QStringLiteral("Programs")))
                filters |= QDir::Executable;
            dialog.setFilter(filters);
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst().toStdString();
    }

    bool OpenLink(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

}  // namespace

namespace {
IDialogPrompts* replaced = nullptr;
}  // namespace

IDialogPrompts& DialogPrompts()
{
    static TQtDialogPrompts own;
    return replaced ? *replaced : own;
}

IDialogPrompts* SetDialogPrompts(IDialogPrompts* prompts)
{
    IDialogPrompts* previous = replaced;
    replaced = prompts;
    return previous;
}

}  // namespace quarn
