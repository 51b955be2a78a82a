#pragma once
// What the input dialogs use of the main window, and the prompts they show: small
// interfaces given to each dialog at construction, so that tests give their own project and
// script the answers.

#include "data/grid_table.h"
#include "data/program_data.h"
#include "widgets/entry_messages.h"

#include <optional>
#include <string>

class QUrl;
class QWidget;

namespace quarn {

class IInputDialogHost {
public:
    virtual ~IInputDialogHost() = default;
    // The current project (the main window may replace it between activations).
    virtual TProgramData& Project() = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The program that opens text files.
    virtual std::string WordProcessor() const = 0;
    virtual void SetWordProcessor(const std::string& program) = 0;
    // The depths of the additional t-z curves.
    virtual TGridTable& TZDepthTable() = 0;
    // A dialog (writer) wrote changed values back: the other open windows show what depends
    // on them.
    virtual void EntriesWritten(const QWidget* /*writer*/) {}
};

// The dialog's own prompts; its entries show their information boxes here too.
class IDialogPrompts : public IEntryMessages {
public:
    // An error box with OK.
    virtual void ShowError(QWidget* parent, const std::string& text) = 0;
    // The file dialog of the text editor's Browse button, starting from start; none when
    // cancelled. Only existing files can be chosen.
    virtual std::optional<std::string> BrowseProgram(QWidget* parent, const std::string& start) = 0;
    // Opens a link (a mail address or a web page) with the desktop's program for it.
    virtual bool OpenLink(const QUrl& url) = 0;
};

// The program's own prompts: Qt message boxes, file dialog and desktop services.
class TQtDialogPrompts : public IDialogPrompts {
public:
    void ShowInformation(QWidget* parent, const std::string& text) override;
    void ShowError(QWidget* parent, const std::string& text) override;
    std::optional<std::string> BrowseProgram(QWidget* parent, const std::string& start) override;
    bool OpenLink(const QUrl& url) override;
};

}  // namespace quarn
