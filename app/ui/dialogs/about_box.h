#pragma once
// "About QUARN": the program's icon, name, version, description and release date, and two
// links, to the support address and the project's web page, opened by the desktop.

#include "app/ui/dialogs/input_dialog_host.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quarn {

// The links' targets.
inline constexpr const char* kSupportAddress = "quarn-support@example.org";
inline constexpr const char* kWebPage = "https://quarn.example.org/";

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // version and releaseDate as the main window gives them.
    TAboutBox(IDialogPrompts& prompts, const QString& version, const QString& releaseDate, QWidget* parent = nullptr);

    QLabel* MailLink() const { return fMail; }
    QLabel* WebLink() const { return fWeb; }
    QPushButton* OkButton() const { return fOk; }
    // What a click on a link does.
    void OpenMail();
    void OpenWebPage();

private:
    IDialogPrompts& fPrompts;
    QLabel* fMail;
    QLabel* fWeb;
    QPushButton* fOk;
};

}  // namespace quarn
