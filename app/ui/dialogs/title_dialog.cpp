/*
 * Builds the project-title dialog around one plain-text editor and keeps its text to whatever
 * CleanTitle returns. The constructor lays out a label and the editor, and wires every text change
 * to keepOneLine. keepOneLine rewrites the editor only when CleanTitle changed the text.
 * eventFilter swallows Return and Enter before they reach the editor. loadValues fills the editor
 * from project.Title, and storeValues hands the editor's text to StoreTitle.
 */
#include "app/ui/dialogs/title_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quarn {

TdlgTitle::TdlgTitle(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("Project Title"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Enter line of text for project description:"), this);
    fMemo = new QPlainTextEdit(this);
    fMemo->setObjectName(QStringLiteral("TitleMemo"));
    fMemo->setTabChangesFocus(true);
    // Without this filter, eventFilter below would never see the editor's key presses.
    fMemo->installEventFilter(this);
    const QFontMetrics metrics(fMemo->font());
    // The width is sixty 'n' characters and the height three lines plus 12 pixels; at a line
    // spacing of 16 the height is 60 pixels.
    fMemo->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('n')) * 60);
    fMemo->setFixedHeight(metrics.lineSpacing() * 3 + 12);
    label->setBuddy(fMemo);
    layout->addWidget(label);
    layout->addWidget(fMemo);
    connect(fMemo, &QPlainTextEdit::textChanged, this, [this] { keepOneLine(); });
}

bool TdlgTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fMemo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so no line break is typed; every other key goes on to
        // the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TInputDialog::eventFilter(watched, event);
}

void TdlgTitle::keepOneLine()
{
    const QString text = fMemo->toPlainText();
    const QString clean = QString::fromStdString(CleanTitle(text.toStdString()));
    // An unchanged text returns here, so ordinary typing never has its cursor reset by
    // setPlainText.
    if (clean == text)
        return;
    // The blocker stops setPlainText from emitting textChanged and calling this method again.
    const QSignalBlocker block(fMemo);
    fMemo->setPlainText(clean);
    // setPlainText leaves the cursor at the start, so it is put back at the end of the cleaned
    // text.
    fMemo->moveCursor(QTextCursor::End);
}

void TdlgTitle::loadValues(const TProgramData& project)
{
    // With signals blocked, the loaded title is shown as stored and not passed through
    // keepOneLine.
    const QSignalBlocker block(fMemo);
    fMemo->setPlainText(QString::fromStdString(project.Title));
}

void TdlgTitle::storeValues(TProgramData& project) { StoreTitle(project, fMemo->toPlainText().toStdString()); }

}  // namespace quarn
