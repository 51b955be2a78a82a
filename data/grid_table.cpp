#include "data/grid_table.h"

#include "data/column_kinds.h"
#include "data/errors.h"
#include "data/grid_table_registry.h"
#include "data/unit_codes.h"

#include <algorithm>

namespace quarn {

// ---- TColumn ----

int TColumn::DisplayHeadingCount() const { return static_cast<int>(fHeading.size()); }

std::string TColumn::GetDisplayHeadings(int iLine) const
{
    if (iLine < 0 || iLine >= static_cast<int>(fHeading.size()))
        throw ListIndexError(iLine);
    return fHeading[static_cast<std::size_t>(iLine)];
}

TGridTable* TColumn::GetDataValue(int) const { throw EInvalidCast(kWrongTypeMessage); }
Extended TColumn::GetFloatValue(int) const { throw EInvalidCast(kWrongTypeMessage); }
void TColumn::SetFloatValue(int, Extended) { throw EInvalidCast(kWrongTypeMessage); }
int TColumn::GetIntValue(int) const { throw EInvalidCast(kWrongTypeMessage); }
void TColumn::SetIntValue(int, int) { throw EInvalidCast(kWrongTypeMessage); }
std::string TColumn::GetStringValue(int) const { return {}; }
void TColumn::SetStringValue(int, const std::string&) {}

int TColumn::HeadingWidth(const TCanvasMetrics& canvas) const
{
    int width = 0;
    for (int line = 0; line < DisplayHeadingCount(); ++line)
        width = std::max(width, canvas.TextWidth(GetDisplayHeadings(line) + "  "));
    return width;
}

void TColumn::WriteToStream(TColumnWriter& writer) const
{
    writer.WriteStrings(fHeading);
    writer.WriteBoolean(fVisible);
    writer.WriteBoolean(fSameGroup);
}

void TColumn::ReadFromStream(TColumnReader& reader, const TGridTable&)
{
    fHeading = reader.ReadStrings();
    fVisible = reader.ReadBoolean();
    fSameGroup = reader.ReadBoolean();
}

int TColumn::RowGroup() const { return fTable ? fTable->RowGroup() : 1; }

void TColumn::ReportCellChange(int row)
{
    if (fTable)
        fTable->ColumnCellChanged(*this, row);
}

void TColumn::CheckRow(int row) const
{
    if (row < 0 || row >= CellCount())
        throw ListIndexError(row);
}

std::pair<int, int> TColumn::WrittenRows(int row) const
{
    CheckRow(row);
    if (!fSameGroup)
        return {row, row + 1};
    const int group = RowGroup();
    const int first = row - row % group;
    return {first, std::min(first + group, CellCount())};
}

void TColumn::CopyBaseTo(TColumn& copy) const
{
    copy.fHeading = fHeading;
    copy.fVisible = fVisible;
    // Copied too, so that a copied table writes its groups as its template does.
    copy.fSameGroup = fSameGroup;
}

// ---- TGridTable ----

TGridTable::TGridTable(TGridTableRegistry& registry, TGridTable* owner)
    : fRegistry(&registry), fOwner(owner)
{
    if (owner)
        fUnits = owner->Units();
    fIdentifier = registry.newIdentifier();
    registry.join(*this);
}

std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable* owner, const TGridTable& source,
                                                   int id)
{
    auto copy = std::make_unique<TGridTable>(source.Registry(), owner);
    copy->Caption = source.Caption;
    copy->Comments = source.Comments;
    copy->TopLeft = source.TopLeft;
    copy->fHelpPicture = source.fHelpPicture;
    copy->SetRowCount(0);
    copy->fMinRows = source.fMinRows;
    copy->fMaxRows = source.fMaxRows;
    for (const auto& column : source.fColumns)
        copy->AddColumn(column->Clone());
    copy->SetID(id);
    copy->SetRowCount(copy->fMinRows);
    copy->fireMajorChange();
    return copy;
}

TGridTable::~TGridTable()
{
    // The editor must not call back into a table that is going away.
    fColControlParent = nullptr;
    OnCellChange = nullptr;
    OnMajorChange = nullptr;
    fForm.reset();
    SetRowCount(0);
    fColumns.clear();
    if (fRegistry)
        fRegistry->leave(*this);
}

void TGridTable::SetHelpPicture(std::string picture)
{
    fHelpPicture = std::move(picture);
    if (fForm)
        fForm->HelpPictureChanged();
}

