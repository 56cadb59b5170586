#pragma once
// Moving the focus through a window's tab order as Tab and Shift+Tab do:
// the key goes to the focused control's widget, so that every control on the
// way sees it as the user's Tab.
class TWinControl;

void SelectNextControl(TWinControl* From, bool Forward);
