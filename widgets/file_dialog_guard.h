#pragma once
// The file dialogs' file models never read a file to draw or complete its name. Qt's own icon
// provider asks the MIME database for a file's type, which reads a file whose name says
// nothing; on the main thread, while a name typed into a dialog (/proc/, a folder holding a
// FIFO) is completed, such a read can block for good (/proc/kmsg). Here a file's icon and
// type go by its name and its kind (folder, file) alone.

#include <QFileIconProvider>
#include <QObject>

namespace quarn {

class TNameOnlyFileIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// The one provider every file model of the program's dialogs takes.
TNameOnlyFileIconProvider& NameOnlyFileIcons();

// Every file model within root (a file dialog's, a completer's of a file field) takes the
// name-only provider.
void UseNameOnlyFileIcons(QObject& root);

// Installed on the application: every window, when it is shown, has its file models take the
// name-only provider (the file dialogs, the print dialog's output file field, and those that
// Qt's static file dialogs make), before their event loop hands them a folder's files.
void InstallFileDialogGuard(QObject& application);

}  // namespace quarn
