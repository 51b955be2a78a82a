#include "widgets/entry_messages.h"

#include <QMessageBox>
#include <QString>

namespace quarn {

namespace {

class TQtEntryMessages : public IEntryMessages {
public:
    void ShowInformation(QWidget* parent, const std::string& text) override
    {
        QString message = QString::fromStdString(text);
        message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox::information(parent, QStringLiteral("Information"), message, QMessageBox::Ok);
    }
};

TQtEntryMessages& qtMessages()
{
    static TQtEntryMessages messages;
    return messages;
}

IEntryMessages* current = nullptr;

}  // namespace

IEntryMessages& EntryMessages() { return current ? *current : qtMessages(); }

IEntryMessages* SetEntryMessages(IEntryMessages* messages)
{
    IEntryMessages* previous = current;
    current = messages;
    return previous;
}

}  // namespace quarn
