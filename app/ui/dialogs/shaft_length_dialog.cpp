#include "app/ui/dialogs/shaft_length_dialog.h"

#include "data/errors.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quarn {

TLoadingDialog::TLoadingDialog(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent,
                               const QString& caption, const std::string& entryCaption,
                               const std::string& unitsString, bool designLoad)
    : TInputDialog(host, prompts, parent), fDesignLoad(designLoad)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    TDataEdit* value = addEntry(top, 0, entryCaption, unitsString);
    layout->addLayout(top);
    fNote = new QLabel(this);
    fNote->setWordWrap(true);
    fNote->hide();
    layout->addWidget(fNote);
    // Typing the length or the load marks the project changed.
    connect(value, &QLineEdit::textEdited, this, [this] {
        Host().SetDataChanged(true);
        updateNote();
    });

    auto* group = new QGroupBox(QStringLiteral("Type of Loading"), this);
    auto* grid = new QGridLayout(group);
    fCompression = new QRadioButton(QStringLiteral("C&ompression"), group);
    fUplift = new QRadioButton(QStringLiteral("&Uplift "), group);
    auto* buttons = new QButtonGroup(this);
    buttons->addButton(fCompression);
    buttons->addButton(fUplift);
    grid->addWidget(fCompression, 0, 0, 1, 2);
    grid->addWidget(fUplift, 1, 0, 1, 2);
    TDataEdit* reduction = addEntry(grid, 2, "&Reduction factor for uplift loading", "", 1.0L);
    reduction->SetNumber(1.0L);
    layout->addWidget(group);
    layout->addStretch(1);
    fCompression->setChecked(true);
    connect(fCompression, &QRadioButton::toggled, this, [this] { updateReduction(); });
    updateReduction();
}

void TLoadingDialog::updateReduction() { ReductionEntry()->setEnabled(fUplift->isChecked()); }

void TLoadingDialog::updateNote()
{
    Extended value = 0.0L;
    try {
        value = ValueEntry()->Number();
    } catch (const EAssignError&) {
        value = 0.0L;  // still being typed
    }
    const QString text = QString::fromStdString(SetAsideNote(Host().Project(), fDesignLoad, value));
    if (text == fNote->text() && fNote->isVisibleTo(this) == !text.isEmpty())
        return;
    fNote->setText(text);
    fNote->setVisible(!text.isEmpty());
    // The note wraps at the width of the entries; the window takes its height.
    const QMargins margins = layout()->contentsMargins();
    fNote->setFixedWidth(std::max(width(), sizeHint().width()) - margins.left() - margins.right());
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->adjustSize();
        frame->setFixedSize(frame->size());
    } else {
        adjustSize();
    }
}

void TLoadingDialog::loadValues(const TProgramData& project)
{
    setUnits(project.Units());
    loadNumber(ValueEntry(), projectValue(project));
    const TLoadingState state = LoadingState(project);
    (state.Uplift ? fUplift : fCompression)->setChecked(true);
    if (state.Reduction)
        loadNumber(ReductionEntry(), *state.Reduction);
    updateReduction();
    updateNote();
}

TfrmPenetration::TfrmPenetration(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TLoadingDialog(host, prompts, parent, QStringLiteral("Drilled Shaft Length"), "Enter the proposed &length", "L2",
                     false)
{
}

void TfrmPenetration::storeValues(TProgramData& project)
{
    const bool uplift = Uplift()->isChecked();
    StoreShaftLength(project, ValueEntry()->Number(), uplift, uplift ? ReductionEntry()->Number() : 1.0L);
}

TfrmDesignLoad::TfrmDesignLoad(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TLoadingDialog(host, prompts, parent, QStringLiteral("Design Load of the Shaft"), "Enter the &design load",
                     "F2", true)
{
}

void TfrmDesignLoad::storeValues(TProgramData& project)
{
    const bool uplift = Uplift()->isChecked();
    StoreDesignLoad(project, ValueEntry()->Number(), uplift, uplift ? ReductionEntry()->Number() : 1.0L);
}

}  // namespace quarn
