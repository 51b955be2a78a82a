#include "app/ui/qt_run_ui.h"

#include "app/ui/qt_shell_dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

namespace quarn {

void TQtRunUi::showMessage(const std::string& text)
{
    QMessageBox::information(fParent, QApplication::applicationDisplayName(), MessageText(text));
}

void TQtRunUi::showInformation(const std::string& text)
{
    QMessageBox::information(fParent, QStringLiteral("Information"), MessageText(text));
}

void TQtRunUi::showWarning(const std::string& text)
{
    QMessageBox::warning(fParent, QStringLiteral("Warning"), MessageText(text));
}

int TQtRunUi::setWaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return 0;
}

void TQtRunUi::restoreCursor(int)
{
    QApplication::restoreOverrideCursor();
}

}  // namespace quarn
