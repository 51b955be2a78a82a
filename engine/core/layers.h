#pragma once

#include "base/real.h"
#include "core/array1.h"

#include <array>
#include <string>

namespace quarn::engine {

// Layer storage: entry 1 stands for the ground surface, layer k of the project file is
// entry k+1, so the layers occupy entries 2..NLAYER+1.
inline constexpr int kLayerEntries = 50;
// Estimate markers per layer: five blanks, or "  (*)" where the value was estimated.
inline constexpr int kEstimateMarks = 12;
inline const std::string kNoEstimate = "     ";
inline const std::string kEstimated = "  (*)";

// The side-friction method of a sand layer, by the code KSIDE holds (gravelly sand and
// gravel are given Beta as the input is completed). Other: any other code.
enum class SideMethod { Other = 0, Ko = 1, Beta = 2, ChenKulhawy = 3 };
constexpr SideMethod sideMethod(Real kside)
{
    return kside == 1 ? SideMethod::Ko
         : kside == 2 ? SideMethod::Beta
         : kside == 3 ? SideMethod::ChenKulhawy
                      : SideMethod::Other;
}
constexpr Real sideMethodCode(SideMethod method) { return static_cast<Real>(static_cast<int>(method)); }

struct Layers {
    using Arr = Array1<Real, kLayerEntries>;
    using TB = TopBottom<Real, kLayerEntries>;

    Int NLAYER = 0;

    Arr KSOIL;      // soil-type code 1..9
    Arr XTOP, XBOT; // depth of the layer's top and bottom
    Arr KSIDE;      // sand side-friction method, a SideMethod code: 1 Ko, 2 Beta, 3 Chen and Kulhawy
    TB NC;          // bearing capacity factor Nc, 0 to be computed (clay, shale)
    TB GAMMA;       // total unit weight
    TB PHI;         // friction angle (sand)
    TB CU;          // undrained shear strength; for sand the interface-angle input as read
    TB BLOWS;       // SPT blow count
    TB TRANLM;      // limit of unit side friction
    TB QMAX;        // limit of unit end bearing
    TB DELTA;       // interface friction angle (sand)
    TB COEF;        // coefficient line; Beta of gravelly sand and gravel
    TB BETA;        // Beta of sand; ALPHA of clay and shale
    TB PCEXP;       // preconsolidation stress exponent m (sand, Chen and Kulhawy)
    TB PHIUSE;      // friction angle of sand as used and printed
    TB NCUSE;       // Nc of clay and shale as used and printed
    TB QUR, QUCON;  // compressive strength of rock and of concrete
    TB CS, DISCT;   // spacing and thickness of discontinuities
    TB BDS;         // socket diameter
    TB EL;          // elastic modulus of the intact rock or of the gravel
    TB RQD;         // rock quality designation, percent
    TB POIS;        // Poisson's ratio
    TopBottom<Int, kLayerEntries> ICOND; // interface condition 1..4 (weak rock)
    TB SLUMP, RDELTA;                    // concrete slump and interface friction angle
    Arr RFSIDE, RFTIP; // LRFD resistance factors, the value of the layer bottom line
    Arr XBOTS;         // copy of XBOT for the vertical-stress routine
    Arr ZTOP, ZBOT;    // copies of XTOP and XBOT in feet
    Array1<Int, kLayerEntries> KSOILI;  // KSOIL truncated, for the t-z stage
    Array1<Int, kLayerEntries> KSOILI2; // second copy kept by the t-z stage

    Array1<std::array<std::string, kEstimateMarks>, kLayerEntries> ESTMARK;

    Layers() { clearMarks(); }
    void clearMarks()
    {
        for (int i = 1; i <= kLayerEntries; ++i)
            ESTMARK(i).fill(kNoEstimate);
    }
};

} // namespace quarn::engine
