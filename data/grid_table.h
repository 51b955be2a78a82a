#pragma once
// A grid table: a small table of typed columns and rows (the soil layers, the parameters
// of one layer at its top and bottom, the depths of additional t-z curves). Rows and
// columns count from 0; a cell is addressed as (column, row).

#include "data/column_stream.h"
#include "data/utils.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarn {

class TGridTable;
class TGridTableRegistry;

// What a column needs to measure its heading: the editor's canvas and the screen.
class TCanvasMetrics {
public:
    virtual ~TCanvasMetrics() = default;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int ScreenPixelsPerInch() const = 0;
};

// The grid editor window of one table, as the table sees it: a plain adapter that the
// toolkit side implements over its window, which the toolkit owns and deletes (the adapter
// guards it, so a window already gone is simply not there). The table owns the adapter from
// its first ShowModal until Hide or the table's end; dropping the adapter closes the window.
class TTableEditor {
public:
    virtual ~TTableEditor() = default;
    // Shows the window modally, making it again when the last one has gone.
    virtual void ShowModal() = 0;
    // Whether the window is open.
    virtual bool IsOpen() const = 0;
    // Closes the window; its close handling detaches it from the table (Updater).
    virtual void Close() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The table's help picture changed: show it and lay the window out again.
    virtual void HelpPictureChanged() = 0;
};

using TTableEditorFactory = std::function<std::unique_ptr<TTableEditor>(TGridTable& table)>;

// One column of typed values, one per row. The five kinds are in column_kinds.h.
class TColumn {
public:
    TColumn() = default;
    virtual ~TColumn() = default;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    // Row storage; only the owning table calls these, keeping every column at RowCount.
    virtual void InsertRows(int at, int count) = 0;
    virtual void DeleteRow(int row) = 0;
    virtual int CellCount() const = 0;

    virtual int DisplayHeadingCount() const;
    virtual std::string GetDisplayHeadings(int iLine) const;

    // Typed access; a type the kind does not hold raises EInvalidCast "Data of wrong type".
    virtual TGridTable* GetDataValue(int row) const;
    virtual Extended GetFloatValue(int row) const;
    virtual void SetFloatValue(int row, Extended value);
    virtual int GetIntValue(int row) const;
    virtual void SetIntValue(int row, int value);
    // The cell as text; the base holds none.
    virtual std::string GetStringValue(int row) const;
    virtual void SetStringValue(int row, const std::string& value);

    virtual bool Changed() const { return false; }
    virtual void Hide() {}
    virtual void ResetChanged() {}
    virtual int HeadingWidth(const TCanvasMetrics& canvas) const;
    // Converts the values from the table's unit system to newUnits; the table calls it
    // before it takes the new unit system.
    virtual void ChangeUnits(int /*newUnits*/) {}
    // A kind with cell controls (drop-down list, button) that the editor leaves to it.
    virtual bool HasControl() const { return false; }

    // A column of the same kind and settings with no rows, for another table.
    virtual std::unique_ptr<TColumn> Clone() const = 0;

    // Stored definition after the type index: heading lines, visibility, same group,
    // then the kind's own values.
    virtual void WriteToStream(TColumnWriter& writer) const;
    virtual void ReadFromStream(TColumnReader& reader, const TGridTable& owner);

    // Rows written together by a same-group column: a value written to one row goes to
    // every row of its row group.
    int RowGroup() const;

    std::vector<std::string>& Heading() { return fHeading; }
    const std::vector<std::string>& Heading() const { return fHeading; }
    void SetHeading(std::vector<std::string> lines) { fHeading = std::move(lines); }
    bool Visible() const { return fVisible; }
    void SetVisible(bool visible) { fVisible = visible; }
    void SetSameGroup(bool sameGroup) { fSameGroup = sameGroup; }

    TGridTable* Table() const { return fTable; }

protected:
    // Called by the table when the column joins it.
    virtual void Attached() {}
    void ReportCellChange(int row);
    void CheckRow(int row) const;
    // First and one-past-last row that a write to row reaches.
    std::pair<int, int> WrittenRows(int row) const;
    void CopyBaseTo(TColumn& copy) const;

private:
    friend class TGridTable;

    std::vector<std::string> fHeading;
    bool fVisible = true;
    bool fSameGroup = false;
    TGridTable* fTable = nullptr;
};

// Handle of one cell; its row is fixed when the handle is made by TGridTable::Data.
class TData {
public:
    TData(TColumn& column, int row) : column_(&column), row_(row) {}

    int Int() const { return column_->GetIntValue(row_); }
    void SetInt(int value) const { column_->SetIntValue(row_, value); }
    Extended Float() const { return column_->GetFloatValue(row_); }
    void SetFloat(Extended value) const { column_->SetFloatValue(row_, value); }
    TGridTable* Data() const { return column_->GetDataValue(row_); }
    std::string Value() const { return column_->GetStringValue(row_); }

