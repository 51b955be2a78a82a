#pragma once

#include "base/real.h"
#include "core/units.h"

namespace quarn::engine {

// Conversions of the t-z results from inches, pounds and psi to the project's units
// (IUNIT kEnglishUnits English, any other SI). The factors differ between tables on purpose: each
// matches the table it serves.

// Load-settlement tables and the stored load-settlement sets: tons or kN.
inline Real settlementLoadOut(Real pounds, Int IUNIT)
{
    return IUNIT == kEnglishUnits ? pounds / kPoundsPerTon : pounds * 4.448f / 1000.0f;
}
// Load-settlement tables and sets: inches or metres.
inline Real settlementMovementOut(Real inches, Int IUNIT)
{
    return IUNIT == kEnglishUnits ? inches : inches / 39.37f;
}
// Back from a movement in output units to inches.
inline Real settlementMovementIn(Real out, Int IUNIT) { return IUNIT == kEnglishUnits ? out : out * 39.37f; }

// Curve listings: depths (and diameters) in feet or metres.
inline Real listingDepthOut(Real inches, Int IUNIT)
{
    return IUNIT == kEnglishUnits ? inches / 12.0f : inches * 0.0254f;
}
// Curve listings: unit transfer in psi or kPa.
inline Real listingStressOut(Real psi, Int IUNIT) { return IUNIT == kEnglishUnits ? psi : psi * 6.895f; }
// Curve listings: movement in inches or metres.
inline Real listingMovementOut(Real inches, Int IUNIT)
{
    return IUNIT == kEnglishUnits ? inches : inches * 0.0254f;
}
// Curve listings: tip load in tons or kN.
inline Real listingLoadOut(Real pounds, Int IUNIT) { return settlementLoadOut(pounds, IUNIT); }
// Q-w listing: shaft length in feet or metres, from feet.
inline Real listingLengthOut(Real feet, Int IUNIT) { return IUNIT == kEnglishUnits ? feet : feet * 0.3048f; }
// Load-distribution rows: load in tons or kN (depth as listingDepthOut, movement in inches).
inline Real distributionLoadOut(Real pounds, Int IUNIT)
{
    return IUNIT == kEnglishUnits ? pounds / kPoundsPerTon : pounds / 224.8f;
}

} // namespace quarn::engine
