#pragma once
// Starts a desktop program (a text editor, the viewer of a document) on a file without
// waiting for it, and tells when it could not be started or stopped at once with an error,
// so that a failure never passes unseen.

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace quarn {

class TProgramLauncher : public QObject {
public:
    // A program that ends with an error within watchMilliseconds of its start has failed
    // (the desktop's opener may take seconds to find that it has no program for a file).
    explicit TProgramLauncher(QObject* parent, int watchMilliseconds = 10000);
    ~TProgramLauncher() override;

    // Starts arguments[0] (a path, or a name looked up on the PATH) with the other arguments,
    // in a session of its own. False when it could not be started; otherwise onFailure runs
    // later if it ends with an error (a non-zero exit or a signal) within the watch time, and
    // onSettled, once, when it ends (before onFailure) or its watch time is over.
    bool Start(const std::vector<std::string>& arguments, std::function<void()> onFailure,
               std::function<void()> onSettled = {});

private:
    struct TChild {
        long long Pid = 0;
        long long StartedMs = 0;
        std::function<void()> OnFailure;
        std::function<void()> OnSettled;
    };
    void poll();

    int fWatchMs;
    std::vector<TChild> fChildren;
    QTimer* fTimer;
};

// The full path of a program: a path with a "/" when it is an executable file, else the
// program of that name on the PATH; empty when there is none.
std::string FindProgram(const std::string& program);
// The text editor the desktop offers (ChooseTextEditor on this desktop); empty when none.
std::string DesktopTextEditor();

}  // namespace quarn
