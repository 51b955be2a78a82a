/*
 * Tells a current-version project file name from others by its extension, lowercasing ASCII
 * letters only, so ".QN8D" and ".qn8d" both match.
 */
#include "data/project_file_names.h"

#include <algorithm>
#include <filesystem>

namespace quarn {

bool HasCurrentVersionExtension(const std::string& FileName)
{
    std::string extension = std::filesystem::path(FileName).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return extension == kCurrentVersionExtension;
}

} // namespace quarn
