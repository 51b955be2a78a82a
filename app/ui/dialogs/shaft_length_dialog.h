#pragma once
// "Drilled Shaft Length" and "Design Load of the Shaft": the shaft length or the design
// load, with the type of loading (compression, or uplift with its reduction factor).

#include "app/ui/dialogs/input_dialog.h"

class QRadioButton;

namespace quarn {

class TLoadingDialog : public TInputDialog {
    Q_OBJECT
public:
    QRadioButton* Compression() const { return fCompression; }
    QRadioButton* Uplift() const { return fUplift; }
    TDataEdit* ValueEntry() const { return Entries()[0]; }
    TDataEdit* ReductionEntry() const { return Entries()[1]; }

protected:
    TLoadingDialog(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent, const QString& caption,
                   const std::string& entryCaption, const std::string& unitsString);
    void loadValues(const TProgramData& project) override;
    virtual Extended projectValue(const TProgramData& project) const = 0;

private:
    void updateReduction();

    QRadioButton* fCompression;
    QRadioButton* fUplift;
};

class TfrmPenetration : public TLoadingDialog {
    Q_OBJECT
public:
    TfrmPenetration(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);

protected:
    Extended projectValue(const TProgramData& project) const override { return project.PD; }
    void storeValues(TProgramData& project) override;
};

class TfrmDesignLoad : public TLoadingDialog {
    Q_OBJECT
public:
    TfrmDesignLoad(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);

protected:
    Extended projectValue(const TProgramData& project) const override { return project.LPD; }
    void storeValues(TProgramData& project) override;
};

}  // namespace quarn
