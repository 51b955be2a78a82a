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
    const auto note = [&](const char* text, int row) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        grid->addWidget(label, row, 2);
        fRange.Notes.push_back(label);
    };
    fRange.Maximum = addEntry(grid, 0, "Maximum shaft &length ", "L2");
    note("  will be considered.", 0);
    note("   plus any exclusion zone defined.", 1);
    fRange.Minimum = addEntry(grid, 2, "Minimum &shaft length ", "L2");
    note("* Should be at least 6 diameters ", 2);
    note("- default: 70% maximum shaft length", 3);
    fRange.Increment = addEntry(grid, 4, "Shaft length increment", "L2");
    note("* A maximum of 100 increments", 4);
    note("- default: 3 ft or 1 m", 5);
    layout->addLayout(grid);
    layout->addStretch(1);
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
    fBox->setChecked(project.IPENT == 1);
    setUnits(project.Units());
    loadNumber(fRange.Maximum, project.PD);
    loadNumber(fRange.Minimum, project.PDMIN);
    loadNumber(fRange.Increment, project.PDINCR);
    updateEnabled();
}

void TfrmVaryLength::storeValues(TProgramData& project)
{
    project.IPENT = fBox->isChecked() ? 1 : 0;
    project.PD = fRange.Maximum->Number();
    project.PDMIN = fRange.Minimum->Number();
    project.PDINCR = fRange.Increment->Number();
}

}  // namespace quarn
