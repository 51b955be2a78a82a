#pragma once
// The Data menu's input dialogs, their tool buttons and Help's About box, attached to the
// main window's commands by name.

namespace quarn {

class TMainForm;

void AttachInputDialogs(TMainForm& form);

}  // namespace quarn
