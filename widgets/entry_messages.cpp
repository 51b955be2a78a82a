/*
 * Shows entry messages in a Qt information box, the shared fallback when no messages are given.
 */
#include "widgets/entry_messages.h"

#include <QMessageBox>
#include <QString>

namespace quarn {

void TQtEntryMessages::ShowInformation(QWidget* parent, const std::string& text)
{
    QString message = QString::fromStdString(text);
    // Texts break lines at "\r"; the Qt box breaks at "\n".
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox::information(parent, QStringLiteral("Information"), message, QMessageBox::Ok);
}

IEntryMessages& MessagesOrQt(IEntryMessages* messages)
{
    static TQtEntryMessages qt;
    return messages ? *messages : qt;
}

}  // namespace quarn
