#pragma once
// Controls in the platform's manner. A windowed control (TWinControl) owns
// one QWidget, created when first needed and given the stored state once;
// setters store and, when the widget exists, push the value. A graphic
// control (TGraphicControl) has no widget: its parent paints it and routes
// mouse messages to it in z-order. Every Qt event reaches the control as a
// message through WndProc; handlers are virtual and call the inherited one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/notify_event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/messages.h"
#include "platform/ui/ui_types.h"

class QEvent;
class QWidget;
class TControl;
class TPopupMenu;
class TWinControl;
class TControlEventBridge;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;
enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using enum TAnchorKind;
using TAnchors = TSet<TAnchorKind>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

enum class TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents,
    csParentBackground
};
using enum TControlStyleItem;
using TControlStyle = TSet<TControlStyleItem>;

enum class TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking
};
using enum TControlStateItem;
using TControlState = TSet<TControlStateItem>;

enum class TDragMode { dmManual, dmAutomatic };
using enum TDragMode;

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using enum TBorderStyle;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crNo = -18;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

class THintWindow;
// Makes the window a hint shows in.
using THintWindowClass = std::unique_ptr<THintWindow> (*)();

// What CM_HINTSHOW hands to the control (TCMHintShow): it may change the text,
// the area the hint belongs to and where it shows; a non-zero result
// suppresses the hint.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint CursorPos; // in the control's client coordinates
    TRect CursorRect; // leaving it hides the hint
    TPoint HintPos;   // screen position
    std::string HintStr;
    TShiftState Shift; // the keys held when the hint was asked for
    // A window class of the control's own (null: the platform's tool tip),
    // the width its text may take and what its CalcHintRect is handed.
    THintWindowClass HintWindowClass = nullptr;
    int HintMaxWidth = 0;
    const void* HintData = nullptr;
};

// Window style flags a control's CreateParams may keep or remove.
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_EX_CLIENTEDGE = 0x00000200;
// An edit of several lines, wrapped at its width (one line scrolls sideways).
constexpr unsigned ES_MULTILINE = 0x0004;
struct TCreateParams {
    unsigned Style = 0;
    unsigned ExStyle = 0;
};

class TControl : public TComponent {
    PUBLISHED_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // A control whose caption is its name follows a new name (csSetCaption).
    void SetName(const std::string& NewName) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

