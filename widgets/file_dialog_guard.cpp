/*
 * Makes the file models of the program's windows judge each file by its name and kind alone. One
 * static provider answers icons and types; UseNameOnlyFileIcons sets it on every file model below
 * a root, and an event filter on the application does so for each window as it is shown. The
 * filter is a named child of the application, so installing it twice adds nothing.
 */
#include "widgets/file_dialog_guard.h"

#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QWidget>

namespace quarn {

QIcon TNameOnlyFileIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    return icon(File);
}

QString TNameOnlyFileIconProvider::type(const QFileInfo& info) const
{
    if (info.isRoot())
        return QStringLiteral("Drive");
    if (info.isDir())
        return QStringLiteral("Folder");
    // By the name alone: the database's look at the contents is what reads the file.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    // No MIME type matching the name leaves the generic "File".
    return types.isEmpty() ? QStringLiteral("File") : types.constFirst().comment();
}

TNameOnlyFileIconProvider& NameOnlyFileIcons()
{
    static TNameOnlyFileIconProvider provider;
    return provider;
}

void UseNameOnlyFileIcons(QObject& root)
{
    QAbstractFileIconProvider* provider = &NameOnlyFileIcons();
    for (QFileSystemModel* model : root.findChildren<QFileSystemModel*>())
        if (model->iconProvider() != provider)
            model->setIconProvider(provider);
}

namespace {

class TFileDialogGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            UseNameOnlyFileIcons(*watched);
        // False lets every event, Show included, go on to its target.
        return false;
    }
};

}  // namespace

void InstallFileDialogGuard(QObject& application)
{
    const QString name = QStringLiteral("quarn_file_dialog_guard");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* guard = new TFileDialogGuard(&application);
    guard->setObjectName(name);
    application.installEventFilter(guard);
}

}  // namespace quarn
