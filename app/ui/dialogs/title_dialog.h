#pragma once
// "Project Title": one line of at most 80 characters; Enter inserts no line break and a
// pasted text is cut to its first line.

#include "app/ui/dialogs/input_dialog.h"

class QPlainTextEdit;

namespace quarn {

class TdlgTitle : public TInputDialog {
    Q_OBJECT
public:
    TdlgTitle(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);
    QPlainTextEdit* TitleMemo() const { return fMemo; }

protected:
    void loadValues(const TProgramData& project) override;
    void storeValues(TProgramData& project) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOneLine();

    QPlainTextEdit* fMemo;
};

}  // namespace quarn
