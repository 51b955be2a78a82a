#pragma once
// A project host with its own tables and no windows, and the example projects read into it.

#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

// A project host with its own tables and no windows.
struct TTestHost : TProjectHost {
    TMainTables tables;
    std::vector<std::string> messages;

    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool) override {}
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
};

// An example project of examples/ read into the host's tables.
inline std::unique_ptr<TProgramData> ReadExample(TTestHost& host, const std::string& name)
{
    const std::string path = std::string(QUARN_SOURCE_DIR) + "/examples/" + name;
    auto project = CreateFromFile(host, path, kCurrentVersionFilter);
    EXPECT_TRUE(host.messages.empty()) << path;
    return project;
}

}  // namespace quarn::test
