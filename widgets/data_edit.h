#pragma once
// The numeric entry of the data dialogs: a single-line edit whose text may be an arithmetic
// expression. When the focus moves on within its window (Tab, Backtab, a click, a command
// that commits), on Enter, and when a dialog calls CloseQuery or Evaluate, the text is
// evaluated, checked against the integer rule and the limits and rewritten as its number;
// a refused entry shows one message once that event has been handled (widgets/refusal.h)
// and takes the focus back. Escape gives back the number last set or taken when the text
// differs from it. The entry keeps its label's text
// (caption and unit names) and enabled state in step.

#include "data/entry/data_edit_logic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <string>

namespace quarn {

class IEntryMessages;

class TDataEdit : public QLineEdit {
    Q_OBJECT
public:
    // Text "0", no limits (kEntryLimit either side), English units, not hexadecimal. A refusal
    // shows its message in messages (the Qt message box when none).
    explicit TDataEdit(QWidget* parent = nullptr, IEntryMessages* messages = nullptr);

    // The text evaluated as an expression; EAssignError when it does not evaluate. Dialogs
    // read it after CloseQuery succeeded.
    Extended Number() const;
    // Clamped into the limits, then shown in the display format.
    void SetNumber(Extended value);

    Extended MinVal() const { return fLogic.MinVal(); }
    void SetMinVal(Extended value);
    Extended MaxVal() const { return fLogic.MaxVal(); }
    void SetMaxVal(Extended value);
    bool IntegerOnly() const { return fLogic.IntegerOnly(); }
    void SetIntegerOnly(bool integerOnly);
    bool Hex() const { return fLogic.Hex(); }
    void SetHex(bool hex) { fLogic.SetHex(hex); }
    // While loading stored settings the limits and the number are taken unchanged.
    void SetLoading(bool loading) { fLogic.SetLoading(loading); }

    // 1 English, 2 SI, 3 unit codes as written.
    int Units() const { return fLogic.Units(); }
    void SetUnits(int units);
    const std::string& UnitsString() const { return fLogic.UnitsString(); }
    void SetUnitsString(std::string unitsString);
    const std::string& Caption() const { return fLogic.Caption(); }
    void SetCaption(std::string caption);
    // The label that shows caption and units (not owned); its accelerator focuses the entry.
    QLabel* EditLabel() const { return fEditLabel; }
    void SetEditLabel(QLabel* label);
    // The label's text: the caption with the unit names of the unit system.
    std::string LabelText() const { return fLogic.LabelText(); }

    // The field's name in a refusal message: its label's text without the accelerator
    // mark, else its caption with units, else its accessible name; then, after a comma, the
    // detail when there is one (which of two entries of one label it is).
    std::string FieldName() const;
    void SetFieldDetail(std::string detail) { fFieldDetail = std::move(detail); }

    // Validates and reformats the entry; true when it was taken.
    bool CloseQuery();
    // Validates and reformats the entry.
    void Evaluate();
    // The last validation succeeded.
    bool OK() const { return fLogic.OK(); }

    // Wide enough for a number of 8 significant digits with sign and exponent.
    QSize minimumSizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool validate();
    bool focusMovesWithinWindow(Qt::FocusReason reason) const;
    void pullText();
    void pushText();
    void updateLabel();

    TDataEditLogic fLogic;
    QPointer<QLabel> fEditLabel;
    IEntryMessages* fMessages;
    std::string fFieldDetail;
    // The text of the number last set or taken, which Escape gives back.
    QString fAccepted = QStringLiteral("0");
};

}  // namespace quarn
