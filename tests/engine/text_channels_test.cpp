/*
 * Tests the Channels wrapper over the engine's numbered files. Opening a channel for writing
 * empties its file, and each written line ends with CR LF. Reading accepts LF, CR LF and a last
 * line with no terminator. Failures throw EngineIoError with the channel number and file name in
 * the message. The console channel drops its output but still checks the layout against its
 * values. A file written through one channel can be read through another while the writer is still
 * open.
 */
#include "run/engine_error.h"
#include "temp_dir.h"
#include "text/channels.h"

#include <gtest/gtest.h>

using namespace quarn::engine;

namespace {

class ChannelsTest : public quarn::test::TempDirTest {};

TEST_F(ChannelsTest, OpeningForWritingEmptiesTheFileAndLinesEndWithCrLf)
{
    writeFile("r.qn8o", "old content of an earlier run\r\n");
    {
        Channels ch;
        ch.openWrite(Channel::Report, "r.qn8o");
        // 5X writes five blanks and then the literal A; the slash ends the record, and I3 writes 7
        // as "  7".
        out(ch, Channel::Report, "(5X,'A',/,I3)", {7});
        ch.writeLine(Channel::Report, "plain");
        ch.close(Channel::Report);
        ch.close(Channel::Report); // closing again has no effect
    }
    EXPECT_EQ(readFile("r.qn8o"), "     A\r\n  7\r\nplain\r\n");

    Channels ch;
    ch.openWrite(Channel::Report, "r.qn8o");
    ch.close(Channel::Report);
    // Opening alone truncates the file, so no text from the earlier run remains.
    EXPECT_EQ(readFile("r.qn8o"), ""); // nothing written: nothing of the old run remains
}

TEST_F(ChannelsTest, ReadChannelTakesLfAndCrLf)
{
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
        ch.openRead(Channel::Project, "missing.qn8d");
        FAIL();
    } catch (const EngineIoError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("channel 5"), std::string::npos) << m;
        EXPECT_NE(m.find("missing.qn8d"), std::string::npos) << m;
    }
    EXPECT_THROW(ch.openWrite(Channel::Report, "no/such/folder/r.qn8o"), EngineIoError);
    // Writing to a channel that was never opened throws.
    EXPECT_THROW(ch.writeLine(Channel::RunNotes, "x"), EngineIoError);
    // Asking for the input of a channel opened for writing throws.
    EXPECT_THROW(ch.input(Channel::Report), EngineIoError);
    EXPECT_TRUE(listing().empty());
}

TEST_F(ChannelsTest, ConsoleDiscardsButChecksTheLayout)
{
    Channels ch;
    EXPECT_NO_THROW(out(ch, Channel::Console, "(5X,'ECHO',F5.1)", {1.0f}));
    EXPECT_THROW(out(ch, Channel::Console, "(5X,'ECHO',I5)", {1.0f}), LayoutError);
    EXPECT_TRUE(listing().empty());
}

TEST_F(ChannelsTest, ReadingBackWhatAnotherChannelWrote)
{
    Channels ch;
    ch.openWrite(Channel::RockMsgWrite, "ROCKMSG.DAT");
    ch.writeLine(Channel::RockMsgWrite, "WARNING");
    // The writing channel stays open here, and the reader still sees its line.
    ch.openRead(Channel::RockMsgRead, "ROCKMSG.DAT");
    std::string line;
    ASSERT_TRUE(ch.input(Channel::RockMsgRead).nextLine(line));
    EXPECT_EQ(line, "WARNING");
}

} // namespace
