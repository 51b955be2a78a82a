#pragma once
// The 26 plots of an example project as the program holds them after a run: the project read
// from its file, analysed by the analysis library in a folder of its own, its plot data read
// into the plots; and which plots the Graphics menu then enables.

#include "app/core/run/engine_binding.h"
#include "app/core/run/message_box.h"
#include "app/core/document/project_plot_data.h"
#include "app/core/run/run_file_list.h"
#include "app/core/run/result_flags.h"
#include "support/temp_folder.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "graphics/model/plot_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

class TExamplePlots {
public:
    // Runs examples/NAME and reads its plot data; false (with a test failure) when not.
    bool Run(const std::string& name)
    {
        const std::filesystem::path source = std::filesystem::path(QUARN_SOURCE_DIR) / "examples" / name;
        fProjectFile = fFolder.File(name);
        std::filesystem::copy_file(source, fProjectFile);
        fProject = CreateFromFile(fHost, fProjectFile, kCurrentVersionFilter);
        EXPECT_TRUE(WriteRunFileList(fFolder.Path().string() + "/", fProjectFile));
        std::filesystem::current_path(fFolder.Path());
        TEngineBinding binding;
        binding.LibraryFile = std::string(QUARN_BIN_DIR) + "/" + kEngineLibraryFile;
        TSilentBox box;
        if (BindEngine(binding, box) != TBindResult::Bound) {
            ADD_FAILURE() << "the analysis library was not bound";
            return false;
        }
        const int status = CallEngine(binding);
        binding.EngineLibrary.reset();
        EXPECT_EQ(status, kStatusFinished);
        fState.ShowOutput = ReadProjectPlotData(WithExtension(fProjectFile, ".qn8p"), false, fPlots, *fProject, fState,
                                                [](const std::string&) {});
        EXPECT_TRUE(fState.ShowOutput) << "plot data of " << name;
        return fState.ShowOutput;
    }

    TPlotCatalogue& Plots() { return fPlots; }
    TProgramData& Project() { return *fProject; }
    const TResultFlags& State() const { return fState; }

    // Whether the Graphics menu enables the item of plot number after this run.
    bool Available(int number) const
    {
        const TProgramData& p = *fProject;
        if (!fState.ShowOutput)
            return false;
        switch (number) {
        case TPlotCatalogue::pltUpper:
        case TPlotCatalogue::pltLower:
        case TPlotCatalogue::pltCombinedSettle:
            return p.ID2 != 0;
        case TPlotCatalogue::pltTz:
        case TPlotCatalogue::pltQw:
            return fState.showtzcurves;
        case TPlotCatalogue::pltTzAdd:
            return p.PrintTZCurves == 1 && fPlots.Plot(number).LineCount() > 0;
        case TPlotCatalogue::pltLoad:
            return fState.showloadcurves;
        default:
            if (number >= TPlotCatalogue::PltChart1)
                return p.IChart == 1 && p.NPOINTPD >= number - TPlotCatalogue::PltChart1 + 1;
            return true;
        }
    }
    std::vector<int> AvailablePlots() const
    {
        std::vector<int> numbers;
        for (int n = 1; n <= TPlotCatalogue::PlotCount; ++n)
            if (Available(n))
                numbers.push_back(n);
        return numbers;
    }

private:
    struct TSilentBox : IMessageBox {
        void showMessage(const std::string& text) override { ADD_FAILURE() << text; }
    };
    class TTablesHost : public TProjectHost {
    public:
        TMainTables tables;
        TMainTables& Tables() override { return tables; }
        void CloseChildWindows() override {}
        void SetDataChanged(bool) override {}
        void ReloadUnitDialogs() override {}
        void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
    };

    TTempFolder fFolder;
    TTablesHost fHost;
    std::string fProjectFile;
    std::unique_ptr<TProgramData> fProject;
    TPlotCatalogue fPlots;
    TResultFlags fState;
};

}  // namespace quarn::test
