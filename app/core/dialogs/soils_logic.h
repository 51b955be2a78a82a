#pragma once
// What the layer parameter dialog decides, apart from its widgets: the page of each soil
// type with its parameters (caption, unit code, column, whole numbers or not), the page
// titles, which entries and notes each side-friction method of the sand page shows, and the
// write-back of one layer's values into its parameter table.

#include "data/grid_table.h"
#include "data/utils.h"

#include <optional>
#include <string>
#include <vector>

namespace quarn {

// A parameter of a table read as a number (whole-number columns too) and written back
// (whole-number columns rounded to the nearest integer).
Extended ReadParameter(const TGridTable& table, int col, int row);
void WriteParameter(TGridTable& table, int col, int row, Extended value);
// The limits of a whole-number column; false for a real column.
bool IntegerColumnRange(const TGridTable& table, int col, Extended& minimum, Extended& maximum);

enum class TSoilPage { Sand, Clay, Rock, DecompRock, WeakRock, Gravel };

TSoilPage PageForType(int soilType);
// The tab caption of a page ("Sand", "Clay", ...).
std::string PageCaption(TSoilPage page);
// The title label of the page for the type.
std::string PageTitle(int soilType);

// Sand page's parameters, by their place in the page's list.
namespace sand_param {
inline constexpr int kUnitWeight = 0, kKo = 1, kBeta = 2, kExponent = 3, kBlowCounts = 4, kFrictionAngle = 5,
                     kInterfaceAngle = 6;
}
namespace weak_param {
inline constexpr int kCondition = 1;  // the interface condition lists
}

struct TSoilParameter {
    std::string Caption;
    std::string UnitsString;  // empty: no unit
    int Column = 0;
    bool Integer = false;
    bool Choice = false;      // a list of the codes 1 to 4 instead of two entries
};

const std::vector<TSoilParameter>& PageParameters(TSoilPage page);

// Sand side-friction procedure: 1 Ko, 2 Beta, 3 Chen and Kulhawy.
enum TSandMethod : int { kKoMethod = 1, kBetaMethod = 2, kChenKulhawyMethod = 3 };

// What the sand page shows for a method.
struct TSandMethodView {
    bool Ko = false, Beta = false, Exponent = false, InterfaceAngle = false;
    bool EstimateNote = false, SptNote = false, ExponentNote = false;
    bool FrictionNoteBeta = false, FrictionNoteOther = false;
    std::string BlowCountCaption;
};
TSandMethodView SandMethodView(int method);

// The values of one page: top and bottom of every parameter in the page's order.
struct TLayerValues {
    std::vector<Extended> Top, Bottom;
};
// The page's values of a parameter table (missing columns read 0).
TLayerValues ReadLayerValues(const TGridTable& table, TSoilPage page);
// Sand: the entries the method does not use become 0 (in the values, so that the page shows
// what is stored).
void ClearUnusedSandValues(TLayerValues& values, int method);
// Writes the values (and on the sand page the method code in both rows) into the table;
// true when any stored value changed.
bool WriteLayerValues(TGridTable& table, TSoilPage page, const TLayerValues& values, int method);

inline constexpr const char* kKoMessage =
    "Coefficient of Lateral Earth Pressure, Ko,\nshould be greater than zero while using Ko Method\nPlease Check!";
// Why "Close" on the sand page refuses (kKoMessage) while the Ko method has both Ko values 0;
// nothing when it closes.
std::optional<std::string> SandCloseRefusal(int method, Extended koTop, Extended koBottom);

}  // namespace quarn
