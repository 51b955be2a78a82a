#include "app/core/document/command_line.h"

#include <gtest/gtest.h>

#include <set>

namespace quarn {
namespace {

TEST(CommandLineProject, ChoosesTheReaderByExtensionAndNeedsTheFile)
{
    const std::set<std::string> files{"/start/pier.qn8d", "/start/old.qnd", "/start/notes.txt", "/start/only.qnd",
                                      "/home/u/.local/proj.qn8d", "/start/Up.QN8D"};
    auto exists = [&](const std::string& f) { return files.count(f) > 0; };
    struct Case {
        const char* argument;
        const char* file;  // empty: nothing opens
        int filter;
    } cases[] = {
        {"pier.qn8d", "/start/pier.qn8d", 1},
        {"pier", "/start/pier.qn8d", 1},  // ".qn8d" appended
        {"old.qnd", "/start/old.qnd", 2},
        {"Up.QN8D", "/start/Up.QN8D", 1},
        {"only", "", 0},  // only the ".qnd" of that name exists
        {"notes.txt", "", 0},
        {"missing.qn8d", "", 0},
        {"../start/./pier.qn8d", "/start/pier.qn8d", 1},
        {"/home/u/.local/proj", "/home/u/.local/proj.qn8d", 1},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const auto request = CommandLineProject(c.argument, "/start", exists);
        if (*c.file == '\0') {
            EXPECT_FALSE(request.has_value()) << c.argument;
        } else {
            ASSERT_TRUE(request.has_value()) << c.argument;
            EXPECT_EQ(request->FileName, c.file);
            EXPECT_EQ(request->Filter, c.filter);
        }
    }
}

}  // namespace
}  // namespace quarn
