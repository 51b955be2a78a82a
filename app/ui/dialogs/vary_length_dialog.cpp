/*
 * Builds the multiple-shaft-lengths dialog: one checkbox over a length-range grid made by
 * addLengthRange. The box shows project.IPENT, and the range entries and their note labels are
 * enabled only while it is ticked. loadValues sets the units before loading the range, and then
 * applies the enabling. showChoices enables the box itself only when MultipleLengthsChoosable
 * allows it.
 */
#include "app/ui/dialogs/vary_length_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarn {

TfrmVaryLength::TfrmVaryLength(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("Multiple Shaft Lengths"));
    auto* layout = new QVBoxLayout(this);
    fBox = new QCheckBox(QStringLiteral("Evaluate Shaft Lengths (for Specified Diameter)"), this);
    layout->addWidget(fBox);
    auto* grid = new QGridLayout;
    fRange = addLengthRange(grid, this, "- default: 70% maximum shaft length");
    layout->addLayout(grid);
    layout->addStretch(1);
    // clicked is emitted for user clicks, not for setChecked, so loadValues calls updateEnabled
    // itself.
    connect(fBox, &QCheckBox::clicked, this, [this] { updateEnabled(); });
}

void TfrmVaryLength::updateEnabled()
{
    const bool on = fBox->isChecked();
    for (TDataEdit* entry : Entries())
        entry->setEnabled(on);
    for (QWidget* noteLabel : fRange.Notes)
        noteLabel->setEnabled(on);
}

void TfrmVaryLength::loadValues(const TProgramData& project)
{
    // Any IPENT other than 1 shows unticked, and storeValues writes back only 0 or 1.
    fBox->setChecked(project.IPENT == 1);
    setUnits(project.Units());
    fRange.Load(project);
    updateEnabled();
    // This runs last, so the box's own enabling is decided after its entries were set.
    showChoices(project);
}

void TfrmVaryLength::showChoices(const TProgramData& project)
{
    fBox->setEnabled(MultipleLengthsChoosable(project));
}

void TfrmVaryLength::storeValues(TProgramData& project)
{
    project.IPENT = fBox->isChecked() ? 1 : 0;
    fRange.Store(project);
}

}  // namespace quarn
