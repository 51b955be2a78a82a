// Reads a project file, optionally switches its unit system and writes it in the current
// version, to a file or to standard output:
//   quarnfile [--filter N] [--units 1|2] INPUT [OUTPUT]
// N is the open dialog's filter index (1 current, 2 previous, 3 oldest version); without it
// the extension decides. Exit status: 0 done, 1 the file did not read whole, 2 usage,
// 3 the output could not be written; --help and --version answer and exit 0.

#include "data/main_tables.h"
#include "data/program_data.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"
#include "data/unit_codes.h"
#include "app/core/shell/command_options.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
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

constexpr const char* kUsageLine = "usage: quarnfile [--filter N] [--units 1|2] INPUT [OUTPUT]";
constexpr const char* kHelp =
    "Reads a project file and writes it in the current version to OUTPUT, or to standard\n"
    "output without one.\n"
    "\n"
    "Options:\n"
    "      --filter N  read INPUT as version N: 1 current, 2 previous, 3 oldest (default:\n"
    "                  by its extension)\n"
    "      --units U   switch the project to unit system U: 1 English, 2 SI\n"
    "  -h, --help      print this help and exit\n"
    "      --version   print the version and exit\n"
    "  --              end of the options: the arguments after it are file names\n"
    "\n"
    "Exit status: 0 done, 1 the file did not read whole, 2 a usage error, 3 the output could\n"
    "not be written.\n";

int usage(const std::string& error)
{
    std::cerr << UsageErrorText("quarnfile", error, kUsageLine);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const TParsedCommand command = ParseCommandLine({argv + 1, argv + argc}, {{"--filter", true}, {"--units", true}});
    switch (command.Action) {
    case TCommandAction::Help: std::cout << kUsageLine << "\n" << kHelp; return 0;
    case TCommandAction::Version: std::cout << VersionLine("quarnfile") << "\n"; return 0;
    case TCommandAction::Usage: return usage(command.Error);
    case TCommandAction::Run: break;
    }
    int filter = 0;
    int units = 0;
    for (const TGivenOption& option : command.Options)
        if (!parseInt(option.Value, option.Name == "--filter" ? filter : units))
            return usage("option '" + option.Name + "' needs a whole number, not '" + option.Value + "'");
    if (command.Operands.empty() || command.Operands.size() > 2)
        return usage(command.Operands.empty() ? "no input file" : "too many files");
    if (units != 0 && units != kEnglishUnits && units != kSIUnits)
        return usage("option '--units' is 1 or 2");
    const std::string input = command.Operands[0];
    const std::string output = command.Operands.size() > 1 ? command.Operands[1] : std::string();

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
