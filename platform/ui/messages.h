#pragma once
// The window messages the controls handle, with the platform's numbers, and
// the typed views through which handlers read them. Payloads are packed and
// unpacked here only; a handler wraps its TMessage in the view of its kind
// (TWMMouse(Message).Shift()) and never casts WParam or LParam.
//   mouse buttons, moves: the shift state (keys and buttons held, from the
//     event itself) and the client point;
//   WM_MOUSEWHEEL: the same plus the wheel delta;
//   WM_PAINT, WM_NCPAINT, WM_ERASEBKGND: the canvas (may be absent);
//   WM_NCCALCSIZE: a rectangle, in: the window's bounds, out: the client
//     rectangle in the same coordinates;
//   WM_NCHITTEST: the point in window coordinates;
//   WM_KEYDOWN, WM_KEYUP, CM_DIALOGKEY: the virtual key and the shift state;
//   WM_CHAR, CM_DIALOGCHAR: the character;
//   CM_HINTSHOW: the hint information; CM_HINTSHOWPAUSE: the pointer and
//     the pause before its hint shows; CN_DRAWITEM: the item to draw;
//   WM_VSCROLL, WM_HSCROLL: the scroll request and the thumb position;
//   list messages: an item index and text;
//   WM_SIZE: the new client size;
//   CM_CANCELMODE: the control the user pressed.
#include <cstdint>
#include <string>

#include "platform/rtl/geometry.h"
#include "platform/rtl/set_of.h"

class TCanvas;
class TControl;
struct THintInfo;
struct TDrawItemStruct;

using WPARAM = std::intptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct TMessage {
    unsigned Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// The shift state of mouse and key messages alike: Shift, Ctrl and Alt as
// the event had them, the mouse buttons held, and a double click.
enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using enum TShiftStateItem;
using TShiftState = TSet<TShiftStateItem>;

constexpr LPARAM MakeLParam(int lo, int hi)
{
    return static_cast<LPARAM>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(lo & 0xFFFF));
}
constexpr int LParamX(LPARAM l) { return static_cast<std::int16_t>(static_cast<std::uint32_t>(l) & 0xFFFF); }
constexpr int LParamY(LPARAM l) { return static_cast<std::int16_t>((static_cast<std::uint32_t>(l) >> 16) & 0xFFFF); }

constexpr unsigned WM_NULL = 0x0000;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_CANCELMODE = 0x001F;
constexpr unsigned WM_DRAWITEM = 0x002B;
constexpr unsigned WM_NCCALCSIZE = 0x0083;
constexpr unsigned WM_NCHITTEST = 0x0084;
constexpr unsigned WM_NCPAINT = 0x0085;
constexpr unsigned WM_GETDLGCODE = 0x0087;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_HSCROLL = 0x0114;
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_USER = 0x0400;

constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_ACTIVATE = CM_BASE + 0;
constexpr unsigned CM_ENABLEDCHANGED = CM_BASE + 3;
constexpr unsigned CM_COLORCHANGED = CM_BASE + 4;
constexpr unsigned CM_FONTCHANGED = CM_BASE + 5;
constexpr unsigned CM_CURSORCHANGED = CM_BASE + 6;
constexpr unsigned CM_TEXTCHANGED = CM_BASE + 9;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;
constexpr unsigned CM_BUTTONPRESSED = CM_BASE + 24;
constexpr unsigned CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr unsigned CM_ENTER = CM_BASE + 26;
constexpr unsigned CM_EXIT = CM_BASE + 27;
constexpr unsigned CM_HINTSHOW = CM_BASE + 48;
constexpr unsigned CM_HINTSHOWPAUSE = CM_BASE + 69;
constexpr unsigned CM_DIALOGKEY = CM_BASE + 49;
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 50;
constexpr unsigned CM_FOCUSCHANGED = CM_BASE + 51;
constexpr unsigned CM_PARENTFONTCHANGED = CM_BASE + 52;
constexpr unsigned CM_PARENTCOLORCHANGED = CM_BASE + 53;
constexpr unsigned CM_VISIBLECHANGED = CM_BASE + 55;
constexpr unsigned CM_BORDERCHANGED = CM_BASE + 61;
constexpr unsigned CM_CHANGED = CM_BASE + 63;
constexpr unsigned CM_MOUSEWHEEL = CM_BASE + 67;
constexpr unsigned CM_CANCELMODE = CM_BASE + 68;

