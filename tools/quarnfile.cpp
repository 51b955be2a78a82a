// Reads a project file, optionally switches its unit system and writes it in the current
// version, to a file or to standard output:
//   quarnfile [--filter N] [--units 1|2] INPUT [OUTPUT]
// N is the open dialog's filter index (1 current, 2 previous, 3 oldest version); without it
// the extension decides. Exit status: 0 done, 1 the file did not read whole, 2 usage,
// 3 the output could not be written.

#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

using namespace quarn;

// A host without windows: messages go to standard error.
class TConsoleHost : public TProjectHost {
public:
    TMainTables& Tables() override { return tables_; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool) override {}
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override
    {
        std::string line = text;
        for (char& c : line)
            if (c == '\r')
                c = ' ';
        std::fprintf(stderr, "%s\n", line.c_str());
    }

private:
    TMainTables tables_;
};

bool parseInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

int usage()
{
    std::fprintf(stderr, "usage: quarnfile [--filter N] [--units 1|2] INPUT [OUTPUT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int filter = 0;
    int units = 0;
    std::string input;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--filter" || arg == "--units") && i + 1 < argc) {
            if (!parseInt(argv[++i], arg == "--filter" ? filter : units))
                return usage();
        } else if (input.empty()) {
            input = arg;
        } else if (output.empty()) {
            output = arg;
        } else {
            return usage();
        }
    }
    if (input.empty() || (units != 0 && units != 1 && units != 2))
        return usage();

    TConsoleHost host;
    const auto data = CreateFromFile(host, input, filter);
    if (data->ReadIncomplete)
        return 1;
    if (units != 0)
        data->SetUnits(units);
    try {
        if (output.empty()) {
            const std::string text = ProjectFileText(*data);
            std::fwrite(text.data(), 1, text.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 3;
        }
        data->FileName = output;
        Save(*data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    return 0;
}
