#pragma once
// Soil-type codes and the parameter columns of each soil type's template table.

namespace quarn {

// Soil-type codes, shared by the tables, the project file, the analysis library (which
// defines the same names and values) and the views.
enum SoilType : int {
    kNoSoil = 0,
    kSand = 1,
    kClay = 2,
    kShale = 3,
    kStrongRockEitherOr = 4, // strong rock, side friction or end bearing
    kDecomposedRock = 5,     // decomposed rock or gravel
    kWeakRock = 6,
    kStrongRockBoth = 7,     // strong rock, side friction plus end bearing
    kGravellySand = 8,
    kGravel = 9,
};

// Columns of a layer's parameter sub-table, by soil type.
namespace sand_col {
inline constexpr int kUnitWeight = 0;
inline constexpr int kFrictionAngle = 1;
inline constexpr int kBlowCounts = 2;
inline constexpr int kKo = 3;
inline constexpr int kBeta = 4;
inline constexpr int kMethod = 5; // side-friction method: 1 Ko, 2 Beta, 3 OCR
inline constexpr int kInterfaceAngle = 6;
inline constexpr int kOcr = 7;
} // namespace sand_col

// Clay and shale.
namespace clay_col {
inline constexpr int kUnitWeight = 0;
inline constexpr int kCohesion = 1;
inline constexpr int kBlowCounts = 2;
inline constexpr int kAlpha = 3;
inline constexpr int kNc = 4;
} // namespace clay_col

// Both kinds of strong rock.
namespace strong_rock_col {
inline constexpr int kRockStrength = 0;
inline constexpr int kConcreteStrength = 1;
inline constexpr int kDiscontinuitySpacing = 2;
inline constexpr int kDiscontinuityThickness = 3;
inline constexpr int kSocketDiameter = 4;
inline constexpr int kModulus = 5;
inline constexpr int kRqd = 6;
inline constexpr int kUnitWeight = 7;
} // namespace strong_rock_col

namespace weak_rock_col {
inline constexpr int kRockStrength = 0;
inline constexpr int kInterfaceCondition = 1;
inline constexpr int kSlump = 2;
inline constexpr int kInterfaceAngle = 3;
inline constexpr int kSocketDiameter = 4;
inline constexpr int kModulus = 5;
inline constexpr int kRqd = 6;
inline constexpr int kUnitWeight = 7;
} // namespace weak_rock_col

// Decomposed rock or gravel.
namespace decomposed_rock_col {
inline constexpr int kUnitWeight = 0;
inline constexpr int kBlowCounts = 1;
inline constexpr int kPoissonRatio = 2;
inline constexpr int kModulus = 3;
inline constexpr int kSocketDiameter = 4;
} // namespace decomposed_rock_col

// Gravelly sand and gravel.
namespace gravel_col {
inline constexpr int kUnitWeight = 0;
inline constexpr int kBlowCounts = 1;
inline constexpr int kBeta = 2;
} // namespace gravel_col

} // namespace quarn
