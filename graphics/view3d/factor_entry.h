#pragma once
// The size-factor entry of the options window: a line edit behind the few calls the window
// makes, so that the program's numeric entry can take its place.

#include <QLineEdit>

namespace quarn {

class TFactorEntry : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& t) { setText(QString::fromStdString(t)); }
};

}  // namespace quarn
