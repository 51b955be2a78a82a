#pragma once
// The information boxes of the entries and the grid editor. The program shows a message
// box with OK; tests put a recorder in its place.

#include <string>

class QWidget;

namespace quarn {

class IEntryMessages {
public:
    virtual ~IEntryMessages() = default;
    // An information box with an OK button over parent; "\r" breaks a line.
    virtual void ShowInformation(QWidget* parent, const std::string& text) = 0;
};

// The boxes in use: the Qt message box unless replaced.
IEntryMessages& EntryMessages();
// Puts messages in place (none: the Qt message box again) and gives the previous ones.
IEntryMessages* SetEntryMessages(IEntryMessages* messages);

}  // namespace quarn
