#pragma once
// The messages a project's reader gives while a batch opens the project: kept in the batch's
// list, which logs them, instead of being shown in a box that waits for an answer.

#include <string>
#include <vector>

namespace quarn {

class TBatchMessages {
public:
    // Keeps the text in the list of the batch opening a project; false when none is.
    bool Take(const std::string& text)
    {
        if (!fList)
            return false;
        fList->push_back(text);
        return true;
    }

    // Collects into list for the scope's life.
    class TScope {
    public:
        TScope(TBatchMessages& messages, std::vector<std::string>& list) : fMessages(messages)
        {
            fMessages.fList = &list;
        }
        ~TScope() { fMessages.fList = nullptr; }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TBatchMessages& fMessages;
    };

private:
    std::vector<std::string>* fList = nullptr;
};

}  // namespace quarn
