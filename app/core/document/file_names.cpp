/*
 * Splits "/"-separated paths into folder, name and extension. It also builds the names the
 * caption, the dialogs and Save As show, and maps an extension to its reader filter. Every
 * extension test goes through LowerCaseAscii, so a case difference alone never changes the result.
 */
#include "app/core/document/file_names.h"

#include "app/core/shell/release_info.h"

namespace quarn {

namespace {

std::size_t nameStart(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t extensionStart(std::string_view path)
{
    const std::size_t dot = path.find_last_of('.');
    // A point before the name belongs to a folder: in "/a.b/c" the point is at 2, the name starts
    // at 5, so there is no extension.
    if (dot == std::string_view::npos || dot < nameStart(path))
        return path.size();
    return dot;
}

}  // namespace

std::string ExtractFilePath(std::string_view path)
{
    return std::string(path.substr(0, nameStart(path)));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(nameStart(path)));
}

std::string ExtractFileExt(std::string_view path)
{
    return std::string(path.substr(extensionStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension)
{
    // With no extension, the new one is simply appended.
    std::string result(path.substr(0, extensionStart(path)));
    result += extension;
    return result;
}

std::string LowerCaseAscii(std::string_view text)
{
    std::string result(text);
    // Only A to Z are changed; other bytes, including non-ASCII ones, pass through unchanged.
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::string DisplayFileName(std::string_view path)
{
    std::string name = ExtractFileName(path);
    // Compared with ".qn8" on purpose: a ".qn8d" name keeps its extension on screen.
    if (LowerCaseAscii(ExtractFileExt(name)) == ".qn8")
        name.erase(name.find('.'));
    // A one-letter name keeps its lower case.
    if (name.size() > 1 && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string MainCaption(std::string_view fileName)
{
    return kCaptionPrefix + DisplayFileName(fileName);
}

const std::vector<TFileFilter>& OpenDialogFilters()
{
    static const std::vector<TFileFilter> filters{
        {"QUARN 2017(*.qn8d)", "*.qn8d"},
        {"QUARN 2012(*.qnd)", "*.qnd"},
        {"QUARN 6.0(*.qnd)", "*.qnd"},
        {"All Files(*.*)", "*.*"},
    };
    return filters;
}

const std::vector<TFileFilter>& SaveDialogFilters()
{
    static const std::vector<TFileFilter> filters{
        {"QUARN 2017(*.qn8d)", "*.qn8d"},
        {"All File(*.*)", "*.*"},
    };
    return filters;
}

int FilterForExtension(std::string_view path)
{
    const std::string extension = LowerCaseAscii(ExtractFileExt(path));
    // ".QN8D" also gives the current filter, since the extension is lowered first.
    if (extension == kProjectExtension)
        return kFilterCurrent;
    if (extension == kOlderProjectExtension)
        return kFilterPrevious;
    return 0;
}

std::string SaveAsProposedName(std::string_view fileName)
{
    if (LowerCaseAscii(ExtractFileExt(fileName)) == kProjectExtension)
        return ExtractFileName(fileName);
    // "/x/Proj.qnd" proposes "Proj.qn8d"; the folder is never part of the proposal.
    return ExtractFileName(ChangeFileExt(fileName, kProjectExtension));
}

std::string SaveAsTitle(std::string_view fileName)
{
    return "Save " + DisplayFileName(fileName) + " As";
}

}  // namespace quarn
