// The program's main block: its options, the application, the main window, the message loop.

#include "app/core/document/project_files.h"
#include "app/core/run/run_isolation.h"
#include "app/core/shell/command_options.h"
#include "app/core/shell/release_info.h"
#include "app/ui/main_form.h"
#include "app/ui/quarn_application.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsageLine = "usage: winqu2017 [OPTION...] [PROJECT]";
constexpr const char* kHelp =
    "Starts the drilled-shaft analysis program with PROJECT open (a .qn8d file, or an older\n"
    ".qnd one; a name without an extension gets .qn8d), or with a new project.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "  --             end of the options: the argument after it is the project\n"
    "The toolkit's own options are passed to it: -platform, -display, -style, -stylesheet,\n"
    "-geometry, -name, -title, -session, -reverse and the others of the Qt toolkit.\n";

// The Qt toolkit's own options, which the application takes from its arguments.
const std::vector<quarn::TOptionSpec>& toolkitOptions()
{
    static const std::vector<quarn::TOptionSpec> options = {
        {"-platform", true}, {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
        {"-qwindowgeometry", true}, {"-qwindowicon", true}, {"-qwindowtitle", true}, {"-session", true},
        {"-style", true}, {"-stylesheet", true}, {"-display", true}, {"-geometry", true}, {"-name", true},
        {"-title", true}, {"-visual", true}, {"-reverse", false}, {"-widgetcount", false},
        {"-nograb", false}, {"-dograb", false}, {"-sync", false},
    };
    return options;
}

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
    // The options are read before the application is made, so that --help and --version
    // answer, and a wrong option is refused, without a display.
    const quarn::TParsedCommand command = quarn::ParseCommandLine({argv + 1, argv + argc}, toolkitOptions());
    switch (command.Action) {
    case quarn::TCommandAction::Help: std::cout << kUsageLine << "\n" << kHelp; return 0;
    case quarn::TCommandAction::Version: std::cout << quarn::VersionLine("winqu2017") << "\n"; return 0;
    case quarn::TCommandAction::Usage:
        std::cerr << quarn::UsageErrorText("winqu2017", command.Error, kUsageLine);
        return 2;
    case quarn::TCommandAction::Run: break;
    }
    // Before a project's folder is made current (opening a project, a run).
    quarn::MakeTemporaryFolderAbsolute();
    // The application sees its own options only; the project named after "--" is never
    // taken for one of them.
    std::vector<std::string> toolkitArguments{argv[0]};
    for (const auto& option : command.Options)
        toolkitArguments.insert(toolkitArguments.end(), option.Arguments.begin(), option.Arguments.end());
    std::vector<char*> toolkitArgv;
    for (auto& argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArguments.size());

    // Floating-point faults already give infinities and not-a-numbers here (no traps).
    quarn::TQuarnApplication app(toolkitArgc, toolkitArgv.data());
    app.setWindowIcon(programIcon());
    // The menu entry the desktop shows the windows under (packaging/quarn.desktop).
    app.setDesktopFileName(QStringLiteral("quarn"));
    QStringList projects;
    for (const auto& operand : command.Operands)
        projects << QString::fromLocal8Bit(operand);
    quarn::TProjectFiles files;
    quarn::TMainForm mainForm(files);
    mainForm.Start(projects);
    mainForm.show();
    return app.exec();
}
