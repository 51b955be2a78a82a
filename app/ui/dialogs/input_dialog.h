#pragma once
// The base of the input dialogs: activation loads the project's values, deactivation (another
// window becomes active, or the main window commits before a command) and closing write them
// back. Every entry is checked before anything is written: while one is refused nothing is
// written and the dialog stays, with that entry focused. The dialog's own prompts (an entry's
// message, a file dialog, a grid editor) are no deactivation. A write-back that changes a
// project value marks the project changed; in the dialogs that mark on typing, a user's edit
// of an entry marks it at once.

#include "app/ui/dialogs/input_dialog_host.h"
#include "app/core/dialogs/input_dialog_logic.h"
#include "widgets/data_edit.h"
#include "widgets/mdi_child.h"

#include <QPointer>

#include <vector>

class QGridLayout;
class QLabel;
class QMdiSubWindow;

namespace quarn {

// The range of shaft lengths shared by the multiple-lengths and design-charts dialogs: the
// maximum, minimum and increment entries with their notes in a grid.
struct TLengthRange {
    TDataEdit* Maximum = nullptr;
    TDataEdit* Minimum = nullptr;
    TDataEdit* Increment = nullptr;
    std::vector<QWidget*> Notes;

    // A note (a label made in parent) in column 2 of row of grid, one of Notes.
    void AddNote(QGridLayout* grid, QWidget* parent, const char* text, int row);
    // PD, PDMIN and PDINCR shown as they are, and written back.
    void Load(const TProgramData& project) const;
    void Store(TProgramData& project) const;
};

class TInputDialog : public TMdiChild {
    Q_OBJECT
public:
    TInputDialog(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);

    // Shows value in entry as it is, beyond its bounds too.
    static void loadNumber(TDataEdit* entry, Extended value);

    void LoadEntries() final;
    // Checks the entries, then writes them back when the dialog holds values not written yet
    // (loaded at its activation, or refused as it was left). A dialog of the work area is
    // left, and writes back, also when the user goes on to a data window kept above the main
    // window.
    bool CommitEntries() final;
    bool CheckEntries() final;
    void ShowProjectState() final { showChoices(fHost.Project()); }

    // The numeric entries in their order.
    const std::vector<TDataEdit*>& Entries() const { return fEntries; }

protected:
    // Shows the project's values; the entries are set without clamping.
    virtual void loadValues(const TProgramData& project) = 0;
    // Checks what is not a numeric entry (the design-charts grid); false after its message.
    virtual bool checkOthers() { return true; }
    // Writes the values of checked entries back.
    virtual void storeValues(TProgramData& project) = 0;
    // Enables what other dialogs' values allow (the ticks that exclude each other).
    virtual void showChoices(const TProgramData&) {}

    // A numeric entry with its label in row of grid (label in column 0, entry in column 1).
    TDataEdit* addEntry(QGridLayout* grid, int row, const std::string& caption, const std::string& unitsString,
                        Extended maxVal = kEntryLimit, const std::string& hint = {});
    // The three length entries in rows 0 to 5 of grid with their notes (labels made in
    // noteParent); minimumDefault is the note on the minimum's default.
    TLengthRange addLengthRange(QGridLayout* grid, QWidget* noteParent, const char* minimumDefault);
    // Typing in any entry marks the project changed.
    void setMarksOnTyping(bool marks) { fMarksOnTyping = marks; }
    // Every entry takes the unit system.
    void setUnits(int units);
    // Runs f as the dialog's own prompt: no deactivation while it is up.
    template <class F>
    auto asPrompt(F&& f)
    {
        const TPromptScope scope(*this);
        return f();
    }

    IInputDialogHost& Host() { return fHost; }
    IDialogPrompts& Prompts() { return fPrompts; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TPromptScope {
        explicit TPromptScope(TInputDialog& d) : dialog(d) { ++dialog.fPrompting; }
        ~TPromptScope() { --dialog.fPrompting; }
        TPromptScope(const TPromptScope&) = delete;
        TPromptScope& operator=(const TPromptScope&) = delete;
        TInputDialog& dialog;
    };

    bool checkEntries();
    bool ownPromptShowing() const;
    void subWindowActivated(QMdiSubWindow* window);
    // A dialog of the work area: the main window gained or lost the activation.
    void mainWindowActivationChanged();
    // Loads the values unless this activation already did.
    void activated();
    // Writes the values back, unless they are not loaded or the dialog's own prompt is up.
    void deactivated();

    IInputDialogHost& fHost;
    IDialogPrompts& fPrompts;
    std::vector<TDataEdit*> fEntries;
    QPointer<QMdiSubWindow> fFrame;
    bool fMarksOnTyping = false;
    bool fShown = false;
    // Activation loaded the values and no deactivation has written them yet.
    bool fActive = false;
    bool fClosed = false;
    int fPrompting = 0;
};

}  // namespace quarn