constexpr unsigned CN_BASE = 0xBC00;
constexpr unsigned CN_DRAWITEM = CN_BASE + WM_DRAWITEM;

// WM_NCHITTEST answers.
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTBORDER = 18;

// Owner-draw item states (CN_DRAWITEM).
constexpr unsigned ODS_SELECTED = 0x1;
constexpr unsigned ODS_DISABLED = 0x4;
constexpr unsigned ODS_FOCUS = 0x10;
constexpr unsigned ODS_DEFAULT = 0x20;

// Virtual key codes.
constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_SHIFT = 0x10;
constexpr unsigned short VK_CONTROL = 0x11;
constexpr unsigned short VK_MENU = 0x12;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_PRIOR = 0x21;
constexpr unsigned short VK_NEXT = 0x22;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_INSERT = 0x2D;
constexpr unsigned short VK_DELETE = 0x2E;
constexpr unsigned short VK_F1 = 0x70;
constexpr unsigned short VK_F2 = 0x71;
constexpr unsigned short VK_F12 = 0x7B;

// ---- Making messages

inline TMessage MouseMessage(unsigned Msg, TShiftState Shift, TPoint Pos)
{
    return {Msg, static_cast<WPARAM>(Shift.Bits()), MakeLParam(Pos.X, Pos.Y), 0};
}
inline TMessage MouseWheelMessage(TShiftState Shift, int WheelDelta, TPoint Pos)
{
    const auto packed = (static_cast<std::uint32_t>(WheelDelta & 0xFFFF) << 16) | (Shift.Bits() & 0xFFFF);
    return {WM_MOUSEWHEEL, static_cast<WPARAM>(packed), MakeLParam(Pos.X, Pos.Y), 0};
}
// WM_PAINT, WM_NCPAINT or WM_ERASEBKGND on this canvas.
inline TMessage CanvasMessage(unsigned Msg, TCanvas& Canvas) { return {Msg, reinterpret_cast<WPARAM>(&Canvas), 0, 0}; }
inline TMessage NCCalcSizeMessage(TRect& Rect) { return {WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&Rect), 0}; }
inline TMessage NCHitTestMessage(TPoint WindowPos)
{
    return {WM_NCHITTEST, 0, MakeLParam(WindowPos.X, WindowPos.Y), 0};
}
// WM_KEYDOWN, WM_KEYUP or CM_DIALOGKEY.
inline TMessage KeyMessage(unsigned Msg, unsigned short Key, TShiftState Shift)
{
    return {Msg, static_cast<WPARAM>(Key), static_cast<LPARAM>(Shift.Bits()), 0};
}
// WM_CHAR or CM_DIALOGCHAR.
inline TMessage CharMessage(unsigned Msg, char32_t Ch) { return {Msg, static_cast<WPARAM>(Ch), 0, 0}; }
inline TMessage HintShowMessage(THintInfo& Info) { return {CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info), 0}; }
// Pause: in, the application's pause in milliseconds; out, the control's
// for the pointer at CursorPos (client coordinates).
inline TMessage HintShowPauseMessage(TPoint CursorPos, int& Pause)
{
    return {CM_HINTSHOWPAUSE, MakeLParam(CursorPos.X, CursorPos.Y), reinterpret_cast<LPARAM>(&Pause), 0};
}
inline TMessage DrawItemMessage(TDrawItemStruct& Item) { return {CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&Item), 0}; }
// WM_VSCROLL or WM_HSCROLL: the request (SB_LINEUP...) and the thumb position.
inline TMessage ScrollMessage(unsigned Msg, int Request, int Position = 0)
{
    const auto packed =
        (static_cast<std::uint32_t>(Position & 0xFFFF) << 16) | static_cast<std::uint32_t>(Request & 0xFFFF);
    return {Msg, static_cast<WPARAM>(packed), 0, 0};
}
// A list message (LB_...): an item index (-1: the end, where it applies)
// and, to add or insert an item, its text.
inline TMessage ListItemMessage(unsigned Msg, int Index, const std::string* Text = nullptr)
{
    return {Msg, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(Text), 0};
}
inline TMessage SizeMessage(int ClientWidth, int ClientHeight)
{
    return {WM_SIZE, 0, MakeLParam(ClientWidth, ClientHeight), 0};
}
inline TMessage CancelModeMessage(TControl* Sender) { return {CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(Sender), 0}; }

// ---- Reading them: each view wraps the message it was made for.

