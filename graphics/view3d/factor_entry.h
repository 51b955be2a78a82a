#pragma once
// The size-factor entry of the options window: the program's numeric entry behind the few
// calls the window makes.

#include "widgets/data_edit.h"

#include <string>

namespace quarn {

class TFactorEntry : public TDataEdit {
    Q_OBJECT
public:
    explicit TFactorEntry(QWidget* parent = nullptr) : TDataEdit(parent) {}
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& t) { setText(QString::fromStdString(t)); }
};

}  // namespace quarn
