// The Data, Computation, Graphics and Help commands of the main window and the rules of
// their menus: the rules' enabled states are the commands' enabled rules, so that they hold
// for short cuts and tool buttons too; checks, visibility and captions are set as a menu
// opens.

#include "app/ui/main_form.h"

#include "app/core/file_names.h"
#include "app/core/install_layout.h"
#include "app/core/run_file_list.h"
#include "app/core/run_driver.h"
#include "app/core/table_comments.h"
#include "app/ui/batch_dialog.h"
#include "app/ui/program_launcher.h"
#include "app/ui/text_file_window.h"
#include "graphics/model/plot_catalogue.h"
#include "widgets/mdi_child.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace quarn {

namespace {

QString fromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool fileExists(const std::string& path)
{
    return !path.empty() && QFileInfo(fromPath(path)).isFile();
}

// An item's enabled rule: what its menu's states say, enabled when they leave it alone.
bool enabledIn(const TMenuStates& states, std::string_view name)
{
    const TItemState* state = FindItemState(states, name);
    return !state || !state->Enabled || *state->Enabled;
}

}  // namespace

std::string TMainForm::projectFile(const char* extension) const
{
    if (!fDocument->HasProject())
        return {};
    const std::string& name = fDocument->Project().FileName;
    return extension ? WithExtension(name, extension) : name;
}

TMenuProject TMainForm::MenuProject() const
{
    TMenuProject state;
    if (!fDocument->HasProject())
        return state;
    const TProgramData& p = fDocument->Project();
    state.Units = p.Units();
    state.NLRFD = p.NLRFD;
    state.METHOD = p.METHOD;
    state.IPENT = p.IPENT;
    state.IChart = p.IChart;
    state.NPOINTPD = p.NPOINTPD;
    for (const Extended value : p.PDSETT)
        state.PDSETT.push_back(static_cast<double>(value));
    state.ID2 = p.ID2;
    state.PrintTZCurves = p.PrintTZCurves;
    return state;
}

TMenuResults TMainForm::MenuResults() const
{
    TMenuResults results;
    results.Flags = fDocument->Results();
    results.PlotFileExists = fileExists(projectFile(".qn8p"));
    results.AdditionalTzCurves = fDocument->Plots().Plot(TPlotCatalogue::pltTzAdd).LineCount();
    return results;
}

TMenuFiles TMainForm::MenuFiles() const
{
    TMenuFiles files;
    files.InputExists = fileExists(projectFile(nullptr));
    files.KernelExists = fileExists(projectFile(".qn8r"));
    files.OutputExists = fileExists(projectFile(".qn8o"));
    files.BatchNumber = ReadBatchInNumber(QFile::encodeName(QDir(fProgramFolder).filePath(kBatchInFile)).toStdString());
    return files;
}

void TMainForm::applyStates(const TMenuStates& states)
{
    for (const TItemState& state : states) {
        QAction* action = Action(QString::fromStdString(state.Name));
        if (!action)
            continue;
        if (state.Checked)
            action->setChecked(*state.Checked);
        if (state.Visible)
            action->setVisible(*state.Visible);
        if (state.Caption)
            action->setText(QString::fromStdString(*state.Caption));
    }
}

void TMainForm::reloadDataWindows()
{
    for (const auto& child : fChildren)
        if (auto* window = qobject_cast<TMdiChild*>(child.data()))
            window->LoadEntries();
}

void TMainForm::projectChanged()
{
    fDocument->SetDataChanged(true);
    reloadDataWindows();
}

void TMainForm::setUnits(int units)
{
    if (Project().Units() == units)
        return;
    Project().SetUnits(units);
    projectChanged();
}

void TMainForm::setDesignMethod(int NLRFD)
{
    const bool changed = Project().NLRFD != NLRFD;
    Project().NLRFD = NLRFD;
    Commands().ApplyLrfdColumns();
    fDocument->Tables().D->Comments = NLRFD == 1 ? kLayerTableCommentsLrfd : kLayerTableComments;
    if (changed)
        projectChanged();
    else
        reloadDataWindows();
}

void TMainForm::ChangeComputationMethod(int METHOD)
{
    const bool changed = Project().METHOD != METHOD;
    Project().METHOD = METHOD;
    // The dialog of the other method goes (writing its values back); the caller opens the
    // one of this method.
    const TChildKind other = METHOD == 2 ? TChildKind::ncPP : TChildKind::cPP;
    if (QWidget* window = Child(other)) {
        if (auto* frame = qobject_cast<QWidget*>(window->parentWidget()); frame && frame->inherits("QMdiSubWindow"))
            frame->close();
        else
            window->close();
    }
    if (changed)
        projectChanged();
}

void TMainForm::OpenInEditor(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        fDialogs->ShowMessage(MissingFileMessage(QFile::encodeName(path).toStdString()));
        return;
    }
    std::string editor = Settings().WordProcessor;
    if (editor.find_first_not_of(" \t") == std::string::npos)
        editor = fDefaultTextEditor();
    std::vector<std::string> command =
        SplitEditorCommand(editor, [](const std::string& name) { return QFileInfo(QFile::decodeName(name.c_str())).isFile(); });
    if (command.empty()) {
        editorFailed(path, editor, TEditorFailure::NotSet);
        return;
    }
    command.push_back(QFile::encodeName(path).toStdString());
    QPointer<TMainForm> self(this);
    const bool started = fLauncher->Start(command, [self, path, editor] {
        if (self)
            self->editorFailed(path, editor, TEditorFailure::Failed);
    });
    if (!started)
        editorFailed(path, editor, TEditorFailure::NotStarted);
}

