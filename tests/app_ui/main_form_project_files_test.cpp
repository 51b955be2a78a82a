// The main window on the program's own project files: the fixture projects opened, saved,
// saved under another name and opened again, compared byte for byte.

#include "main_form_fixture.h"

#include <sys/stat.h>

#include "graphics/model/plot_catalogue.h"

namespace quarn::test {
namespace {

std::string fixtureBytes(const std::string& name)
{
    return ReadWholeFile(QUARN_SOURCE_DIR "/tests/fixtures/" + name);
}

class RealProjectFilesTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        projectFiles = &realFiles;
    }
    void open(const std::string& path, int filterIndex)
    {
        dialogs.opens = {TOpenChoice{path, filterIndex}};
        trigger("FileOpen");
    }
    bool enabled(const char* name) const { return NamedAction(*form, QString::fromLatin1(name))->isEnabled(); }
};

struct TRoundTrip {
    const char* fixture;
    const char* name;     // of the copy that is opened
    int filterIndex;      // the open dialog's filter: 4 is "All Files"
    const char* caption;
    const char* expected; // what saving writes
    // A current-version read of what was written reads it all back (a shale blow count
    // of the oldest version does not survive).
    bool stable = true;
};

void PrintTo(const TRoundTrip& c, std::ostream* os) { *os << c.fixture << " through filter " << c.filterIndex; }

class RoundTrips : public RealProjectFilesTest, public ::testing::WithParamInterface<TRoundTrip> {};

TEST_P(RoundTrips, OpenSaveSaveAsAndReopenGiveTheSameBytes)
{
    const TRoundTrip& c = GetParam();
    const std::string expected = fixtureBytes(c.expected);
    ASSERT_FALSE(expected.empty());
    make();
    const std::string source = fixture(c.fixture, c.name);
    open(source, c.filterIndex);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(caption(), c.caption);
    EXPECT_FALSE(form->Document().DataChanged());

    // Save: a current file in place; an older one only through Save As, never over itself.
    const bool older = std::string(c.name).ends_with(".qnd");
    const std::string saved = older ? folder.File("converted.qn8d") : source;
    if (older)
        dialogs.saves = {saved};
    trigger("FileSave");
    EXPECT_TRUE(dialogs.saves.empty());
    if (older) {
        EXPECT_EQ(dialogs.saveProposed, std::string(c.name).substr(0, std::string(c.name).size() - 4) + ".qn8d");
        EXPECT_EQ(ReadWholeFile(source), fixtureBytes(c.fixture));
    }
    EXPECT_EQ(ReadWholeFile(saved), expected);
    EXPECT_FALSE(form->Document().DataChanged());

    const std::string copy = folder.File("copy/other name.qn8d");
    std::filesystem::create_directories(folder.File("copy"));
    dialogs.saves = {copy};
    trigger("FileSaveAs");
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Other name.qn8d");
    EXPECT_EQ(ReadWholeFile(copy), expected);
    EXPECT_EQ(form->Settings().Recent.PrevFile(0), copy);

    if (!c.stable)
        return;
    open(copy, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    trigger("FileSave");
    EXPECT_EQ(ReadWholeFile(copy), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FixtureProjects, RoundTrips,
    ::testing::Values(
        TRoundTrip{"sampleA_english.qn8d", "bridge pier.qn8d", 1, "QUARN 2017.8.12 - Bridge pier.qn8d",
                   "sampleA_english.qn8d"},
        TRoundTrip{"sampleB_si_rock_charts.qn8d", "rock.qn8d", 1, "QUARN 2017.8.12 - Rock.qn8d",
                   "sampleB_si_rock_charts.qn8d"},
        // A current file through "All Files" is read as the current version.
        TRoundTrip{"sampleB_si_rock_charts.qn8d", "rock.qn8d", 4, "QUARN 2017.8.12 - Rock.qn8d",
                   "sampleB_si_rock_charts.qn8d"},
        TRoundTrip{"sampleC_previous_version.qnd", "old.qnd", 2, "QUARN 2017.8.12 - Old.qnd",
                   "expected_C_as_current.qn8d"},
        TRoundTrip{"sampleC_previous_version.qnd", "old.qnd", 4, "QUARN 2017.8.12 - Old.qnd",
                   "expected_C_as_current.qn8d"},
        TRoundTrip{"sampleD_oldest_version.qnd", "older.qnd", 3, "QUARN 2017.8.12 - Older.qnd",
                   "expected_D_as_current.qn8d", false}));

TEST_F(RealProjectFilesTest, ANewProjectSavesTheDefaultFile)
{
    make();
    const std::string target = folder.File("new.qn8d");
    dialogs.saves = {target};
    trigger("FileSave");
    EXPECT_EQ(ReadWholeFile(target), fixtureBytes("expected_new_project.qn8d"));
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - New.qn8d");
}

TEST_F(RealProjectFilesTest, CommandLineOpensCurrentAndOlderFiles)
{
    fixture("sampleB_si_rock_charts.qn8d", "work/rock socket.qn8d");
    const std::string older = fixture("sampleC_previous_version.qnd", "work/old.qnd");
    std::filesystem::current_path(folder.File("work"));

    make({"rock socket"});
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Rock socket.qn8d");
    EXPECT_EQ(form->Project().Title,
              "Sample B - clay over weak rock over strong rock, SI units, LRFD, design charts");
    EXPECT_EQ(form->Project().Units(), 2);
    EXPECT_EQ(form->Document().Tables().D->RowCount(), 3);
    EXPECT_TRUE(form->Document().Tables().D->Columns(kRFSideCol).Visible());  // LRFD

    make({QString::fromStdString(older)});
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Old.qnd");
    EXPECT_EQ(form->Project().Title, "Old project - previous version (2 layers)");
    EXPECT_EQ(form->Document().Tables().D->RowCount(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RealProjectFilesTest, AFileReadOnlyInPartIsNeverReplacedByThePart)
{
    make();
    const std::string path = fixture("bad_truncated_after_layer2.qn8d", "short.qn8d");
    open(path, 1);
    // The reader's message, then one that names the file; the caption marks the project.
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"This file either invalid or incomplete.", PartialProjectMessage(path)}));
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Short.qn8d (read only in part)");
    EXPECT_EQ(form->Settings().Recent.PrevFile(0), path);

    // Save asks for a name; cancelled, the file stays as it was.
    dialogs.saves = {std::nullopt};
    trigger("FileSave");
    EXPECT_EQ(dialogs.saveProposed, "short.qn8d");
    EXPECT_EQ(ReadWholeFile(path), fixtureBytes("bad_truncated_after_layer2.qn8d"));

    // Choosing the file it was read from is refused with a message.
    dialogs.messages.clear();
    dialogs.saves = {path};
    trigger("FileSaveAs");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{PartialSaveRefusedMessage(path)});
    EXPECT_EQ(ReadWholeFile(path), fixtureBytes("bad_truncated_after_layer2.qn8d"));
    EXPECT_EQ(caption(), "QUARN 2017.8.12 - Short.qn8d (read only in part)");
}

