#pragma once
// "Control Options": the text editor, the output increment, end bearing in sands, the plot
// labels and the printing of additional t-z curves with their depths.

#include "app/ui/dialogs/input_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarn {

class TDlgOptions : public TInputDialog {
    Q_OBJECT
public:
    TDlgOptions(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);

    QLineEdit* EdtWord() const { return fEdtWord; }
    TDataEdit* OutputIncrement() const { return Entries()[0]; }
    TDataEdit* ElevationEntry() const { return Entries()[1]; }
    QRadioButton* MaximumValues() const { return fMaximum; }
    QCheckBox* UseElevation() const { return fUseElevation; }
    QCheckBox* PrintTZ() const { return fPrintTZ; }
    QPushButton* EditDepthsButton() const { return fEditDepths; }
    QPushButton* CloseButton() const { return fClose; }

    void BrowseClick();
    void EditDepthsClick();

protected:
    void loadValues(const TProgramData& project) override;
    void storeValues(TProgramData& project) override;

private:
    void updateEnabled();

    QLineEdit* fEdtWord;
    QPushButton* fBrowse;
    QRadioButton* fLinear;
    QRadioButton* fMaximum;
    QCheckBox* fUseElevation;
    QCheckBox* fPrintTZ;
    QPushButton* fEditDepths;
    QPushButton* fClose;
};

}  // namespace quarn
