// The program's main block: the application, the main window, the message loop.

#include "app/core/document/project_files.h"
#include "app/core/shell/release_info.h"
#include "app/ui/main_form.h"
#include "app/ui/quarn_application.h"

#include <QIcon>
#include <QString>

namespace {

// The program's own icon (icons.qrc) in every size it is drawn at, for all its windows.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quarn-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    // Floating-point faults already give infinities and not-a-numbers here (no traps).
    quarn::TQuarnApplication app(argc, argv);
    app.setWindowIcon(programIcon());
    // The menu entry the desktop shows the windows under (packaging/quarn.desktop).
    app.setDesktopFileName(QStringLiteral("quarn"));
    quarn::TProjectFiles files;
    quarn::TMainForm mainForm(files);
    mainForm.Start(app.arguments().mid(1));
    mainForm.show();
    return app.exec();
}
