#pragma once

#include <string>

namespace quarn {

// Extensions of the current and of the older project file versions.
inline constexpr const char* kCurrentVersionExtension = ".qn8d";
inline constexpr const char* kOlderVersionExtension = ".qnd";

// Whether the file name ends in ".qn8d", in any letter case.
bool HasCurrentVersionExtension(const std::string& FileName);

} // namespace quarn
