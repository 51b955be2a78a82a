#include "graphics/ui/side_view_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quarn {

bool TQtElevationPrompts::ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TQtElevationPrompts::ShowMessage(const QString& text, QWidget* parent)
{
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

}  // namespace quarn
