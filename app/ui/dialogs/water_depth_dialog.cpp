/*
 * A single-entry dialog for project.WTD. The constructor adds the entry at grid row 0, and loading
 * and storing reach it as Entries()[0].
 */
#include "app/ui/dialogs/water_depth_dialog.h"

#include <QGridLayout>

namespace quarn {

TfrmWaterDepth::TfrmWaterDepth(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("Water Table"));
    setMarksOnTyping(true);
    auto* grid = new QGridLayout(this);
    addEntry(grid, 0, "&Depth of water table", "L2");
}

void TfrmWaterDepth::loadValues(const TProgramData& project)
{
    // The units are set before the number is loaded into the entry.
    setUnits(project.Units());
    loadNumber(Entries()[0], project.WTD);
}

void TfrmWaterDepth::storeValues(TProgramData& project) { project.WTD = Entries()[0]->Number(); }

}  // namespace quarn
