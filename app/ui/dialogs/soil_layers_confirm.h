#pragma once
// The soil-layer editor's questions: before it deletes a layer, and before a change of soil
// type clears values a layer holds. The program asks in boxes with Yes and No, tests answer
// from a script.

#include <string>

class QWidget;

namespace quarn {

class ISoilLayersQuestions {
public:
    virtual ~ISoilLayersQuestions() = default;
    // True for Yes.
    virtual bool ConfirmDeletion(QWidget* parent, const std::string& question) = 0;
    // True for Yes: the type changes and the values named go.
    virtual bool ConfirmRetype(QWidget* parent, const std::string& question) = 0;
};

// The program's own: question boxes.
ISoilLayersQuestions& QtSoilLayersQuestions();

}  // namespace quarn
