#pragma once
// The three dialog routines every command talks through. They hand their
// request to the prompter in use: in the program the library's own dialog
// windows (TXDialogPrompter), in tests a scripted prompter.
#include <string>

#include "platform/ui/prompter.h"

// The modal result of the button pressed (mrYes, mrNo, mrOk, mrCancel), or
// of the default button when a count-down of Seconds ran out.
int XMessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int DefaultButton = 1,
                int Seconds = 0, bool ScreenCenter = false);
// The application's display of an error no one handled.
void ShowErrorDialog(const std::string& Msg);
// Asks one value of DataType (0 text, 1 integer, 2 decimal, 3 date): true
// when confirmed (Value then holds what was entered), false when cancelled
// (Value unchanged). An initial Value that does not convert to the type
// raises EConvertError before anything is shown.
bool XInputBox(const std::string& Prompt, TInputValue& Value, TInputDataType DataType, int Precision = 2,
               char32_t PasswordChar = 0, const std::string& EditMask = "");

// The program's prompter: the library's message, error and input dialogs,
// shown modally.
class TXDialogPrompter : public TPrompter {
public:
    int AskMessage(const TMessageRequest& Request) override;
    void ShowError(const std::string& Msg) override;
    bool AskInput(const TInputRequest& Request, TInputValue& Value) override;
};

// The error dialog's colour (a muted red).
constexpr unsigned ErrorDialogColor = 0x6963B6;
