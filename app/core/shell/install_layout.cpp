#include "app/core/shell/install_layout.h"

#include <filesystem>
#include <system_error>

#ifndef QUARN_LIBRARY_FROM_PROGRAM
#define QUARN_LIBRARY_FROM_PROGRAM "../lib/quarn"
#endif
#ifndef QUARN_DOCS_FROM_PROGRAM
#define QUARN_DOCS_FROM_PROGRAM "../share/doc/quarn"
#endif

namespace quarn {

const char* const kLibraryFromProgram = QUARN_LIBRARY_FROM_PROGRAM;
const char* const kDocsFromProgram = QUARN_DOCS_FROM_PROGRAM;

namespace {

namespace fs = std::filesystem;

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// "/usr/bin/../lib/quarn/x" as "/usr/lib/quarn/x", for the loader's and the user's messages.
std::string tidy(const fs::path& path)
{
    return path.lexically_normal().string();
}

bool isFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace

std::string FindProgramFile(const std::string& programFolder, const std::string& fileName,
                            const std::vector<std::string>& installedFolders)
{
    // No folder known: the bare name, which the loader looks up on its own path.
    if (programFolder.empty())
        return fileName;
    const fs::path program(withSlash(programFolder));
    const fs::path beside = program / fileName;
    if (isFile(beside))
        return beside.string();
    for (const std::string& folder : installedFolders)
        if (isFile(program / folder / fileName))
            return tidy(program / folder / fileName);
    for (const std::string& folder : installedFolders)
        if (isFolder(program / folder))
            return tidy(program / folder / fileName);
    return beside.string();
}

std::string EngineLibraryFileFor(const std::string& programFolder)
{
    return FindProgramFile(programFolder, kEngineLibraryFile, {kLibraryFromProgram});
}

std::string ManualFileFor(const std::string& programFolder, const std::string& fileName)
{
    return FindProgramFile(programFolder, fileName, {kDocsFromProgram});
}

bool IsInstalledProgram(const std::string& programFolder)
{
    if (programFolder.empty())
        return false;
    const fs::path program(withSlash(programFolder));
    return !isFile(program / kEngineLibraryFile) && isFolder(program / kLibraryFromProgram);
}

std::string DefaultProjectFolder(const std::string& programFolder, const std::string& homeFolder)
{
    if (IsInstalledProgram(programFolder) && !homeFolder.empty() && isFolder(homeFolder))
        return homeFolder;
    return programFolder;
}

}  // namespace quarn
