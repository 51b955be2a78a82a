#pragma once
// A project with its own tables for the elevation view's widget tests, and prompts that
// record what the view asks.

#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "graphics/ui/side_view_prompts.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

class TElevationHost : public TProjectHost {
public:
    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool changed) override { dataChanged = changed; }
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    TMainTables tables;
    bool dataChanged = false;
    std::vector<std::string> messages;
};

class TRecordingPrompts : public IElevationPrompts {
public:
    bool ChoosePrinter(QPrinter& printer, QWidget*) override
    {
        ++printerDialogs;
        if (choose)
            return choose(printer);
        return false;
    }
    void ShowMessage(const QString& text, QWidget*) override { messages << text; }

    int printerDialogs = 0;
    std::function<bool(QPrinter&)> choose;  // none: the dialog is cancelled
    QStringList messages;
};

// A project of examples/NAME, read by the current-version reader.
inline std::unique_ptr<TProgramData> loadExample(TElevationHost& host, const std::string& name)
{
    return CreateFromFile(host, std::string(QUARN_SOURCE_DIR) + "/examples/" + name, kCurrentVersionFilter);
}

// Sets the layers of D: soil type and bottom depth of each row.
inline void setLayers(TGridTable& D, const std::vector<std::pair<int, double>>& layers)
{
    D.SetRowCount(static_cast<int>(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        D.Data(kSoilTypeCol, static_cast<int>(i)).SetInt(layers[i].first);
        D.Data(kBottomDepthCol, static_cast<int>(i)).SetFloat(layers[i].second);
    }
}

}  // namespace quarn::test
