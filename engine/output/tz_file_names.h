#pragma once

namespace quarn::engine {

// Files of the t-z stage with fixed names in the project folder.
inline constexpr const char* kTzDataFileName = "TZDATA.DAT";
inline constexpr const char* kTzDiamFileName = "TZDIAM.DAT";

} // namespace quarn::engine
