#pragma once
// What the widget tests share: the information boxes recorded instead of shown, and the
// example projects read into a set of tables.

#include "widgets/entry_messages.h"

#include "support/test_host.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarn::test {

// Records every information box while it lives.
class TRecordingMessages : public IEntryMessages {
public:
    TRecordingMessages() : fPrevious(SetEntryMessages(this)) {}
    ~TRecordingMessages() override { SetEntryMessages(fPrevious); }
    TRecordingMessages(const TRecordingMessages&) = delete;
    TRecordingMessages& operator=(const TRecordingMessages&) = delete;

    void ShowInformation(QWidget*, const std::string& text) override { Shown.push_back(text); }

    std::vector<std::string> Shown;

private:
    IEntryMessages* fPrevious;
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
