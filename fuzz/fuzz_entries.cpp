#include "fuzz/fuzz_entries.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/errors.h"
#include "data/evaluator.h"
#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "data/unit_codes.h"
#include "data/word_reader.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/model/plot_data_reader.h"
#include "run/iquarn.h"

namespace fs = std::filesystem;

namespace quarn::fuzz {

namespace {

// A folder of this process's own under the temporary folder, made once and removed when
// the process ends.
struct TWorkFolder {
    std::string path;
    TWorkFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "quarn-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern + "/";
    }
    ~TWorkFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const std::string& workFolder()
{
    static const TWorkFolder folder;
    return folder.path;
}

std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = workFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        std::abort();
    return path;
}

class THost : public TProjectHost {
public:
    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool) override {}
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string&) override {}

    TMainTables tables;
};

void readProject(const std::string& path, int filter)
{
    THost host;
    try {
        const std::unique_ptr<TProgramData> project = CreateFromFile(host, path, filter);
    } catch (const Exception&) {
        // A rejected input is reported this way; anything else escapes and is a finding.
    }
}

// Puts the current directory back whatever happens.
struct TCurrentFolder {
    fs::path folder = fs::current_path();
    ~TCurrentFolder()
    {
        std::error_code ec;
        fs::current_path(folder, ec);
    }
};

}  // namespace

int EngineInput(const std::uint8_t* data, std::size_t size)
{
    const std::string project = writeInput("project.qn8d", data, size);
    const std::string base = workFolder() + "project";
    std::string names = "2017.8.12\r\n" + project + "\r\n";
    for (const char* extension : {".qn8o", ".qn8p", ".qn8r", ".qn8z", ".qn8w", ".qn8t", ".qn8q", ".qn8l"})
        names += base + extension + "\r\n";
    std::ofstream(workFolder() + "names.dat", std::ios::binary | std::ios::trunc) << names;
    // The scratch files and the fixed-name ones of a run would be appended to the next one.
    for (const char* extension : {".qn8w", ".qn8t", ".qn8q", ".qn8l"})
        fs::remove(base + extension);
    for (const char* fixed : {"TZDIAM.DAT", "TZDATA.DAT", "CHART.DAT", "ROCKMSG.DAT"})
        fs::remove(workFolder() + fixed);
    const TCurrentFolder back;
    fs::current_path(workFolder());
    IQUARN(8, 12);
    return 0;
}

int ProjectCurrent(const std::uint8_t* data, std::size_t size)
{
    readProject(writeInput("current.qn8d", data, size), kCurrentVersionFilter);
    return 0;
}

int ProjectOlder(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writeInput("older.qnd", data, size);
    readProject(path, kPreviousVersionFilter);
    readProject(path, kOldestVersionFilter);
    return 0;
}

int PlotData(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writeInput("plot.qn8p", data, size);
    for (int units : {kEnglishUnits, kSIUnits}) {
        TPlotCatalogue plots;
        TPlotDataProject project;
        project.fUnits = units;
        project.NLRFD = units;
        project.IChart = units == kEnglishUnits ? 1 : 0;
        project.PrintTZCurves = units == kEnglishUnits ? 1 : 0;
        project.IPENT = units == kSIUnits ? 1 : 0;
        project.DSTART = units == kEnglishUnits ? 3 : 0.9L;
        project.DIAMINCR = units == kEnglishUnits ? 0.5L : 0.3L;
        project.bands.layers = {{1, 10}, {2, 40}};
        TPlotResultFlags flags;
        ReadPlotData(path, true, plots, project, flags, [](const std::string&) {});
    }
    return 0;
}

int Evaluator(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (char separator : {'.', ','}) {
        try {
            EvaluateExpression(text, separator);
        } catch (const Exception&) {
        }
        try {
            EvaluateOperand(text, separator);
        } catch (const Exception&) {
        }
    }
    return 0;
}

int WordReader(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writeInput("words.txt", data, size);
    try {
        TWordReader reader(path);
        for (std::size_t k = 0; !reader.Eof() && k < 100000; ++k) {
            try {
                switch ((k + size) % 4) {
                case 0: reader.ReadWord(); break;
                case 1: reader.ReadInteger(); break;
                case 2: reader.ReadFloat(); break;
                default: reader.ReadLine(); break;
                }
                reader.CurrentLineWordCount();
            } catch (const Exception&) {
            }
        }
    } catch (const Exception&) {
    }
    return 0;
}

}  // namespace quarn::fuzz
