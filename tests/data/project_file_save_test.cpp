#include "data/file_replace.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"

#include "project_file_host.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>

using namespace quarn;
using namespace quarn::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> folderEntries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes a folder refuse new files, also for a user who may write anywhere (the immutable
// flag); gives it back when the test ends.
class TLockedFolder {
public:
    explicit TLockedFolder(const fs::path& dir) : dir_(dir)
    {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        if (!refusesNewFiles())
            immutable_ = setImmutable(true);
    }
    ~TLockedFolder()
    {
        if (immutable_)
            setImmutable(false);
        fs::permissions(dir_, fs::perms::owner_all);
    }
    bool locked() const { return refusesNewFiles(); }

private:
    bool refusesNewFiles() const
    {
        const fs::path probe = dir_ / "probe";
        const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    bool setImmutable(bool on) const
    {
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    fs::path dir_;
    bool immutable_ = false;
};

class SaveProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = scratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        target = (dir / "pier.qn8d").string();
        writeBytes(target, oldBytes);
        data = std::make_unique<TProgramData>(host);
        data->FileName = target;
        host.dataChanged = true;
    }

    const std::string oldBytes = "the user's old file\r\n";
    fs::path dir;
    std::string target;
    TFileTestHost host;
    std::unique_ptr<TProgramData> data;
};

TEST_F(SaveProject, ReplacesTheFileAndLeavesNothingElseBeside)
{
    data->ReadIncomplete = true;
    Save(*data);
    EXPECT_EQ(fileBytes(target), fileBytes(fixturePath("expected_new_project.qn8d")));
    EXPECT_FALSE(host.dataChanged);
    EXPECT_FALSE(data->ReadIncomplete);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"pier.qn8d"});
}

TEST_F(SaveProject, LeavesAFileOfTheUserWithTheTemporaryNameAlone)
{
    writeBytes(target + ".tmp", "mine");
    Save(*data);
    EXPECT_EQ(fileBytes(target + ".tmp"), "mine");
    EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{"pier.qn8d", "pier.qn8d.tmp"}));
}

TEST_F(SaveProject, HundredTemporaryFilesAlreadyThereNeverBlockTheSave)
{
    // Left by earlier saves of this process and by the old naming: all of them stay.
    std::vector<std::string> expected{"pier.qn8d"};
    for (int k = 0; k < 100; ++k) {
        for (const std::string& name : {"pier.qn8d." + std::to_string(getpid()) + "." + std::to_string(k) + ".tmp",
                                        k == 0 ? std::string("pier.qn8d.tmp") : "pier.qn8d." + std::to_string(k) + ".tmp"}) {
            writeBytes((dir / name).string(), "left");
            expected.push_back(name);
        }
    }
    Save(*data);
    EXPECT_EQ(fileBytes(target), fileBytes(fixturePath("expected_new_project.qn8d")));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir), expected);
}

