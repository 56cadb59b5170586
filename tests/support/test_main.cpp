// The main of every test executable: GoogleTest with a prompter that fails
// the test on any dialog it did not script, so that no test ever waits on a
// modal window and no error shown to the user goes unnoticed.
#include <gtest/gtest.h>

#include "platform/ui/prompter.h"

namespace {
class TNoDialogs : public TPrompter {
public:
    int AskMessage(const TMessageRequest& Request) override
    {
        ADD_FAILURE() << "a message dialog no test scripted: " << Request.Msg;
        return 2; // mrCancel
    }
    void ShowError(const std::string& Msg) override { ADD_FAILURE() << "an error shown to the user: " << Msg; }
    bool AskInput(const TInputRequest& Request, TInputValue&) override
    {
        ADD_FAILURE() << "an input dialog no test scripted: " << Request.Prompt;
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TNoDialogs noDialogs;
    SetPrompter(&noDialogs);
    const int rc = RUN_ALL_TESTS();
    SetPrompter(nullptr);
    return rc;
}
