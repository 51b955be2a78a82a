#pragma once

#include <string>

namespace quarn {

// The plain message box with an OK button; the program shows a window, tests record the text.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual void showMessage(const std::string& text) = 0;
};

}  // namespace quarn
