#pragma once
// Keyboard navigation of a window: moving the focus through its tab order
// as Tab and Shift+Tab do (the key goes to the focused control's widget, so
// that every control on the way sees it as the user's Tab), and the keys
// its buttons take first.
#include "platform/ui/messages.h"

class TWinControl;

void SelectNextControl(TWinControl* From, bool Forward);
// Offers a key to the buttons of the control's window first (Enter to the
// default button, Escape to the cancel button); true when one took it.
bool SendDialogKey(TWinControl* From, unsigned short Key, TShiftState Shift);
