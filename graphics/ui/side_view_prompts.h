#pragma once
// The modal prompts of the elevation view, behind an interface so that tests script them:
// the choice of printer and an information box.

#include <QString>

class QPrinter;
class QWidget;

namespace quarn {

class IElevationPrompts {
public:
    virtual ~IElevationPrompts() = default;
    // The printer dialog on printer; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer, QWidget* parent) = 0;
    virtual void ShowMessage(const QString& text, QWidget* parent) = 0;
};

// The program's own: QPrintDialog and QMessageBox.
class TQtElevationPrompts : public IElevationPrompts {
public:
    bool ChoosePrinter(QPrinter& printer, QWidget* parent) override;
    void ShowMessage(const QString& text, QWidget* parent) override;
};

}  // namespace quarn