class TMessageView {
public:
    explicit TMessageView(const TMessage& Message) : FMessage(Message) {}
    unsigned Msg() const { return FMessage.Msg; }

protected:
    const TMessage& FMessage;
};

class TWMMouse : public TMessageView {
public:
    using TMessageView::TMessageView;
    TShiftState Shift() const { return TShiftState::FromBits(static_cast<std::uint32_t>(FMessage.WParam) & 0xFFFF); }
    int XPos() const { return LParamX(FMessage.LParam); }
    int YPos() const { return LParamY(FMessage.LParam); }
    TPoint Pos() const { return {XPos(), YPos()}; }
};

class TWMMouseWheel : public TWMMouse {
public:
    using TWMMouse::TWMMouse;
    int WheelDelta() const
    {
        return static_cast<std::int16_t>((static_cast<std::uint32_t>(FMessage.WParam) >> 16) & 0xFFFF);
    }
};

class TWMPaint : public TMessageView {
public:
    using TMessageView::TMessageView;
    // Null when the message was sent without one.
    TCanvas* Canvas() const { return reinterpret_cast<TCanvas*>(FMessage.WParam); }
};

class TWMNCCalcSize : public TMessageView {
public:
    using TMessageView::TMessageView;
    TRect& Rect() const { return *reinterpret_cast<TRect*>(FMessage.LParam); }
};

class TWMNCHitTest : public TMessageView {
public:
    using TMessageView::TMessageView;
    TPoint Pos() const { return {LParamX(FMessage.LParam), LParamY(FMessage.LParam)}; }
};

// A handler may change the key (0: taken), as the sender reads it back.
class TWMKey : public TMessageView {
public:
    explicit TWMKey(TMessage& Message) : TMessageView(Message), FWritable(Message) {}
    unsigned short CharCode() const { return static_cast<unsigned short>(FMessage.WParam); }
    void SetCharCode(unsigned short value) const { FWritable.WParam = static_cast<WPARAM>(value); }
    TShiftState Shift() const { return TShiftState::FromBits(static_cast<std::uint32_t>(FMessage.LParam)); }

private:
    TMessage& FWritable;
};

class TWMChar : public TMessageView {
public:
    explicit TWMChar(TMessage& Message) : TMessageView(Message), FWritable(Message) {}
    char32_t CharCode() const { return static_cast<char32_t>(FMessage.WParam); }
    void SetCharCode(char32_t value) const { FWritable.WParam = static_cast<WPARAM>(value); }

private:
    TMessage& FWritable;
};

class TCMHintShow : public TMessageView {
public:
    using TMessageView::TMessageView;
    THintInfo& HintInfo() const { return *reinterpret_cast<THintInfo*>(FMessage.LParam); }
};

class TCMHintShowPause : public TMessageView {
public:
    using TMessageView::TMessageView;
    TPoint CursorPos() const { return {LParamX(FMessage.WParam), LParamY(FMessage.WParam)}; }
    int& Pause() const { return *reinterpret_cast<int*>(FMessage.LParam); }
};

class TWMDrawItem : public TMessageView {
public:
    using TMessageView::TMessageView;
    TDrawItemStruct& DrawItemStruct() const { return *reinterpret_cast<TDrawItemStruct*>(FMessage.LParam); }
};

class TWMScroll : public TMessageView {
public:
    using TMessageView::TMessageView;
    int ScrollCode() const { return static_cast<int>(FMessage.WParam & 0xFFFF); }
    // The thumb position of SB_THUMBPOSITION and SB_THUMBTRACK.
    int Pos() const { return static_cast<int>((FMessage.WParam >> 16) & 0xFFFF); }
};

class TWMListItem : public TMessageView {
public:
    using TMessageView::TMessageView;
    // The item index, or the one number a list message carries
    // (LB_SETHORIZONTALEXTENT: the extent in pixels).
    int Index() const { return static_cast<int>(FMessage.WParam); }
    // The item's text (LB_ADDSTRING, LB_INSERTSTRING).
    const std::string& Text() const { return *reinterpret_cast<const std::string*>(FMessage.LParam); }
};

class TWMSize : public TMessageView {
public:
    using TMessageView::TMessageView;
    int Width() const { return LParamX(FMessage.LParam); }
    int Height() const { return LParamY(FMessage.LParam); }
};

class TCMCancelMode : public TMessageView {
public:
    using TMessageView::TMessageView;
    TControl* Sender() const { return reinterpret_cast<TControl*>(FMessage.LParam); }
};
