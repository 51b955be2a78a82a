#pragma once

#include "base/real.h"
#include "core/layers.h"

namespace quarn::engine {

// The rock socket of a weak-rock point: it starts at the top of the first weak or
// strong rock (code 6 or 7) of the profile and runs down to the point.
struct WeakRockSocket {
    bool found = false;      // a code 6 or 7 entry reaches down to the point
    Real TOPIGM = 0.0f;      // socket top, ft
    Real L = 0.0f;           // socket length, ft, before weakRockSocketLength
    Real lowerLength = 0.0f; // numerator of the lower L/D check: DGH - TOPIGM
    Real upperLength = 0.0f; // numerator of the upper L/D check: DIAM + (DGH - TOPIGM) + DIAM
};

// Scans the entries from the ground surface for the socket around depth ZDEP (ft below
// the ground). A found flag, not a zero top, marks the socket top, so rock that starts
// at the ground surface is a socket top like any other.
WeakRockSocket scanWeakRockSocket(const Layers& layers, Real ZDEP, Real DGH, Real DIAM);

// The socket length in use: the scanned length (the larger of the layer's bottom socket
// diameter as given and the depth below the socket top), a negative one counting as 1 ft.
// A scan that found no socket has no length; the socket is then taken as one diameter ds.
Real weakRockSocketLength(const WeakRockSocket& socket, Real ds);

} // namespace quarn::engine
