#include "app/ui/dialogs/soil_layers_confirm.h"

#include <QMessageBox>

namespace quarn {

namespace {

bool askYesNo(QWidget* parent, const std::string& question)
{
    return QMessageBox::question(parent, QStringLiteral("Confirm"), QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

class TQtSoilLayersQuestions : public ISoilLayersQuestions {
public:
    bool ConfirmDeletion(QWidget* parent, const std::string& question) override { return askYesNo(parent, question); }
    bool ConfirmRetype(QWidget* parent, const std::string& question) override { return askYesNo(parent, question); }
};

}  // namespace

ISoilLayersQuestions& QtSoilLayersQuestions()
{
    static TQtSoilLayersQuestions questions;
    return questions;
}

}  // namespace quarn
