#pragma once
// A project host for the file tests: its own tables, a changed flag and the messages shown.

#include "data/main_tables.h"
#include "data/program_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quarn::test {

class TFileTestHost : public TProjectHost {
public:
    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override { ++childWindowsClosed; }
    void SetDataChanged(bool changed) override { dataChanged = changed; }
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    TMainTables tables;
    bool dataChanged = true;
    int childWindowsClosed = 0;
    std::vector<std::string> messages;
};

inline std::string fixturePath(const std::string& name)
{
    return std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/" + name;
}

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder of the test's own, emptied first.
inline std::filesystem::path scratchFolder(const std::string& name)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "quarn_project_files" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace quarn::test
