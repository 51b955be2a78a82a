// The Data, Computation, Graphics and Help commands of the main window and the rules of
// their menus: the rules' enabled states are the commands' enabled rules, so that they hold
// for short cuts and tool buttons too; checks, visibility and captions are set as a menu
// opens.

#include "app/ui/main_form.h"

#include "app/core/document/file_names.h"
#include "app/core/shell/batch_switch.h"
#include "app/core/shell/install_layout.h"
#include "app/core/shell/manual_text.h"
#include "app/core/run/run_file_list.h"
#include "app/core/run/run_driver.h"
#include "app/core/document/table_comments.h"
#include "app/ui/batch_dialog.h"
#include "app/ui/program_launcher.h"
#include "app/ui/manual_window.h"
#include "app/ui/text_file_window.h"
#include "data/unit_codes.h"
#include "graphics/model/plot_catalogue.h"
#include "graphics/ui/plot_form.h"
#include "widgets/mdi_child.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

namespace quarn {

namespace {

// Turns a path held as std::string in the local 8-bit file-name encoding into a QString, the
// inverse of the QFile::encodeName calls below.
QString fromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool fileExists(const std::string& path)
{
    // An empty path is false without touching the disk, so while there is no project (projectFile
    // gives "") every file flag of the menus is false; a folder of that name is false too.
    return !path.empty() && QFileInfo(fromPath(path)).isFile();
}

// An item's enabled rule: what its menu's states say, enabled when they leave it alone.
bool enabledIn(const TMenuStates& states, TCommandKey key)
{
    // Only a state that says Enabled = false disables the item; an item the menu's states do not
    // name, or name without an Enabled value, stays enabled.
    const TItemState* state = FindItemState(states, key);
    return !state || !state->Enabled || *state->Enabled;
}

// The wait cursor while a viewer starts; ended once (End, or with the window).
class TStartingCursor : public QObject {
public:
    // Qt's override cursors stack, so each one pushed here must be popped exactly once; parented
    // to the main window, it is destroyed with it at the latest.
    explicit TStartingCursor(QObject* parent) : QObject(parent)
    {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    // The window's end restores the cursor when End never came.
    ~TStartingCursor() override { restore(); }
    // fActive makes repeated calls harmless: End may be reached by the settled callback, the
    // failure callback and the application losing focus, and only the first pops the cursor.
    void End()
    {
        restore();
        deleteLater();
    }

private:
    void restore()
    {
        if (fActive)
            QApplication::restoreOverrideCursor();
        fActive = false;
    }
    bool fActive = true;
};

}  // namespace

std::string TMainForm::projectFile(const char* extension) const
{
    // No project gives an empty name, which fileExists and OpenInEditor treat as no file.
    if (!fDocument->HasProject())
        return {};
    const std::string& name = fDocument->Project().FileName;
    // A null extension gives the project's input file itself; otherwise, e.g. ".qn8o", the name
    // with that extension.
    return extension ? WithExtension(name, extension) : name;
}

TMenuProject TMainForm::MenuProject() const
{
    TMenuProject state;
    // No project: the default-constructed state, which the menu rules receive as is.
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
    // Charts are taken from 0 while each has lines, up to 10: with charts 0 and 1 drawn and 2
    // empty, two captions result even when chart 3 has lines.
    for (int n = 0; n < 10 && fDocument->Plots().Chart(n).LineCount() > 0; ++n)
        results.ChartCaptions.push_back(fDocument->Plots().Chart(n).Caption);
    return results;
}

TMenuFiles TMainForm::MenuFiles() const
{
    TMenuFiles files;
    files.InputExists = fileExists(projectFile(nullptr));
    files.KernelExists = fileExists(projectFile(".qn8r"));
    files.OutputExists = fileExists(projectFile(".qn8o"));
    // The batch number is read from the batch input file in the program's folder, not the
    // project's.
    files.BatchNumber = ReadBatchInNumber(QFile::encodeName(QDir(fProgramFolder).filePath(kBatchInFile)).toStdString());
    return files;
}

void TMainForm::applyStates(const TMenuStates& states)
{
    // Enabled is not applied here; it comes from the commands' enabled rules through
    // UpdateCommandStates, which the menu's open handler runs after this. Every key named must
    // have an action.
    for (const TItemState& state : states) {
        QAction* action = Action(state.Key);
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
    // Closed windows leave a null QPointer, and windows that are not TMdiChild have no entries;
    // both are skipped.
    for (const auto& child : fChildren)
        if (auto* window = qobject_cast<TMdiChild*>(child.data()))
            window->LoadEntries();
}

void TMainForm::projectChanged()
{
    // The flag is set before the reload, so what the windows show comes from the changed project.
    fDocument->SetDataChanged(true);
    reloadDataWindows();
}

void TMainForm::setUnits(int units)
{
    // Choosing the units already in use neither converts the project nor marks it changed.
    if (Project().Units() == units)
        return;
    Project().SetUnits(units);
    projectChanged();
}

void TMainForm::setDesignMethod(int NLRFD)
{
    const bool changed = Project().NLRFD != NLRFD;
    Project().NLRFD = NLRFD;
    // The LRFD columns and the layer table's comments are set even when the method is unchanged,
    // keeping the table in step with NLRFD.
    Commands().ApplyLrfdColumns();
    fDocument->Tables().D->Comments = NLRFD == kLrfd ? kLayerTableCommentsLrfd : kLayerTableComments;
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
    const TChildKind other = METHOD == kShaftLengthGiven ? TChildKind::ncPP : TChildKind::cPP;
    if (QWidget* window = Child(other)) {
        auto* frame = qobject_cast<QWidget*>(window->parentWidget());
        // A work-area window is closed through its QMdiSubWindow frame so the frame goes too;
        // close returns false when the window refuses, and it then stays known to the document.
        const bool closed = frame && frame->inherits("QMdiSubWindow") ? frame->close() : window->close();
        // Closed, it is gone for the document now, as HideAll's windows are, though Qt
        // deletes it later: nothing loads the project into it meanwhile.
        if (closed)
            forgetChild(other, window);
    }
    if (changed)
        projectChanged();
}

void TMainForm::showPlot(int plot)
{
    TGraphPlot& shown = fDocument->Plots().Plot(plot);
    // The plot is shown before its title is set, so its form exists by then; without a form or a
    // Graphics item it keeps its title.
    shown.Show();
    // The window is titled as the Graphics item that shows this plot reads now.
    const auto& items = GraphicsPlotItems();
    const auto item = std::find_if(items.begin(), items.end(), [plot](const TPlotItem& i) { return i.Plot == plot; });
    auto* form = dynamic_cast<TPlotForm*>(shown.Form());
    if (!form || item == items.end())
        return;
    std::string caption;
    // The caption the Graphics menu would give the item now is preferred over the action's text,
    // which may still read as when the menu last opened.
    const TMenuStates states = GraphicsMenuStates(MenuProject(), MenuResults());
    if (const TItemState* state = FindItemState(states, item->Key); state && state->Caption)
        caption = *state->Caption;
    else if (QAction* action = Action(item->Key))
        caption = action->text().toStdString();
    caption = PlotItemTitle(caption);
    // An empty title leaves the window's caption as it was.
    if (!caption.empty())
        form->SetWindowCaption(caption);
}

void TMainForm::OpenInEditor(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        fDialogs->ShowMessage(MissingFileMessage(QFile::encodeName(path).toStdString()));
        return;
    }
    const std::string editor = TextEditor();
    std::vector<std::string> command =
        SplitEditorCommand(editor, [](const std::string& name) { return QFileInfo(QFile::decodeName(name.c_str())).isFile(); });
    if (command.empty()) {
        editorFailed(path, editor, TEditorFailure::NotSet);
        return;
    }
    command.push_back(QFile::encodeName(path).toStdString());
    // The failure callback may come after the window is gone; the QPointer turns it into nothing
    // then.
    QPointer<TMainForm> self(this);
    const bool started = fLauncher->Start(command, [self, path, editor] {
        if (self)
            self->editorFailed(path, editor, TEditorFailure::Failed);
    });
    // Three distinct failures reach editorFailed: no command from the setting, a launch that did
    // not start, and a start that later failed.
    if (!started)
        editorFailed(path, editor, TEditorFailure::NotStarted);
}

void TMainForm::editorFailed(const QString& path, const std::string& editor, TEditorFailure failure)
{
    const std::string text = EditorFailureText(QFile::encodeName(path).toStdString(), editor, failure);
    // Only a Yes whose read-only window cannot then be opened gives the second, missing-file
    // message.
    if (fDialogs->AskShowReadOnly(text + "\r\r" + kShowReadOnlyQuestion) && !OpenTextFileWindow(*fMdiArea, path))
        fDialogs->ShowMessage(MissingFileMessage(QFile::encodeName(path).toStdString()));
}

void TMainForm::OpenManual(const QString& fileName)
{
    const QString path = QFile::decodeName(ManualFileFor(QFile::encodeName(fProgramFolder).toStdString(),
                                                         QFile::encodeName(fileName).toStdString()).c_str());
    if (!QFileInfo(path).isFile()) {
        // A missing file still gets the offer of the program's own manual window.
        offerManualWindow(fileName, MissingFileMessage(QFile::encodeName(path).toStdString()));
        return;
    }
    const std::string shown = QFile::encodeName(path).toStdString();
    // The desktop's opener may take seconds to start a viewer or to find there is none: the
    // wait cursor shows until it has, or until another program's window takes the focus.
    auto* wait = new TStartingCursor(this);
    QPointer<TStartingCursor> waiting(wait);
    // Ended by whichever comes first: the opener settling, the failure, or another program taking
    // the focus; the QPointer makes the later calls no-ops once the cursor has deleted itself.
    const auto endWait = [waiting] {
        if (waiting)
            waiting->End();
    };
    connect(qApp, &QGuiApplication::applicationStateChanged, wait, [endWait](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            endWait();
    });
    QPointer<TMainForm> self(this);
    const auto failed = [self, fileName, shown, endWait] {
        endWait();
        if (self)
            self->offerManualWindow(fileName, ManualNotOpenedText(shown));
    };
    // When the opener cannot even be asked, the failure path runs at once: cursor ended, offer
    // shown.
    if (!fOpenDocument(path, failed, endWait))
        failed();
}

void TMainForm::offerManualWindow(const QString& fileName, const std::string& failure)
{
    const std::string name = fileName.toStdString();
    const QString source = QString::fromStdString(ManualSourceOf(name));
    // Without a built-in source for this manual, or with its resource absent, the failure is only
    // shown, with no offer.
    if (source.isEmpty() || !QFile::exists(ManualResource(source))) {
        fDialogs->ShowMessage(failure);
        return;
    }
    if (fDialogs->AskShowReadOnly(failure + "\r\r" + kShowManualQuestion))
        OpenManualWindow(*fMdiArea, source, QString::fromStdString(ManualTitleOf(name)));
}

TDlgBatch& TMainForm::BatchDialog()
{
    // Made on first use and parented to the main window; fBatch is a QPointer, so a destroyed
    // dialog is made again.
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
    // The run changes the result flags, so the result buttons' rules are evaluated again at once
    // rather than at the next menu opening.
    UpdateCommandStates();
}

void TMainForm::attachMenuCommands()
{
    // Data.
    using K = TCommandKey;
    // The rule of an item from the states its menu computes.
    const auto stateRule = [this](K key, auto states) {
        // The states are computed anew at each evaluation, from the project and files as they are
        // then.
        SetEnabledRule(key, [key, states] { return enabledIn(states(), key); });
    };

    // Data.
    SetHandler(K::EnglishUnits, [this] { setUnits(kEnglishUnits); });
    SetHandler(K::SIUnits, [this] { setUnits(kSIUnits); });
    SetHandler(K::LRFD, [this] { setDesignMethod(kLrfd); });
    SetHandler(K::ASD, [this] { setDesignMethod(kAsd); });
    for (const K key : {K::FactorOfSafety, K::MultipleShaftLengths, K::DesignCharts})
        stateRule(key, [this] { return DataMenuStates(MenuProject()); });
    // This replaces any earlier open event of the Data menu, so it commits the active child itself
    // before setting checks and visibility.
    SetOpenEvent(TMenuKey::Data, [this] {
        menuCommit();
        applyStates(DataMenuStates(MenuProject()));
    });

    // Computation.
    SetHandler(K::RunAnalysis, [this] { runAnalysis(); });
    SetHandler(K::EditInputText, [this] { OpenInEditor(fromPath(projectFile(nullptr))); });
    SetHandler(K::EditRunNotes, [this] { OpenInEditor(fromPath(projectFile(".qn8r"))); });
    for (const K key : {K::EditOutputText, K::ViewOutputButton})
        SetHandler(key, [this] { OpenInEditor(fromPath(projectFile(".qn8o"))); });
    // Modal: the batch dialog runs to its end before the command returns.
    SetHandler(K::BatchRun, [this] { BatchDialog().exec(); });
    for (const K key : {K::EditInputText, K::EditRunNotes, K::EditOutputText})
        stateRule(key, [this] { return ComputationMenuStates(MenuFiles()); });
    SetOpenEvent(TMenuKey::Computation, [this] {
        menuCommit();
        applyStates(ComputationMenuStates(MenuFiles()));
    });

    // Graphics: each item shows its plot.
    for (const TPlotItem& item : GraphicsPlotItems()) {
        const int plot = item.Plot;
        SetHandler(item.Key, [this, plot] { showPlot(plot); });
        stateRule(item.Key, [this] { return GraphicsMenuStates(MenuProject(), MenuResults()); });
    }
    // Export needs both the output flag and the plot file on disk.
    SetEnabledRule(K::ExportExcel, [this] {
        const TMenuResults results = MenuResults();
        return results.Flags.ShowOutput && results.PlotFileExists;
    });
    // Unlike Data and Computation, opening Graphics does not commit the active child.
    SetOpenEvent(TMenuKey::Graphics, [this] { applyStates(GraphicsMenuStates(MenuProject(), MenuResults())); });
    // The result buttons.
    using P = TPlotCatalogue;
    for (const auto& [button, plot] :
         {std::pair{K::UltimateCombinedButton, int(P::pltCombine)}, {K::DesignCombinedButton, int(P::pltCombineD)},
          {K::LoadSettlementButton, int(P::pltAxial)}, {K::TzCurvesButton, int(P::pltTz)},
          {K::QwCurvesButton, int(P::pltQw)}}) {
        const int number = plot;
        // Each result button shows the same plot as the matching Graphics item, with its title set
        // by showPlot.
        SetHandler(button, [this, number] { showPlot(number); });
    }

    // Help.
    SetHandler(K::UsersManual, [this] { OpenManual(QString::fromLatin1(kUsersManualFile)); });
    SetHandler(K::TechnicalManual, [this] { OpenManual(QString::fromLatin1(kTechnicalManualFile)); });
}

}  // namespace quarn
