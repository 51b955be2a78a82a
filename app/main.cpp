// The program's main block: the application, the main window, the message loop.

#include "app/core/project_files.h"
#include "app/core/release_info.h"
#include "app/ui/main_form.h"
#include "app/ui/quarn_application.h"
#include "data/errors.h"

namespace {

// Stands for the project file reader and writer until they are part of the program.
class TMissingProjectFiles : public quarn::IProjectFiles {
public:
    void ReadCurrent(quarn::TProgramData&, const std::string&) override { unavailable(); }
    void ReadOlder(quarn::TProgramData&, const std::string&, bool) override { unavailable(); }
    void Write(quarn::TProgramData&) override { unavailable(); }

private:
    [[noreturn]] static void unavailable()
    {
        throw quarn::EInOutError("Project files cannot be read or written by this build.");
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Floating-point faults already give infinities and not-a-numbers here (no traps).
    quarn::TQuarnApplication app(argc, argv);
    TMissingProjectFiles files;
    quarn::TMainForm mainForm(files);
    mainForm.Start(app.arguments().mid(1));
    mainForm.show();
    return app.exec();
}
