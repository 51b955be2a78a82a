#pragma once
// A main window with scripted dialogs, the stand-in project files (or the program's own)
// and its settings in a temporary folder.

#include "app/core/document/project_files.h"
#include "app/ui/main_form.h"
#include "widgets/mdi_child.h"
#include "app/ui/quarn_application.h"
#include "app_support/stand_in_project_files.h"
#include "support/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace quarn::test {

// The tests speak of the main window's items, buttons and menus by their component names
// ("FileNew", "SpeedButton5", "N14", "FileMenu"), as the command table's rows name them; the
// window itself knows them by key only. A name that no row has throws, failing the test.
inline const TCommand& NamedRow(const TMainForm& form, const QString& name)
{
    const TCommand* row = form.CommandTable().Find(name.toStdString());
    if (!row)
        throw std::invalid_argument("no command, button or menu is named " + name.toStdString());
    return *row;
}

inline QMenu* NamedMenu(const TMainForm& form, const QString& name)
{
    const TCommand& row = NamedRow(form, name);
    if (!row.MenuKey)
        throw std::invalid_argument(name.toStdString() + " is no menu");
    return form.Menu(*row.MenuKey);
}

// The action of a command or of its button, or a separator of a menu, by name.
inline QAction* NamedAction(const TMainForm& form, const QString& name)
{
    const TCommand& row = NamedRow(form, name);
    if (row.Key)
        return form.Action(*row.Key);
    if (row.Kind == TCommandKind::Separator)
        for (QAction* action : form.Menu(*row.Parent)->actions())
            if (action->objectName() == name)
                return action;
    throw std::invalid_argument(name.toStdString() + " is no command nor separator");
}

class TScriptedDialogs : public IShellDialogs {
public:
    std::deque<TSaveAnswer> answers;
    std::deque<std::optional<TOpenChoice>> opens;
    std::deque<std::optional<std::string>> saves;
    std::vector<std::string> messages;
    // The question of a project file changed on disk: the files asked of, the answers given.
    std::vector<std::string> changedFiles;
    std::deque<TChangedFileAnswer> changedFileAnswers;
    int questions = 0;
    std::string saveTitle, saveProposed;  // of the last save dialog

