#include "app/ui/quarn_application.h"

#include "app/core/shell/release_info.h"
#include "widgets/file_dialog_guard.h"

#include <QMessageBox>

namespace quarn {

namespace {

void showErrorBox(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(text).replace('\r', '\n'), QMessageBox::Ok);
    box.exec();
}

TExceptionReporter& reporter()
{
    static TExceptionReporter current = showErrorBox;
    return current;
}

}  // namespace

void SetExceptionReporter(TExceptionReporter newReporter)
{
    reporter() = newReporter ? std::move(newReporter) : TExceptionReporter(showErrorBox);
}

void ReportCurrentException()
{
    std::string text;
    try {
        throw;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "Unknown error";
    }
    try {
        reporter()(text);
    } catch (...) {
        // A reporter that fails leaves nothing more to tell.
    }
}

TQuarnApplication::TQuarnApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Every file dialog, the print dialog's file field and Qt's static dialogs included.
    InstallFileDialogGuard(*this);
}

bool TQuarnApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace quarn
