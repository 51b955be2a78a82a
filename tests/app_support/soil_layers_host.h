#pragma once
// What the soil-layer tests share without widgets: a project host that counts the changed
// marks, an example project read into it, a parameter of a layer's table.

#include "app/core/dialogs/soils_logic.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

struct TLayerHost : TProjectHost {
    TMainTables tables;
    std::vector<std::string> messages;
    int changedMarks = 0;

    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool changed) override
    {
        if (changed)
            ++changedMarks;
    }
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
};

inline std::unique_ptr<TProgramData> ReadExampleProject(TLayerHost& host, const std::string& name)
{
    const std::string path = std::string(QUARN_SOURCE_DIR) + "/examples/" + name;
    auto project = CreateFromFile(host, path, kCurrentVersionFilter);
    EXPECT_TRUE(host.messages.empty()) << path;
    // Settles what saving settles, so that later texts compare with this one.
    ProjectFileText(*project);
    return project;
}

// A parameter of a layer's table.
inline Extended LayerParam(const TGridTable& D, int layer, int col, int row)
{
    const TGridTable* table = D.Data(kLayerDataCol, layer).Data();
    EXPECT_NE(table, nullptr);
    if (!table)
        return -1.0L;
    return ReadParameter(*table, col, row);
}

}  // namespace quarn::test
