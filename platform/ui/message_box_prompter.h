#pragma once
// The program's prompter until the control library's dialog windows take
// over: plain Qt message and input boxes, modal, with the dialogs' button
// captions and results. Replaced by the library's dialogs.
#include "platform/ui/prompter.h"

class TMessageBoxPrompter : public TPrompter {
public:
    int AskMessage(const TMessageRequest& Request) override;
    void ShowError(const std::string& Msg) override;
    bool AskInput(const TInputRequest& Request, TInputValue& Value) override;
};