void TGridTable::SetID(int id)
{
    fID = id;
    if (fForm)
        fForm->SetCaption(Caption + " " + IDText());
}

std::string TGridTable::IDText() const
{
    std::string text = fOwner ? fOwner->IDText() : std::string();
    if (fID != 0)
        text += " " + std::to_string(fID);
    return text;
}

void TGridTable::SetIdentifier(int identifier)
{
    if (identifier < 0)
        return;
    for (int i = 0; i < fRegistry->TableCount(); ++i) {
        TGridTable* other = fRegistry->TableAt(i);
        if (other != this && other->fIdentifier == identifier)
            other->fIdentifier = fIdentifier;
    }
    fIdentifier = identifier;
    fRegistry->identifierTaken(identifier);
}

void TGridTable::SetMinRows(int minRows)
{
    if (minRows <= 0) {
        if (!fLoading)
            throw Exception("Value must be greater than 0");
        minRows = 1;
    }
    fMinRows = minRows;
}

void TGridTable::SetRowGroup(int rowGroup) { fRowGroup = std::max(rowGroup, 1); }

void TGridTable::SetRowCount(int count)
{
    count = std::max(count, 0);
    fRowCount = count;
    // Column order matters: a sub-table column reads the new row's soil type in column 0.
    for (auto& column : fColumns) {
        while (column->CellCount() > count)
            column->DeleteRow(column->CellCount() - 1);
        while (column->CellCount() < count) {
            const int at = column->CellCount();
            column->InsertRows(at, std::min(fRowGroup, count - at));
        }
    }
}

std::pair<int, int> TGridTable::groupOf(int row) const
{
    const int first = row - row % fRowGroup;
    return {first, first + fRowGroup};
}

void TGridTable::AddRowGroup()
{
    const int at = fRowCount;
    fRowCount += fRowGroup;
    for (auto& column : fColumns)
        column->InsertRows(at, fRowGroup);
    fireMajorChange();
}

void TGridTable::InsertRowGroup(int iRow)
{
    if (iRow < 0 || iRow > fRowCount)
        throw ListIndexError(iRow);
    const int at = groupOf(iRow).first;
    fRowCount += fRowGroup;
    for (auto& column : fColumns)
        column->InsertRows(at, fRowGroup);
    fireMajorChange();
}

void TGridTable::DeleteRowGroup(int index)
{
    if (index < 0 || index >= fRowCount)
        throw ListIndexError(index);
    const auto [first, last] = groupOf(index);
    const int count = std::min(last, fRowCount) - first;
    fRowCount -= count;
    for (auto& column : fColumns) {
        for (int i = 0; i < count; ++i)
            column->DeleteRow(first);
    }
    fireMajorChange();
}

void TGridTable::SetUnits(int units)
{
    // A table holds English or SI values only.
    units = units >= kSIUnits ? kSIUnits : kEnglishUnits;
    if (units == fUnits)
        return;
    for (auto& column : fColumns)
        column->ChangeUnits(units);
    fUnits = units;
    fireMajorChange();
}

bool TGridTable::Changed() const
{
    if (fChanged)
        return true;
    return std::any_of(fColumns.begin(), fColumns.end(),
                       [](const auto& column) { return column->Changed(); });
}

void TGridTable::SetChanged(bool changed)
{
    if (changed) {
        fChanged = true;
        return;
    }
    fChanged = false;
    for (auto& column : fColumns)
        column->ResetChanged();
}

TColumn& TGridTable::Columns(int index) const
{
    if (index < 0 || index >= ColCount())
        throw ListIndexError(index);
    return *fColumns[static_cast<std::size_t>(index)];
}

int TGridTable::IndexOf(const TColumn* column) const
{
    for (int i = 0; i < ColCount(); ++i) {
        if (fColumns[static_cast<std::size_t>(i)].get() == column)
            return i;
    }
    return -1;
}

void TGridTable::attach(TColumn& column)
{
    column.fTable = this;
    column.Attached();
    while (column.CellCount() < fRowCount) {
        const int at = column.CellCount();
        column.InsertRows(at, std::min(fRowGroup, fRowCount - at));
    }
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column)
{
    if (!column)
        throw Exception("No column to add");
    TColumn& added = *column;
    fColumns.push_back(std::move(column));
    attach(added);
    FitTemplates();
    return added;
}

