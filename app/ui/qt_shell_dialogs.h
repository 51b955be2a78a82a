#pragma once
// The main window's message boxes and file dialogs on Qt.

#include "app/core/document/file_names.h"
#include "app/core/document/shell_view.h"

#include <QStringList>

#include <vector>

class QWidget;

namespace quarn {

class TQtShellDialogs : public IShellDialogs {
public:
    explicit TQtShellDialogs(QWidget* parent) : fParent(parent) {}

    TSaveAnswer AskSaveChanges() override;
    std::optional<TOpenChoice> ChooseProjectToOpen(const std::string& initialFolder) override;
    std::optional<std::string> ChooseProjectToSave(const std::string& title, const std::string& initialFolder,
                                                   const std::string& proposedName) override;
    void ShowMessage(const std::string& text) override;
    TChangedFileAnswer AskChangedFile(const std::string& fileName) override;
    bool AskShowReadOnly(const std::string& text) override;

private:
    QWidget* fParent;
};

// Dialog filter texts for Qt: "caption" with the pattern in brackets, as the list holds them.
QStringList QtFilterList(const std::vector<TFileFilter>& filters);
// A message text with its "\r" line breaks as Qt shows them.
QString MessageText(const std::string& text);

}  // namespace quarn
