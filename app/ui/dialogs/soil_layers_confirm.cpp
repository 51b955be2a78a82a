#include "app/ui/dialogs/soil_layers_confirm.h"

#include <QMessageBox>

namespace quarn {

namespace {

class TQtDeleteConfirmation : public IDeleteConfirmation {
public:
    bool ConfirmDeletion(QWidget* parent, const std::string& question) override
    {
        return QMessageBox::question(parent, QStringLiteral("Confirm"), QString::fromStdString(question),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
};

}  // namespace

IDeleteConfirmation& QtDeleteConfirmation()
{
    static TQtDeleteConfirmation confirmation;
    return confirmation;
}

}  // namespace quarn
