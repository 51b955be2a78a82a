#pragma once
// "ASD/LRFD Design Charts": whether the design charts are computed, the ranges of shaft
// lengths and diameters, and the settlements (1 to 10) the charts are drawn for.

#include "app/ui/dialogs/vary_length_dialog.h"

#include <QStringList>

#include <optional>

class QCheckBox;
class QTableWidget;
class QToolButton;

namespace quarn {

class TfrmDesignCharts : public TInputDialog {
    Q_OBJECT
public:
    TfrmDesignCharts(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent = nullptr);
    // An editor still open in the grid, closed while the window goes, tells this window
    // nothing more.
    ~TfrmDesignCharts() override;
    QCheckBox* ComputeBox() const { return fBox; }
    const TLengthRange& Range() const { return fRange; }
    TDataEdit* DiameterIncrement() const { return fDiameter; }
    TDataEdit* PointCount() const { return fPoints; }
    QToolButton* UpButton() const { return fUp; }
    QToolButton* DownButton() const { return fDown; }
    QTableWidget* Grid() const { return fGrid; }

protected:
    void loadValues(const TProgramData& project) override;
    bool checkOthers() override;
    void storeValues(TProgramData& project) override;
    // The tick is offered as the Data menu offers its item: not with multiple lengths ticked
    // nor with a design load given.
    void showChoices(const TProgramData& project) override;

private:
    void updateEnabled();
    // The number of points as entered; none while the entry holds no number.
    std::optional<Extended> enteredPoints() const;
    void pointsChanged();
    void step(int delta);
    void setRows(int rows);
    // The cell's settlement checked once its editing ended.
    void settlementEntered();
    // Escape ended the cell's editing: the cell shows its last accepted settlement again.
    void settlementReverted();
    // The row's settlement shown and accepted.
    void setSettlement(int row, const QString& text);
    // The refusal of a row's settlement, told once the event has been handled; the cell is
    // then edited again.
    void refuseSettlement(int row, const std::string& message);
    // The settlements as the grid shows them, row by row.
    QStringList shownSettlements() const;

    QCheckBox* fBox;
    TLengthRange fRange;
    TDataEdit* fDiameter;
    TDataEdit* fPoints;
    QToolButton* fUp;
    QToolButton* fDown;
    QTableWidget* fGrid;
    std::vector<QWidget*> fOthers;
    int fUnits = 1;  // of the project loaded, for the settlement column's name
    // The tick and the settlements as loaded or last written: left so, the settlements are
    // not written back, and a project stored without points keeps none.
    bool fShownTick = false;
    QStringList fShownSettlements;
};

}  // namespace quarn
