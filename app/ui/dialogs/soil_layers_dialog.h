#pragma once
// The soil-layer table editor, a child window of the main window's work area: one row per
// layer of D with its "Edit Layer n" button, its soil-type list and numeric entries for the
// bottom depth, the limits and (LRFD) the resistance factors; layers are added, inserted and
// deleted here. The entries are written to D when the window commits or closes.

#include "app/ui/dialogs/soil_layers_confirm.h"
#include "app/core/dialogs/soil_layers_logic.h"
#include "widgets/mdi_child.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace quarn {

class IEntryMessages;
class TDataEdit;
class TDlgSoils;
class TProgramData;

struct TSoilLayersServices {
    // The questions before a deletion and before a retyping that clears values; the
    // program's question boxes when none.
    ISoilLayersQuestions* Confirm = nullptr;
    // The exists flag of the layer parameter dialog.
    std::function<void(bool)> SetSoilExists;
    // Called with each parameter dialog before it is shown modally; it shows it (exec) when
    // none. Tests work the dialog from here.
    std::function<void(TDlgSoils&)> RunSoilDialog;
    // The information boxes of the entries and of the parameter dialog; the Qt message box
    // when none.
    IEntryMessages* Messages = nullptr;
};

class TDlgSoilLayers : public TMdiChild {
    Q_OBJECT
public:
    // project: the current project, none while there is none (the window then does nothing).
    using TProjectSource = std::function<TProgramData*()>;
    TDlgSoilLayers(TProjectSource project, TSoilLayersServices services = {}, QWidget* parent = nullptr);
    // A window on one project that outlives it.
    TDlgSoilLayers(TProgramData& project, TSoilLayersServices services = {}, QWidget* parent = nullptr);

    // Rebuilds the rows from D (on activation, after a change of units or design method).
    void LoadEntries() override;
    // Checks every entry, then writes the rows to D; false while an entry is refused.
    bool CommitEntries() override;
    bool CheckEntries() override;

    int FocusRow() const { return fLogic.FocusRow; }
    int LayerNumber() const { return fLayerNumber; }
    QTableWidget* Grid() const { return fGrid; }
    QPushButton* LayerButton(int layer) const;
    QComboBox* TypeList(int layer) const;
    // index 0 bottom depth, 1 side friction, 2 end bearing, 3 and 4 the factors.
    TDataEdit* Entry(int layer, int index) const;
    QPushButton* AddButton() const { return fAdd; }
    QPushButton* InsertButton() const { return fInsert; }
    QPushButton* DeleteButton() const { return fDelete; }
    QCheckBox* ConfirmDeletion() const { return fConfirm; }

    void ButtonAddClick();
    void ButtonInsClick();
    void ButtonDelClick();
    // A layer's "Edit Layer" button.
    void ButtonClick(int layer);
    // The user chose a soil type (item index) for a layer.
    void ComboChange(int layer, int item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    // Entering or leaving a layer's entry makes that layer the focus layer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEntry {
        TDataEdit* Edit = nullptr;
        int Layer = 0;
        int Index = 0;
        QString Loaded;
    };
    TProgramData* project() const { return fProject ? fProject() : nullptr; }
    TGridTable& D() const;
    void rebuild();
    void showButtons();
    // Takes every edited entry into the rows; false (nothing taken) when one is refused.
    bool takeEntries();
    // Checks every edited entry; false after the first refused one's message.
    bool checkEditedEntries();
    // Rebuilds when the project's units or design method changed since the rows were read.
    bool refreshIfStale();
    void markChanged();
    ISoilLayersQuestions& questions() const;
    // The layer's list shows the type the layer holds.
    void showType(int layer);

    TProjectSource fProject;
    TSoilLayersServices fServices;
    TSoilLayersLogic fLogic;
    int fLayerNumber = 1;
    QGroupBox* fGroup = nullptr;
    QTableWidget* fGrid = nullptr;
    QPushButton* fAdd = nullptr;
    QPushButton* fInsert = nullptr;
    QPushButton* fDelete = nullptr;
    QCheckBox* fConfirm = nullptr;
    std::vector<TEntry> fEntries;
    bool fInDialog = false;
    // The rows are being rebuilt: entries that go or get their numbers touch no layer.
    bool fRebuilding = false;
};

}  // namespace quarn
