#pragma once
// The pictures of the tool buttons, drawn rather than stored.

#include "app/core/commands/command_table.h"

#include <QIcon>

namespace quarn {

// The picture of a command's tool button; none for a command off the tool bar.
QIcon ToolButtonIcon(TCommandKey command);

}  // namespace quarn
