#pragma once

#include "base/real.h"
#include "core/layers.h"

namespace quarn::engine {

// Which rules of the depth walk a soil type's side basis and tip take.
enum class SoilFamily { None, Granular, Cohesive, StrongRock, Intermediate };

// The form that turns the side basis into a unit side resistance. Basis: the side basis
// itself is the unit side (the intermediate geomaterials).
enum class SideForm { Ko, Beta, ChenKulhawy, Basis };

// The connected method of an intermediate geomaterial.
enum class IgmMethodKind { None, DecomposedRock, WeakRock };

// What one soil type decides at a step of the depth walk: its family's side and tip rules,
// the side form, the limits and the messages. The walk picks the record once per layer and
// asks it; it tests no soil code itself. Each type's record lives in the type's own file;
// a new type is its record there and one line of the table in soil_rules.cpp.
struct SoilRules {
    int code = 0;
    SoilFamily family = SoilFamily::None;
    // The side form from the layer's side-friction method (KSIDE), read once per layer.
    SideForm (*sideForm)(SideMethod method) = nullptr;
    // The working side coefficient when the coefficient is estimated: from the given
    // coefficient, the depth z (ft), the blows N and the step's side form.
    Real (*estimatedCoefficient)(Real coef, Real z, Real N, SideForm form) = nullptr;
    bool betaSideLimited = false; // the Beta side held at kSandBetaLimit
    bool carriesCohesion = true;  // false: the cohesion is taken as 0
    // Granular: the side friction angle (the friction angle when not given), and without a
    // friction angle one from the blows.
    bool sideFrictionAngle = false;
    // Cohesive without a cohesion: the side basis (psf) from the blows, and whether the first
    // such step of a case warns.
    Real (*sideBasisFromBlows)(Real N) = nullptr;
    bool warnSideFromBlows = false;
    bool shaleLimits = false; // cohesive tip: Nc by depth at most 7, no tip limit
    // Strong rock of the either-or type: side friction or end bearing, never both.
    bool sideOrEndBearing = false;
    IgmMethodKind igmMethod = IgmMethodKind::None;
    bool keepsSideAbove = false; // the first step of the type keeps the side above it
    // Messages.
    bool warnStrengthMissing = false;    // neither blows nor friction angle
    bool warnUnitWeightLow = false;      // unit weight below 50 pcf
    bool warnCoefficientAtOneEnd = true; // a side coefficient given at one end only
    // Counted among the rock-or-gravel layers down to the tip: the rocks, the intermediate
    // geomaterials, gravelly sand and gravel (the codes 4 to 9).
    bool rockOrGravel = false;
    // A layer of the weak-rock socket: weak rock and strong rock with side friction plus end
    // bearing.
    bool weakRockSocket = false;
};

// The common defaults of the records: always the Ko form; the given coefficient kept
// within 0.25 to 1.2.
SideForm alwaysKo(SideMethod method);
SideForm alwaysBeta(SideMethod method);
SideForm alwaysBasis(SideMethod method);
Real clampedCoefficient(Real coef, Real z, Real N, SideForm form);

// The record of a soil-type code (kNoSoil's for anything but 1 to 9).
const SoilRules& soilRules(int code);

} // namespace quarn::engine
