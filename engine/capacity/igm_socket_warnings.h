#pragma once

#include "base/real.h"
#include "core/igm_case_state.h"

#include <array>
#include <string_view>

namespace quarn::engine {

// A weak-rock socket outside the range of validity of the method. Each goes to the run
// notes (channel 4) every time; to ROCKMSG.DAT (channel 16) only when toRockMsg, the
// first time its kind occurs in the case.
enum class SocketWarningKind { LengthRatio, ModulusRatio, SocketDiameter };

struct SocketWarning {
    SocketWarningKind kind{};
    Real value = 0.0f; // printed with F9.2 after the label; always finite
    bool toRockMsg = false;
};

// At most one of each check per point, in the order they are made.
struct SocketWarnings {
    std::array<SocketWarning, 4> items{};
    int count = 0;
    void add(const SocketWarning& w) { items[static_cast<std::size_t>(count++)] = w; }
};

// The block as printed, one record a line:
//   kWarningTitleLine
//   kWarningRuleLine
//   label followed by the value in F9.2
//   the text lines
//   two empty lines
inline constexpr std::string_view kWarningTitleLine =
    "                     WARNING MESSAGE                ";
inline constexpr std::string_view kWarningRuleLine =
    "   ------------------------------------------------------------";

inline constexpr std::string_view kLengthRatioLabel =
    "                SOCKET LENGTH/SOCKET DIAMETER = ";
inline constexpr std::string_view kLengthRatioText =
    "     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0";
inline constexpr std::string_view kModulusRatioLabel = "                         Ec/Em = ";
inline constexpr std::string_view kModulusRatioText =
    "     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0";
inline constexpr std::string_view kSocketDiameterLabel =
    "                         Diameter (FT) = ";
inline constexpr std::string_view kSocketDiameterText1 =
    "     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft";
inline constexpr std::string_view kSocketDiameterText2 = "     AND LESS THAN 1.53 m or 5 ft.";

struct SocketWarningText {
    std::string_view label;
    std::array<std::string_view, 2> lines;
    int lineCount;
};

const SocketWarningText& socketWarningText(SocketWarningKind kind);

// Checks the socket of one weak-rock point: L/D from the lower and the upper length,
// Ec/Em and the socket diameter Ds (ft). Sets the case's flags for what it sends to
// ROCKMSG.DAT.
SocketWarnings checkSocketRange(Real lowerRatio, Real upperRatio, Real ecOverEm, Real ds,
                                WeakRockCaseState& state);

} // namespace quarn::engine
