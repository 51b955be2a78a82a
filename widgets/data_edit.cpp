#include "widgets/data_edit.h"

#include "widgets/refusal.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

namespace quarn {

namespace {

// The window a user sees an entry in: its top-level window, or its child window in the
// main window's work area.
const QWidget* entryWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
            return w;
    return nullptr;
}

bool isOperatorKey(const QString& text)
{
    return text.size() == 1 && QStringLiteral("+-/*^=%!").contains(text.at(0));
}

}  // namespace

TDataEdit::TDataEdit(QWidget* parent, IEntryMessages* messages) : QLineEdit(parent), fMessages(messages)
{
    setText(QStringLiteral("0"));
    SetMinVal(-kEntryLimit);
    SetMaxVal(kEntryLimit);
}

Extended TDataEdit::Number() const
{
    // The logic's number while the text is the one it shows for the number last set.
    if (text().toStdString() == fLogic.Text())
        return fLogic.Number();
    return EvaluateEntry(text().toStdString());
}

void TDataEdit::pullText() { fLogic.SetText(text().toStdString()); }

void TDataEdit::pushText()
{
    const QString shown = QString::fromStdString(fLogic.Text());
    if (shown != text())
        setText(shown);
}

void TDataEdit::SetNumber(Extended value)
{
    pullText();
    fLogic.SetNumber(value);
    pushText();
    fAccepted = text();
}

void TDataEdit::SetMinVal(Extended value)
{
    pullText();
    fLogic.SetMinVal(value);
    pushText();
}

void TDataEdit::SetMaxVal(Extended value)
{
    pullText();
    fLogic.SetMaxVal(value);
    pushText();
}

void TDataEdit::SetIntegerOnly(bool integerOnly)
{
    pullText();
    fLogic.SetIntegerOnly(integerOnly);
    pushText();
}

void TDataEdit::SetUnits(int units)
{
    fLogic.SetUnits(units);
    updateLabel();
}

void TDataEdit::SetUnitsString(std::string unitsString)
{
    fLogic.SetUnitsString(std::move(unitsString));
    updateLabel();
}

void TDataEdit::SetCaption(std::string caption)
{
    fLogic.SetCaption(std::move(caption));
    updateLabel();
}

void TDataEdit::SetEditLabel(QLabel* label)
{
    fEditLabel = label;
    if (label)
        label->setBuddy(this);
    updateLabel();
}

void TDataEdit::updateLabel()
{
    if (!fEditLabel)
        return;
    fEditLabel->setEnabled(isEnabled());
    fEditLabel->setText(QString::fromStdString(fLogic.LabelText()));
}

QSize TDataEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    const QMargins margins = textMargins() + contentsMargins();
    // The line edit's own frame and inner margin come on top of the text.
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("-8.8888888E-88"));
    size.setWidth(qMax(size.width(), text + margins.left() + margins.right() + 8));
    return size;
}

bool TDataEdit::CloseQuery() { return validate(); }

void TDataEdit::Evaluate() { validate(); }

std::string TDataEdit::FieldName() const
{
    QString name;
    if (fEditLabel)
        name = fEditLabel->text();
    if (name.isEmpty())
        name = QString::fromStdString(fLogic.LabelText());
    if (name.isEmpty())
        name = accessibleName();
    // A label's "&" marks its accelerator letter; "&&" is one "&" shown.
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    name = name.simplified();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    if (!fFieldDetail.empty())
        name += QStringLiteral(", ") + QString::fromStdString(fFieldDetail);
    return name.toStdString();
}

bool TDataEdit::validate()
{
    pullText();
    fLogic.SetFieldName(FieldName());
    const TEntryCheck check = fLogic.Validate();
    pushText();
    if (check.OK())
        fAccepted = text();
    if (!check.OK()) {
        // Told after the event that asked (a focus change among them), then edited again;
        // the focus moves meanwhile validate nothing (focusMovesWithinWindow).
        PostRefusal(this, fMessages, check.Message, [this] {
            if (isVisible()) {
                setFocus(Qt::OtherFocusReason);
                selectAll();
            }
        });
    }
    return check.OK();
}

bool TDataEdit::focusMovesWithinWindow(Qt::FocusReason reason) const
{
    // Deactivating the window, a popup (a message box included) and the menu bar take the
    // focus without the user leaving the entry.
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default:
        return false;
    }
    if (RefusalPending() || !isVisible())
        return false;
    const QWidget* next = QApplication::focusWidget();
    return next && next != this && entryWindow(next) == entryWindow(this);
}

void TDataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (focusMovesWithinWindow(event->reason()))
        validate();
}

void TDataEdit::keyPressEvent(QKeyEvent* event)
{
    // Alt with a letter is a menu's or a label's key: it never types into the entry.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape && text() != fAccepted) {
        // The entry's own value back, refused text or not; an unchanged entry leaves Escape
        // to its window.
        setText(fAccepted);
        pullText();
        selectAll();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taken here, so a dialog's default button never sees it.
        validate();
        selectAll();
        event->accept();
        return;
    }
    if (isOperatorKey(event->text()) && hasSelectedText() && selectedText() == text()) {
        deselect();
        end(false);
    }
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateLabel();
}

}  // namespace quarn
