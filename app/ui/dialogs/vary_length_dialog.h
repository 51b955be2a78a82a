#pragma once
// "Multiple Shaft Lengths": whether several shaft lengths are evaluated, and their range.

#include "app/ui/dialogs/input_dialog.h"

class QCheckBox;

namespace quarn {

class TfrmVaryLength : public TInputDialog {
    Q_OBJECT
public:
    TfrmVaryLength(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);
    QCheckBox* EvaluateBox() const { return fBox; }
    const TLengthRange& Range() const { return fRange; }

protected:
    void loadValues(const TProgramData& project) override;
    void storeValues(TProgramData& project) override;
    // The tick is offered as the Data menu offers its item: not with design charts ticked
    // nor with a design load given.
    void showChoices(const TProgramData& project) override;

private:
    void updateEnabled();

    QCheckBox* fBox;
    TLengthRange fRange;
};

}  // namespace quarn
