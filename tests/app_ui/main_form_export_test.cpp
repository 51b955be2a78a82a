// The Graphics menu's export command shows the export dialog with the plots whose items
// are enabled.

#include "main_form_fixture.h"

#include "graphics/export/dlg_export.h"

#include <QListWidget>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quarn::test {
namespace {

struct TExportRecorder : IWorkbookOpener, IExportMessages {
    std::vector<std::string> opened, shown;
    void OpenWorkbook(const std::string& file, std::function<void(bool)> done) override
    {
        opened.push_back(file);
        done(true);
    }
    void ShowInformation(const std::string& text) override { shown.push_back(text); }
};

TEST_F(MainFormTest, ExportPlotsToExcelShowsTheDialogModally)
{
    TExportRecorder recorder;
    exportServices.Opener = &recorder;
    exportServices.Messages = &recorder;
    exportServices.Folder = folder.Path().string();
    make();
    // The results' rules of the Graphics items are tested with the menus; here the command
    // and one plot item are allowed without a run.
    form->SetEnabledRule(TCommandKey::ExportExcel, [] { return true; });
    form->SetEnabledRule(TCommandKey::UltimateSkinPlot, [] { return true; });
    QAction* command = NamedAction(*form, "ExportExcel");
    ASSERT_TRUE(command->isEnabled());
    // Only the plot whose item is enabled is offered.
    form->SetHandler(TCommandKey::UltimateSkinPlot, [] {});

    QStringList listed;
    bool modal = false;
    QTimer::singleShot(0, form.get(), [&] {
        TDlgExport* dlg = form->DlgExport();
        modal = dlg->isVisible() && dlg->isModal();
        for (int r = 0; r < dlg->CheckListBoxPlots->count(); ++r)
            listed << dlg->CheckListBoxPlots->item(r)->text();
        dlg->GenerateButton->click();
        dlg->CloseButton->click();
    });
    command->trigger();

    EXPECT_TRUE(modal);
    EXPECT_EQ(listed, QStringList{"Ultimate Skin Friction vs Depth"});
    EXPECT_FALSE(form->DlgExport()->isVisible());
    const std::string file = form->DlgExport()->LastOutcome().file;
    EXPECT_EQ(std::filesystem::path(file).filename(), "NewQuarn.xlsx");
    EXPECT_EQ(recorder.opened, std::vector<std::string>{file});
    EXPECT_EQ(recorder.shown, std::vector<std::string>{"Export to Excel Completed\rThe workbook is in the file " +
                                                       file + "\r" + kExportOpened});
    EXPECT_TRUE(reported.empty());
}

// The program's own opener: the desktop's opener (first on the PATH here) is started and
// watched. One box, after its answer: where the workbook is and whether a program opened it.
TEST_F(MainFormTest, TheExportsOneBoxTellsWhatTheDesktopsOpenerDid)
{
    struct Case {
        const char* what;
        const char* script;
        const char* opening;
    } cases[] = {
        {"no spreadsheet program", "exit 3", kExportNotOpened},
        {"a program found", "exit 0", kExportOpened},
        // Still running (the program in front) when its watch time is over.
        {"a program still open", "sleep 5", kExportOpened},
    };
    for (const Case& c : cases) {
        TExportRecorder recorder;
        exportServices.Messages = &recorder;
        exportServices.Folder = folder.Path().string();
        launchWatchMs = 1500;
        const std::string bin = folder.File("bin");
        std::filesystem::create_directories(bin);
        const std::string opener = folder.Make(
            "bin/xdg-open", std::string("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/asked\"\n") + c.script + "\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", QByteArray(bin.c_str()) + ":" + savedPath);
        make();
        form->SetEnabledRule(TCommandKey::ExportExcel, [] { return true; });
        form->SetEnabledRule(TCommandKey::UltimateSkinPlot, [] { return true; });
        form->SetHandler(TCommandKey::UltimateSkinPlot, [] {});
        QTimer::singleShot(0, form.get(), [&] {
            form->DlgExport()->GenerateButton->click();
            // Nothing is said before the desktop has answered.
            EXPECT_TRUE(recorder.shown.empty()) << c.what;
            EXPECT_TRUE(form->DlgExport()->Exporting()) << c.what;
            EXPECT_FALSE(form->DlgExport()->GenerateButton->isEnabled()) << c.what;
            form->DlgExport()->CloseButton->click();
        });
        NamedAction(*form, "ExportExcel")->trigger();
        const bool told = QTest::qWaitFor([&] { return !recorder.shown.empty(); }, 8000);
        // A little longer: no second box comes.
        QTest::qWait(200);
        qputenv("PATH", savedPath);
        const std::string file = form->DlgExport()->LastOutcome().file;
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << c.what;
        ASSERT_TRUE(told) << c.what;
        EXPECT_EQ(recorder.shown, std::vector<std::string>{"Export to Excel Completed\rThe workbook is in the file " +
                                                           file + "\r" + c.opening})
            << c.what;
        EXPECT_FALSE(form->DlgExport()->Exporting());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        // The opener was asked for the workbook itself.
        std::ifstream asked(folder.File("bin/asked"));
        std::string line;
        std::getline(asked, line);
        EXPECT_EQ(line, file) << c.what;
        form.reset();
    }
}

}  // namespace
}  // namespace quarn::test