// A FIFO or a device given as the project, on the command line or through File > Open: refused
// at once with the message quarnfile gives, and a new project is open; nothing waits.
TEST_F(RealProjectFilesTest, AProjectThatIsNoFileIsRefusedWithItsMessage)
{
    const std::string fifo = folder.File("pipe.qn8d");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = folder.File("zero.qn8d");
    std::filesystem::create_symlink("/dev/zero", device);
    const std::string older = folder.File("pipe.qnd");
    ASSERT_EQ(mkfifo(older.c_str(), 0600), 0);
    for (const std::string& path : {fifo, device, older}) {
        SCOPED_TRACE(path);
        const std::string refused = "Cannot open file \"" + path + "\": not a file";
        dialogs.messages.clear();
        make({QString::fromStdString(path)});
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{refused});
        EXPECT_EQ(caption(), "QUARN 2017.8.12 - NewQuarn.qn8d");
        EXPECT_FALSE(form->Project().ReadIncomplete);

        dialogs.messages.clear();
        open(path, 1);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{refused});
        EXPECT_EQ(caption(), "QUARN 2017.8.12 - NewQuarn.qn8d");
        EXPECT_EQ(form->Project().FileName, "NewQuarn.qn8d");
    }
}

TEST_F(RealProjectFilesTest, OpeningAProjectReadsItsRunResults)
{
    // The run of an English ASD project with additional t-z depths, beside the project.
    const std::string pier = fixture("sampleA_english.qn8d", "runs/pier.qn8d");
    copyFile(QUARN_SOURCE_DIR "/tests/graphics/fixtures/english_asd_two_diameters.qn8p", "runs/pier.qn8p");
    folder.Make("runs/pier.qn8o", "report");
    const std::string plain = fixture("sampleB_si_rock_charts.qn8d", "runs/plain.qn8d");
    const std::string broken = fixture("sampleA_english.qn8d", "runs/broken.qn8d");
    folder.Make("runs/broken.qn8p", "2 4 x\r\n");
    folder.Make("runs/broken.qn8o", "report");

    make();
    attachResultHandlers();
    form->Project().ID2 = 1;
    open(pier, 1);
    for (const char* name : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton22",
                             "SpeedButton23"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(form->Project().ID2, 3);
    TGraphPlot& skin = form->Document().Plots().Plot(TPlotCatalogue::pltSkin);
    EXPECT_EQ(skin.LineCount(), 2);
    EXPECT_EQ(skin.Lines(0).LineName(), "L =2 ft");  // multiple lengths: named by the case's length
    ASSERT_EQ(skin.LayerLineCount(), 3);            // the three layers of the project
    EXPECT_EQ(skin.LayerLines(1).LineName(), " CLAY ");
    EXPECT_EQ(skin.LayerData(2, 0).y, 80);
    EXPECT_EQ(form->Document().Plots().Plot(TPlotCatalogue::pltLoad).LineCount(), 15);

    open(plain, 1);
    for (const char* name : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton22",
                             "SpeedButton23"})
        EXPECT_FALSE(enabled(name)) << name;

    // A plot-data file that does not read leaves the plots' commands off, without a message.
    open(broken, 1);
    EXPECT_TRUE(enabled("SpeedButton5"));
    for (const char* name : {"SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton22", "SpeedButton23"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace quarn::test
