#pragma once
// What a control is in the middle of (a list dropped down, a drag under
// way) ends when the user turns elsewhere: a press on a control tells the
// active control of the form it lies in, when that is another control
// (CM_CANCELMODE, the pressed control as sender); a modal window opening
// over a window tells the control there that holds the mouse, or else the
// focused one (WM_CANCELMODE), so that a drag whose release never comes
// ends.
class TControl;
class TWinControl;

// The user pressed Sender.
void SendCancelMode(TControl* Sender);
// A modal window now blocks the top-level Window.
void CancelModeForBlockedWindow(TWinControl* Window);
