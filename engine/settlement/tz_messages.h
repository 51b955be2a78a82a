#pragma once

#include "base/real.h"
#include "base/run_status.h"

#include <string_view>
#include <vector>

namespace quarn::engine {

// The load-transfer stage ends a run with kStatusBeyondStrengthCurve, kStatusTipBelowProfile
// or kStatusNoSolution (base/run_status.h).

// Report: a curve depth below the strength table; value: the depth, inches.
inline constexpr std::string_view kBeyondStrengthCurveLayout =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E10.3,' IS BEYOND THE EXTENT OF THE "
    "INPUT STRENGTH CURVE 1')";
// Report and run notes: the tip below the strength table; value: the tip depth, inches.
inline constexpr std::string_view kTipBeyondStrengthCurveLayout =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,' IS BEYOND THE EXTENT OF THE "
    "INPUT STRENGTH CURVE')";
// Run notes and report: an element that did not converge within the iteration cap, or whose
// values stopped being finite; values: the bound, the tip movement (inches), the depth of the
// element's middle (inches).
inline constexpr std::string_view kNoConvergenceLayout =
    "(/,29X,'**** WARNING ****',/,5X,'THE LOAD TRANSFER ANALYSIS DID NOT CONVERGE, BOUND',I2,"
    "',',/,5X,'TIP MOVEMENT =',E10.3,' IN., ELEMENT AT DEPTH =',E10.3,' IN.')";
inline constexpr std::string_view kNotFiniteLayout =
    "(/,29X,'**** WARNING ****',/,5X,'THE LOAD TRANSFER ANALYSIS GAVE NO FINITE VALUE, BOUND',"
    "I2,',',/,5X,'TIP MOVEMENT =',E10.3,' IN., ELEMENT AT DEPTH =',E10.3,' IN.')";
// Run notes and report: a case without shaft elements; the load-settlement stage is skipped.
inline constexpr std::string_view kNoElementsLayout =
    "(/,5X,'NO SHAFT ELEMENTS IN THIS CASE: THE LOAD-SETTLEMENT ANALYSIS IS SKIPPED')";

enum class TzMessageKind {
    BeyondStrengthCurve, // report only
    TipBeyondStrengthCurve, // report and run notes
    NoConvergence,          // report and run notes
    NotFinite,              // report and run notes
    NoElements,             // report and run notes
};

// A warning for the integrator to print with the layout of its kind.
struct TzMessage {
    TzMessageKind kind{};
    Int bound = 0;          // NoConvergence, NotFinite
    Real tipMovement = 0;   // NoConvergence, NotFinite: inches
    Real depth = 0;         // the X value of the strength warnings, the element depth otherwise
    bool toRunNotes = false;

    std::string_view layout() const
    {
        switch (kind) {
        case TzMessageKind::BeyondStrengthCurve: return kBeyondStrengthCurveLayout;
        case TzMessageKind::TipBeyondStrengthCurve: return kTipBeyondStrengthCurveLayout;
        case TzMessageKind::NoConvergence: return kNoConvergenceLayout;
        case TzMessageKind::NotFinite: return kNotFiniteLayout;
        case TzMessageKind::NoElements: return kNoElementsLayout;
        }
        return {};
    }
};

using TzMessages = std::vector<TzMessage>;

} // namespace quarn::engine
