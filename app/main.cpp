// The program's main block: the application, the main window, the message loop.

#include "app/core/project_files.h"
#include "app/core/release_info.h"
#include "app/ui/main_form.h"
#include "app/ui/quarn_application.h"

int main(int argc, char** argv)
{
    // Floating-point faults already give infinities and not-a-numbers here (no traps).
    quarn::TQuarnApplication app(argc, argv);
    quarn::TProjectFiles files;
    quarn::TMainForm mainForm(files);
    mainForm.Start(app.arguments().mid(1));
    mainForm.show();
    return app.exec();
}
