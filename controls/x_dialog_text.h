#pragma once
// How the dialogs break their text into display lines and size themselves.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/prompter.h"
#include "platform/ui/ui_types.h"

// The display lines of Text: broken at its own line breaks and wrapped at
// word boundaries to Width (a Chinese character is a word of its own; a
// word wider than a line is broken between characters). Measure gives a
// text's width in the dialog's font.
std::vector<std::string> WrapDialogText(const std::string& Text, int Width,
                                        const std::function<int(const std::string&)>& Measure);

// The four button sets the message dialog knows (only the Yes, No, OK and
// Cancel bits count); any other set is Other.
enum class TDialogButtonSet { OK, OKCancel, YesNo, YesNoCancel, Other };
TDialogButtonSet DialogButtonSet(TMsgDlgButtons Buttons);

// One button of a message dialog: caption, modal result and left edge.
struct TDialogButton {
    std::string Caption;
    int ModalResult = 0;
    int Left = 0;
};
// The buttons of a set, left to right, in a client area ClientWidth wide.
// A set outside the table gets one OK button, so that the dialog can close.
std::vector<TDialogButton> MessageDialogButtons(TMsgDlgButtons Buttons, int ClientWidth);
// The message dialog's width for a set (at least 270; 297 for three buttons).
int MessageDialogWidth(TMsgDlgButtons Buttons, int CurrentWidth);
// Heights from the number of display lines and the line height.
int MessageDialogHeight(int Lines, int LineHeight);
int InputDialogHeight(int Lines, int LineHeight);

// The dialogs' layout numbers.
constexpr int DialogSideMargin = 26;
constexpr int DialogBottomMargin = 13;
constexpr int DialogButtonSpacing = 10;
constexpr int DialogButtonWidth = 75;
constexpr int DialogButtonHeight = 24;
