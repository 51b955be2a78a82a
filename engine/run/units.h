#pragma once

#include <string_view>

namespace quarn::engine {

// The engine's two-letter UNITS text: English is "EN" or "en"; SI input is converted
// only for "SI" or "si".
inline bool isEnglish(std::string_view units) { return units == "EN" || units == "en"; }
inline bool isSI(std::string_view units) { return units == "SI" || units == "si"; }

} // namespace quarn::engine
