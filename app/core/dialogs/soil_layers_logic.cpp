/*
 * Edits the soil layers of the grid table D, where each row is one layer. A row holds a type code,
 * its own parameter table in kLayerDataCol, a bottom depth, maximum side friction and end bearing,
 * and, where the table has the columns, two LRFD resistance factors. Load copies D into the
 * editing rows fRows. Add, Insert, Delete and Retype change D and fRows together, and WriteBack
 * pushes the values and types of fRows back into D and reports whether anything changed. A new
 * type code gives a layer a fresh parameter table. kCarry says which quantities are copied across,
 * and RetypeClearedParameters names the entered values a change would lose so RetypeQuestion can
 * ask first.
 */
#include "app/core/dialogs/soil_layers_logic.h"

#include "app/core/dialogs/soils_logic.h"
#include "data/column_kinds.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/unit_codes.h"

#include <cmath>

namespace quarn {

namespace {

// Column of each carried quantity by soil-type family: sand, clay and shale, strong rock
// (4 and 7), decomposed rock, weak rock, gravelly sand and gravel. Values of the same
// meaning share a line, whatever column each type keeps them in.
constexpr int kNone = -1;
// Rows are carried quantities and columns are the families family() returns. Each entry is the
// column in that family's parameter table, or kNone. For example, Beta moves from sand column 4 to
// gravel column 2, while the friction angle exists only for sand and is lost on leaving it.
constexpr int kCarry[kCarriedQuantityCount][6] = {
    {0, 0, 7, 0, 7, 0},                          // total unit weight
    {2, 2, kNone, 1, kNone, 1},                  // blow count
    {1, kNone, kNone, kNone, kNone, kNone},      // friction angle
    {3, kNone, kNone, kNone, kNone, kNone},      // Ko
    {4, kNone, kNone, kNone, kNone, 2},          // Beta
    {5, kNone, kNone, kNone, 1, kNone},          // side-friction method / interface condition
    {6, kNone, kNone, kNone, 3, kNone},          // interface angle
    {kNone, 1, kNone, kNone, kNone, kNone},      // cohesion
    {kNone, 3, kNone, kNone, kNone, kNone},      // alpha factor
    {kNone, 4, kNone, kNone, kNone, kNone},      // Nc
    {kNone, kNone, 0, kNone, 0, kNone},          // rock compressive strength
    {kNone, kNone, 1, kNone, kNone, kNone},      // concrete compressive strength
    {kNone, kNone, 2, kNone, kNone, kNone},      // discontinuity spacing
    {kNone, kNone, 3, kNone, kNone, kNone},      // discontinuity thickness
    {kNone, kNone, 4, 4, 4, kNone},              // socket diameter
    {kNone, kNone, 5, 3, 5, kNone},              // modulus of the rock or material
    {kNone, kNone, 6, kNone, 6, kNone},          // RQD
    {kNone, kNone, kNone, 2, kNone, kNone},      // Poisson's ratio
    {kNone, kNone, kNone, kNone, 2, kNone},      // concrete slump
};

// Type codes outside the listed cases give kNone, which CarriedColumn treats as carrying nothing.
int family(int soilType)
{
    switch (soilType) {
    case kSand: return 0;
    case kClay:
    case kShale: return 1;
    case kStrongRockEitherOr:
    case kStrongRockBoth: return 2;
    case kDecomposedRock: return 3;
    case kWeakRock: return 4;
    case kGravellySand:
    case kGravel: return 5;
    default: return kNone;
    }
}

// One row per grid column. The first line is shared; the second is index 1 for English units and
// index 2 for any other.
const char* const kHeadings[7][3] = {
    {"  Layer ", "        ", "        "},
    {" Soil Type ", "           ", "           "},
    {"Depth at Bottom * ", " of each layer (ft) ", " of each layer (m) "},
    {"Max. Side Friction ** ", "       (lb/ft^2)    ", "       (kN/m^2)    "},
    {"Max. End Bearing ** ", "       (lb/ft^2)    ", "       (kN/m^2)    "},
    {"LRFD Res. Factor", " (Side Friction) ", " (Side Friction) "},
    {"LRFD Res. Factor", " (End Bearing) ", " (End Bearing) "},
};

// The value a fresh table of a type holds in a column.
Extended freshValue(const TColumn& column)
{
    // Real and integer columns give their declared Default; any other column kind is treated as a
    // list.
    if (auto* reals = dynamic_cast<const TFloatColumn*>(&column))
        return reals->Default;
    if (auto* ints = dynamic_cast<const TIntColumn*>(&column))
        return static_cast<Extended>(ints->Default);
    // A list starts at its first code.
    return 1.0L;
}

// A parameter as the layer dialog names it, without its number and its note marks:
// "3. Beta Value (*)" is "Beta Value".
std::string parameterName(const std::string& caption)
{
    std::string name = caption;
    // The number is stripped only when all of the text before the first ". " is digits. Then every
    // "(*...)" group is removed, up to its ")" or to the end when unclosed. Finally runs of blanks
    // collapse to one and blanks at either end go.
    if (const std::size_t dot = name.find(". "); dot != std::string::npos && dot > 0 &&
                                                 name.find_first_not_of("0123456789") == dot)
        name.erase(0, dot + 2);
    for (std::size_t open = name.find("(*"); open != std::string::npos; open = name.find("(*")) {
        const std::size_t close = name.find(')', open);
        name.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    std::string simple;
    for (const char c : name)
        if (c != ' ' || (!simple.empty() && simple.back() != ' '))
            simple += c;
    while (!simple.empty() && simple.back() == ' ')
        simple.pop_back();
    return simple;
}

// The name of a column of a type's table: its parameter on the layer dialog's page, or the
// sand page's side-friction procedure.
std::string columnName(int soilType, int col)
{
    // The page of the type is searched first, and sand's method column, which is not on that page,
    // has a fixed name. Any other column is named by its number from 1: column 5 gives "column 6".
    for (const TSoilParameter& parameter : PageParameters(PageForType(soilType)))
        if (parameter.Column == col)
            return parameterName(parameter.Caption);
    if (soilType == kSand && col == sand_col::kMethod)
        return "Side Friction Procedure";
    return "column " + std::to_string(col + 1);
}

// D's column of each value of a row.
constexpr int kValueCols[kLayerValueCount] = {kBottomDepthCol, kMaxSideFrictionCol, kMaxEndBearingCol, kRFSideCol,
                                              kRFTipCol};

}  // namespace

const std::vector<std::string>& SoilTypeNames()
{
    // The index is the type code minus 1, as RetypeQuestion reads it.
    static const std::vector<std::string> names = {
        "sand (FHWA Spec.)",
        "clay (FHWA Spec.)",
        "shale (Reese &Aurora)",
        "strong rock (FHWA-side frict. or end bear.)",
        "decomposed rock/gravel (FHWA Spec.)",
        "weak rock (FHWA Spec.)",
        "strong rock (side friction + end bearing)",
        "gravelly sand (Rollins et al)",
        "gravel (Rollins et al)",
    };
    return names;
}

// LRFD adds the two resistance-factor columns to the five shared ones.
int SoilLayerColumnCount(bool lrfd) { return lrfd ? 7 : 5; }

std::string SoilLayerHeading(int column, int line, int units)
{
    // An unknown column or line gives an empty heading rather than indexing outside kHeadings.
    if (column < 0 || column > 6 || line < 0 || line > 1)
        return {};
    return kHeadings[column][line == 0 ? 0 : (units == kEnglishUnits ? 1 : 2)];
}

int CarriedColumn(int quantity, int soilType)
{
    const int f = family(soilType);
    // kNone also covers a quantity outside the table, so callers need only one test.
    if (quantity < 0 || quantity >= kCarriedQuantityCount || f == kNone)
        return kNone;
    return kCarry[quantity][f];
}

void RetypeLayer(TGridTable& D, int row, int newType)
{
    const int oldType = D.Data(kSoilTypeCol, row).Int();
    if (oldType == newType)
        return;
    // The old values are read before the new code is set, because that replaces the table. Only
    // the first two rows are carried. A quantity the old type lacks stays 0 here and is written as
    // 0 wherever the new type has it, as when clay becomes gravel and Beta gets 0.
    Extended carried[kCarriedQuantityCount][2] = {};
    if (const TGridTable* old = D.Data(kLayerDataCol, row).Data())
        for (int q = 0; q < kCarriedQuantityCount; ++q)
            if (const int col = CarriedColumn(q, oldType); col != kNone && col < old->ColCount())
                for (int r = 0; r < 2 && r < old->RowCount(); ++r)
                    carried[q][r] = ReadParameter(*old, col, r);
    // A new code gives the row a fresh table of the new type's template.
    D.Data(kSoilTypeCol, row).SetInt(newType);
    TGridTable* fresh = D.Data(kLayerDataCol, row).Data();
    if (!fresh)
        return;
    for (int q = 0; q < kCarriedQuantityCount; ++q)
        if (const int col = CarriedColumn(q, newType); col != kNone && col < fresh->ColCount())
            for (int r = 0; r < 2 && r < fresh->RowCount(); ++r)
                WriteParameter(*fresh, col, r, carried[q][r]);
}

// Returns the names of old columns holding an entered value that the new type has no place for.
// The list is empty for a bad row, an unchanged type or a missing table. A value counts as entered
// when it is nonzero and differs from its column's fresh value in either of the first two rows.
std::vector<std::string> RetypeClearedParameters(const TGridTable& D, int row, int newType)
{
    std::vector<std::string> cleared;
    if (row < 0 || row >= D.RowCount())
        return cleared;
    const int oldType = D.Data(kSoilTypeCol, row).Int();
    const TGridTable* old = D.Data(kLayerDataCol, row).Data();
    if (oldType == newType || !old)
        return cleared;
    std::vector<int> columns;
    for (int col = 0; col < old->ColCount(); ++col) {
        // Entered: neither left at 0 (which a retyping also writes) nor a fresh table's value.
        bool entered = false;
        for (int r = 0; r < 2 && r < old->RowCount(); ++r) {
            const Extended value = ReadParameter(*old, col, r);
            entered = entered || (value != 0.0L && value != freshValue(old->Columns(col)));
        }
        if (!entered)
            continue;
        bool carried = false;
        for (int q = 0; q < kCarriedQuantityCount && !carried; ++q)
            carried = CarriedColumn(q, oldType) == col && CarriedColumn(q, newType) != kNone;
        if (!carried)
            columns.push_back(col);
    }
    // In the order of the page, the rest after it.
    std::vector<bool> named(columns.size(), false);
    // Names each listed column once. The first pass walks the old page so names follow its order.
    // The second adds columns absent from the page, such as sand's method, in column order.
    const auto add = [&](int col) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == col && !named[i]) {
                named[i] = true;
                cleared.push_back(columnName(oldType, col));
            }
    };
    for (const TSoilParameter& parameter : PageParameters(PageForType(oldType)))
        add(parameter.Column);
    for (const int col : columns)
        add(col);
    return cleared;
}

