#pragma once
// The five column kinds of a grid table: enumeration (a choice from a list of names),
// integer, real (with a unit code, converted when the table's unit system changes),
// sub-table (every row a table of its own, copied from a template chosen by column 0) and
// text. Their stream type indexes are 0 to 4 in that order.

#include "data/grid_table.h"
#include "data/grid_table_list.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace quarn {

inline constexpr int kEnumColumnIndex = 0;
inline constexpr int kIntColumnIndex = 1;
inline constexpr int kFloatColumnIndex = 2;
inline constexpr int kTableColumnIndex = 3;
inline constexpr int kStringColumnIndex = 4;

// Value k means the k-th name, from 1; new rows hold 1.
class TEnumColumn : public TColumn {
public:
    const std::vector<std::string>& Names() const { return fNames; }
    // The table fits its templates to the new names.
    void SetNames(std::vector<std::string> names);

    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int CellCount() const override { return static_cast<int>(fIntValues.size()); }
    int GetIntValue(int row) const override;
    // Writing the value a row already holds changes nothing and reports nothing.
    void SetIntValue(int row, int value) override;
    std::string GetStringValue(int row) const override;
    int HeadingWidth(const TCanvasMetrics& canvas) const override;
    bool HasControl() const override { return true; }
    std::unique_ptr<TColumn> Clone() const override;
    void WriteToStream(TColumnWriter& writer) const override;
    void ReadFromStream(TColumnReader& reader, const TGridTable& owner) override;

private:
    std::vector<std::string> fNames;
    std::vector<int> fIntValues;
};

// Values set by code are stored without checks; default, minimum and maximum belong to
// the column's definition.
class TIntColumn : public TColumn {
public:
    int Default = 0;
    int Minimum = INT_MIN;
    int Maximum = INT_MAX;

    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int CellCount() const override { return static_cast<int>(fIntValues.size()); }
    int GetIntValue(int row) const override;
    void SetIntValue(int row, int value) override;
    std::string GetStringValue(int row) const override;
    int HeadingWidth(const TCanvasMetrics& canvas) const override;
    std::unique_ptr<TColumn> Clone() const override;
    void WriteToStream(TColumnWriter& writer) const override;
    void ReadFromStream(TColumnReader& reader, const TGridTable& owner) override;

private:
    std::vector<int> fIntValues;
};

// Real values in the unit named by UnitsString (empty: dimensionless).
class TFloatColumn : public TColumn {
public:
    Extended Default = 0.0L;
    // Stored, written and copied; no column of the system sets it.
    bool TopDepth = false;
    std::string UnitsString;

    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int CellCount() const override { return static_cast<int>(fFloatValues.size()); }
    Extended GetFloatValue(int row) const override;
    // A value that is not finite is rejected with EAssignError: none reaches a table.
    void SetFloatValue(int row, Extended value) override;
    // 8 significant digits with the program's decimal separator.
    std::string GetStringValue(int row) const override;
    // Evaluates the text as an expression; a rejected entry raises EAssignError and
    // leaves the cell unchanged.
    void SetStringValue(int row, const std::string& text) override;
    // The last line carries the unit names of the table's unit system.
    std::string GetDisplayHeadings(int iLine) const override;
    int HeadingWidth(const TCanvasMetrics& canvas) const override;
    // The values converted; back to the units of the last switch, a value not changed since
    // is the one it was before that switch.
    void ChangeUnits(int newUnits) override;
    std::unique_ptr<TColumn> Clone() const override;
    void WriteToStream(TColumnWriter& writer) const override;
    void ReadFromStream(TColumnReader& reader, const TGridTable& owner) override;

private:
    // Rows added or removed: the values of before the last unit switch no longer line up.
    void forgetUnitSwitch();

    std::vector<Extended> fFloatValues;
    // The values before and after the last unit switch, and the units switched from (0:
    // none), so that switching back without an edit gives the values back exactly.
    std::vector<Extended> fBefore;
    std::vector<Extended> fAfter;
    int fUnitsBefore = 0;
};

// Every row owns a sub-table copied from the template of the row's value in column 0
// (template k-1 for value k), or holds none.
class TTableColumn : public TColumn {
public:
    TTableColumn() = default;
    ~TTableColumn() override;

    TGridTableList& Templates() { return fTemplates; }
    const TGridTableList& Templates() const { return fTemplates; }

    // Rebuilds the row's sub-table from the template of its column-0 value.
    void UpdateDataValue(int iRow);

    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int CellCount() const override { return static_cast<int>(fValues.size()); }
    TGridTable* GetDataValue(int row) const override;
    bool Changed() const override;
    void Hide() override;
    void ResetChanged() override;
    void ChangeUnits(int newUnits) override;
    int HeadingWidth(const TCanvasMetrics& canvas) const override;
    bool HasControl() const override { return true; }
    // The copy refers to the templates by their positions in the list of all tables.
    std::unique_ptr<TColumn> Clone() const override;
    void WriteToStream(TColumnWriter& writer) const override;
    void ReadFromStream(TColumnReader& reader, const TGridTable& owner) override;

protected:
    void Attached() override;

private:
    void renumberFrom(int row);

    TGridTableList fTemplates;
    std::vector<std::unique_ptr<TGridTable>> fValues;
};

class TStringColumn : public TColumn {
public:
    std::string Default;
    // Least heading width in inches.
    Extended MinWidth = 1.0L;

    void InsertRows(int at, int count) override;
    void DeleteRow(int row) override;
    int CellCount() const override { return static_cast<int>(fValues.size()); }
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& value) override;
    int HeadingWidth(const TCanvasMetrics& canvas) const override;
    std::unique_ptr<TColumn> Clone() const override;
    void WriteToStream(TColumnWriter& writer) const override;
    void ReadFromStream(TColumnReader& reader, const TGridTable& owner) override;

private:
    std::vector<std::string> fValues;
};

}  // namespace quarn
