#include "app/core/soil_layers_logic.h"

#include "app/core/soils_logic.h"
#include "data/column_kinds.h"
#include "data/main_tables.h"
#include "data/program_data.h"

#include <cmath>

namespace quarn {

namespace {

// Column of each carried quantity by soil-type family: sand, clay and shale, strong rock
// (4 and 7), decomposed rock, weak rock, gravelly sand and gravel. Values of the same
// meaning share a line, whatever column each type keeps them in.
constexpr int kNone = -1;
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

const char* const kHeadings[7][3] = {
    {"  Layer ", "        ", "        "},
    {" Soil Type ", "           ", "           "},
    {"Depth at Bottom * ", " of each layer (ft) ", " of each layer (m) "},
    {"Max. Side Friction ** ", "       (lb/ft^2)    ", "       (kN/m^2)    "},
    {"Max. End Bearing ** ", "       (lb/ft^2)    ", "       (kN/m^2)    "},
    {"LRFD Res. Factor", " (Side Friction) ", " (Side Friction) "},
    {"LRFD Res. Factor", " (End Bearing) ", " (End Bearing) "},
};

// D's column of each value of a row.
constexpr int kValueCols[kLayerValueCount] = {kBottomDepthCol, kMaxSideFrictionCol, kMaxEndBearingCol, kRFSideCol,
                                              kRFTipCol};

}  // namespace

const std::vector<std::string>& SoilTypeNames()
{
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

int SoilLayerColumnCount(bool lrfd) { return lrfd ? 7 : 5; }

std::string SoilLayerHeading(int column, int line, int units)
{
    if (column < 0 || column > 6 || line < 0 || line > 1)
        return {};
    return kHeadings[column][line == 0 ? 0 : (units == 1 ? 1 : 2)];
}

int CarriedColumn(int quantity, int soilType)
{
    const int f = family(soilType);
    if (quantity < 0 || quantity >= kCarriedQuantityCount || f == kNone)
        return kNone;
    return kCarry[quantity][f];
}

void RetypeLayer(TGridTable& D, int row, int newType)
{
    const int oldType = D.Data(kSoilTypeCol, row).Int();
    if (oldType == newType)
        return;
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

void InitSoilLayerValues(TGridTable& D, int row)
{
    D.Data(kSoilTypeCol, row).SetInt(kSand);
    D.Data(kBottomDepthCol, row).SetFloat(0.0L);
    D.Data(kMaxSideFrictionCol, row).SetFloat(0.0L);
    D.Data(kMaxEndBearingCol, row).SetFloat(0.0L);
    if (D.ColCount() > kRFTipCol) {
        D.Data(kRFSideCol, row).SetFloat(1.0L);
        D.Data(kRFTipCol, row).SetFloat(1.0L);
    }
}

void TSoilLayersLogic::Load(const TGridTable& D, const TProgramData& project)
{
    fLrfd = project.NLRFD == 1;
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
    if (FocusRow < 2 || FocusLayer() >= LayerCount())
        FocusRow = 2;
}

bool TSoilLayersLogic::Stale(const TProgramData& project) const
{
    return (project.NLRFD == 1) != fLrfd || project.Units() != fUnits;
}

bool TSoilLayersLogic::SetValue(int layer, int index, Extended value)
{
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
    if (row.Type == newType && D.Data(kSoilTypeCol, layer).Int() == newType)
        return false;
    RetypeLayer(D, layer, newType);
    row.Type = newType;
    return true;
}

bool TSoilLayersLogic::WriteBack(TGridTable& D) const
{
    bool changed = false;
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
    return "Do you want to delete soil layer in row " + std::to_string(FocusRow - 1);
}

}  // namespace quarn
