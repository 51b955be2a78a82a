#pragma once
// What the dialog tests share: a host with an example project, a recorder of the dialogs'
// prompts with scripted answers, given to the dialogs, and the dialog shown in a work area as
// the main window shows it.

#include "app/ui/dialogs/input_dialog.h"
#include "widgets/widget_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

#include <deque>
#include <optional>

namespace quarn::test {

// Records every prompt it is given (the entries' information boxes too) and answers the
// file dialog with browseAnswer.
class TScriptedPrompts : public IDialogPrompts {
public:
    void ShowInformation(QWidget*, const std::string& text) override { information.push_back(text); }
    void ShowError(QWidget*, const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> BrowseProgram(QWidget*, const std::string& start) override
    {
        browseStarts.push_back(start);
        return browseAnswer;
    }
    bool OpenLink(const QUrl& url) override
    {
        links.push_back(url.toString().toStdString());
        return true;
    }

    std::vector<std::string> information;
    std::vector<std::string> errors;
    std::vector<std::string> browseStarts;
    std::optional<std::string> browseAnswer;
    std::vector<std::string> links;
};

// The same, each information box shown as a real one and answered once its event loop has
// run a while; nested counts the boxes asked for while another showed.
class TModalPrompts : public TScriptedPrompts {
public:
    void ShowInformation(QWidget* parent, const std::string& text) override
    {
        information.push_back(text);
        if (ShowAnsweredBox(parent, text) > 0)
            ++nested;
    }
    int nested = 0;
};

class TTestDialogHost : public IInputDialogHost {
public:
    TTestHost projectHost;
    std::unique_ptr<TProgramData> project;
    bool changed = false;
    std::string wordProcessor = "/usr/bin/xdg-open";

    explicit TTestDialogHost(const std::string& example = "sand_clay_english.qn8d")
        : project(ReadExample(projectHost, example))
    {
    }
    TProgramData& Project() override { return *project; }
    void SetDataChanged(bool value) override { changed = value; }
    std::string WordProcessor() const override { return wordProcessor; }
    void SetWordProcessor(const std::string& program) override { wordProcessor = program; }
    TGridTable& TZDepthTable() override { return *projectHost.tables.TblTZDepth; }
};

// A work area with one dialog in it, as the main window shows its data dialogs.
template <class Dialog>
struct TShownDialog {
    QMdiArea area;
    Dialog* dialog;
    QMdiSubWindow* frame;

    TShownDialog(IInputDialogHost& host, IDialogPrompts& prompts)
    {
        area.resize(1000, 760);
        dialog = new Dialog(host, prompts);
        frame = area.addSubWindow(dialog);
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        // As the main window frames them: a single border with a close box only.
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint);
        area.show();
        frame->show();
        frame->adjustSize();
        area.setActiveSubWindow(frame);
        QApplication::processEvents();
    }
};

// Replaces the entry's text as a user types it (textEdited fires).
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    edit->del();
    edit->insert(text);
}

}  // namespace quarn::test
