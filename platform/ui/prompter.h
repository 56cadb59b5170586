#pragma once
// Every dialog that tells or asks the user something goes through one
// prompter: the program's shows its dialog windows, a test's answers from a
// script, so that no test ever waits on a modal window. The routines that
// callers use (the message, error and input dialogs of the control library)
// hand their arguments over as one request and return what it answers.
#include <cstdint>
#include <string>
#include <variant>

#include "platform/rtl/set_of.h"

enum class TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using enum TMsgDlgType;
// The buttons in their bit order: Yes, No, OK, Cancel and the rest.
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using enum TMsgDlgBtn;
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// The requests give every field a default, so that a caller names only the
// ones it sets ({.Msg = ..., .DlgType = mtConfirmation, ...}).
struct TMessageRequest {
    std::string Msg{};
    TMsgDlgType DlgType = mtInformation;
    TMsgDlgButtons Buttons = {mbOK};
    int DefaultButton = 1; // 1-based number of the button that gets the focus
    int Seconds = 0;       // > 0: a count-down that closes the dialog as its default button
    bool ScreenCenter = false;
};

// The kinds of value an input dialog edits (a byte; above 3 edits a date
// but neither shows nor reads back the value).
enum class TInputDataType : std::uint8_t { idText = 0, idInteger = 1, idDecimal = 2, idDate = 3 };
using enum TInputDataType;

// An input dialog's value: empty (never assigned), a text, an integer, or a
// floating-point number (a decimal, or a date-time in days).
using TInputValue = std::variant<std::monostate, std::string, int, double>;

struct TInputRequest {
    std::string Prompt{};
    TInputDataType DataType = idText;
    int Precision = 2;         // decimals of a decimal value
    char32_t PasswordChar = 0; // 0: the text shows as typed
    std::string EditMask{};
};

class TPrompter {
public:
    virtual ~TPrompter() = default;
    // The modal result of the button chosen (mrYes, mrNo, mrOk, mrCancel),
    // or that of the default button when a count-down ran out.
    virtual int AskMessage(const TMessageRequest& Request) = 0;
    // The application's display of an error no one handled.
    virtual void ShowError(const std::string& Msg) = 0;
    // True when the user confirmed: Value then holds the value entered;
    // false leaves Value as it was.
    virtual bool AskInput(const TInputRequest& Request, TInputValue& Value) = 0;
};

// The prompter in use: the one installed last, else the program's own.
TPrompter& Prompter();
// The program's own: the control library's dialog windows register theirs
// (without them, errors go to the standard error and questions fail).
void SetProgramPrompter(TPrompter* prompter);
// Installs a prompter (null: the program's own again) and returns the one
// it replaces; the caller keeps ownership.
TPrompter* SetPrompter(TPrompter* prompter);
