#pragma once
// The grid tables of a project: the soil-layer table D (one row per layer, top layer
// first), the nine parameter templates its rows copy by soil type, and the depths of the
// additional t-z curves. The main window owns one set; tests make their own.

#include "data/column_kinds.h"
#include "data/grid_table.h"
#include "data/grid_table_registry.h"
#include "data/soil_types.h"

#include <memory>
#include <vector>

namespace quarn {

// Columns of D.
inline constexpr int kSoilTypeCol = 0;
inline constexpr int kBottomDepthCol = 1;
inline constexpr int kLayerDataCol = 2;
inline constexpr int kMaxSideFrictionCol = 3;
inline constexpr int kMaxEndBearingCol = 4;
inline constexpr int kRFSideCol = 5;
inline constexpr int kRFTipCol = 6;

// Rows of a layer's parameter sub-table.
inline constexpr int kLayerTopRow = 0;
inline constexpr int kLayerBottomRow = 1;

class TMainTables {
public:
    TMainTables();
    TMainTables(const TMainTables&) = delete;
    TMainTables& operator=(const TMainTables&) = delete;

    // Declared first: it outlives every table below.
    TGridTableRegistry Registry;

    std::unique_ptr<TGridTable> tblDataSand;
    std::unique_ptr<TGridTable> tblDataClay;
    std::unique_ptr<TGridTable> tblDataShale;
    std::unique_ptr<TGridTable> tblDataStrongRock;
    std::unique_ptr<TGridTable> tblDataGravel;
    std::unique_ptr<TGridTable> tblDataWeakRock;
    std::unique_ptr<TGridTable> tblNewStrongRock;
    std::unique_ptr<TGridTable> tblDataGravellysand;
    std::unique_ptr<TGridTable> tblRollinsGravel;
    std::unique_ptr<TGridTable> D;
    std::unique_ptr<TGridTable> TblTZDepth;

    // Every table above: the templates, then D, then TblTZDepth.
    std::vector<TGridTable*> All() const;
    // The template of a soil type 1 to 9; none for another code.
    TGridTable* SoilTemplate(int soilType) const;
};

}  // namespace quarn