TEST_F(SaveProject, LeftOversOfAKilledSaveAreRemovedByTheNextSave)
{
    // A process that has ended: a child that exits at once.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    const std::string dead = (dir / ("pier.qn8d." + std::to_string(child) + ".0.tmp")).string();
    const std::string fresh = (dir / ("pier.qn8d." + std::to_string(child) + ".1.tmp")).string();
    writeBytes(dead, "half a project");
    writeBytes(fresh, "another machine's save, maybe");
    fs::last_write_time(dead, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    Save(*data);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(fileBytes(target), fileBytes(fixturePath("expected_new_project.qn8d")));
}

TEST_F(SaveProject, FolderThatRefusesNewFilesKeepsTheOldFileAndTheChangedState)
{
    const TLockedFolder locked(dir);
    if (!locked.locked())
        GTEST_SKIP() << "this system cannot make a folder refuse new files";
    EXPECT_THROW(Save(*data), EInOutError);
    EXPECT_EQ(fileBytes(target), oldBytes);
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(SaveProject, ReadOnlyFileIsNotReplaced)
{
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_THROW(Save(*data), EInOutError);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileBytes(target), oldBytes);
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(SaveProject, MissingFolderRaisesAndKeepsTheChangedState)
{
    data->FileName = (dir / "no such folder" / "pier.qn8d").string();
    EXPECT_THROW(Save(*data), EInOutError);
    EXPECT_TRUE(host.dataChanged);
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

TEST_F(SaveProject, UnwritableValueLeavesTheOldFileWhole)
{
    data->DSTART = std::numeric_limits<Extended>::quiet_NaN();
    EXPECT_THROW(Save(*data), EInOutError);
    EXPECT_EQ(fileBytes(target), oldBytes);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"pier.qn8d"});
    EXPECT_TRUE(host.dataChanged);
}

TEST(ReplaceFileContents, KeepsTheAccessRightsOfTheOldFile)
{
    const auto dir = scratchFolder("replace_rights");
    const auto path = (dir / "p.qn8d").string();
    writeBytes(path, "old");
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, rights);
    ReplaceFileContents(path, "new");
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, rights);
}

TEST(ReplaceFileContents, ThroughALinkReplacesTheFileItNames)
{
    const auto dir = scratchFolder("replace_link");
    writeBytes((dir / "real.qn8d").string(), "old");
    fs::create_symlink("real.qn8d", dir / "link.qn8d");
    ReplaceFileContents((dir / "link.qn8d").string(), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.qn8d"));
    EXPECT_EQ(fileBytes((dir / "real.qn8d").string()), "new");
}

TEST(ReplaceFileContents, FolderInPlaceOfTheFileIsRefused)
{
    const auto dir = scratchFolder("replace_folder");
    fs::create_directory(dir / "p.qn8d");
    EXPECT_THROW(ReplaceFileContents((dir / "p.qn8d").string(), "new"), EInOutError);
    EXPECT_TRUE(fs::is_directory(dir / "p.qn8d"));
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"p.qn8d"});
}

// The streaming form the batch log and the placing of a run's results use: the target keeps
// its old bytes until the commit, a discard or a failed place leaves it and nothing beside it.
TEST(ReplacingFile, TargetChangesOnlyAtTheCommit)
{
    const auto dir = scratchFolder("replacing_file");
    const auto path = (dir / "run.qn8o").string();
    writeBytes(path, "old");
    {
        TReplacingFile file(path);
        ASSERT_TRUE(file.IsOpen());
        file.WriteLine("first");
        file.Write("second");
        ASSERT_TRUE(file.Finish());
        EXPECT_EQ(fileBytes(path), "old");
        ASSERT_TRUE(file.Commit());
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(fileBytes(path), "first\r\nsecond");
    {
        TReplacingFile file(path);
        file.WriteLine("dropped");
        file.Discard();
    }
    EXPECT_EQ(fileBytes(path), "first\r\nsecond");
    fs::create_directory(dir / "folder.qn8o");
    TReplacingFile folder((dir / "folder.qn8o").string());
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_EQ(folder.Failure(), "cannot replace " + (dir / "folder.qn8o").string() + ": not a file");
    EXPECT_FALSE(folder.Commit());
    EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{"folder.qn8o", "run.qn8o"}));
}