    TSaveAnswer AskSaveChanges() override
    {
        ++questions;
        EXPECT_FALSE(answers.empty()) << "unexpected save question";
        return take(answers, TSaveAnswer::Cancel);
    }
    std::optional<TOpenChoice> ChooseProjectToOpen(const std::string&) override
    {
        EXPECT_FALSE(opens.empty()) << "unexpected open dialog";
        return take(opens, std::optional<TOpenChoice>());
    }
    std::optional<std::string> ChooseProjectToSave(const std::string& title, const std::string&,
                                                   const std::string& proposed) override
    {
        saveTitle = title;
        saveProposed = proposed;
        EXPECT_FALSE(saves.empty()) << "unexpected save dialog";
        return take(saves, std::optional<std::string>());
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // The read-only questions asked, each answered by showReadOnly.
    std::vector<std::string> readOnlyQuestions;
    bool showReadOnly = false;
    TChangedFileAnswer AskChangedFile(const std::string& fileName) override
    {
        changedFiles.push_back(fileName);
        EXPECT_FALSE(changedFileAnswers.empty()) << "unexpected question of a changed file";
        return take(changedFileAnswers, TChangedFileAnswer::Cancel);
    }
    bool AskShowReadOnly(const std::string& text) override
    {
        readOnlyQuestions.push_back(text);
        return showReadOnly;
    }

private:
    template <class T>
    static T take(std::deque<T>& queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// A data dialog that can refuse to commit; counts its commits.
class TTestChild : public TMdiChild {
public:
    TTestChild(QWidget* parent, const QString& title, bool* accept = nullptr) : TMdiChild(parent), fAccept(accept)
    {
        setWindowTitle(title);
        resize(240, 120);
    }
    bool CommitEntries() override
    {
        ++commits;
        return fAccept ? *fAccept : true;
    }
    int commits = 0;

private:
    bool* fAccept;
};

// The run's messages recorded; the wait cursor counted.
class TRecordingRunUi : public IRunUi {
public:
    std::vector<std::string> messages;
    int waits = 0;
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showInformation(const std::string& text) override { messages.push_back(text); }
    void showWarning(const std::string& text) override { messages.push_back(text); }
    int setWaitCursor() override { return ++waits; }
    void restoreCursor(int) override {}
};

class MainFormTest : public ::testing::Test {
protected:
    TTempFolder folder;
    TScriptedDialogs dialogs;
    TStandInProjectFiles files;
    TProjectFiles realFiles;
    // What the window reads and writes projects with: the stand-in unless a test takes the
    // program's own.
    IProjectFiles* projectFiles = &files;
    std::vector<std::string> reported;
    // The spreadsheet export's opener, messages and folder; the program's own when empty.
    TExportServices exportServices;
    std::unique_ptr<TMainForm> form;
    // Optional stand-ins of the run's messages, the batch's file dialogs and the document viewer.
    IRunUi* runUi = nullptr;
    IBatchFileDialogs* batchFiles = nullptr;
    // The prompts of the input dialogs and the entries; the program's own unless a test gives
    // a recorder.
    IDialogPrompts* dialogPrompts = nullptr;
    std::function<bool(const QString&)> openDocument;
    // The desktop's text editor as the window sees it (none unless a test gives one), and how
    // long a started editor is watched (the read-only questions are the dialogs').
    std::function<std::string()> desktopEditor = [] { return std::string(); };
    int launchWatchMs = 0;

    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(folder.File("settings")));
        SetExceptionReporter([this](const std::string& text) { reported.push_back(text); });
    }
    void TearDown() override
    {
        form.reset();
        SetExceptionReporter({});
    }

    TMainForm& make(const QStringList& arguments = {})
    {
        form.reset();
        TMainFormServices services;
        services.Dialogs = &dialogs;
        services.ProgramFolder = QString::fromStdString(folder.File("program"));
        services.RunUi = runUi;
        services.BatchFiles = batchFiles;
        services.DialogPrompts = dialogPrompts;
        services.OpenDocument = openDocument;
        services.DefaultTextEditor = desktopEditor;
        services.LaunchWatchMilliseconds = launchWatchMs;
        services.Export = exportServices;
        form = std::make_unique<TMainForm>(*projectFiles, services);
        form->Start(arguments);
        return *form;
    }
    // Closes the window as the user would (answering "No" if asked) and makes a new one.
    TMainForm& restart()
    {
        form->close();
        return make();
    }
    std::string project(const std::string& name, const std::string& title = "Pier", int nlrfd = 2)
    {
        const std::string path = folder.File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        TStandInProjectFiles::WriteFile(path, title, 1, nlrfd);
        return path;
    }
    // A copy of a project-file fixture (tests/fixtures) under name in the test's folder.
    std::string fixture(const std::string& fixtureName, const std::string& name)
    {
        return copyFile(QUARN_SOURCE_DIR "/tests/fixtures/" + fixtureName, name);
    }
    std::string copyFile(const std::string& from, const std::string& name)
    {
        const std::string path = folder.File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // Stand-ins behind the result buttons, so that a test sees their enabled rules without
    // opening windows.
    void attachResultHandlers()
    {
        using K = TCommandKey;
        for (const K button : {K::ViewOutputButton, K::UltimateCombinedButton, K::DesignCombinedButton,
                               K::LoadSettlementButton, K::TzCurvesButton, K::QwCurvesButton})
            form->SetHandler(button, [] {});
    }
    void trigger(const char* name) { NamedAction(*form, QString::fromLatin1(name))->trigger(); }
    void openMenu(const char* name) { emit NamedMenu(*form, QString::fromLatin1(name))->aboutToShow(); }
    std::string caption() const { return form->windowTitle().toStdString(); }
    QString text(const char* name) const { return NamedAction(*form, QString::fromLatin1(name))->text(); }
    TTestChild* openChild(TChildKind kind, const QString& title, bool* accept = nullptr)
    {
        return static_cast<TTestChild*>(
            form->OpenChild(kind, [&](QWidget* parent) -> QWidget* { return new TTestChild(parent, title, accept); }));
    }
};

}  // namespace quarn::test
