#pragma once
// The pictures of the tool buttons, drawn rather than stored.

#include <QIcon>

namespace quarn {

// The picture of the tool button with the given component name ("SpeedButton1", ...).
QIcon ToolButtonIcon(const QString& name);

}  // namespace quarn
