/*
 * Reads and writes the batch's file list files and keeps the list of project files in
 * TBatchFileList. ReadFileListFile splits the text at line feeds and drops each line's trailing
 * carriage return. WriteFileListFile puts one empty line after the items. OpenList and SaveList go
 * through these two and set fFname only after the read or write returns, so a raised EInOutError
 * leaves the name as it was.
 */
#include "app/core/batch/batch_file_list.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>

#include "data/file_replace.h"
#include "data/errors.h"
#include "data/word_reader.h"

namespace quarn {

namespace {

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The caller must keep at + find.size() within text, since no bounds are checked here.
bool equalIgnoringCase(const std::string& text, std::size_t at, const std::string& find)
{
    for (std::size_t k = 0; k < find.size(); ++k)
        if (upperAscii(text[at + k]) != upperAscii(find[k]))
            return false;
    return true;
}

}  // namespace

std::vector<std::string> ReadFileListFile(const std::string& path)
{
    // Opened without waiting, and only a file is read: a FIFO or a device in the list's place
    // is refused at once.
    std::string text;
    switch (ReadRegularFile(path, text)) {
    case TFileRead::Read:
        break;
    case TFileRead::NotAFile:
        throw EInOutError("The file list " + path + " is not a file");
    case TFileRead::CannotOpen:
        throw EInOutError("Cannot open the file list " + path);
    case TFileRead::CannotRead:
        throw EInOutError("Cannot read the file list " + path);
    }

    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb" this gives "a" then "b"; a text ending in a line feed stops once start reaches
    // its size, so no empty line is added for it.
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Only one trailing empty line goes: "a\n\n" reads as {"a"}, and "\r\n" reads as no items.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void WriteFileListFile(const std::string& path, const std::vector<std::string>& items)
{
    std::vector<std::string> lines = items;
    lines.emplace_back();
    WriteLinesReplacing(path, lines);
}

std::string ReplaceIgnoringCase(const std::string& text, const std::string& find, const std::string& replacement)
{
    if (find.empty())
        return text;
    std::string result;
    std::size_t k = 0;
    while (k < text.size()) {
        // The length test keeps equalIgnoringCase inside text, and a match is skipped whole, so
        // the replacement is never scanned again: ("Ab.AB", "ab", "x") gives "x.x".
        if (k + find.size() <= text.size() && equalIgnoringCase(text, k, find)) {
            result += replacement;
            k += find.size();
        } else {
            result += text[k++];
        }
    }
    return result;
}

std::string TBatchFileList::NumberText() const
{
    return "Number of Files: " + std::to_string(fItems.size());
}

std::vector<std::string> TBatchFileList::AddFiles(const std::vector<std::string>& files)
{
    std::vector<std::string> added;
    for (const auto& file : files) {
        // fItems grows as files are added, so a file repeated within files is added once.
        if (std::find(fItems.begin(), fItems.end(), file) != fItems.end())
            continue;
        fItems.push_back(file);
        added.push_back(file);
    }
    return added;
}

void TBatchFileList::DeleteItems(const std::vector<int>& positions)
{
    // From the last to the first, so the positions still to delete keep their place.
    const std::set<int> unique(positions.begin(), positions.end());
    // The set drops repeated positions: {3, 1, 1} on four items erases 3, then 1.
    for (auto it = unique.rbegin(); it != unique.rend(); ++it)
        if (*it >= 0 && *it < Count())
            fItems.erase(fItems.begin() + *it);
}

void TBatchFileList::ClearAll()
{
    fItems.clear();
    fFname.clear();
}

void TBatchFileList::Replace(const std::string& find, const std::string& replacement)
{
    if (find.empty())
        return;
    for (auto& item : fItems)
        if (item.find(find) != std::string::npos)
            item = ReplaceIgnoringCase(item, find, replacement);
}

void TBatchFileList::OpenList(const std::string& path)
{
    auto items = ReadFileListFile(path);
    // Assigned only after the read succeeded.
    fItems = std::move(items);
    fFname = path;
}

void TBatchFileList::SaveList(const std::string& path)
{
    WriteFileListFile(path, fItems);
    fFname = path;
}

}  // namespace quarn
