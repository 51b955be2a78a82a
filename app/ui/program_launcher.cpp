#include "app/ui/program_launcher.h"

#include "app/core/shell/text_editor.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quarn {

namespace {

long long nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Spawns the program with stdin from /dev/null, default signal handling and an empty signal
// mask, in a new session; the child's id, or -1 when it could not be started.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

}  // namespace

TProgramLauncher::TProgramLauncher(QObject* parent, int watchMilliseconds)
    : QObject(parent), fWatchMs(watchMilliseconds), fTimer(new QTimer(this))
{
    fTimer->setInterval(50);
    connect(fTimer, &QTimer::timeout, this, [this] { poll(); });
}

TProgramLauncher::~TProgramLauncher()
{
    // Programs still running go on without the program; the ended ones are collected.
    for (const TChild& child : fChildren)
        waitpid(static_cast<pid_t>(child.Pid), nullptr, WNOHANG);
}

bool TProgramLauncher::Start(const std::vector<std::string>& arguments, std::function<void()> onFailure,
                             std::function<void()> onSettled)
{
    if (arguments.empty())
        return false;
    const std::string program = FindProgram(arguments.front());
    if (program.empty())
        return false;
    const pid_t pid = spawn(program, arguments);
    if (pid <= 0)
        return false;
    fChildren.push_back(TChild{pid, nowMs(), std::move(onFailure), std::move(onSettled)});
    fTimer->setInterval(50);
    fTimer->start();
    return true;
}

void TProgramLauncher::poll()
{
    const long long now = nowMs();
    std::vector<std::function<void()>> calls;
    bool watching = false;
    for (auto it = fChildren.begin(); it != fChildren.end();) {
        int status = 0;
        const pid_t done = waitpid(static_cast<pid_t>(it->Pid), &status, WNOHANG);
        const bool inWatch = now - it->StartedMs <= fWatchMs;
        if (it->OnSettled && (!inWatch || done == static_cast<pid_t>(it->Pid) || done < 0))
            calls.push_back(std::exchange(it->OnSettled, {}));
        if (done == static_cast<pid_t>(it->Pid) || done < 0) {
            const bool failed = done > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            if (failed && inWatch && it->OnFailure)
                calls.push_back(std::move(it->OnFailure));
            it = fChildren.erase(it);
            continue;
        }
        watching = watching || inWatch;
        ++it;
    }
    // Past the watch time a running program is only looked at now and then, to collect it
    // when it ends.
    if (fChildren.empty())
        fTimer->stop();
    else
        fTimer->setInterval(watching ? 50 : 2000);
    for (const std::function<void()>& call : calls)
        call();
}

std::string FindProgram(const std::string& program)
{
    if (program.empty())
        return {};
    const QString name = QFile::decodeName(program.c_str());
    if (program.find('/') != std::string::npos) {
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? program : std::string();
    }
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? std::string() : QFile::encodeName(found).toStdString();
}

std::string DesktopTextEditor()
{
    TEditorDesktop desktop;
    desktop.TextHandler = [] {
        const std::string query = FindProgram("xdg-mime");
        if (query.empty())
            return std::string();
        QProcess process;
        process.start(QFile::decodeName(query.c_str()), {QStringLiteral("query"), QStringLiteral("default"),
                                                         QStringLiteral("text/plain")});
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(1000);
            return std::string();
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return std::string();
        const QByteArray answer = process.readAllStandardOutput();
        return answer.left(answer.indexOf('\n')).trimmed().toStdString();
    };
    desktop.ReadDesktopEntry = [](const std::string& desktopFile) {
        const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                    QFile::decodeName(desktopFile.c_str()));
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return std::string();
        return file.read(1 << 20).toStdString();
    };
    desktop.FindProgram = FindProgram;
    return ChooseTextEditor(desktop);
}

}  // namespace quarn
