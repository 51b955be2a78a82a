#pragma once
// The main window's "Soil Layer Data" command (menu item and tool button): it opens the
// soil-layer table editor, one instance at a time.

namespace quarn {

class TMainForm;

void AttachSoilLayerCommand(TMainForm& form);

}  // namespace quarn
