#pragma once
// The soil-layer editor's question before it deletes a layer; the program asks in a box
// with Yes and No, tests answer from a script.

#include <string>

class QWidget;

namespace quarn {

class IDeleteConfirmation {
public:
    virtual ~IDeleteConfirmation() = default;
    // True for Yes.
    virtual bool ConfirmDeletion(QWidget* parent, const std::string& question) = 0;
};

// The program's own: a question box.
IDeleteConfirmation& QtDeleteConfirmation();

}  // namespace quarn