TData TGridTable::Data(int col, int row) const
{
    TColumn& column = Columns(col);
    if (row < 0 || row >= column.CellCount())
        throw ListIndexError(row);
    return TData(column, row);
}

bool TGridTable::CellExists(int col, int row) const
{
    return col >= 0 && col < ColCount() && row >= 0 &&
           row < fColumns[static_cast<std::size_t>(col)]->CellCount();
}

int TGridTable::HeadingRows() const
{
    int rows = 0;
    for (const auto& column : fColumns) {
        if (column->Visible())
            rows = std::max(rows, column->DisplayHeadingCount());
    }
    return rows;
}

int TGridTable::VisibleColumnCount() const
{
    return static_cast<int>(std::count_if(fColumns.begin(), fColumns.end(),
                                          [](const auto& column) { return column->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int n) const
{
    int seen = 0;
    for (const auto& column : fColumns) {
        if (!column->Visible())
            continue;
        if (seen == n)
            return *column;
        ++seen;
    }
    throw EListError("Index out of bounds");
}

int TGridTable::VisibleIndexOf(const TColumn* column) const
{
    int seen = 0;
    for (const auto& each : fColumns) {
        if (!each->Visible())
            continue;
        if (each.get() == column)
            return seen;
        ++seen;
    }
    return -1;
}

void TGridTable::ShowModal()
{
    if (VisibleColumnCount() == 0)
        return;
    if (!fForm && fRegistry->EditorFactory)
        fForm = fRegistry->EditorFactory(*this);
    if (fForm)
        fForm->ShowModal();
}

void TGridTable::Hide()
{
    fForm.reset();
    for (auto& column : fColumns)
        column->Hide();
}

void TGridTable::Updater()
{
    if (fForm)
        fForm->Close();
}

void TGridTable::AttachForm(TTableEditor* form, std::function<void(int, int)> cellChange,
                            std::function<void()> majorChange)
{
    fColControlParent = form;
    OnCellChange = std::move(cellChange);
    OnMajorChange = std::move(majorChange);
}

void TGridTable::DetachForm() { fColControlParent = nullptr; }

void TGridTable::FormClosed()
{
    DetachForm();
    OnCellChange = nullptr;
    OnMajorChange = nullptr;
}

void TGridTable::WriteColumns(TColumnWriter& writer) const
{
    writer.WriteInteger(ColCount());
    for (const auto& column : fColumns) {
        writer.WriteInteger(fRegistry->ColumnClassIndex(typeid(*column)));
        column->WriteToStream(writer);
    }
}

void TGridTable::ReadColumns(TColumnReader& reader)
{
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const std::exception&) {
        throw Exception("Error reading column count");
    }
    for (int k = 0; k < count; ++k) {
        try {
            const TGridTableRegistry::TColumnFactory* factory =
                fRegistry->ColumnClassOf(reader.ReadInteger());
            if (!factory)
                throw Exception("Error Column Class not defined");
            std::unique_ptr<TColumn> column = (*factory)();
            column->ReadFromStream(reader, *this);
            AddColumn(std::move(column));
        } catch (const std::exception& error) {
            throw Exception("Error occured when creating column " + std::to_string(k) + ": " +
                            error.what());
        }
    }
    fireMajorChange();
}

void TGridTable::FitTemplates()
{
    if (fColumns.empty())
        return;
    int names = 1;
    if (const auto* kinds = dynamic_cast<const TEnumColumn*>(fColumns.front().get()))
        names = static_cast<int>(kinds->Names().size());
    for (auto& column : fColumns) {
        auto* subTables = dynamic_cast<TTableColumn*>(column.get());
        if (!subTables)
            continue;
        TGridTableList& templates = subTables->Templates();
        while (templates.Count() < names)
            templates.Add(-1);
        while (templates.Count() > names)
            templates.Delete(templates.Count() - 1);
    }
}

void TGridTable::ColumnCellChanged(TColumn& column, int row)
{
    const int index = IndexOf(&column);
    if (index == 0 && dynamic_cast<TEnumColumn*>(&column)) {
        for (auto& each : fColumns) {
            if (auto* subTables = dynamic_cast<TTableColumn*>(each.get())) {
                subTables->UpdateDataValue(row);
                break;
            }
        }
    }
    if (OnCellChange)
        OnCellChange(index, row);
}

void TGridTable::fireMajorChange()
{
    if (OnMajorChange)
        OnMajorChange();
}

}  // namespace quarn
