#include "app/core/run/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quarn {
namespace {

struct RecordingMessageBox : IMessageBox {
    std::vector<std::string> shown;
    void showMessage(const std::string& text) override { shown.push_back(text); }
};

const std::string withEntry = std::string(QUARN_BIN_DIR) + "/libquarn_test_with_iquarn.so";
const std::string withoutEntry = std::string(QUARN_BIN_DIR) + "/libquarn_test_without_iquarn.so";

// Asks the loader, without loading, whether the library is in the process now.
bool isLoaded(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

using IquarnEntry = int32_t (*)(int32_t, int32_t);

TEST(DynamicLibrary, BindsAndCallsTheExport)
{
    RecordingMessageBox box;
    TDynamicLibrary lib(box);
    lib.SetFileName(withEntry);
    lib.Open();
    ASSERT_TRUE(lib.IsOpen());
    auto entry = reinterpret_cast<IquarnEntry>(lib.FindProcedure("IQUARN"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(8, 12), 0);
    EXPECT_EQ(entry(8, 11), 1);
    EXPECT_TRUE(box.shown.empty());
}

TEST(DynamicLibrary, FindsTheEntryOfTheAnalysisLibrary)
{
    RecordingMessageBox box;
    TDynamicLibrary lib(box, std::string(QUARN_BIN_DIR) + "/libQuarn2017_DLL.so", true);
    ASSERT_TRUE(lib.IsOpen());
    EXPECT_NE(lib.FindProcedure("IQUARN"), nullptr);
    EXPECT_TRUE(box.shown.empty());
}

TEST(DynamicLibrary, FindProcedureOnANeverOpenedBinderRaises)
{
    RecordingMessageBox box;
    TDynamicLibrary lib(box);
    try {
        lib.FindProcedure("IQUARN");
        FAIL() << "no exception";
    } catch (const EDLLNotOpenError& e) {
        EXPECT_STREQ(e.what(), "Library is not open");
    }
    EXPECT_TRUE(box.shown.empty());
}

TEST(DynamicLibrary, MissingFileShowsTheLoaderErrorAndStaysClosed)
{
    RecordingMessageBox box;
    const std::string missing = std::string(QUARN_BINARY_DIR) + "/no such library.so";
    TDynamicLibrary lib(box, missing, false);
    EXPECT_NO_THROW(lib.Open());
    EXPECT_FALSE(lib.IsOpen());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(startsWith(box.shown[0], "Error Loading Library, error code = " + missing));
    // A caller that opens and looks up in one block sees the failure as an exception.
    EXPECT_THROW(lib.FindProcedure("IQUARN"), EDLLError);
}

TEST(DynamicLibrary, FileThatIsNoLibraryShowsAMessage)
{
    const auto path = std::filesystem::path(QUARN_BINARY_DIR) / "binder_not_a_library.so";
    std::ofstream(path) << "plain text\r\n";
    RecordingMessageBox box;
    TDynamicLibrary lib(box, path.string(), false);
    lib.Open();
    EXPECT_FALSE(lib.IsOpen());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(startsWith(box.shown[0], "Error Loading Library, error code = "));
    std::filesystem::remove(path);
}

TEST(DynamicLibrary, MissingExportShowsAMessageAndGivesNull)
{
    RecordingMessageBox box;
    TDynamicLibrary lib(box, withoutEntry, true);
    ASSERT_TRUE(lib.IsOpen());
    EXPECT_EQ(lib.FindProcedure("IQUARN"), nullptr);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(startsWith(box.shown[0], "Error Getting Function, error code = "));
    EXPECT_NE(box.shown[0].find("IQUARN"), std::string::npos);
    EXPECT_NE(lib.FindProcedure("NotTheEntry"), nullptr);
}

TEST(DynamicLibrary, OpenAndCloseTwiceLoadAndUnloadOnce)
{
    RecordingMessageBox box;
    ASSERT_FALSE(isLoaded(withEntry));
    {
        TDynamicLibrary lib(box, withEntry, false);
        lib.Open();
        lib.Open();
        EXPECT_TRUE(isLoaded(withEntry));
        lib.Close();
        // One load, one unload: the second Open did not take a second reference.
        EXPECT_FALSE(isLoaded(withEntry));
        lib.Close();
        EXPECT_FALSE(lib.IsOpen());
        lib.Open();  // a closed binder opens again
        EXPECT_TRUE(lib.IsOpen());
    }
    // Freeing an open binder unloads its library.
    EXPECT_FALSE(isLoaded(withEntry));
    EXPECT_TRUE(box.shown.empty());
}

TEST(DynamicLibrary, SettingTheFileNameClosesTheOpenLibrary)
{
    RecordingMessageBox box;
    TDynamicLibrary lib(box, withEntry, true);
    ASSERT_TRUE(lib.IsOpen());
    lib.SetFileName(withoutEntry);
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_FALSE(isLoaded(withEntry));
    EXPECT_EQ(lib.FileName(), withoutEntry);

    lib.OpenFile(withEntry);
    EXPECT_TRUE(lib.IsOpen());
    EXPECT_NE(lib.FindProcedure("IQUARN"), nullptr);
}

TEST(DynamicLibrary, CreatingUnopenedTouchesNothing)
{
    RecordingMessageBox box;
    TDynamicLibrary lib(box, "/nonexistent/folder/lib.so", false);
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_EQ(lib.FileName(), "/nonexistent/folder/lib.so");
    EXPECT_TRUE(box.shown.empty());
    TDynamicLibrary empty(box);
    EXPECT_EQ(empty.FileName(), "");
    EXPECT_FALSE(empty.IsOpen());
}

TEST(DynamicLibrary, CreatingOpenedRaisesWhatOpenRaises)
{
    RecordingMessageBox box;
    // Not a dependency failure: no exception, one message, closed.
    TDynamicLibrary lib(box, "/nonexistent/folder/lib.so", true);
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST(DynamicLibrary, LoaderTextsAreSortedByWhichFileIsMissing)
{
    const std::string ours = "/opt/q/libQuarn2017_DLL.so";
    struct Case {
        std::string error;
        LoadFailure expected;
    };
    const std::vector<Case> cases = {
        {ours + ": cannot open shared object file: No such file or directory", LoadFailure::Other},
        {"libgfortran.so.5: cannot open shared object file: No such file or directory",
         LoadFailure::DependencyMissing},
        {ours + ": invalid ELF header", LoadFailure::Other},
        {ours + ": undefined symbol: foo", LoadFailure::Other},
        {"", LoadFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyLoadFailure(ours, c.error), c.expected) << c.error;
    EXPECT_THROW(throw EFileNotFoundError(), EDLLError);
    EXPECT_STREQ(EFileNotFoundError().what(), "Library could not be located");
    EXPECT_STREQ(EInitError().what(), "Library failed to properly initialize");
}

}  // namespace
}  // namespace quarn
