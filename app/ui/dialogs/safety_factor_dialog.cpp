#include "app/ui/dialogs/safety_factor_dialog.h"

#include <QGridLayout>

namespace quarn {

TfrmSafetyFactor::TfrmSafetyFactor(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("Factor of Safety (F.S.)"));
    setMarksOnTyping(true);
    auto* grid = new QGridLayout(this);
    addEntry(grid, 0, "The F.S. applied to the ultimate &side friction", "");
    addEntry(grid, 1, "The F.S. applied to the ultimate &base capacity", "");
}

void TfrmSafetyFactor::loadValues(const TProgramData& project)
{
    loadNumber(Entries()[0], project.FST);
    loadNumber(Entries()[1], project.FSB);
}

void TfrmSafetyFactor::storeValues(TProgramData& project)
{
    project.FST = Entries()[0]->Number();
    project.FSB = Entries()[1]->Number();
}

}  // namespace quarn