void InitSoilLayerValues(TGridTable& D, int row)
{
    D.Data(kSoilTypeCol, row).SetInt(kSand);
    D.Data(kBottomDepthCol, row).SetFloat(0.0L);
    D.Data(kMaxSideFrictionCol, row).SetFloat(0.0L);
    D.Data(kMaxEndBearingCol, row).SetFloat(0.0L);
    // The resistance factors are set only when the grid carries the LRFD columns.
    if (D.ColCount() > kRFTipCol) {
        D.Data(kRFSideCol, row).SetFloat(1.0L);
        D.Data(kRFTipCol, row).SetFloat(1.0L);
    }
}

void TSoilLayersLogic::Load(const TGridTable& D, const TProgramData& project)
{
    // The LRFD mode and units are kept so that Stale can tell when the copy no longer fits the
    // project. Columns missing from a narrower table are read as 0.
    fLrfd = project.NLRFD == kLrfd;
    fUnits = project.Units();
    fRows.clear();
    for (int r = 0; r < D.RowCount(); ++r) {
        TLayerRow row;
        row.Type = D.Data(kSoilTypeCol, r).Int();
        for (int v = 0; v < kLayerValueCount; ++v)
            row.Values[static_cast<std::size_t>(v)] =
                D.ColCount() > kValueCols[v] ? D.Data(kValueCols[v], r).Float() : 0.0L;
        fRows.push_back(row);
    }
    // A FocusRow below 2, or one pointing past the last layer, is reset to 2.
    if (FocusRow < 2 || FocusLayer() >= LayerCount())
        FocusRow = 2;
}

