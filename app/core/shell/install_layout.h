#pragma once
// Where the program finds the files that come with it: beside the program in a build folder,
// or, once installed, in the folders of the installed tree, found from the program's folder
// (bin/) by relative paths fixed when the program was configured.

#include <string>
#include <vector>

namespace quarn {

// The analysis library's file name.
inline constexpr const char* kEngineLibraryFile = "libQuarn2017_DLL.so";

// From the program's folder to the installed analysis library's and manuals' folders, as the
// build configured them ("../lib/x86_64-linux-gnu/quarn" on a Debian machine, "../share/doc/quarn").
extern const char* const kLibraryFromProgram;
extern const char* const kDocsFromProgram;

// The file fileName beside the program (programFolder, with or without its trailing "/")
// when it is there, else in the first of the installed folders (relative to the program's
// folder) that holds it. When none holds it: the name in the first installed folder that
// exists (the program is installed and the file is missing there), else the name beside the
// program, so that a missing file is named where it belongs.
std::string FindProgramFile(const std::string& programFolder, const std::string& fileName,
                            const std::vector<std::string>& installedFolders);

// The analysis library and a manual of the program in programFolder.
std::string EngineLibraryFileFor(const std::string& programFolder);
std::string ManualFileFor(const std::string& programFolder, const std::string& fileName);

// The program in programFolder runs from an installed tree: no library beside it, the
// installed library folder there.
bool IsInstalledProgram(const std::string& programFolder);

// The folder the file dialogs start in before the user chose one: the program's folder (a
// build folder), but the home folder for an installed program (its folder is the system's
// bin/, where no project belongs).
std::string DefaultProjectFolder(const std::string& programFolder, const std::string& homeFolder);

}  // namespace quarn
