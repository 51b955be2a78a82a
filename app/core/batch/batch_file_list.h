#pragma once
// The list of project files of a batch run, as the batch dialog builds, saves and loads it.

#include <string>
#include <vector>

namespace quarn {

inline constexpr const char* kFileListExtension = ".kxb";
inline constexpr const char* kMessageFileExtension = ".kxm";

// The items of a file list file: one a line, the empty line that ends a saved list dropped;
// a last line with text (a list typed by hand) is kept. Raises EInOutError when the file
// cannot be read, at once when it is no file (a FIFO, a device).
std::vector<std::string> ReadFileListFile(const std::string& path);
// Every item a line, then one empty line, written over path; raises EInOutError.
void WriteFileListFile(const std::string& path, const std::vector<std::string>& items);

// Every occurrence of find in text replaced by replacement, letters compared without case.
std::string ReplaceIgnoringCase(const std::string& text, const std::string& find, const std::string& replacement);

class TBatchFileList {
public:
    const std::vector<std::string>& Items() const { return fItems; }
    int Count() const { return static_cast<int>(fItems.size()); }
    // The file list file last opened or saved; empty: a run writes no message file.
    const std::string& fname() const { return fFname; }

    // "Number of Files: " and the count.
    std::string NumberText() const;

    // Adds each file not listed yet (exact comparison), in order; returns those added.
    std::vector<std::string> AddFiles(const std::vector<std::string>& files);
    // Deletes the items at the given positions (from 0); others are ignored.
    void DeleteItems(const std::vector<int>& positions);
    // Empties the list and forgets the file list file.
    void ClearAll();
    // In every item that holds find exactly, every occurrence of it whatever its case
    // becomes replacement; an empty find changes nothing.
    void Replace(const std::string& find, const std::string& replacement);
    // The list becomes the items of the file, which becomes fname; on a read error the list
    // and fname stay as they were.
    void OpenList(const std::string& path);
    // Writes the list to path, which becomes fname.
    void SaveList(const std::string& path);
    // The dialog shown again: no message file until a list is opened or saved.
    void Activate() { fFname.clear(); }

private:
    std::vector<std::string> fItems;
    std::string fFname;
};

}  // namespace quarn