    // The client area in client coordinates (0, 0 at its top-left).
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientSize(int w, int h);
    // Offset of the client area inside the control's bounds.
    virtual TPoint ClientOffset() const { return {0, 0}; }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    // Client point -> the parent's client coordinates.
    TPoint ClientToParent(TPoint p) const { return {p.X + FLeft + ClientOffset().X, p.Y + FTop + ClientOffset().Y}; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible with every parent visible.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);

    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& value) { SetText(value); }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& value) { FFont.Assign(value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }
    // Drag and drop between controls is not part of this layer.
    bool Dragging() const { return false; }

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }

    bool MouseCapture() const;
    void SetMouseCapture(bool value);

    // The menu a right click opens (not owned; forgotten when it is freed).
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* value);

    virtual void Invalidate();
    void Repaint()
    {
        Invalidate();
        Update();
    }
    void Refresh() { Repaint(); }
    virtual void Update();
    void BringToFront();
    void SendToBack();

    // Sends a message to the control now and returns its result.
    LRESULT Perform(unsigned Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    // Sends a message made by messages.h (MouseMessage, CanvasMessage...).
    LRESULT Perform(TMessage Message);
    // The one entry of every message; exceptions stop at the event bridge.
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

    // Clicks and double clicks as the user's mouse would make them.
    virtual void Click();
    virtual void DblClick();

protected:
    friend class TWinControl;
    friend class TControlEventBridge;

    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Resize();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Opens PopupMenu at a client point when it pops up by itself; whether
    // it did.
    bool DoPopupMenu(TPopupMenu* Menu, TPoint ClientPos);
    virtual void Paint() {}
    // Called after the bounds changed (the windowed control moves its widget).
    virtual void BoundsChanged() {}
    virtual void VisibleChanging() {}
    virtual void RequestAlign();
    void UpdateAnchorRules();

    // Message handlers (each calls the inherited one where the platform does).
    virtual void WMPaint(TMessage& Message);
    virtual void WMEraseBkgnd(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMNCCalcSize(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMNCPaint(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMNCHitTest(TMessage& Message) { Message.Result = HTCLIENT; }
    virtual void WMSize(TMessage& Message);
    virtual void WMMouseMove(TMessage& Message);
    virtual void WMLButtonDown(TMessage& Message);
    virtual void WMLButtonUp(TMessage& Message);
    virtual void WMLButtonDblClk(TMessage& Message);
    virtual void WMRButtonDown(TMessage& Message);
    virtual void WMRButtonUp(TMessage& Message);
    virtual void WMMButtonDown(TMessage& Message);
    virtual void WMMButtonUp(TMessage& Message);
    virtual void WMMouseWheel(TMessage& Message) { DefaultHandler(Message); }
    // A modal window opened over the control: the mouse is let go.
    virtual void WMCancelMode(TMessage& Message);
    virtual void CMMouseEnter(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMMouseLeave(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMEnabledChanged(TMessage& Message)
    {
        Invalidate();
        DefaultHandler(Message);
    }
    virtual void CMFontChanged(TMessage& Message)
    {
        Invalidate();
        DefaultHandler(Message);
    }
    virtual void CMColorChanged(TMessage& Message)
    {
        Invalidate();
        DefaultHandler(Message);
    }
    virtual void CMTextChanged(TMessage& Message)
    {
        Invalidate();
        DefaultHandler(Message);
    }
    virtual void CMVisibleChanged(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMParentFontChanged(TMessage& Message);
    virtual void CMParentColorChanged(TMessage& Message);
    virtual void CMHintShow(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMHintShowPause(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMDialogChar(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMChanged(TMessage& Message) { DefaultHandler(Message); }

    TPoint FAnchorRules;
    TPoint FOriginalParentSize;
    bool FAnchorMove = false;

protected:
    // Adds to the text without a text-changed message, for a control that
    // brings its widget up to date with just the added part.
    void AppendText(std::string_view added) { FText += added; }

private:
    void DoMouseDown(const TWMMouse& Message, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(const TWMMouse& Message, TMouseButton Button);
    void FontChanged();

    TWinControl* FParent = nullptr;
    TPopupMenu* FPopupMenu = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors = {akLeft, akTop};
    bool FVisible = true;
    bool FEnabled = true;
    std::string FText;
    TFont FFont;
    bool FParentFont = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TCursor FCursor = crDefault;
    int FTag = 0;
    TDragMode FDragMode = dmManual;
    TControlStyle FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
    bool FUpdatingFont = false;
};

// A control's own canvas at the start of its Paint: the control's font and
// colour, a plain solid black pen of width 1.
void ResetControlCanvas(TCanvas& canvas, const TControl& control);

// A control without a widget, painted by its parent with its own canvas.
class TGraphicControl : public TControl {
    PUBLISHED_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas& Canvas() { return *FCanvas; }

protected:
    void WMPaint(TMessage& Message) override;

private:
    std::unique_ptr<TCanvas> FCanvas;
};

class TWinControl : public TControl {
    PUBLISHED_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<std::size_t>(Index)); }
    const std::vector<TControl*>& ControlList() const { return FControls; }
    // The topmost visible child under a client point (graphic and windowed).
    TControl* ControlAtPos(TPoint p, bool AllowDisabled, bool AllowWinControls = false) const;
    bool ContainsControl(const TControl* Control) const;

    // The widget, made when first asked for (its parent's first).
    QWidget* Handle();
    bool HandleAllocated() const { return FWidget != nullptr; }
    void HandleNeeded() { Handle(); }
    // Deletes the widget (the children's first); the next Handle makes it again.
    void DestroyHandle();
    // Applies CreateParams and the client area again (after a border change);
    // a widget that cannot show the new params is made again, keeping the
    // focus.
    void RecreateWnd();

    // Computed when the bounds, the border or the scroll bars change.
    TRect ClientRect() const override;
    TPoint ClientOffset() const override { return {FClientRect.Left, FClientRect.Top}; }

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    int TabOrder() const;
    void SetTabOrder(int value);
    bool Focused() const;
    virtual bool CanFocus() const;
    virtual void SetFocus();

    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    void Realign();
    // Aligns the children after AControl's alignment or bounds changed: it
    // keeps its place among controls of the same position.
    void AlignControl(TControl* AControl);

    void Invalidate() override;
    void Update() override;
    void InvalidateRect(const TRect& r);

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // Paints the control and its children into a picture (tests, gallery).
    void PaintTo(TCanvas& canvas, int x, int y);

protected:
    friend class TControl;
    friend class TControlEventBridge;

    // Makes the widget; the default is a plain widget whose painting and
    // input come through the messages. The parent widget may be null.
    virtual QWidget* CreateWidget(QWidget* ParentWidget);
    // The Qt widget paints its own client area (wrapped standard controls);
    // the control still paints its border through WM_NCPAINT.
    virtual bool NativePaint() const { return false; }
    // A first look at every event of the widget (forms close, wrapped
    // widgets' own notifications); true consumes it.
    virtual bool WidgetEvent(QEvent* Event)
    {
        (void)Event;
        return false;
    }
    // After the widget exists: push every stored value once.
    virtual void InitializeWidget();
    virtual void CreateParams(TCreateParams& Params);
    const TCreateParams& Params() const { return FParams; }
    // Whether the widget can show Params() as they are now (a control whose
    // kind of widget follows its params says no when they changed it).
    virtual bool WidgetFitsParams() const { return true; }
    // RecreateWnd made a new widget: what lived only in the old one (still
    // there with its focus, to be deleted next) moves over.
    virtual void WidgetRemade(QWidget* Old) { (void)Old; }
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    virtual void AdjustClientRect(TRect& Rect) { (void)Rect; }
    virtual void PaintWindow(TCanvas& canvas) { (void)canvas; }
    void PaintControls(TCanvas& canvas);
    void PaintHandler(TCanvas& canvas);
    void BoundsChanged() override;
    // Runs CreateParams and WM_NCCALCSIZE again; every change of the
    // bounds, the border or the scroll bars calls it.
    void UpdateClientRect();

    virtual void KeyDown(unsigned short& Key, TShiftState Shift);
    virtual void KeyPress(char32_t& Key);
    virtual void KeyUp(unsigned short& Key, TShiftState Shift);
    virtual void DoEnter()
    {
        if (OnEnter)
            OnEnter(this);
    }
    virtual void DoExit()
    {
        if (OnExit)
            OnExit(this);
    }

    void WMPaint(TMessage& Message) override;
    void WMEraseBkgnd(TMessage& Message) override;
    void WMNCCalcSize(TMessage& Message) override;
    void WMNCPaint(TMessage& Message) override;
    void WMNCHitTest(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void CMVisibleChanged(TMessage& Message) override;
    virtual void WMSetFocus(TMessage& Message)
    {
        DoEnter();
        DefaultHandler(Message);
    }
    virtual void WMKillFocus(TMessage& Message)
    {
        DoExit();
        DefaultHandler(Message);
    }
    virtual void WMKeyDown(TMessage& Message);
    virtual void WMKeyUp(TMessage& Message);
    virtual void WMChar(TMessage& Message);
    void Dispatch(TMessage& Message) override;

    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // A child moved, resized, came or went.
    virtual void ChildBoundsChanged(TControl* AControl);

    QWidget* Widget() const { return FWidget; }
    // Moves a child without changing its anchor rules (layout passes).
    static void PlaceChild(TControl* c, int ALeft, int ATop, int AWidth, int AHeight);
    // The graphic child under the mouse.
    TControl* FMouseControl = nullptr;

private:
    void NotifyChildren(unsigned Msg);
    void ApplyGeometry();
    void RemakeWidget();
    void DoAlignPass(TControl* AControl);

    std::vector<TControl*> FControls;
    QWidget* FWidget = nullptr;
    TCreateParams FParams;
    TRect FClientRect; // in window coordinates
    bool FTabStop = false;
    int FAlignLevel = 0;
    bool FAligning = false;
    bool FAlignPending = false;
    // The widget is being made again: its focus moves are not the control's.
    bool FRemakingWidget = false;
};

// A windowed control that paints itself on its own canvas in Paint.
class TCustomControl : public TWinControl {
    PUBLISHED_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas& Canvas() { return *FCanvas; }

protected:
    void PaintWindow(TCanvas& canvas) override;

private:
    std::unique_ptr<TCanvas> FCanvas;
};

// A hint "short|long": the tooltip shows the short part, the application's
// Hint (a status line) the long one; without '|' both are the whole text.
std::string GetShortHint(const std::string& Hint);
std::string GetLongHint(const std::string& Hint);
// The hint shown over Control: its own, else its nearest parent's (so an
// editor inside a composite shows the composite's hint).
std::string GetHint(const TControl* Control);

// The control holding the mouse (SetMouseCapture), or null.
TControl* GetCaptureControl();
