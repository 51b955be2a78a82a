#pragma once
// What the soil-layer table editor decides, apart from its widgets: the working copy of the
// layer table (types, bottom depths, limits and resistance factors), adding, inserting and
// deleting layers in step with D, retyping a layer with the values both types share carried
// over, and writing the working copy back to D.

#include "data/grid_table.h"
#include "data/utils.h"

#include <array>
#include <string>
#include <vector>

namespace quarn {

class TProgramData;

inline constexpr int kMaxSoilLayers = 40;
inline constexpr int kSoilTypeCount = 9;

// The drop-down list of soil types: item k is code k + 1.
const std::vector<std::string>& SoilTypeNames();

// The editor's columns: 0 layer button, 1 soil type, 2 bottom depth, 3 maximum side
// friction, 4 maximum end bearing, 5 and 6 the LRFD resistance factors.
int SoilLayerColumnCount(bool lrfd);
// Heading line 1 and line 2 of an editor column (units 1 English, otherwise SI).
std::string SoilLayerHeading(int column, int line, int units);

// Carries the values that the old and the new soil type share, by their meaning, from a
// layer's parameter table into the fresh table of its new type; the other columns of the
// new table keep the template's values, a shared quantity the old type lacks is 0. The same
// type changes nothing.
void RetypeLayer(TGridTable& D, int row, int newType);
// The parameter column that holds a carried quantity for a soil type, -1 when none; the
// quantities are numbered as in the carry table (0 total unit weight ... 18 concrete slump).
inline constexpr int kCarriedQuantityCount = 19;
int CarriedColumn(int quantity, int soilType);
// The parameters that retyping a layer would clear: each value of its table, other than 0 and
// a fresh table's, that the new type has no place for (no carried quantity holds it in both
// types); named as the layer dialog names them, in the order of its page, each once. Empty
// when the change keeps everything entered, or when the type stays.
std::vector<std::string> RetypeClearedParameters(const TGridTable& D, int row, int newType);

// The numbers of one row of the editor (grid columns 2 to 6).
inline constexpr int kLayerValueCount = 5;
struct TLayerRow {
    int Type = 1;
    std::array<Extended, kLayerValueCount> Values{};  // depth, side, tip, factor side, factor tip
};

class TSoilLayersLogic {
public:
    // Reads the working copy from D, with the project's units and design method.
    void Load(const TGridTable& D, const TProgramData& project);
    // The project's units or design method differ from the ones the copy was read with.
    bool Stale(const TProgramData& project) const;

    int LayerCount() const { return static_cast<int>(fRows.size()); }
    const TLayerRow& Row(int layer) const { return fRows.at(static_cast<std::size_t>(layer)); }
    bool Lrfd() const { return fLrfd; }
    int Units() const { return fUnits; }
    // Value columns shown: 3, or 5 with LRFD.
    int ValueCount() const { return fLrfd ? 5 : 3; }

    // Grid row (layer + 2) of the layer last touched (an entry entered or left, its button, its
    // list); insert and delete act on it. Taking typed values does not move it.
    int FocusRow = 2;
    void SetFocusLayer(int layer) { FocusRow = layer + 2; }
    int FocusLayer() const { return FocusRow - 2; }

    bool CanAdd() const { return LayerCount() < kMaxSoilLayers; }
    bool CanInsert() const { return CanAdd(); }
    bool CanDelete() const { return LayerCount() > 0; }

    // A value typed into an entry; false when it equals what the row holds. The focus stays.
    bool SetValue(int layer, int index, Extended value);
    // Appends a new sand layer (to the copy and to D).
    bool Add(TGridTable& D);
    // A new sand layer before the focus layer; on an empty table the first layer.
    bool Insert(TGridTable& D);
    // Deletes the focus layer; the focus then stays on a layer (or row 2 when none is left).
    bool Delete(TGridTable& D);
    // Retypes a layer (in the copy and in D); false when the type was the same.
    bool Retype(TGridTable& D, int layer, int newType);

    // Writes the copy to D: as many rows as layers, every value that differs; true when
    // anything changed.
    bool WriteBack(TGridTable& D) const;

    // The question of a deletion.
    std::string DeleteQuestion() const;
    // The question before a change of a layer's soil type clears the parameters named.
    static std::string RetypeQuestion(int layer, int newType, const std::vector<std::string>& cleared);

private:
    void initRow(TGridTable& D, int layer);
    std::vector<TLayerRow> fRows;
    bool fLrfd = false;
    int fUnits = 1;
};

// A new layer's values in D: sand, depth and limits 0, both factors 1.
void InitSoilLayerValues(TGridTable& D, int row);

}  // namespace quarn
