#pragma once
// The 26 plots of an example project as the program holds them after a run: the project is
// read, analysed by the built analysis library in a folder of its own, and its plot data
// read into the plots with the project's values and soil layers.

#include "app/core/document/project_plot_data.h"
#include "support/temp_folder.h"
#include "data/main_tables.h"
#include "data/project_file_reader.h"
#include "graphics/model/plot_catalogue.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

class TExampleRun {
public:
    // Runs the project FILE.qn8d (relative to the source folder, e.g. "examples/clay_rock_si");
    // Read() tells whether its plot data were read whole.
    explicit TExampleRun(const std::string& file)
    {
        namespace fs = std::filesystem;
        TTempFolder folder;
        const fs::path source = fs::path(QUARN_SOURCE_DIR) / (file + ".qn8d");
        const fs::path project = folder.Path() / source.filename();
        fs::copy_file(source, project);
        fData = CreateFromFile(fHost, project.string(), kCurrentVersionFilter);
        fs::current_path(folder.Path());
        {
            std::ofstream names("names.dat", std::ios::binary);
            names << "2017.8.12\r\n" << project.string() << "\r\n";
            for (const char* ext : {".qn8o", ".qn8p", ".qn8r", ".qn8z", ".qn8w", ".qn8t", ".qn8q", ".qn8l"})
                names << fs::path(project).replace_extension(ext).string() << "\r\n";
        }
        void* library = dlopen(QUARN_BIN_DIR "/libQuarn2017_DLL.so", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            ADD_FAILURE() << dlerror();
            return;
        }
        if (auto entry = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(dlsym(library, "IQUARN")))
            fStatus = entry(8, 12);
        dlclose(library);
        TResultFlags state;
        fRead = ReadProjectPlotData(fs::path(project).replace_extension(".qn8p").string(), false, fPlots, *fData,
                                    state, [](const std::string&) {});
    }

    int Status() const { return fStatus; }
    bool Read() const { return fRead; }
    TPlotCatalogue& Plots() { return fPlots; }
    TGraphPlot& Plot(int number) { return fPlots.Plot(number); }

private:
    struct TTablesHost : TProjectHost {
        TMainTables tables;
        TMainTables& Tables() override { return tables; }
        void CloseChildWindows() override {}
        void SetDataChanged(bool) override {}
        void ReloadUnitDialogs() override {}
        void ShowMessage(const std::string&) override {}
    };
    TTablesHost fHost;
    std::unique_ptr<TProgramData> fData;
    TPlotCatalogue fPlots;
    int fStatus = -1;
    bool fRead = false;
};

}  // namespace quarn::test
