#pragma once
// The ten most recently used project files, most recent first.

#include <array>
#include <string>

namespace quarn {

class TRecentFiles {
public:
    static constexpr int Capacity = 10;

    const std::string& PrevFile(int index) const { return fFiles.at(static_cast<std::size_t>(index)); }
    void SetPrevFile(int index, std::string path);
    void Clear();
    // How many of the ten entries are not empty.
    int NumberPrevFile() const { return fNumber; }
    void Recount();

    // Puts a path at the head, moving a listed copy up or dropping the oldest entry;
    // false (nothing changed) when it is already at the head. Paths compare exactly.
    bool UpdatePrevFile(const std::string& newfile);

private:
    std::array<std::string, Capacity> fFiles;
    int fNumber = 0;
};

// The menu caption of recent file index (from 0): its number, a blank and the path, shown
// relative to folder when the path lies inside it; "&" doubled so that it is not taken
// for a mnemonic.
std::string RecentFileCaption(int index, const std::string& path, const std::string& folder);

}  // namespace quarn
