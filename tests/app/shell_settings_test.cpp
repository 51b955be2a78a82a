#include "app/core/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <map>

namespace quarn {
namespace {

// A store in memory that can be made to fail from a chosen read or write on.
class TMemoryStore : public ISettingsStore {
public:
    std::map<std::string, std::string> values;
    bool exists = true;
    int failReadsFrom = -1;  // read number (from 0) that fails, -1 none
    int failWritesFrom = -1;
    int reads = 0;
    int writes = 0;
    int flushes = 0;

    bool KeyExists() override { return exists; }
    std::string ReadString(const std::string& name) override
    {
        if (failReadsFrom >= 0 && reads++ >= failReadsFrom)
            throw ESettingsError("read");
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    }
    void WriteString(const std::string& name, const std::string& value) override
    {
        if (failWritesFrom >= 0 && writes++ >= failWritesFrom)
            throw ESettingsError("write");
        values[name] = value;
    }
    void Flush() override { ++flushes; }
};

TEST(ShellSettings, FirstStartGivesTheDefaults)
{
    TMemoryStore store;
    store.exists = false;
    TShellSettings settings;
    ReadCreateSettings(store, settings, "/usr/bin/editor", "/opt/quarn");
    ReadShowSettings(store, settings);
    EXPECT_EQ(settings.WordProcessor, "/usr/bin/editor");
    EXPECT_EQ(settings.CurDir, "/opt/quarn/");
    EXPECT_EQ(settings.Recent.NumberPrevFile(), 0);
}

TEST(ShellSettings, StoredValuesAreRead)
{
    TMemoryStore store;
    store.values = {{"Word Processor", "gedit"}, {"Directory", "/data/"}, {"File1", "/data/a.qn8d"},
                    {"File3", "/data/c.qn8d"}, {"File10", "/data/j.qn8d"}};
    TShellSettings settings;
    ReadCreateSettings(store, settings, "ed", "/opt/");
    ReadShowSettings(store, settings);
    EXPECT_EQ(settings.WordProcessor, "gedit");
    EXPECT_EQ(settings.CurDir, "/data/");
    EXPECT_EQ(settings.Recent.NumberPrevFile(), 3);  // counted over all ten
    EXPECT_EQ(settings.Recent.PrevFile(2), "/data/c.qn8d");
    EXPECT_EQ(settings.Recent.PrevFile(9), "/data/j.qn8d");
}

TEST(ShellSettings, ReadErrorsKeepTheDefaultEditor)
{
    TMemoryStore store;
    store.values = {{"Word Processor", "gedit"}, {"File1", "/data/a.qn8d"}};
    store.failReadsFrom = 0;
    TShellSettings settings;
    ReadCreateSettings(store, settings, "ed", "/opt/");
    EXPECT_EQ(settings.WordProcessor, "ed");

    store.failReadsFrom = 3;  // the editor and two files read, then a failure
    store.reads = 0;
    ReadShowSettings(store, settings);
    EXPECT_EQ(settings.WordProcessor, "ed");
    EXPECT_EQ(settings.Recent.NumberPrevFile(), 0);
}

TEST(ShellSettings, WritesEveryValueAndStopsSilentlyOnFailure)
{
    TMemoryStore store;
    TShellSettings settings;
    settings.WordProcessor = "gedit";
    settings.CurDir = "/data/";
    settings.Recent.UpdatePrevFile("/data/a.qn8d");
    UpdateRegister(store, settings);
    EXPECT_EQ(store.values.size(), 12u);  // editor, folder and all ten files, empty ones too
    EXPECT_EQ(store.values["File1"], "/data/a.qn8d");
    EXPECT_EQ(store.values["File2"], "");
    EXPECT_EQ(store.flushes, 1);

    TMemoryStore failing;
    failing.failWritesFrom = 2;
    EXPECT_NO_THROW(UpdateRegister(failing, settings));
    EXPECT_EQ(failing.values.size(), 2u);
}

}  // namespace
}  // namespace quarn
