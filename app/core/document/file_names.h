#pragma once
// Names of project files as the commands and the caption show and choose them.

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

inline constexpr const char* kProjectExtension = ".qn8d";
inline constexpr const char* kOlderProjectExtension = ".qnd";
// What the save and open dialogs append to a name typed without an extension.
inline constexpr const char* kDialogDefaultSuffix = "qn8d";

// Path parts on "/" folders: the folder with its trailing delimiter, the name
// without folder, and the extension from the last "." of the name (with the point).
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view extension);
std::string LowerCaseAscii(std::string_view text);

// The file name shown in the caption and in dialog titles: no folder, a ".qn8" extension
// cut from the first point, and a first lower-case letter made upper case.
std::string DisplayFileName(std::string_view path);
// "QUARN 2017.8.12 - " followed by the display name.
std::string MainCaption(std::string_view fileName);

// Open-dialog filter indices (from 1) and the reader each stands for.
inline constexpr int kFilterCurrent = 1;
inline constexpr int kFilterPrevious = 2;
inline constexpr int kFilterOldest = 3;
inline constexpr int kFilterAllFiles = 4;

struct TFileFilter {
    std::string Caption;
    std::string Pattern;
};
const std::vector<TFileFilter>& OpenDialogFilters();
const std::vector<TFileFilter>& SaveDialogFilters();

// The reader filter of a file opened by its name (command line, recent files, a dropped
// file): 1 for ".qn8d", 2 for ".qnd", 0 for any other extension (nothing opens).
int FilterForExtension(std::string_view path);

// Save As: the name proposed (file part only, extension ".qn8d") and the dialog title.
std::string SaveAsProposedName(std::string_view fileName);
std::string SaveAsTitle(std::string_view fileName);

}  // namespace quarn
