#pragma once
// "Drilled Shaft Length" and "Design Load of the Shaft": the shaft length or the design
// load, with the type of loading (compression, or uplift with its reduction factor). A note
// under the entry says, while the value typed sets the other one aside, what goes aside and
// how it comes back.

#include "app/ui/dialogs/input_dialog.h"

class QLabel;
class QRadioButton;

namespace quarn {

class TLoadingDialog : public TInputDialog {
    Q_OBJECT
public:
    QRadioButton* Compression() const { return fCompression; }
    QRadioButton* Uplift() const { return fUplift; }
    TDataEdit* ValueEntry() const { return Entries()[0]; }
    TDataEdit* ReductionEntry() const { return Entries()[1]; }
    // What the value sets aside; hidden while it sets nothing aside.
    QLabel* Note() const { return fNote; }

protected:
    TLoadingDialog(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent, const QString& caption,
                   const std::string& entryCaption, const std::string& unitsString, bool designLoad);
    void loadValues(const TProgramData& project) override;
    virtual Extended projectValue(const TProgramData& project) const = 0;

private:
    void updateReduction();
    // The note for the value the entry shows (one that does not evaluate sets nothing aside).
    void updateNote();

    QRadioButton* fCompression;
    QRadioButton* fUplift;
    QLabel* fNote;
    bool fDesignLoad;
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