void TMainForm::editorFailed(const QString& path, const std::string& editor, TEditorFailure failure)
{
    const std::string text = EditorFailureText(QFile::encodeName(path).toStdString(), editor, failure);
    if (fAskShowReadOnly(text + "\r\r" + kShowReadOnlyQuestion) && !OpenTextFileWindow(*fMdiArea, path))
        fDialogs->ShowMessage(MissingFileMessage(QFile::encodeName(path).toStdString()));
}

void TMainForm::OpenManual(const QString& fileName)
{
    const QString path = QFile::decodeName(ManualFileFor(QFile::encodeName(fProgramFolder).toStdString(),
                                                         QFile::encodeName(fileName).toStdString()).c_str());
    if (!QFileInfo(path).isFile()) {
        fDialogs->ShowMessage(MissingFileMessage(QFile::encodeName(path).toStdString()));
        return;
    }
    const std::string shown = QFile::encodeName(path).toStdString();
    QPointer<TMainForm> self(this);
    if (!fOpenDocument(path, [self, shown] {
            if (self)
                self->fDialogs->ShowMessage(ManualNotOpenedText(shown));
        }))
        fDialogs->ShowMessage(ManualNotOpenedText(shown));
}

TDlgBatch& TMainForm::BatchDialog()
{
    if (!fBatch) {
        TBatchDialogServices services;
        services.Host = fDocument.get();
        services.Ui = fRunUi;
        services.Binding = &fBinding;
        services.Locale = &fLocale;
        services.Files = fBatchFiles;
        services.OpenInEditor = [this](const std::string& path) { OpenInEditor(fromPath(path)); };
        services.Folder = [this] { return Commands().DialogFolder(); };
        fBatch = new TDlgBatch(this, std::move(services));
    }
    return *fBatch;
}

void TMainForm::runAnalysis()
{
    TRunDriver driver(*fDocument, *fRunUi, fBinding, fLocale);
    // The library runs on this thread: no command and no close reaches the window until the
    // call returns.
    driver.CompRunClick();
    UpdateCommandStates();
}

void TMainForm::attachMenuCommands()
{
    // Data.
    SetHandler("EnglishUnits", [this] { setUnits(1); });
    SetHandler("SIUnits", [this] { setUnits(2); });
    SetHandler("LRFDLoad1", [this] { setDesignMethod(1); });
    SetHandler("ASDAllowable1", [this] { setDesignMethod(2); });
    for (const char* name : {"SoilParameters1", "Penetration1", "DesignCharts1"})
        SetEnabledRule(name, [this, key = std::string(name)] {
            return enabledIn(DataMenuStates(MenuProject()), key);
        });
    SetOpenEvent("DataMenu", [this] {
        menuCommit();
        applyStates(DataMenuStates(MenuProject()));
    });

    // Computation.
    SetHandler("CompRun", [this] { runAnalysis(); });
    SetHandler("CompInput", [this] { OpenInEditor(fromPath(projectFile(nullptr))); });
    SetHandler("CompKernel", [this] { OpenInEditor(fromPath(projectFile(".qn8r"))); });
    SetHandler("CompOutput", [this] { OpenInEditor(fromPath(projectFile(".qn8o"))); });
    SetHandler("SpeedButton5", [this] { OpenInEditor(fromPath(projectFile(".qn8o"))); });
    SetHandler("BatchAnalysis1", [this] { BatchDialog().exec(); });
    for (const char* name : {"CompInput", "CompKernel", "CompOutput"})
        SetEnabledRule(name, [this, key = std::string(name)] {
            return enabledIn(ComputationMenuStates(MenuFiles()), key);
        });
    SetOpenEvent("ComputationMenu", [this] {
        menuCommit();
        applyStates(ComputationMenuStates(MenuFiles()));
    });

    // Graphics: each item shows its plot.
    for (const TPlotItem& item : GraphicsPlotItems()) {
        const int plot = item.Plot;
        SetHandler(item.Name, [this, plot] { fDocument->Plots().Plot(plot).Show(); });
    }
    for (const TPlotItem& item : GraphicsPlotItems())
        SetEnabledRule(item.Name, [this, key = std::string(item.Name)] {
            return enabledIn(GraphicsMenuStates(MenuProject(), MenuResults()), key);
        });
    SetEnabledRule("ExportExcel", [this] {
        const TMenuResults results = MenuResults();
        return results.Flags.ShowOutput && results.PlotFileExists;
    });
    SetOpenEvent("GraphicsMenu", [this] { applyStates(GraphicsMenuStates(MenuProject(), MenuResults())); });
    // The result buttons.
    using P = TPlotCatalogue;
    for (const auto& [button, plot] : {std::pair{"SpeedButton8", int(P::pltCombine)}, {"SpeedButton9", int(P::pltCombineD)},
                                       {"SpeedButton10", int(P::pltAxial)}, {"SpeedButton22", int(P::pltTz)},
                                       {"SpeedButton23", int(P::pltQw)}}) {
        const int number = plot;
        SetHandler(button, [this, number] { fDocument->Plots().Plot(number).Show(); });
    }

    // Help.
    SetHandler("HelpUser", [this] { OpenManual(QString::fromLatin1(kUsersManualFile)); });
    SetHandler("HelpTechnical", [this] { OpenManual(QString::fromLatin1(kTechnicalManualFile)); });
}

}  // namespace quarn
