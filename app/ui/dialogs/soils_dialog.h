#pragma once
// The modal parameter dialog of one soil layer ("Data for Layer n"): the page of the layer's
// soil type with a top and a bottom entry per parameter, written back into the layer's
// parameter table when it closes.

#include "app/core/dialogs/soils_logic.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quarn {

class IEntryMessages;
class TDataEdit;

class TDlgSoils : public QDialog {
    Q_OBJECT
public:
    // table: the layer's parameter table (row 0 top, row 1 bottom); markChanged is called
    // when a stored value changed. The dialog and its entries show their information boxes
    // in messages (the Qt message box when none).
    TDlgSoils(TGridTable& table, int layerNumber, int layerType, int units, std::function<void()> markChanged,
              QWidget* parent = nullptr, IEntryMessages* messages = nullptr);

    int LayerNumber() const { return fLayerNumber; }
    TSoilPage Page() const { return fPage; }
    QTabWidget* Pages() const { return fPages; }

    // The entries and labels of the shown page, by the parameter's place in the page's list
    // (none for the weak-rock condition, which has lists).
    TDataEdit* TopEdit(int param) const;
    TDataEdit* BottomEdit(int param) const;
    QLabel* ParamLabel(int param) const;
    QComboBox* TopCondition() const { return fConditionTop; }
    QComboBox* BottomCondition() const { return fConditionBottom; }
    QLabel* Title() const;
    QPushButton* CopyButton() const;
    QPushButton* CloseButton() const;
    QRadioButton* MethodButton(int method) const;
    // The sand page's notes by name: "EstimateNote", "SptNote", "ExponentNote" and the two
    // friction-angle notes; the clay page's three notes below. The five keep the form's
    // component names as their object names.
    static constexpr const char* kFrictionNoteBeta = "Label11";      // the Beta method's
    static constexpr const char* kFrictionNoteOther = "Label81";     // Ko or Chen and Kulhawy
    static constexpr const char* kApproximateNote = "Label19";       // clay only
    static constexpr const char* kIgnoredBlowCountNote = "Label85";  // clay only
    static constexpr const char* kShaleNote = "Label87";             // shale only
    QLabel* Note(const char* name) const;
    int Method() const;

    // Checks every entry, then writes them all; false (nothing written, the refused entry
    // focused) when one is refused.
    bool CommitEntries();
    // Copy Values From Top To Bottom.
    void CopyTopToBottom();
    // The page's Close button.
    void CloseClicked();

    void done(int result) override;

private:
    struct TRow {
        TDataEdit* Top = nullptr;
        TDataEdit* Bottom = nullptr;
        QLabel* Label = nullptr;
        // What each entry showed when loaded, and the stored value behind it.
        QString TopText, BottomText;
        Extended TopValue = 0.0L, BottomValue = 0.0L;
    };
    struct TPageWidgets {
        QWidget* Page = nullptr;
        QLabel* Title = nullptr;
        QPushButton* Copy = nullptr;
        QPushButton* Close = nullptr;
        std::vector<TRow> Rows;
    };

    QWidget* buildPage(TSoilPage page);
    void loadEntries();
    // Tells the owner that the user changed a value.
    void markChanged();
    // The shown page's row of a parameter; none out of the page's list.
    const TRow* rowOf(int param) const;
    void methodUpdate();
    TPageWidgets& shown() { return fWidgets[static_cast<std::size_t>(fPage)]; }
    const TPageWidgets& shown() const { return fWidgets[static_cast<std::size_t>(fPage)]; }

    TGridTable& fTable;
    int fLayerNumber;
    int fUnits;
    TSoilPage fPage;
    std::function<void()> fMarkChanged;
    IEntryMessages* fMessages;
    QTabWidget* fPages = nullptr;
    std::array<TPageWidgets, 6> fWidgets;
    std::array<QRadioButton*, 3> fMethods{};
    QComboBox* fConditionTop = nullptr;
    QComboBox* fConditionBottom = nullptr;
    bool fClosing = false;
};

}  // namespace quarn
