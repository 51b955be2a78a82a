#pragma once
// The application object: an exception that escapes a command is shown as a message and
// never ends the program.

#include <QApplication>

#include <exception>
#include <functional>
#include <string>

namespace quarn {

// Shows the text of an escaped exception; the program shows a message box, tests record it.
using TExceptionReporter = std::function<void(const std::string&)>;
void SetExceptionReporter(TExceptionReporter reporter);
// Reports the exception in flight (call inside a catch block).
void ReportCurrentException();

// Runs one command; whatever it throws is reported, never passed to the event loop.
template <class F>
void RunGuarded(F&& command)
{
    try {
        command();
    } catch (...) {
        ReportCurrentException();
    }
}

class TQuarnApplication : public QApplication {
public:
    TQuarnApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quarn
