#pragma once
// "Factor of Safety (F.S.)": the factors of safety on the ultimate side friction and base
// capacity.

#include "app/ui/dialogs/input_dialog.h"

namespace quarn {

class TfrmSafetyFactor : public TInputDialog {
    Q_OBJECT
public:
    TfrmSafetyFactor(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);

protected:
    void loadValues(const TProgramData& project) override;
    void storeValues(TProgramData& project) override;
};

}  // namespace quarn
