#pragma once
// A child window of the main window's work area. The data dialogs derive from it: the
// activation handler loads the project's values, the deactivation handler writes them back.
// The work area owns the window; closing it deletes it later, from the event loop, and the
// project it showed may be gone by then: after its close a window touches no project data.

#include <QWidget>

namespace quarn {

class TMdiChild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Loads the entries from the project (also after a change of the unit system).
    virtual void LoadEntries() {}
    // Writes the entries back; false while an entry fails its check, so that the command
    // that asked does not go on.
    virtual bool CommitEntries() { return true; }
    // Checks the entries without writing them; false, after the refused entry's message,
    // while one fails its check.
    virtual bool CheckEntries() { return true; }
    // Shows again what depends on values other windows write (a tick that another window's
    // tick excludes), leaving the entries as they are.
    virtual void ShowProjectState() {}
};

}  // namespace quarn
