#pragma once
// Small tables and recorders shared by the grid-table tests.

#include "data/column_kinds.h"
#include "data/grid_table.h"
#include "data/grid_table_registry.h"

#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

inline TFloatColumn& addFloat(TGridTable& table, std::vector<std::string> heading,
                              std::string units = {}, Extended value = 0.0L)
{
    auto column = std::make_unique<TFloatColumn>();
    column->SetHeading(std::move(heading));
    column->UnitsString = std::move(units);
    column->Default = value;
    return static_cast<TFloatColumn&>(table.AddColumn(std::move(column)));
}

inline TIntColumn& addInt(TGridTable& table, int value = 0)
{
    auto column = std::make_unique<TIntColumn>();
    column->SetHeading({"Count"});
    column->Default = value;
    return static_cast<TIntColumn&>(table.AddColumn(std::move(column)));
}

inline TEnumColumn& addEnum(TGridTable& table, std::vector<std::string> names)
{
    auto column = std::make_unique<TEnumColumn>();
    column->SetHeading({"Kind"});
    column->SetNames(std::move(names));
    return static_cast<TEnumColumn&>(table.AddColumn(std::move(column)));
}

// An editor window that only records what the table asks of it.
struct TRecordingEditor : TTableEditor {
    explicit TRecordingEditor(std::vector<std::string>& log) : log(log) {}
    ~TRecordingEditor() override { log.push_back("freed"); }
    void ShowModal() override
    {
        log.push_back("show");
        open = true;
    }
    bool IsOpen() const override { return open; }
    void Close() override { log.push_back("close"); }
    void SetCaption(const std::string& caption) override { log.push_back("caption " + caption); }
    void HelpPictureChanged() override { log.push_back("picture"); }
    std::vector<std::string>& log;
    bool open = false;
};

}  // namespace quarn::test