// Every way a replacing file is left before its commit leaves the target as it was and
// nothing beside it: a caller left by an exception between writes puts no partial file over
// the user's.
TEST(ReplacingFile, EveryEarlyExitLeavesTheTargetUnchanged)
{
    struct TStopped {};
    const struct {
        const char* what;
        std::function<void(TReplacingFile&)> leave;
    } cases[] = {
        {"dropped after writes", [](TReplacingFile& f) { f.WriteLine("new"); }},
        {"dropped after Finish", [](TReplacingFile& f) { f.Write("new"); ASSERT_TRUE(f.Finish()); }},
        {"an exception between writes",
         [](TReplacingFile& f) {
             f.WriteLine("first");
             throw TStopped{};
         }},
        {"an exception after Finish",
         [](TReplacingFile& f) {
             f.WriteLine("first");
             f.Finish();
             throw TStopped{};
         }},
        {"discarded", [](TReplacingFile& f) { f.WriteLine("new"); f.Discard(); }},
        {"discarded after Finish", [](TReplacingFile& f) { f.WriteLine("new"); f.Finish(); f.Discard(); }},
        {"nothing written", [](TReplacingFile&) {}},
    };
    const auto dir = scratchFolder("replacing_file_exits");
    const auto path = (dir / "messages.kxm").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, "the user's file\r\n");
        try {
            TReplacingFile file(path);
            ASSERT_TRUE(file.IsOpen());
            c.leave(file);
        } catch (const TStopped&) {
        }
        EXPECT_EQ(fileBytes(path), "the user's file\r\n");
        EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"messages.kxm"});
    }
}

// A run's file never goes through a link: with links refused, a target that is one is
// refused and the file it names is left; the default follows it (a project saved through a
// link). A released temporary file is the caller's and stays.
TEST(ReplacingFile, LinksRefusedWhenAsked)
{
    const auto dir = scratchFolder("replacing_file_links");
    writeBytes((dir / "other.qn8d").string(), "another project\r\n");
    fs::create_symlink("other.qn8d", dir / "CHART.DAT");
    TReplacingFile refused((dir / "CHART.DAT").string(), TLinkTarget::Refuse);
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_EQ(refused.Failure(), "cannot replace " + (dir / "CHART.DAT").string() + ": a symbolic link");
    EXPECT_FALSE(refused.Commit());
    EXPECT_EQ(fileBytes((dir / "other.qn8d").string()), "another project\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "CHART.DAT"));

    std::string temporary;
    {
        TReplacingFile file((dir / "plain.qn8o").string(), TLinkTarget::Refuse);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Release(), "");  // not finished yet
        file.Write("new");
        ASSERT_TRUE(file.Finish());
        temporary = file.Release();
    }
    EXPECT_EQ(fs::path(temporary).parent_path(), dir);
    EXPECT_GT(TemporaryOwner(fs::path(temporary).filename().string(), "plain.qn8o"), 0);
    EXPECT_EQ(fileBytes(temporary), "new");
    EXPECT_FALSE(fs::exists(dir / "plain.qn8o"));
    // A temporary's name is short whatever its target's: it fits in TemporaryNameLength.
    EXPECT_LE(fs::path(temporary).filename().string().size(), TemporaryNameLength());
}

// A project whose name is as long as the folder allows (244 to 255 bytes) opens, and Save
// works: the temporary file beside it has a short name of its own, and none is left.
TEST_F(SaveProject, NameAsLongAsTheFolderAllowsSaves)
{
    std::vector<std::string> expected{"pier.qn8d"};
    for (const std::size_t length : {244u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 5, 'p') + ".qn8d";
        data->FileName = (dir / name).string();
        writeBytes(data->FileName, oldBytes);
        Save(*data);
        EXPECT_EQ(fileBytes(data->FileName), fileBytes(fixturePath("expected_new_project.qn8d")));
        expected.push_back(name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folderEntries(dir), expected);
        // And read again.
        TFileTestHost again;
        EXPECT_FALSE(CreateFromFile(again, data->FileName, 1)->ReadIncomplete);
    }
}

