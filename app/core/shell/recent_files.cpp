/*
 * Keeps the recent-file list as a fixed array of ten paths with a cached count of the non-empty
 * ones, and builds each entry's menu caption. Clear and UpdatePrevFile keep the count right
 * themselves. SetPrevFile does not, so Recount must run after SetPrevFile calls and before
 * NumberPrevFile is read.
 */
#include "app/core/shell/recent_files.h"

#include "data/utils.h"

namespace quarn {

void TRecentFiles::SetPrevFile(int index, std::string path)
{
    // at() throws std::out_of_range for an index outside 0 to 9.
    fFiles.at(static_cast<std::size_t>(index)) = std::move(path);
}

void TRecentFiles::Clear()
{
    for (auto& file : fFiles)
        file.clear();
    fNumber = 0;
}

void TRecentFiles::Recount()
{
    fNumber = 0;
    for (const auto& file : fFiles)
        if (!file.empty())
            ++fNumber;
}

bool TRecentFiles::UpdatePrevFile(const std::string& newfile)
{
    if (fFiles[0] == newfile)
        return false;
    // Example: for [A, B, C] and newfile C, last is 2 and the shift gives [C, A, B]. For a path
    // not listed, last stays 9 and the tenth entry is overwritten.
    std::size_t last = Capacity - 1;  // the entry overwritten by the shift
    for (std::size_t i = 1; i < Capacity; ++i) {
        if (fFiles[i] == newfile) {
            last = i;
            break;
        }
    }
    for (std::size_t i = last; i > 0; --i)
        fFiles[i] = std::move(fFiles[i - 1]);
    fFiles[0] = newfile;
    // The count may change, because the new path can fill an empty slot.
    Recount();
    return true;
}

std::string RecentFileCaption(int index, const std::string& path, const std::string& folder)
{
    std::string shown = path;
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    // The size above 1 keeps an empty or "/" folder from stripping anything, and the longer path
    // keeps the folder itself from showing as empty.
    if (prefix.size() > 1 && path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0)
        shown = path.substr(prefix.size());
    // The number's last digit is the item's accelerator: 1 to 9, then 0 for the tenth.
    std::string number = std::to_string(index + 1);
    // Example: index 0 gives "&1", index 9 gives "1&0".
    number.insert(number.size() - 1, 1, '&');
    return number + " " + ReplaceAll(shown, "&", "&&");
}

}  // namespace quarn