bool TSoilLayersLogic::Stale(const TProgramData& project) const
{
    // True after either the design mode or the units change, since both alter the columns and
    // headings the copy was loaded for.
    return (project.NLRFD == kLrfd) != fLrfd || project.Units() != fUnits;
}

bool TSoilLayersLogic::SetValue(int layer, int index, Extended value)
{
    // Out-of-range indices and non-finite values are refused. An equal value also returns false,
    // so the caller marks only real edits.
    if (layer < 0 || layer >= LayerCount() || index < 0 || index >= ValueCount() || !std::isfinite(value))
        return false;
    Extended& held = fRows[static_cast<std::size_t>(layer)].Values[static_cast<std::size_t>(index)];
    if (held == value)
        return false;
    held = value;
    return true;
}

void TSoilLayersLogic::initRow(TGridTable& D, int layer)
{
    InitSoilLayerValues(D, layer);
    TLayerRow row;
    // These match InitSoilLayerValues, including factors of 1 even when D lacks the LRFD columns;
    // WriteBack writes only the columns D has.
    row.Values = {0.0L, 0.0L, 0.0L, 1.0L, 1.0L};
    fRows.insert(fRows.begin() + layer, row);
}

bool TSoilLayersLogic::Add(TGridTable& D)
{
    if (!CanAdd())
        return false;
    const int layer = LayerCount();
    D.SetRowCount(layer + 1);
    initRow(D, layer);
    SetFocusLayer(layer);
    return true;
}

