// Drives the program as a user would, for the check of an installed program
// (scripts/check-install.sh): loaded into it with LD_PRELOAD, it runs Computation > Run
// Analysis on the project the program opened, answers every message box with its default
// button, then chooses Help > User's Manual and Help > Technical Manual and closes the main
// window. The sizes of the windows' icon, each box's title and text and each step go, one a
// line, to the file named by QUARN_DRIVER_LOG.
// The program itself is unchanged: this library reaches it through Qt's start-up routines.

#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void logLine(const QString& line)
{
    const char* path = std::getenv("QUARN_DRIVER_LOG");
    if (!path)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\n", QString(line).replace('\n', ' ').replace('\r', ' ').toLocal8Bit().constData());
        std::fclose(file);
    }
}

QMainWindow* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    return nullptr;
}

bool trigger(const char* name)
{
    QMainWindow* window = mainWindow();
    QAction* action = window ? window->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    if (!action || !action->isEnabled()) {
        logLine(QStringLiteral("no command %1").arg(QString::fromLatin1(name)));
        return false;
    }
    logLine(QStringLiteral("command %1").arg(QString::fromLatin1(name)));
    action->trigger();
    return true;
}

// Every message box, also those of a command still running (their own event loop runs
// this timer too), is logged and answered with its default button.
void answerBoxes()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    logLine(QStringLiteral("box %1: %2").arg(box->windowTitle(), box->text()));
    if (QPushButton* button = box->defaultButton())
        button->click();
    else
        box->accept();
}

void drive()
{
    auto* boxes = new QTimer(qApp);
    QObject::connect(boxes, &QTimer::timeout, answerBoxes);
    boxes->start(100);
    QTimer::singleShot(500, qApp, [] {
        QMainWindow* window = mainWindow();
        logLine(QStringLiteral("caption %1").arg(window ? window->windowTitle() : QStringLiteral("none")));
        QStringList sizes;
        for (const QSize& size : (window ? window->windowIcon() : QIcon()).availableSizes())
            sizes << QString::number(size.width());
        logLine(QStringLiteral("icon %1").arg(sizes.join(QLatin1Char(' '))));
        trigger("CompRun");
        logLine(QStringLiteral("run returned"));
        trigger("HelpUser");
        trigger("HelpTechnical");
        // The viewer is watched for a failure for a while: its message comes in this time.
        QTimer::singleShot(3000, qApp, [] {
            logLine(QStringLiteral("closing"));
            if (QMainWindow* w = mainWindow())
                w->close();
            QTimer::singleShot(3000, qApp, [] {
                logLine(QStringLiteral("still open"));
                QCoreApplication::exit(3);
            });
        });
    });
}

void start()
{
    // The first event-loop turn: the program has made and shown its main window by then.
    QTimer::singleShot(0, qApp, drive);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
