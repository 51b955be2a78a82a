#include "app/core/run/run_folder.h"

#include <filesystem>
#include <system_error>

namespace quarn {

bool MakeCurrentFolder(const std::string& folder)
{
    if (folder.empty())
        return true;
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    return !ec;
}

std::string CurrentFolder()
{
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

void DeleteFileIfExists(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace quarn
