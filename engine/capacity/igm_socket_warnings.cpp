#include "capacity/igm_socket_warnings.h"

#include <cmath>
#include <limits>

namespace quarn::engine {

namespace {

// A ratio without a finite value (a zero modulus) still fills its F9.2 field, as
// asterisks, instead of writing a non-number.
Real printable(Real v)
{
    if (std::isfinite(v))
        return v;
    const Real big = std::numeric_limits<Real>::max();
    return std::signbit(v) ? -big : big;
}

void raise(SocketWarnings& out, SocketWarningKind kind, Real value, Int& flag)
{
    out.add({kind, printable(value), flag == 0});
    flag = 1;
}

} // namespace

const SocketWarningText& socketWarningText(SocketWarningKind kind)
{
    static const SocketWarningText length{kLengthRatioLabel, {kLengthRatioText, {}}, 1};
    static const SocketWarningText modulus{kModulusRatioLabel, {kModulusRatioText, {}}, 1};
    static const SocketWarningText diameter{
        kSocketDiameterLabel, {kSocketDiameterText1, kSocketDiameterText2}, 2};
    switch (kind) {
    case SocketWarningKind::LengthRatio: return length;
    case SocketWarningKind::ModulusRatio: return modulus;
    case SocketWarningKind::SocketDiameter: break;
    }
    return diameter;
}

SocketWarnings checkSocketRange(Real lowerRatio, Real upperRatio, Real ecOverEm, Real ds,
                                WeakRockCaseState& state)
{
    SocketWarnings out;
    if (lowerRatio <= 2.0f)
        raise(out, SocketWarningKind::LengthRatio, lowerRatio, state.LDWARN);
    if (upperRatio > 20.0f)
        raise(out, SocketWarningKind::LengthRatio, upperRatio, state.LDWARN);
    if (ecOverEm < 10.0f || ecOverEm > 500.0f)
        raise(out, SocketWarningKind::ModulusRatio, ecOverEm, state.ECWARN);
    if (ds < 1.64f || ds > 5.0f)
        raise(out, SocketWarningKind::SocketDiameter, ds, state.DSWARN);
    return out;
}

} // namespace quarn::engine
