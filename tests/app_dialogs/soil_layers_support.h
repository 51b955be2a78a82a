#pragma once
// What the soil-layer editor's tests share: the plain host and example reading of
// app_support/soil_layers_host.h, and the editor's questions answered from a script.

#include "app/ui/dialogs/soil_layers_confirm.h"
#include "app_support/soil_layers_host.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quarn::test {

class TScriptedConfirmation : public ISoilLayersQuestions {
public:
    std::deque<bool> answers;
    std::vector<std::string> questions;
    bool ConfirmDeletion(QWidget*, const std::string& question) override { return answer(question); }
    bool ConfirmRetype(QWidget*, const std::string& question) override { return answer(question); }

private:
    bool answer(const std::string& question)
    {
        questions.push_back(question);
        EXPECT_FALSE(answers.empty()) << "unexpected question: " << question;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace quarn::test
