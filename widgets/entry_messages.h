#pragma once
// The information boxes of the entries and the grid editor. Whoever makes an entry or a grid
// editor window may give it the boxes to show; without, it shows the Qt message box.

#include <string>

class QWidget;

namespace quarn {

class IEntryMessages {
public:
    virtual ~IEntryMessages() = default;
    // An information box with an OK button over parent; "\r" breaks a line.
    virtual void ShowInformation(QWidget* parent, const std::string& text) = 0;
};

// The Qt message box.
class TQtEntryMessages : public IEntryMessages {
public:
    void ShowInformation(QWidget* parent, const std::string& text) override;
};

// messages, or the Qt message box when there are none.
IEntryMessages& MessagesOrQt(IEntryMessages* messages);

}  // namespace quarn
