#include "app/ui/dialogs/input_dialog.h"

#include "data/unit_codes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace quarn {

TInputDialog::TInputDialog(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TMdiChild(parent), fHost(host), fPrompts(prompts)
{
}

void TLengthRange::Load(const TProgramData& project) const
{
    TInputDialog::loadNumber(Maximum, project.PD);
    TInputDialog::loadNumber(Minimum, project.PDMIN);
    TInputDialog::loadNumber(Increment, project.PDINCR);
}

void TLengthRange::Store(TProgramData& project) const
{
    project.PD = Maximum->Number();
    project.PDMIN = Minimum->Number();
    project.PDINCR = Increment->Number();
}

void TLengthRange::AddNote(QGridLayout* grid, QWidget* parent, const char* text, int row)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    grid->addWidget(label, row, 2);
    Notes.push_back(label);
}

TLengthRange TInputDialog::addLengthRange(QGridLayout* grid, QWidget* noteParent, const char* minimumDefault)
{
    TLengthRange range;
    const auto note = [&](const char* text, int row) { range.AddNote(grid, noteParent, text, row); };
    range.Maximum = addEntry(grid, 0, "Maximum shaft &length ", "L2");
    note("  will be considered.", 0);
    note("   plus any exclusion zone defined.", 1);
    range.Minimum = addEntry(grid, 2, "Minimum &shaft length ", "L2");
    note("* Should be at least 6 diameters ", 2);
    note(minimumDefault, 3);
    range.Increment = addEntry(grid, 4, "Shaft length increment", "L2");
    note("* A maximum of 100 increments", 4);
    note("- default: 3 ft or 1 m", 5);
    return range;
}

TDataEdit* TInputDialog::addEntry(QGridLayout* grid, int row, const std::string& caption,
                                  const std::string& unitsString, Extended maxVal, const std::string& hint)
{
    auto* label = new QLabel(this);
    auto* entry = new TDataEdit(this, &fPrompts);
    entry->SetMaxVal(maxVal);
    entry->SetCaption(caption);
    entry->SetUnitsString(unitsString);
    entry->SetEditLabel(label);
    if (!hint.empty()) {
        entry->setToolTip(QString::fromStdString(hint));
        label->setToolTip(entry->toolTip());
    }
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    connect(entry, &QLineEdit::textEdited, this, [this] {
        if (fMarksOnTyping)
            fHost.SetDataChanged(true);
    });
    fEntries.push_back(entry);
    return entry;
}

void TInputDialog::loadNumber(TDataEdit* entry, Extended value)
{
    entry->SetLoading(true);
    entry->SetNumber(value);
    entry->SetLoading(false);
}

void TInputDialog::setUnits(int units)
{
    for (TDataEdit* entry : fEntries)
        if (entry->Units() != kUnitsAsWritten)
            entry->SetUnits(units);
}

void TInputDialog::LoadEntries() { loadValues(fHost.Project()); }

bool TInputDialog::checkEntries()
{
    const TPromptScope scope(*this);
    // The focused entry first, as the user sees it; then every other one that can be edited.
    auto* focused = qobject_cast<TDataEdit*>(QApplication::focusWidget());
    if (focused && focused->window() == window() && focused->isEnabled() && !focused->CloseQuery())
        return false;
    for (TDataEdit* entry : fEntries) {
        if (entry == focused || !entry->isEnabled())
            continue;
        if (!entry->CloseQuery()) {
            entry->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return checkOthers();
}

bool TInputDialog::CheckEntries()
{
    return fPrompting == 0 && checkEntries();
}

bool TInputDialog::CommitEntries()
{
    if (fPrompting > 0)
        return false;
    if (!checkEntries())
        return false;
    // Written as the dialog was left, and not edited since (no activation loaded them
    // again): written now they could undo what another window wrote meanwhile. A dialog
    // not shown (driven by its caller) writes what it holds.
    if (fShown && !fActive)
        return true;
    TProgramData& project = fHost.Project();
    const TProjectValues before = ProjectValues(project);
    storeValues(project);
    if (ProjectValues(project) != before) {
        fHost.SetDataChanged(true);
        fHost.EntriesWritten(this);
    }
    return true;
}

bool TInputDialog::ownPromptShowing() const
{
    if (fPrompting > 0)
        return true;
    // A modal window over the program (an entry's message, a file dialog, a grid editor).
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != window();
}

void TInputDialog::showEvent(QShowEvent* event)
{
    TMdiChild::showEvent(event);
    if (fShown)
        return;
    fShown = true;
    fFrame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (fFrame && fFrame->mdiArea())
        connect(fFrame->mdiArea(), &QMdiArea::subWindowActivated, this, &TInputDialog::subWindowActivated);
    LoadEntries();
    fActive = true;
}

void TInputDialog::subWindowActivated(QMdiSubWindow* window)
{
    // None active: the main window itself lost the activation (a message box, another
    // program); the dialog is still the current one of the work area.
    if (!window || fClosed)
        return;
    if (window == fFrame)
        activated();
    else
        deactivated();
}

void TInputDialog::changeEvent(QEvent* event)
{
    TMdiChild::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || fClosed || !fShown)
        return;
    if (fFrame) {
        mainWindowActivationChanged();
        return;
    }
    // A top-level dialog is activated and deactivated as a window of its own.
    if (!isWindow())
        return;
    if (isActiveWindow())
        activated();
    else
        deactivated();
}

void TInputDialog::mainWindowActivationChanged()
{
    QMdiArea* area = fFrame->mdiArea();
    if (!area)
        return;
    const QWidget* active = QApplication::activeWindow();
    if (active == window()) {
        // Back in the main window, with this the work area's current window.
        if (area->currentSubWindow() == fFrame)
            activated();
        return;
    }
    // The user went on to a data window kept above the main window: this one is left as
    // when another window of the work area comes forward. A message box or another
    // program leaves it as it is.
    if (area->currentSubWindow() == fFrame && qobject_cast<const TMdiChild*>(active))
        deactivated();
}

void TInputDialog::activated()
{
    if (fActive)
        return;
    fActive = true;
    LoadEntries();
}

void TInputDialog::deactivated()
{
    // Not active, or one of the dialog's own prompts took the activation: nothing to write.
    if (!fActive || ownPromptShowing())
        return;
    if (CommitEntries()) {
        fActive = false;
        return;
    }
    // Refused: the dialog is shown again, its values as the user left them.
    QTimer::singleShot(0, this, [this] {
        if (fFrame && fFrame->mdiArea()) {
            fFrame->mdiArea()->window()->activateWindow();
            fFrame->mdiArea()->setActiveSubWindow(fFrame);
        } else {
            raise();
            activateWindow();
        }
    });
}

void TInputDialog::closeEvent(QCloseEvent* event)
{
    if (!CommitEntries()) {
        event->ignore();
        return;
    }
    fClosed = true;
    event->accept();
}

}  // namespace quarn
