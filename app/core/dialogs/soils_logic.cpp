/*
 * Holds the rules of the layer parameter dialog apart from its widgets. Each soil type maps to one
 * of six pages, and each page has a fixed list of parameters that name their table columns. Values
 * move through those lists: ReadLayerValues reads the top row (0) and bottom row (1) of each
 * parameter in page order. On the sand page the method clears the entries it does not use, then
 * WriteLayerValues stores the values back. That order of parameters is what the sand_param and
 * weak_param indices count on.
 */
#include "app/core/dialogs/soils_logic.h"

#include "data/column_kinds.h"
#include "data/soil_types.h"

#include <cmath>

namespace quarn {

namespace {

// A negative or too-large column or row fails here, so callers can pass a column that a page names
// but an older table lacks.
bool holdsCell(const TGridTable& table, int col, int row)
{
    return col >= 0 && col < table.ColCount() && row >= 0 && row < table.RowCount();
}

// Whole numbers: the integer and the list columns.
bool wholeNumbers(TColumn& column)
{
    return dynamic_cast<TIntColumn*>(&column) || dynamic_cast<TEnumColumn*>(&column);
}

}  // namespace

Extended ReadParameter(const TGridTable& table, int col, int row)
{
    // A cell outside the table reads as 0, which is how missing columns become 0 in
    // ReadLayerValues.
    if (!holdsCell(table, col, row))
        return 0.0L;
    TColumn& column = table.Columns(col);
    if (wholeNumbers(column))
        return static_cast<Extended>(column.GetIntValue(row));
    return column.GetFloatValue(row);
}

void WriteParameter(TGridTable& table, int col, int row, Extended value)
{
    // Writes outside the table and non-finite values (NaN, infinity) are dropped and leave the
    // cell as it was.
    if (!holdsCell(table, col, row) || !std::isfinite(value))
        return;
    TColumn& column = table.Columns(col);
    if (wholeNumbers(column)) {
        // std::round rounds halves away from zero, so 2.5 stores 3 and -2.5 stores -3. The clamp
        // keeps the cast within int: 3e9 stores 2147483647.
        const Extended rounded = std::round(value);
        const Extended clamped = std::fmax(-2147483648.0L, std::fmin(2147483647.0L, rounded));
        column.SetIntValue(row, static_cast<int>(clamped));
    } else {
        column.SetFloatValue(row, value);
    }
}

// minimum and maximum are left untouched when the result is false.
bool IntegerColumnRange(const TGridTable& table, int col, Extended& minimum, Extended& maximum)
{
    if (col < 0 || col >= table.ColCount())
        return false;
    if (auto* ints = dynamic_cast<TIntColumn*>(&table.Columns(col))) {
        minimum = ints->Minimum;
        maximum = ints->Maximum;
        return true;
    }
    return false;
}

TSoilPage PageForType(int soilType)
{
    switch (soilType) {
    case kSand: return TSoilPage::Sand;
    case kClay:
    case kShale: return TSoilPage::Clay;
    case kStrongRockEitherOr:
    case kStrongRockBoth: return TSoilPage::Rock;
    case kDecomposedRock: return TSoilPage::DecompRock;
    case kWeakRock: return TSoilPage::WeakRock;
    // Gravelly sand, gravel and any code not listed above all land on the gravel page.
    default: return TSoilPage::Gravel;
    }
}

std::string PageCaption(TSoilPage page)
{
    switch (page) {
    case TSoilPage::Sand: return "Sand";
    case TSoilPage::Clay: return "Clay";
    case TSoilPage::Rock: return "Rock";
    case TSoilPage::DecompRock: return "Decomp. Rock";
    case TSoilPage::WeakRock: return "Weak Rock";
    case TSoilPage::Gravel: return "Gravel";
    }
    return {};
}

std::string PageTitle(int soilType)
{
    switch (soilType) {
    case kSand: return "Sand (FHWA Spec.)";
    case kClay: return "Clay (FHWA Spec.)";
    case kShale: return "Shale (Reese and Aurora)";
    case kStrongRockEitherOr: return "Strong Rock (FHWA Spec. - use either side friction or end bearing)";
    case kStrongRockBoth: return "Strong Rock (FHWA Spec. - side friction plus end bearing)";
    case kDecomposedRock: return "Decomposed Rock/Gravel (FHWA Spec.)";
    case kWeakRock: return "Weak Rock (FHWA Spec.)";
    case kGravellySand: return "Gravelly Sand (Rollins et al)";
    // Any code not listed, not only gravel, gets the gravel title.
    default: return "Gravel (Rollins et al)";
    }
}

// The lists are built once, on the first call, and live for the whole run, so the references
// returned stay valid. The braced fields are, in order, caption, unit code, column, whole number
// and list. The sand list's order must match sand_param (Ko at 1, exponent at 3, interface angle
// at 6).
const std::vector<TSoilParameter>& PageParameters(TSoilPage page)
{
    static const std::vector<TSoilParameter> sand = {
        {"1. Total Unit Weight", "F/L2^3", sand_col::kUnitWeight},
        {"2. Coefficient of Lateral Earth Pressure, Ko", "", sand_col::kKo},
        {"3. Beta Value (*)", "", sand_col::kBeta},
        {"4. Preconsolidation Stress Exponent (**) (m)", "", sand_col::kOcr},
        {"5. Blow Counts from SPT", "", sand_col::kBlowCounts, true},
        {"6. Friction Angle (***)", "Deg", sand_col::kFrictionAngle},
        {"7. Interface Angle (****)", "Deg", sand_col::kInterfaceAngle},
    };
    static const std::vector<TSoilParameter> clay = {
        {"1. Total Unit Weight", "F/L2^3", clay_col::kUnitWeight},
        {"2. Cohesion", "F/L2^2", clay_col::kCohesion},
        {"3. Blow Counts from SPT (*)", "", clay_col::kBlowCounts, true},
        {"4. Alpha Factor (**)", "", clay_col::kAlpha},
        {"5. Bearing Capacity Coefficient, Nc (**)", "", clay_col::kNc},
    };
    static const std::vector<TSoilParameter> rock = {
        {"1. Total Unit Weight", "F/L2^3", strong_rock_col::kUnitWeight},
        {"2. Rock Compressive Strength", "F/L2^2", strong_rock_col::kRockStrength},
        {"3. Concrete Compressive Strength", "F/L2^2", strong_rock_col::kConcreteStrength},
        {"4. Discontinuity Spacing", "L2", strong_rock_col::kDiscontinuitySpacing},
        {"5. Discontinuity Thickness", "L2", strong_rock_col::kDiscontinuityThickness},
        {"6. Socket Diameter", "L2", strong_rock_col::kSocketDiameter},
        {"7. Elastic Modulus", "F/L^2", strong_rock_col::kModulus},
        {"8. RQD, %", "", strong_rock_col::kRqd},
    };
    static const std::vector<TSoilParameter> decomposed = {
        {"1. Total Unit Weight", "F/L2^3", decomposed_rock_col::kUnitWeight},
        {"2. Blow Counts from SPT", "", decomposed_rock_col::kBlowCounts, true},
        {"3. Poisson Ratio", "", decomposed_rock_col::kPoissonRatio},
        {"5. Socket Diameter", "L2", decomposed_rock_col::kSocketDiameter},
        {"6. Young Modulus (optional)", "F/L^2", decomposed_rock_col::kModulus},
    };
    static const std::vector<TSoilParameter> weak = {
        {"1. Total Unit Weight", "F/L2^3", weak_rock_col::kUnitWeight},
        {"2. Interface Condition Index (*)", "", weak_rock_col::kInterfaceCondition, true, true},
        {"3. Rock Compressive Strength", "F/L2^2", weak_rock_col::kRockStrength},
        {"4. Concrete Slump", "L", weak_rock_col::kSlump},
        {"5. Interface Friction Angle", "Deg", weak_rock_col::kInterfaceAngle},
        {"6. Socket Diameter", "L2", weak_rock_col::kSocketDiameter},
        {"7. Elastic Modulus of Rock Core", "F/L^2", weak_rock_col::kModulus},
        {"8. RQD, %", "", weak_rock_col::kRqd},
    };
    static const std::vector<TSoilParameter> gravel = {
        {"1. Total Unit Weight", "F/L2^3", gravel_col::kUnitWeight},
        {"2. Blow Counts from SPT", "", gravel_col::kBlowCounts, true},
        {"3. Beta Value", "", gravel_col::kBeta},
    };
    switch (page) {
    case TSoilPage::Sand: return sand;
    case TSoilPage::Clay: return clay;
    case TSoilPage::Rock: return rock;
    case TSoilPage::DecompRock: return decomposed;
    case TSoilPage::WeakRock: return weak;
    case TSoilPage::Gravel: break;
    }
    return gravel;
}

// A method outside 1 to 3 shows none of the method entries or notes, and the blow-count caption
// has no mark.
TSandMethodView SandMethodView(int method)
{
    TSandMethodView view;
    const bool ko = method == kKoMethod, beta = method == kBetaMethod, chen = method == kChenKulhawyMethod;
    view.Ko = ko;
    view.Beta = beta;
    view.Exponent = chen;
    view.InterfaceAngle = ko || chen;
    view.EstimateNote = beta;
    view.SptNote = beta;
    view.ExponentNote = chen;
    view.FrictionNoteBeta = beta;
    view.FrictionNoteOther = ko || chen;
    view.BlowCountCaption = beta ? "5. Blow Counts from SPT (**)" : "5. Blow Counts from SPT";
    return view;
}

// Both vectors get one entry per page parameter, even for columns the table lacks.
TLayerValues ReadLayerValues(const TGridTable& table, TSoilPage page)
{
    TLayerValues values;
    for (const TSoilParameter& p : PageParameters(page)) {
        values.Top.push_back(ReadParameter(table, p.Column, 0));
        values.Bottom.push_back(ReadParameter(table, p.Column, 1));
    }
    return values;
}

// The indices come from sand_param, so values must hold at least seven entries; .at throws
// std::out_of_range on shorter vectors. Ko clears Beta and the exponent, Beta clears Ko, the
// interface angle and the exponent, and Chen and Kulhawy clears Ko and Beta.
void ClearUnusedSandValues(TLayerValues& values, int method)
{
    std::vector<int> cleared;
    switch (method) {
    case kKoMethod: cleared = {sand_param::kBeta, sand_param::kExponent}; break;
    case kBetaMethod: cleared = {sand_param::kKo, sand_param::kInterfaceAngle, sand_param::kExponent}; break;
    case kChenKulhawyMethod: cleared = {sand_param::kKo, sand_param::kBeta}; break;
    default: return;
    }
    for (int p : cleared) {
        values.Top.at(static_cast<std::size_t>(p)) = 0.0L;
        values.Bottom.at(static_cast<std::size_t>(p)) = 0.0L;
    }
}

bool WriteLayerValues(TGridTable& table, TSoilPage page, const TLayerValues& values, int method)
{
    bool changed = false;
    // A change is judged by reading back after the write, so rounding or clamping counts. For
    // example, 4.4 written into a whole-number cell that holds 4 stores 4 and reports no change.
    auto write = [&](int col, int row, Extended value) {
        if (col >= table.ColCount() || row >= table.RowCount())
            return;
        const Extended before = ReadParameter(table, col, row);
        WriteParameter(table, col, row, value);
        changed = changed || ReadParameter(table, col, row) != before;
    };
    // The clearing works on a copy, so the caller's values stay as passed in.
    TLayerValues written = values;
    // The method code is stored only for the sand page and only for a known method, in both rows.
    if (page == TSoilPage::Sand && method >= kKoMethod && method <= kChenKulhawyMethod) {
        ClearUnusedSandValues(written, method);
        write(sand_col::kMethod, 0, method);
        write(sand_col::kMethod, 1, method);
    }
    const auto& params = PageParameters(page);
    // The loop stops at the shortest of the three lists, so short value vectors leave the later
    // parameters unwritten.
    for (std::size_t i = 0; i < params.size() && i < written.Top.size() && i < written.Bottom.size(); ++i) {
        write(params[i].Column, 0, written.Top[i]);
        write(params[i].Column, 1, written.Bottom[i]);
    }
    return changed;
}

std::optional<std::string> SandCloseRefusal(int method, Extended koTop, Extended koBottom)
{
    // The comparison is exact: any nonzero Ko in either row, however small, lets the page close.
    if (method == kKoMethod && koTop == 0.0L && koBottom == 0.0L)
        return kKoMessage;
    return std::nullopt;
}

}  // namespace quarn
