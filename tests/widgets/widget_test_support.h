#pragma once
// What the widget tests share: the information boxes recorded instead of shown, and the
// example projects read into a set of tables.

#include "widgets/entry_messages.h"

#include "data/program_data.h"
#include "data/project_file_reader.h"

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

// A project host with its own tables and no windows.
struct TTestHost : TProjectHost {
    TMainTables tables;
    std::vector<std::string> messages;

    TMainTables& Tables() override { return tables; }
    void CloseChildWindows() override {}
    void SetDataChanged(bool) override {}
    void ReloadUnitDialogs() override {}
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
};

// An example project of examples/ read into the host's tables.
inline std::unique_ptr<TProgramData> ReadExample(TTestHost& host, const std::string& name)
{
    const std::string path = std::string(QUARN_SOURCE_DIR) + "/examples/" + name;
    auto project = CreateFromFile(host, path, kCurrentVersionFilter);
    EXPECT_TRUE(host.messages.empty()) << path;
    return project;
}

// Shows a window and makes it the active one, as a user's window is.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    return QApplication::activeWindow() == &window;
}

}  // namespace quarn::test
