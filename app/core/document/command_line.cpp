/*
 * Resolves the program's first argument into a project to open. A name with no point gets the
 * current extension, and the name is made absolute against the start folder. It is opened only
 * when that file passes the supplied existence test and has an extension FilterForExtension knows.
 */
#include "app/core/document/command_line.h"

#include "app/core/document/file_names.h"

#include <filesystem>

namespace quarn {

std::string AbsolutePath(const std::string& path, const std::string& folder)
{
    std::filesystem::path p(path);
    // This touches nothing on disk: "../a.qn8d" in "/home/u/p" becomes "/home/u/a.qn8d" without
    // any check that it exists.
    if (p.is_relative())
        p = std::filesystem::path(folder) / p;
    return p.lexically_normal().string();
}

std::optional<TOpenRequest> CommandLineProject(const std::string& argument, const std::string& startFolder,
                                               const std::function<bool(const std::string&)>& fileExists)
{
    if (argument.empty())
        return std::nullopt;
    std::string name = argument;
    // Only the name is looked at: a point in a folder name (./, ~/.local) is no extension.
    if (ExtractFileName(name).find('.') == std::string::npos)
        name += kProjectExtension;
    name = AbsolutePath(name, startFolder);
    const int filter = FilterForExtension(name);
    if (filter == 0 || !fileExists(name))
        return std::nullopt;
    return TOpenRequest{name, filter};
}

}  // namespace quarn
