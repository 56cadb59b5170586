#pragma once
// A prompter for tests: it answers the dialogs from a script and records
// what was asked. Made on a test's stack it takes over from the prompter in
// use and gives it back when it goes; a message or input dialog that the
// script did not foresee fails the test and is answered mrCancel / false.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/prompter.h"

class TScriptedPrompter : public TPrompter {
public:
    TScriptedPrompter();
    ~TScriptedPrompter() override;
    TScriptedPrompter(const TScriptedPrompter&) = delete;
    TScriptedPrompter& operator=(const TScriptedPrompter&) = delete;

    // The next message dialog is answered with this modal result.
    TScriptedPrompter& AnswerMessage(int ModalResult);
    // The next input dialog is confirmed with this value.
    TScriptedPrompter& AnswerInput(TInputValue Value);
    // The next input dialog is cancelled.
    TScriptedPrompter& CancelInput();
    // The next open or save dialog chooses this file; or is cancelled.
    TScriptedPrompter& AnswerFileName(std::string FileName);
    TScriptedPrompter& CancelFileName();

    enum class TKind { Message, Error, Input, File };
    struct TAsked {
        TKind Kind;
        std::string Text; // the message, the error, the prompt or the file dialog's title
        TMessageRequest Message;
        TInputRequest Input;
        TInputValue InputValue; // the value the input dialog was given
        TFileDialogRequest File{};
    };
    const std::vector<TAsked>& Asked() const { return FAsked; }
    // The texts of the errors shown, in order.
    std::vector<std::string> Errors() const;
    // Answers scripted and not yet asked for.
    std::size_t Unused() const { return FMessageAnswers.size() + FInputAnswers.size() + FFileAnswers.size(); }

    int AskMessage(const TMessageRequest& Request) override;
    void ShowError(const std::string& Msg) override;
    bool AskInput(const TInputRequest& Request, TInputValue& Value) override;

private:
    struct TInputAnswer {
        bool Confirm;
        TInputValue Value;
    };
    TPrompter* FPrevious;
    std::deque<int> FMessageAnswers;
    std::deque<TInputAnswer> FInputAnswers;
    std::deque<std::pair<bool, std::string>> FFileAnswers;
    // Answers the open and save dialogs from the script while it lives.
    bool AskFileName(TFileDialogRequest& Request);
    TFileDialogHandler FPreviousFiles;
    std::vector<TAsked> FAsked;
};
