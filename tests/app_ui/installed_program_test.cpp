// The main window of a program installed in a bin/ folder: its manuals come from the installed
// documentation folder, a missing one is named there, and the file dialogs first start in the
// home folder, not in the system's bin/.

#include "main_form_fixture.h"

#include "app/core/shell/text_editor.h"

#include "app/core/shell/install_layout.h"
#include "app/core/shell/manual_text.h"

#include <QByteArray>
#include <QString>

namespace quarn::test {
namespace {

class InstalledProgramTest : public MainFormTest {
protected:
    std::vector<QString> documents;
    QByteArray savedHome;
    std::string home;

    void SetUp() override
    {
        MainFormTest::SetUp();
        openDocument = [this](const QString& path) {
            documents.push_back(path);
            return true;
        };
        // The fixture's program folder "program" is the installed tree's bin/.
        std::filesystem::create_directories(folder.Path() / "program");
        std::filesystem::create_directories(folder.Path() / "program" / kLibraryFromProgram);
        home = folder.File("home");
        std::filesystem::create_directories(home);
        savedHome = qgetenv("HOME");
        qputenv("HOME", QByteArray(home.c_str()));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        MainFormTest::TearDown();
    }
    std::string installedDoc(const char* file) const
    {
        return (std::filesystem::path(folder.File("program")) / kDocsFromProgram / file).lexically_normal().string();
    }
};

TEST_F(InstalledProgramTest, ManualsFromTheInstalledDocumentationFolder)
{
    const std::string users = installedDoc(kUsersManualFile);
    std::filesystem::create_directories(std::filesystem::path(users).parent_path());
    folder.Make(std::filesystem::relative(users, folder.Path()).string(), "%PDF-1.4\n");
    make();
    trigger("HelpUser");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.back().toStdString(), users);
    EXPECT_TRUE(dialogs.messages.empty());

    // The technical manual is not there: named where it was installed, and offered in the
    // program's own window.
    trigger("HelpTechnical");
    EXPECT_EQ(documents.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.readOnlyQuestions.size(), 1u);
    EXPECT_EQ(dialogs.readOnlyQuestions.back(),
              MissingFileMessage(installedDoc(kTechnicalManualFile)) + "\r\r" + kShowManualQuestion);
}

TEST_F(InstalledProgramTest, FileDialogsFirstStartInTheHomeFolder)
{
    make();
    EXPECT_EQ(form->Settings().CurDir, home + "/");
    // A folder chosen once is kept over the default at the next start.
    form->Settings().CurDir = folder.File("projects") + "/";
    restart();
    EXPECT_EQ(form->Settings().CurDir, folder.File("projects") + "/");
}

}  // namespace
}  // namespace quarn::test
