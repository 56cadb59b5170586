#include "platform/ui/prompter.h"

#include <cstdio>

#include "platform/rtl/exception.h"

namespace {
TPrompter* gPrompter = nullptr;
TPrompter* gProgramPrompter = nullptr;

// Stands in when no dialog windows are linked into the program (the
// command-line tools): errors go to the standard error, and a question
// that nothing can ask fails loudly.
class TNoWindowPrompter : public TPrompter {
public:
    int AskMessage(const TMessageRequest& Request) override
    {
        throw Exception("No dialog window can ask: " + Request.Msg);
    }
    void ShowError(const std::string& Msg) override { std::fprintf(stderr, "%s\n", Msg.c_str()); }
    bool AskInput(const TInputRequest& Request, TInputValue&) override
    {
        throw Exception("No dialog window can ask: " + Request.Prompt);
    }
};
} // namespace

TPrompter& Prompter()
{
    static TNoWindowPrompter none;
    if (gPrompter)
        return *gPrompter;
    return gProgramPrompter ? *gProgramPrompter : none;
}

TPrompter* SetPrompter(TPrompter* prompter)
{
    TPrompter* old = gPrompter;
    gPrompter = prompter;
    return old;
}

void SetProgramPrompter(TPrompter* prompter) { gProgramPrompter = prompter; }
