#include "project_file_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

using namespace quarn::test;

namespace {

// Runs the file tool with the arguments; its exit status.
int quarnfile(const std::string& arguments)
{
    const std::string command = std::string("\"") + QUARN_BIN_DIR + "/quarnfile\" " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

TEST(QuarnfileTool, WritesAProjectBackAndSwitchesUnits)
{
    const auto dir = scratchFolder("quarnfile_tool");
    const std::string input = fixturePath("sampleA_english.qn8d");
    const std::string same = (dir / "same.qn8d").string();
    const std::string si = (dir / "si.qn8d").string();

    ASSERT_EQ(quarnfile(quoted(input) + " " + quoted(same)), 0);
    EXPECT_EQ(fileBytes(same), fileBytes(input));

    ASSERT_EQ(quarnfile("--units 2 " + quoted(input) + " " + quoted(si)), 0);
    const std::string text = fileBytes(si);
    // 3 ft of shaft diameter is 0.9144 m; 4000000 lbs/in^2 is 27579031.55 kN/m^2.
    EXPECT_NE(text.find("\r\n2 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0.9144 0.9144 0 0 1.524 0.9144 27579032\r\n"), std::string::npos) << text;
}

TEST(QuarnfileTool, ExitStatusTellsWhatFailed)
{
    const auto dir = scratchFolder("quarnfile_status");
    EXPECT_EQ(quarnfile(quoted((dir / "gone.qn8d").string())), 1);
    EXPECT_EQ(quarnfile(quoted(fixturePath("bad_truncated_after_layer2.qn8d"))), 1);
    EXPECT_EQ(quarnfile(""), 2);
    EXPECT_EQ(quarnfile("--units 3 " + quoted(fixturePath("sampleA_english.qn8d"))), 2);
    EXPECT_EQ(quarnfile(quoted(fixturePath("sampleA_english.qn8d")) + " "
                        + quoted((dir / "no folder" / "out.qn8d").string())),
              3);
}

} // namespace
