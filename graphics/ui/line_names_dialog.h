#pragma once
// "Legend": renames the curves of a plot. The names list holds one name per curve; the dialog
// shows it, edits a row at a time and copies every row back however it is closed.

#include <QDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;

namespace quarn {

// A plain message of the program (the message box, or a test's recorder).
using PlotMessage = std::function<void(const QString&)>;

class TfrmLineNames : public QDialog {
    Q_OBJECT
public:
    TfrmLineNames(QStringList& names, PlotMessage message, QWidget* parent = nullptr);

    QListWidget* Lines() const { return fList; }
    QLineEdit* LineEdit() const { return fEdit; }

    // The edit takes the selected row's text in its colour.
    void lbLinesClick();
    // Enter in the edit, or the edit left: a text replaces the selected row; an empty one is
    // refused with a message and the row's text comes back.
    void edLineKeyPress();
    void edLineExit();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeEdit();

    QStringList& fNames;
    PlotMessage fMessage;
    QListWidget* fList;
    QLineEdit* fEdit;
    bool fRefusing = false;
};

}  // namespace quarn
