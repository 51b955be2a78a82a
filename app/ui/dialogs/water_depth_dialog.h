#pragma once
// "Water Table": the depth of the water table.

#include "app/ui/dialogs/input_dialog.h"

namespace quarn {

class TfrmWaterDepth : public TInputDialog {
    Q_OBJECT
public:
    TfrmWaterDepth(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);

protected:
    void loadValues(const TProgramData& project) override;
    void storeValues(TProgramData& project) override;
};

}  // namespace quarn
