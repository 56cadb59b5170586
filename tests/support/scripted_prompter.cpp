#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include "platform/ui/forms.h"

TScriptedPrompter::TScriptedPrompter()
    : FPrevious(SetPrompter(this)),
      FPreviousFiles(SetFileDialogHandler([this](TFileDialogRequest& Request) { return AskFileName(Request); }))
{
}

TScriptedPrompter::~TScriptedPrompter()
{
    SetFileDialogHandler(std::move(FPreviousFiles));
    SetPrompter(FPrevious);
}

TScriptedPrompter& TScriptedPrompter::AnswerMessage(int ModalResult)
{
    FMessageAnswers.push_back(ModalResult);
    return *this;
}

TScriptedPrompter& TScriptedPrompter::AnswerInput(TInputValue Value)
{
    FInputAnswers.push_back({true, std::move(Value)});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::CancelInput()
{
    FInputAnswers.push_back({false, {}});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::AnswerFileName(std::string FileName)
{
    FFileAnswers.emplace_back(true, std::move(FileName));
    return *this;
}

TScriptedPrompter& TScriptedPrompter::CancelFileName()
{
    FFileAnswers.emplace_back(false, "");
    return *this;
}

std::vector<std::string> TScriptedPrompter::Errors() const
{
    std::vector<std::string> out;
    for (const TAsked& a : FAsked)
        if (a.Kind == TKind::Error)
            out.push_back(a.Text);
    return out;
}

int TScriptedPrompter::AskMessage(const TMessageRequest& Request)
{
    FAsked.push_back({TKind::Message, Request.Msg, Request, {}, {}});
    if (FMessageAnswers.empty()) {
        ADD_FAILURE() << "a message dialog the test did not script: " << Request.Msg;
        return mrCancel;
    }
    const int answer = FMessageAnswers.front();
    FMessageAnswers.pop_front();
    return answer;
}

void TScriptedPrompter::ShowError(const std::string& Msg) { FAsked.push_back({TKind::Error, Msg, {}, {}, {}}); }

bool TScriptedPrompter::AskInput(const TInputRequest& Request, TInputValue& Value)
{
    FAsked.push_back({TKind::Input, Request.Prompt, {}, Request, Value});
    if (FInputAnswers.empty()) {
        ADD_FAILURE() << "an input dialog the test did not script: " << Request.Prompt;
        return false;
    }
    TInputAnswer answer = std::move(FInputAnswers.front());
    FInputAnswers.pop_front();
    if (answer.Confirm)
        Value = std::move(answer.Value);
    return answer.Confirm;
}

bool TScriptedPrompter::AskFileName(TFileDialogRequest& Request)
{
    FAsked.push_back({TKind::File, Request.Title, {}, {}, {}, Request});
    if (FFileAnswers.empty()) {
        ADD_FAILURE() << "a file dialog the test did not script: " << Request.Title << " " << Request.Filter;
        return false;
    }
    auto [confirm, name] = std::move(FFileAnswers.front());
    FFileAnswers.pop_front();
    if (confirm)
        Request.FileName = std::move(name);
    return confirm;
}
