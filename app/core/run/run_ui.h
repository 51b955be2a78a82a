#pragma once
// What a run shows the user: message boxes with OK and the wait cursor. The program shows
// windows; tests record what was shown; the command line prints it.

#include <string>

#include "app/core/run/message_box.h"

namespace quarn {

class IRunUi : public IMessageBox {
public:
    // An information box with OK.
    virtual void showInformation(const std::string& text) = 0;
    // A warning box with OK (the data checks).
    virtual void showWarning(const std::string& text) = 0;
    // Sets the wait cursor and returns the cursor it replaced, to hand back to restoreCursor.
    virtual int setWaitCursor() = 0;
    virtual void restoreCursor(int cursor) = 0;
};

// The wait cursor for the life of the scope; the cursor before it is back on every path out.
class TWaitCursorScope {
public:
    explicit TWaitCursorScope(IRunUi& ui) : fUi(ui), fSaved(ui.setWaitCursor()) {}
    ~TWaitCursorScope() { restore(); }
    TWaitCursorScope(const TWaitCursorScope&) = delete;
    TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;
    // Restores early (before a closing message box); the scope then does nothing more.
    void restore()
    {
        if (fActive)
            fUi.restoreCursor(fSaved);
        fActive = false;
    }

private:
    IRunUi& fUi;
    int fSaved;
    bool fActive = true;
};

}  // namespace quarn
