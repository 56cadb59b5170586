#include "controls/x_dialog_routines.h"

#include <cmath>

#include "controls/x_dialogs.h"
#include "controls/x_edit_values.h"
#include "platform/rtl/exception.h"

namespace {
// The program shows the library's dialogs whenever this file is part of it.
TXDialogPrompter gDialogs;
const bool gInstalled = (SetProgramPrompter(&gDialogs), true);

// The initial value in the kind the data type reads back, as the platform's
// variant conversion does; EConvertError when it does not convert.
TInputValue ConvertInitial(const TInputValue& Value, TInputDataType DataType)
{
    if (std::holds_alternative<std::monostate>(Value))
        return Value;
    const auto* text = std::get_if<std::string>(&Value);
    switch (DataType) {
    case idText:
        if (text)
            return *text;
        if (const auto* i = std::get_if<int>(&Value))
            return std::to_string(*i);
        return EditValueText(etFloat, std::get<double>(Value), 15);
    case idInteger:
        if (text) {
            const auto v = ReadEditInteger(*text);
            if (!v)
                throw EConvertError("'" + *text + "' is not a valid integer value");
            return static_cast<int>(*v);
        }
        if (const auto* d = std::get_if<double>(&Value))
            return static_cast<int>(std::nearbyint(*d));
        return Value;
    case idDecimal:
        if (text) {
            const auto v = ReadEditFloat(*text);
            if (!v)
                throw EConvertError("'" + *text + "' is not a valid floating point value");
            return *v;
        }
        if (const auto* i = std::get_if<int>(&Value))
            return static_cast<double>(*i);
        return Value;
    default:
        if (text) {
            const auto v = ReadEditDateTime(*text);
            if (!v)
                throw EConvertError("'" + *text + "' is not a valid date");
            return *v;
        }
        if (const auto* i = std::get_if<int>(&Value))
            return static_cast<double>(*i);
        return Value;
    }
}
} // namespace

int XMessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int DefaultButton, int Seconds,
                bool ScreenCenter)
{
    (void)gInstalled;
    return Prompter().AskMessage({Msg, DlgType, Buttons, DefaultButton, Seconds, ScreenCenter});
}

void ShowErrorDialog(const std::string& Msg) { Prompter().ShowError(Msg); }

bool XInputBox(const std::string& Prompt, TInputValue& Value, TInputDataType DataType, int Precision,
               char32_t PasswordChar, const std::string& EditMask)
{
    TInputValue value = ConvertInitial(Value, DataType);
    if (!Prompter().AskInput({Prompt, DataType, Precision, PasswordChar, EditMask}, value))
        return false;
    if (static_cast<int>(DataType) <= 3)
        Value = value; // a larger type is not read back
    return true;
}

int TXDialogPrompter::AskMessage(const TMessageRequest& Request)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign(Request);
    return dialog.Execute();
}

void TXDialogPrompter::ShowError(const std::string& Msg)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign({Msg, mtError, {mbOK}, 1, 0, true});
    dialog.Prepare();
    dialog.Form().SetColor(static_cast<TColor>(ErrorDialogColor));
    dialog.Form().ShowModal();
}

bool TXDialogPrompter::AskInput(const TInputRequest& Request, TInputValue& Value)
{
    TXInputDialog dialog(nullptr);
    dialog.Assign(Request);
    return dialog.Execute(Value);
}
