/*
 * Tests Channels, which ties named channels to files: opening for writing empties the file,
 * written lines end in CR LF, read channels accept LF or CR LF, and failures throw EngineIoError
 * naming the channel and the file. Each test runs in a fresh current folder from TempDirTest, so
 * listing() shows every file a test left behind. Read-back is checked against the bytes on disk,
 * since one file can be written and read through different channels while still open. TZDATA.DAT
 * stays off the disk until closeAll, which writes only its latest opening and returns failures as
 * text.
 */
#include "base/engine_error.h"
#include "support/temp_folder.h"
#include "text/channels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace quarn::engine;

namespace {

class ChannelsTest : public quarn::test::TempDirTest {};

TEST_F(ChannelsTest, OpeningForWritingEmptiesTheFileAndLinesEndWithCrLf)
{
    // Old content ending in CR LF, so a file that opening did not empty would still show it in the
    // comparison below.
    writeFile("r.qn8o", "old content of an earlier run\r\n");
    {
        Channels ch;
        ch.openWrite(Channel::Report, "r.qn8o");
        // "A" after five blanks, then "/" starts a new line for I3, giving "     A" and "  7" as
        // two CR LF lines.
        out(ch, Channel::Report, "(5X,'A',/,I3)", {7});
        ch.writeLine(Channel::Report, "plain");
        ch.close(Channel::Report);
        // A second close on a channel already closed must neither throw nor touch the file.
        ch.close(Channel::Report); // closing again has no effect
    }
    EXPECT_EQ(readFile("r.qn8o"), "     A\r\n  7\r\nplain\r\n");

    // Opening alone must empty the file; this half checks that emptying does not wait for the
    // first write.
    Channels ch;
    ch.openWrite(Channel::Report, "r.qn8o");
    ch.close(Channel::Report);
    EXPECT_EQ(readFile("r.qn8o"), ""); // nothing written: nothing of the old run remains
}

TEST_F(ChannelsTest, ReadChannelTakesLfAndCrLf)
{
    // Mixed line ends and a last line with none; each line must come back without its line-end
    // characters.
    writeFile("p.qn8d", "one\r\ntwo\nthree");
    Channels ch;
    ch.openRead(Channel::Project, "p.qn8d");
    std::string line;
    InputFile& in = ch.input(Channel::Project);
    ASSERT_TRUE(in.nextLine(line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(in.nextLine(line));
    EXPECT_EQ(line, "two");
    ASSERT_TRUE(in.nextLine(line));
    EXPECT_EQ(line, "three");
    EXPECT_FALSE(in.nextLine(line));
}

TEST_F(ChannelsTest, FailuresNameChannelAndFileAndCreateNothing)
{
    Channels ch;
    try {
        // The message must carry the channel's number and the file name; FAIL marks the test
        // failed if no exception comes.
        ch.openRead(Channel::Project, "missing.qn8d");
        FAIL();
    } catch (const EngineIoError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("channel 5"), std::string::npos) << m;
        EXPECT_NE(m.find("missing.qn8d"), std::string::npos) << m;
    }
    // Each must throw: a folder that does not exist, writing on a channel never opened, and asking
    // for the input of a channel with no read file.
    EXPECT_THROW(ch.openWrite(Channel::Report, "no/such/folder/r.qn8o"), EngineIoError);
    EXPECT_THROW(ch.writeLine(Channel::RunNotes, "x"), EngineIoError);
    EXPECT_THROW(ch.input(Channel::Report), EngineIoError);
    EXPECT_TRUE(listing().empty());
}

TEST_F(ChannelsTest, ConsoleDiscardsButChecksTheLayout)
{
    Channels ch;
    // The console writes no file, yet the layout is still matched with its values: F5.1 takes the
    // real, I5 refuses it.
    EXPECT_NO_THROW(out(ch, Channel::Console, "(5X,'ECHO',F5.1)", {1.0f}));
    EXPECT_THROW(out(ch, Channel::Console, "(5X,'ECHO',I5)", {1.0f}), LayoutError);
    EXPECT_TRUE(listing().empty());
}

TEST_F(ChannelsTest, ReadingBackWhatAnotherChannelWrote)
{
    Channels ch;
    ch.openWrite(Channel::RockMsgWrite, "ROCKMSG.DAT");
    ch.writeLine(Channel::RockMsgWrite, "WARNING");
    // The read channel is opened while the write channel is still open and must already see the
    // line written before it.
    ch.openRead(Channel::RockMsgRead, "ROCKMSG.DAT");
    std::string line;
    ASSERT_TRUE(ch.input(Channel::RockMsgRead).nextLine(line));
    EXPECT_EQ(line, "WARNING");
    // The same file by another spelling of its name.
    ch.writeLine(Channel::RockMsgWrite, "SECOND");
    // Opening the read channel again starts from the first line, so the second nextLine gives the
    // line written since; "./" must name the same file.
    ch.openRead(Channel::RockMsgRead, "./ROCKMSG.DAT");
    ASSERT_TRUE(ch.input(Channel::RockMsgRead).nextLine(line));
    ASSERT_TRUE(ch.input(Channel::RockMsgRead).nextLine(line));
    EXPECT_EQ(line, "SECOND");
}

// A file read back gives what the disk holds, however its channels wrote it.
TEST_F(ChannelsTest, ReadBackIsWhatTheFileHolds)
{
    // With this line the long cases write 10 lines of 1003 bytes and 90 of 1004, counting CR LF,
    // 100,390 bytes in all.
    const std::string longLine(1000, 'x');
    struct Case {
        const char* what;
        std::function<void(Channels&)> write;
    };
    const std::vector<Case> cases = {
        {"written and closed",
         [](Channels& ch) {
             ch.openWrite(Channel::RockMsgWrite, "M.DAT");
             ch.writeLine(Channel::RockMsgWrite, "ONE");
             ch.close(Channel::RockMsgWrite);
         }},
        {"opened again on its channel",
         [](Channels& ch) {
             // The first line is longer than the one written after reopening, so text left from
             // the first opening would show in what is read back.
             ch.openWrite(Channel::RockMsgWrite, "M.DAT");
             ch.writeLine(Channel::RockMsgWrite, "FIRST, LONGER");
             ch.openWrite(Channel::RockMsgWrite, "M.DAT");
             ch.writeLine(Channel::RockMsgWrite, "SECOND");
             ch.close(Channel::RockMsgWrite);
         }},
        {"written again on another channel, by another spelling",
         [](Channels& ch) {
             ch.openWrite(Channel::QwScratch, "M.DAT");
             ch.writeLine(Channel::QwScratch, "FIRST, LONGER");
             ch.close(Channel::QwScratch);
             // The path goes into sub, created before the loop, and back out, naming M.DAT by
             // another spelling.
             ch.openWrite(Channel::TzPlotScratch, "./sub/../M.DAT");
             ch.writeLine(Channel::TzPlotScratch, "SECOND");
             ch.close(Channel::TzPlotScratch);
         }},
        {"written by two channels at once",
         [](Channels& ch) {
             // Both channels are open on M.DAT at once; whatever the disk ends up holding, the
             // read channel must agree with it.
             ch.openWrite(Channel::QwScratch, "M.DAT");
             ch.openWrite(Channel::TzPlotScratch, "M.DAT");
             ch.writeLine(Channel::QwScratch, "FIRST, LONGER");
             ch.writeLine(Channel::TzPlotScratch, "SECOND");
             ch.close(Channel::QwScratch);
             ch.close(Channel::TzPlotScratch);
         }},
        {"longer than a block",
         [&longLine](Channels& ch) {
             ch.openWrite(Channel::QwScratch, "M.DAT");
             for (int k = 0; k < 100; ++k)
                 ch.writeLine(Channel::QwScratch, std::to_string(k) + longLine);
             ch.close(Channel::QwScratch);
         }},
        {"written again, longer than a block, on another channel",
         [&longLine](Channels& ch) {
             ch.openWrite(Channel::QwScratch, "M.DAT");
             ch.writeLine(Channel::QwScratch, "ONE");
             ch.close(Channel::QwScratch);
             ch.openWrite(Channel::TzPlotScratch, "M.DAT");
             for (int k = 0; k < 100; ++k)
                 ch.writeLine(Channel::TzPlotScratch, std::to_string(k) + longLine);
             ch.close(Channel::TzPlotScratch);
         }},
        {"read while written, then written on",
         [](Channels& ch) {
             ch.openWrite(Channel::QwScratch, "M.DAT");
             ch.writeLine(Channel::QwScratch, "ONE");
             // A read channel opened mid-write, then a further line; the read after the case must
             // still match the disk.
             ch.openRead(Channel::RockMsgRead, "M.DAT");
             ch.writeLine(Channel::QwScratch, "TWO");
             ch.close(Channel::QwScratch);
         }},
    };
    // Needed for "./sub/../M.DAT" to resolve.
    std::filesystem::create_directory(dir() / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps one case's file from reaching the next; with no file, remove just returns false.
        std::filesystem::remove(dir() / "M.DAT");
        Channels ch;
        c.write(ch);
        // The disk is read before closeAll, so the comparison is with what the case's own writes
        // and closes left there.
        const std::string onDisk = readFile(dir() / "M.DAT");
        ch.openRead(Channel::RockMsgRead, "M.DAT");
        std::string read, line;
        // Each line is given back with CR LF, so the result equals onDisk only if every line on
        // disk ends in CR LF.
        while (ch.input(Channel::RockMsgRead).nextLine(line))
            read += line + "\r\n";
        EXPECT_EQ(read, onDisk);
        // readIfPresent takes a path, not a channel, and must agree with the disk under another
        // spelling too.
        std::optional<InputFile> again = ch.readIfPresent("./M.DAT");
        ASSERT_TRUE(again.has_value());
        read.clear();
        while (again->nextLine(line))
            read += line + "\r\n";
        EXPECT_EQ(read, onDisk);
        // closeAll returns its failures as text; an empty string means every channel closed
        // without error.
        EXPECT_EQ(ch.closeAll(), "");
    }
    Channels ch;
    // An absent file gives an empty optional, not an exception.
    EXPECT_FALSE(ch.readIfPresent("NONE.DAT").has_value());
}

} // namespace

TEST_F(ChannelsTest, TzDataIsWrittenOnceWithItsLatestOpening)
{
    // Every t-z call opens TZDATA.DAT anew; only what the last opening wrote is kept, and it
    // reaches the file, where it was opened, when the run closes its channels.
    Channels ch;
    ch.openWrite(Channel::TzData, "TZDATA.DAT");
    // This record belongs to an opening that the next openWrite replaces, so it must not reach the
    // file.
    out(ch, Channel::TzData, "(5X,'FIRST',I5)", {quarn::Int{1}});
    ch.close(Channel::TzData);
    ch.openWrite(Channel::TzData, "TZDATA.DAT");
    out(ch, Channel::TzData, "(5X,'SECOND',I5)", {quarn::Int{2}});
    ch.writeLine(Channel::TzData, "1");
    // The integer takes 12 columns and the real 15, giving the third expected line.
    outFree(ch, Channel::TzData, {quarn::Int{3}, 4.5f});
    EXPECT_TRUE(ch.isOpenForWriting(Channel::TzData));
    ch.close(Channel::TzData);
    EXPECT_FALSE(ch.isOpenForWriting(Channel::TzData));
    // Closing keeps the text back: the file does not exist until closeAll.
    EXPECT_FALSE(std::filesystem::exists(dir() / "TZDATA.DAT"));
    const std::filesystem::path here = std::filesystem::current_path();
    // Moving to the parent before closeAll shows the file lands in the folder current at opening.
    std::filesystem::current_path(here.parent_path());
    EXPECT_EQ(ch.closeAll(), "");
    std::filesystem::current_path(here);
    EXPECT_EQ(readFile(dir() / "TZDATA.DAT"),
              "     SECOND    2\r\n1\r\n           3       4.500000\r\n");
}

TEST_F(ChannelsTest, TzDataWriterRunsOnceForTheLatestOpeningOnly)
{
    // A writer handed to an opening writes its text after the opening's own records, when
    // the file is written; a later opening drops it, and a fault in it is the run's failure.
    int calls = 0;
    // Builds a writer for one layout and value; calls is shared by reference to count the writers
    // that ran.
    const auto writer = [&calls](const char* layout, quarn::Int v) {
        return [&calls, layout, v](Channels& c) {
            ++calls;
            out(c, Channel::TzData, layout, {v});
        };
    };
    {
        Channels ch;
        ch.openWrite(Channel::TzData, "TZDATA.DAT");
        // This writer belongs to the first opening, which the second openWrite replaces, so it
        // must never run.
        ch.writeBehindFrom(Channel::TzData, writer("(5X,'FIRST',I5)", 1));
        ch.close(Channel::TzData);
        ch.openWrite(Channel::TzData, "TZDATA.DAT");
        ch.writeLine(Channel::TzData, "NOTE");
        ch.writeBehindFrom(Channel::TzData, writer("(5X,'LATEST',I5)", 2));
        ch.close(Channel::TzData);
        // Closing the channel does not run the writer; only closeAll does.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(ch.closeAll(), "");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(readFile(dir() / "TZDATA.DAT"), "NOTE\r\n     LATEST    2\r\n");
        // A second closeAll writes nothing again and runs no writer, so calls stays at 1.
        EXPECT_EQ(ch.closeAll(), "");
        EXPECT_EQ(calls, 1);
    }
    {
        Channels ch;
        ch.openWrite(Channel::TzData, "TZDATA.DAT");
        // The layout lacks its closing parenthesis, so the writer fails inside closeAll.
        ch.writeBehindFrom(Channel::TzData, writer("(5X,I5", 3));
        // closeAll does not throw: the failure comes back as text naming the file, and the file is
        // left empty.
        const std::string err = ch.closeAll();
        EXPECT_NE(err.find("TZDATA.DAT"), std::string::npos) << err;
        EXPECT_EQ(readFile(dir() / "TZDATA.DAT"), "");
    }
    Channels closed;
    // A writer needs an opening on the channel; with nothing open this throws.
    EXPECT_THROW(closed.writeBehindFrom(Channel::TzData, writer("(I5)", 4)), quarn::engine::EngineIoError);
}
