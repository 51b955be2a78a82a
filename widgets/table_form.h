#pragma once
// The grid editor window of one grid table: heading rows from the column headings with
// their units, the row numbers, one column per visible table column, the row buttons, the
// table's comments and help picture. A cell's text goes through its column's own
// conversion; a refused entry shows its message and keeps the cell current, and the window
// does not close while a cell is refused. Escape in a cell gives back its value; in a cell
// that shows its value, it closes the window.

#include "data/entry/table_form_logic.h"

#include "data/grid_table.h"
#include "data/grid_table_registry.h"

#include <QDialog>
#include <QPointer>
#include <QTableWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarn {

class IEntryMessages;

// The grid of the window: a click on another cell first asks the window.
class TTableGrid : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    std::function<bool()> CanLeaveCell;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

signals:
    void Scrolled();
};

class TTableForm : public QDialog {
    Q_OBJECT
public:
    // Attached to the table from now until it closes. A refused cell shows its message in
    // messages (the Qt message box when none).
    TTableForm(TGridTable& table, QWidget* parent = nullptr, IEntryMessages* messages = nullptr);
    ~TTableForm() override;

    // Shown in its normal state, modally; returns when it closed.
    int ShowModal();

    // Takes the current cell's text into the table; false (after the message) when the
    // column refuses it.
    bool CommitCell();
    void Rebuild();
    void LayOut();
    void ShowCellValue(int columnIndex, int row);
    void BtnAddClick();
    void BtnInsClick();
    void BtnDelClick();
    void HelpPictureChanged();

    // The window lets go of the table: no more notices either way.
    void ForgetTable();
    TGridTable* Table() const { return fTable; }

    TTableGrid* Grid() const { return fGrid; }
    QLineEdit* CellEditor() const { return fCellEdit; }
    QPushButton* AddButton() const { return fBtnAdd; }
    QPushButton* InsertButton() const { return fBtnIns; }
    QPushButton* DeleteButton() const { return fBtnDel; }
    int RowsVisible() const { return fRowsVisible; }
    int ColumnsVisible() const { return fColumnsVisible; }
    // The sizes the layout works with, measured on the widgets.
    TGridSizes MeasureSizes() const;
    TGridView CurrentView() const;

    // Refuses to close while the current cell is refused.
    void reject() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool moveToCell(int row, int col);
    // The current cell shows its value from the table again; false when it showed it already.
    bool revertCell();
    void enterPressed();
    void refreshCells();
    void currentCellMoved();
    void placeEditor();
    void userSized();
    int rowHeight() const;

    TGridTable* fTable;
    IEntryMessages* fMessages;
    TTableGrid* fGrid;
    QLineEdit* fCellEdit;
    QPushButton* fBtnAdd;
    QPushButton* fBtnIns;
    QPushButton* fBtnDel;
    QLabel* fComments;
    QLabel* fHelpImage;
    int fHeadingRows = 0;
    int fColumnsVisible = 0;
    int fRowsVisible = 0;
    bool fLayingOut = false;
    bool fAdding = false;
    QRect fLaidOutGeometry;
};

// The table's adapter to its editor window: the window is Qt's (parented to the active
// window), held here by a guarded pointer and deleted with deleteLater once its modal
// loop returned; each ShowModal after that makes a new one.
class TTableFormHook : public TTableEditor {
public:
    // Its windows show their messages in messages (the Qt message box when none).
    explicit TTableFormHook(TGridTable& table, IEntryMessages* messages = nullptr)
        : fTable(&table), fMessages(messages)
    {
    }
    // Closes a window still open and lets Qt delete it.
    ~TTableFormHook() override;
    void ShowModal() override;
    bool IsOpen() const override;
    void Close() override;
    void SetCaption(const std::string& caption) override;
    void HelpPictureChanged() override;
    TTableForm* Form() const { return fForm; }

private:
    TGridTable* fTable;
    IEntryMessages* fMessages;
    QPointer<TTableForm> fForm;
};

// The registry's tables open their grid editor windows from now on; the windows show their
// messages in messages (the Qt message box when none).
void InstallTableForms(TGridTableRegistry& registry, IEntryMessages* messages = nullptr);

}  // namespace quarn
