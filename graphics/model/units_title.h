#pragma once

#include <string>

namespace quarn {

// The unit words for a unit-code string of a plot in unit system curUnits (1 English, 2 SI,
// 3 the codes as written): one force code and one length code are replaced wherever they occur.
std::string UnitsTitle(const std::string& unitsString, int curUnits);

// An axis caption: the caption and the unit words in brackets, or the bare caption without units.
std::string AxisCaption(const std::string& caption, const std::string& unitsString, int curUnits);

}  // namespace quarn