bool TSoilLayersLogic::Insert(TGridTable& D)
{
    if (!CanInsert())
        return false;
    // With no valid focus, inserting becomes appending. Otherwise the new layer goes in before the
    // focused one and takes its index, so the focus lands on it.
    if (LayerCount() == 0 || FocusLayer() < 0 || FocusLayer() >= LayerCount())
        return Add(D);
    const int layer = FocusLayer();
    D.InsertRowGroup(layer);
    initRow(D, layer);
    return true;
}

bool TSoilLayersLogic::Delete(TGridTable& D)
{
    if (!CanDelete() || FocusLayer() < 0 || FocusLayer() >= LayerCount())
        return false;
    const int layer = FocusLayer();
    D.DeleteRowGroup(layer);
    fRows.erase(fRows.begin() + layer);
    // When the focus would point past the remaining layers, FocusRow is reset.
    if (FocusLayer() >= LayerCount())
        FocusRow = LayerCount() > 0 ? LayerCount() + 1 : 2;
    return true;
}

bool TSoilLayersLogic::Retype(TGridTable& D, int layer, int newType)
{
    if (layer < 0 || layer >= LayerCount() || newType < 1 || newType > kSoilTypeCount)
        return false;
    SetFocusLayer(layer);
    TLayerRow& row = fRows[static_cast<std::size_t>(layer)];
    // Refused only when both the copy and D already hold the type, so a mismatch between them
    // still retypes D. The focus moves to the layer either way.
    if (row.Type == newType && D.Data(kSoilTypeCol, layer).Int() == newType)
        return false;
    RetypeLayer(D, layer, newType);
    row.Type = newType;
    return true;
}

bool TSoilLayersLogic::WriteBack(TGridTable& D) const
{
    bool changed = false;
    // D is first resized to the copy's layer count.
    if (D.RowCount() != LayerCount()) {
        D.SetRowCount(LayerCount());
        changed = true;
    }
    for (int r = 0; r < LayerCount(); ++r) {
        const TLayerRow& row = Row(r);
        // An unchanged type keeps the layer's parameter table.
        if (D.Data(kSoilTypeCol, r).Int() != row.Type) {
            D.Data(kSoilTypeCol, r).SetInt(row.Type);
            changed = true;
        }
        // Value columns that D lacks, such as the LRFD factors in a five-column table, are
        // skipped.
        for (int v = 0; v < ValueCount() && kValueCols[v] < D.ColCount(); ++v) {
            const Extended value = row.Values[static_cast<std::size_t>(v)];
            if (D.Data(kValueCols[v], r).Float() != value) {
                D.Data(kValueCols[v], r).SetFloat(value);
                changed = true;
            }
        }
    }
    return changed;
}

std::string TSoilLayersLogic::DeleteQuestion() const
{
    // The row shown is FocusRow minus 1.
    return "Do you want to delete soil layer in row " + std::to_string(FocusRow - 1);
}

std::string TSoilLayersLogic::RetypeQuestion(int layer, int newType, const std::vector<std::string>& cleared)
{
    // An unknown type code gives an empty name. Layers are numbered from 1, and each cleared name
    // goes on its own indented line.
    const std::string type =
        newType >= 1 && newType <= kSoilTypeCount ? SoilTypeNames()[static_cast<std::size_t>(newType - 1)] : "";
    std::string text = "Changing layer " + std::to_string(layer + 1) + " to " + type +
                       " clears these values of the layer:\n";
    for (const std::string& name : cleared)
        text += "    " + name + "\n";
    return text + "Do you want to change the soil type?";
}

}  // namespace quarn