    int Row() const { return row_; }

private:
    TColumn* column_;
    int row_;
};

class TGridTable {
public:
    // A table of owner (a grid table for a sub-table, else none): the owner's unit system
    // or English, a new identifier, one of the registry's tables from now on.
    explicit TGridTable(TGridTableRegistry& registry, TGridTable* owner = nullptr);
    // A copy of a template: its settings and columns, MinRows rows of column defaults.
    static std::unique_ptr<TGridTable> CreateCopy(TGridTable* owner, const TGridTable& source,
                                                  int id);
    ~TGridTable();
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    TGridTableRegistry& Registry() const { return *fRegistry; }
    TGridTable* Owner() const { return fOwner; }

    // Plain settings of the stored design.
    std::string Caption;
    std::string Comments;
    std::string TopLeft;
    bool HardwiredButton = false;

    const std::string& HelpPicture() const { return fHelpPicture; }
    // Encoded image data; an open editor shows the new picture.
    void SetHelpPicture(std::string picture);

    int ID() const { return fID; }
    void SetID(int id);
    std::string IDText() const;

    int Identifier() const { return fIdentifier; }
    // Takes the identifier; a table that held it takes this one's old identifier, so
    // identifiers stay distinct. A negative value is ignored.
    void SetIdentifier(int identifier);

    int MinRows() const { return fMinRows; }
    // Below 1: taken as 1 while loading the stored design, otherwise an error.
    void SetMinRows(int minRows);
    int MaxRows() const { return fMaxRows; }
    void SetMaxRows(int maxRows) { fMaxRows = maxRows; }
    int RowGroup() const { return fRowGroup; }
    void SetRowGroup(int rowGroup);
    void SetLoading(bool loading) { fLoading = loading; }

    int RowCount() const { return fRowCount; }
    // Negative counts give 0; there is no upper clamp (editors keep MaxRows).
    void SetRowCount(int count);
    void AddRowGroup();
    void InsertRowGroup(int iRow);
    void DeleteRowGroup(int index);

    int Units() const { return fUnits; }
    // 1 English, 2 SI (other values are taken as the nearer of the two); a change converts
    // every real column, sub-tables included, and fires OnMajorChange.
    void SetUnits(int units);

    bool Changed() const;
    void SetChanged(bool changed);

    int ColCount() const { return static_cast<int>(fColumns.size()); }
    TColumn& Columns(int index) const;
    int IndexOf(const TColumn* column) const;
    // Appends a column and gives it RowCount rows.
    TColumn& AddColumn(std::unique_ptr<TColumn> column);

    TData Data(int col, int row) const;
    bool CellExists(int col, int row) const;

    int HeadingRows() const;
    int VisibleColumnCount() const;
    TColumn& VisibleColumn(int n) const;
    int VisibleIndexOf(const TColumn* column) const;

    // Editor window hooks.
    void ShowModal();
    void Hide();
    bool FormVisible() const { return fForm && fForm->IsOpen(); }
    void Updater();
    TTableEditor* Form() const { return fForm.get(); }
    void AttachForm(TTableEditor* form, std::function<void(int, int)> cellChange,
                    std::function<void()> majorChange);
    void DetachForm();
    TTableEditor* ColControlParent() const { return fColControlParent; }
    // The closing editor window lets go of the table: no more cell or change notices. The
    // adapter stays with the table (it is never freed from inside the window's handlers).
    void FormClosed();

    // Stored column definitions.
    void WriteColumns(TColumnWriter& writer) const;
    void ReadColumns(TColumnReader& reader);

    // Fits every sub-table column's template list to the names of column 0.
    void FitTemplates();

    std::function<void()> OnMajorChange;
    std::function<void(int col, int row)> OnCellChange;
    std::function<void()> OnResize;

    // A column reports a changed cell (columns call this, not users).
    void ColumnCellChanged(TColumn& column, int row);

private:
    friend class TGridTableRegistry;

    void attach(TColumn& column);
    void fireMajorChange();
    std::pair<int, int> groupOf(int row) const;

    TGridTableRegistry* fRegistry;
    TGridTable* fOwner;
    int fID = 0;
    bool fChanged = false;
    int fIdentifier = 0;
    int fMinRows = 1;
    int fMaxRows = 0;
    int fRowCount = 0;
    int fRowGroup = 1;
    int fUnits = 1;
    bool fLoading = false;
    std::string fHelpPicture;
    std::vector<std::unique_ptr<TColumn>> fColumns;
    std::unique_ptr<TTableEditor> fForm;
    TTableEditor* fColControlParent = nullptr;
};

// The wrong-type message of typed cell access.
inline constexpr const char* kWrongTypeMessage = "Data of wrong type";

}  // namespace quarn