// A relative name is the file of the current directory at the start: the commit replaces it
// there, not a file of that name where the current directory has moved to.
TEST(ReplacingFile, RelativeTargetIsFixedWhenItStarts)
{
    const auto dir = scratchFolder("replacing_relative");
    fs::create_directories(dir / "elsewhere");
    writeBytes((dir / "list.kxm").string(), "earlier");
    const fs::path start = fs::current_path();
    fs::current_path(dir);
    {
        TReplacingFile file("list.kxm", TLinkTarget::Refuse);
        ASSERT_TRUE(file.IsOpen()) << file.Failure();
        EXPECT_EQ(file.Target(), (dir / "list.kxm").string());
        file.WriteLine("this run");
        fs::current_path(dir / "elsewhere");
        EXPECT_TRUE(file.Commit()) << file.Failure();
    }
    fs::current_path(start);
    EXPECT_EQ(fileBytes((dir / "list.kxm").string()), "this run\r\n");
    EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{"elsewhere", "list.kxm"}));
    EXPECT_TRUE(folderEntries(dir / "elsewhere").empty());
}

// The new text of a private file is never readable by others on the way: its temporary file
// is made with the old file's access rights; a hard link in its place is replaced, never
// written through.
TEST(ReplacingFile, TemporaryHasTheAccessRightsOfThePrivateFile)
{
    const auto dir = scratchFolder("replacing_private");
    const auto path = (dir / "secret.qn8d").string();
    writeBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    TReplacingFile file(path);
    ASSERT_TRUE(file.IsOpen());
    file.Write("new");
    for (const std::string& name : folderEntries(dir)) {
        if (name != "secret.qn8d") {
            EXPECT_EQ(fs::status(dir / name).permissions() & fs::perms::mask,
                      fs::perms::owner_read | fs::perms::owner_write) << name;
        }
    }
    ASSERT_TRUE(file.Commit());

    writeBytes((dir / "other.qn8d").string(), "another project");
    fs::create_hard_link(dir / "other.qn8d", dir / "linked.kxm");
    TReplacingFile linked((dir / "linked.kxm").string(), TLinkTarget::Refuse);
    ASSERT_TRUE(linked.IsOpen());
    linked.Write("messages");
    ASSERT_TRUE(linked.Commit());
    EXPECT_EQ(fileBytes((dir / "other.qn8d").string()), "another project");
    EXPECT_EQ(fileBytes((dir / "linked.kxm").string()), "messages");
}

// A temporary file of a save killed in the short naming is removed by a later save once its
// process is gone and it is a minute old; one of another target is left.
TEST_F(SaveProject, ShortNamedLeftOversOfAKilledSaveAreRemoved)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    std::string mine;
    {
        // A temporary of this target, renamed as the dead process's.
        TReplacingFile probe(target);
        ASSERT_TRUE(probe.IsOpen());
        probe.Write("x");
        ASSERT_TRUE(probe.Finish());
        mine = probe.Release();
    }
    const std::string name = fs::path(mine).filename().string();
    const std::string stem = name.substr(0, name.find('.', std::string(".qtmp.").size()) + 1);
    const std::string dead = (dir / (stem + std::to_string(child) + ".0")).string();
    fs::rename(mine, dead);
    EXPECT_EQ(TemporaryOwner(fs::path(dead).filename().string(), "pier.qn8d"), child);
    EXPECT_EQ(TemporaryOwner(fs::path(dead).filename().string(), "other.qn8d"), 0);
    fs::last_write_time(dead, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    const std::string others = (dir / ".qtmp.00000000.1.0").string();
    writeBytes(others, "not this target's");
    fs::last_write_time(others, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    Save(*data);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(others));
}

TEST(NeedsSaveAs, NewOlderOrPartlyReadProjectsAskForAName)
{
    TFileTestHost host;
    TProgramData data(host);
    EXPECT_TRUE(NeedsSaveAs(data));  // never saved
    data.FileName = "/projects/pier.QN8D";
    EXPECT_FALSE(NeedsSaveAs(data));
    data.FileName = "/projects/pier.qnd";
    EXPECT_TRUE(NeedsSaveAs(data));
    data.FileName = "/projects/pier.qn8d";
    data.ReadIncomplete = true;
    EXPECT_TRUE(NeedsSaveAs(data));
}

} // namespace
