#pragma once
// "Drilled-Shaft Properties": diameters, bell, exclusion zones and the shaft's modulus, with
// the illustration and the notes on them.

#include "app/ui/dialogs/input_dialog.h"

namespace quarn {

class TfrmShaftpeneta : public TInputDialog {
    Q_OBJECT
public:
    TfrmShaftpeneta(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);
    // The note beside the maximum diameter.
    QLabel* MaxDiameterNote() const { return fMaxNote; }

protected:
    void loadValues(const TProgramData& project) override;
    void storeValues(TProgramData& project) override;

private:
    QLabel* fMaxNote = nullptr;
};

}  // namespace quarn
