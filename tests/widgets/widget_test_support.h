#pragma once
// What the widget tests share: a recorder of the information boxes, given to the entries
// instead of the shown boxes, and the example projects read into a set of tables.

#include "widgets/entry_messages.h"

#include "support/test_host.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

// Records every information box it is given.
class TRecordingMessages : public IEntryMessages {
public:
    void ShowInformation(QWidget*, const std::string& text) override { Shown.push_back(text); }

    std::vector<std::string> Shown;
};

// Shows a window and makes it the active one, as a user's window is.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    return QApplication::activeWindow() == &window;
}

}  // namespace quarn::test
