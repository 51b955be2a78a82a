#pragma once

#include "base/real.h"

namespace quarn::engine {

// What the weak-rock routines carry from point to point within one case: the running
// mean of the intact modulus, the once-per-case flags of the socket warnings in
// ROCKMSG.DAT, and the running side resistance kept at the case's first weak-rock
// step for the weak-rock load-settlement curve. Reset at the start of every case so
// nothing leaks from one diameter or length into the next.
struct WeakRockCaseState {
    Real EISUM = 0.0f;   // sum of the intact modulus EL (tsf) over the case's weak-rock points
    Real EICOUNT = 0.0f; // number of those points
    Int LDWARN = 0;      // 1 once the socket L/D warning went to ROCKMSG.DAT
    Int ECWARN = 0;      // 1 once the Ec/Em warning went to ROCKMSG.DAT
    Int DSWARN = 0;      // 1 once the socket-diameter warning went to ROCKMSG.DAT
    Real firstWeakRockSide = 0.0f; // running side resistance (tons) after the first weak-rock step

    void reset() { *this = WeakRockCaseState{}; }

    // Adds the point's intact modulus and returns the mean over the case so far.
    Real addIntactModulus(Real el)
    {
        EISUM += el;
        EICOUNT += 1.0f;
        return EISUM / EICOUNT;
    }

    // The depth walk hands in its running side resistance after each weak-rock step;
    // only the first one of the case is kept.
    void keepFirstWeakRockSide(Real runningSide)
    {
        if (firstWeakRockSide < 1e-5f)
            firstWeakRockSide = runningSide;
    }
};

} // namespace quarn::engine
