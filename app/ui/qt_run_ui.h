#pragma once
// The run's messages as message boxes over the main window and its wait cursor as the
// application's override cursor.

#include "app/core/run/run_ui.h"

#include <QPointer>
#include <QWidget>

namespace quarn {

class TQtRunUi : public IRunUi {
public:
    explicit TQtRunUi(QWidget* parent) : fParent(parent) {}
    void showMessage(const std::string& text) override;
    void showInformation(const std::string& text) override;
    void showWarning(const std::string& text) override;
    int setWaitCursor() override;
    void restoreCursor(int cursor) override;

private:
    QPointer<QWidget> fParent;
};

}  // namespace quarn
