#pragma once
// The platform's standard containers and texts: panel, group box, label,
// memo and scroll box.
#include <memory>
#include <string>

#include "platform/rtl/alignment.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls.h"

class QPlainTextEdit;
class QScrollBar;

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using enum TBevelCut;
enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;

class TCustomPanel : public TCustomControl {
    PUBLISHED_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value)
    {
        if (value != FAlignment) {
            FAlignment = value;
            Invalidate();
        }
    }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);


protected:
    void CreateParams(TCreateParams& Params) override;
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;

private:
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
    PUBLISHED_CLASS(TPanel, TCustomPanel)
public:
    using TCustomPanel::TCustomPanel;
};

class TCustomGroupBox : public TCustomControl {
    PUBLISHED_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* AOwner);

protected:
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;
    void CMTextChanged(TMessage& Message) override;
};

class TGroupBox : public TCustomGroupBox {
    PUBLISHED_CLASS(TGroupBox, TCustomGroupBox)
public:
    using TCustomGroupBox::TCustomGroupBox;
};

class TCustomLabel : public TGraphicControl {
    PUBLISHED_CLASS(TCustomLabel, TGraphicControl)
public:
    explicit TCustomLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value) { FFocusControl = value; }


protected:
    void Paint() override;
    // Draws (or with DT_CALCRECT measures) the caption in Rect.
    virtual void DoDrawText(TRect& Rect, unsigned Flags);
    void AdjustBounds();
    void CMTextChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;

private:
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
    PUBLISHED_CLASS(TLabel, TCustomLabel)
public:
    using TCustomLabel::TCustomLabel;
};

// A multi-line edit on Qt's plain text editor; its border is ours.
class TCustomMemo : public TWinControl {
    PUBLISHED_CLASS(TCustomMemo, TWinControl)
public:
    explicit TCustomMemo(TComponent* AOwner);

    // The lines of the text (a copy); SetLines replaces them.
    TStringList Lines() const;
    void SetLines(const TStrings& lines);
    // As the platform's Lines.Add: appends the line and moves the caret to
    // it, so that the memo shows the newest line.
    void AddLine(const std::string& line);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value; }
    void Clear() { SetText(""); }
    TNotifyEvent OnChange;

protected:
    // A memo keeps every key, Enter and the arrows included.
    void Dispatch(TMessage& Message) override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool NativePaint() const override { return true; }
    void InitializeWidget() override;
    void CreateParams(TCreateParams& Params) override;
    void BoundsChanged() override;
    void CMTextChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    virtual void Change()
    {
        if (OnChange)
            OnChange(this);
    }

private:
    QPlainTextEdit* Editor() const;
    void PushOptions();
    bool FReadOnly = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    TBorderStyle FBorderStyle = bsSingle;
    int FMaxLength = 0;
    bool FSyncing = false;
};

class TMemo : public TCustomMemo {
    PUBLISHED_CLASS(TMemo, TCustomMemo)
public:
    using TCustomMemo::TCustomMemo;
};

enum class TScrollBarKind { sbHorizontal, sbVertical };
using enum TScrollBarKind;
enum class TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };

class TScrollingWinControl;

// One scroll bar of a scrolling control: its range follows the children
// (when Visible), and scrolling moves them.
class TControlScrollBar {
public:
    TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind) : FControl(control), FKind(kind) {}
    TScrollBarKind Kind() const { return FKind; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    int Position() const { return FPosition; }
    void SetPosition(int value);
    int Range() const { return FRange; }
    bool IsScrollBarVisible() const;
    TScrollBarStyle Style() const { return FStyle; }
    void SetStyle(TScrollBarStyle value) { FStyle = value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }

private:
    friend class TScrollingWinControl;
    TScrollingWinControl* FControl;
    TScrollBarKind FKind;
    bool FVisible = true;
    int FPosition = 0;
    int FRange = 0;
    int FIncrement = 8;
    TScrollBarStyle FStyle = TScrollBarStyle::ssRegular;
    bool FShown = false; // decided by the last client-area calculation
    QScrollBar* FBar = nullptr;
};

class TScrollingWinControl : public TWinControl {
    PUBLISHED_CLASS(TScrollingWinControl, TWinControl)
public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;
    TControlScrollBar& HorzScrollBar() { return FHorz; }
    TControlScrollBar& VertScrollBar() { return FVert; }
    void ScrollInView(TControl* AControl);
    // Recomputes the ranges from the children and shows the bars needed.
    void UpdateScrollBars();

protected:
    friend class TControlScrollBar;
    void WMNCCalcSize(TMessage& Message) override;
    void InitializeWidget() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void BoundsChanged() override;
    void ChildBoundsChanged(TControl* AControl) override;
    void ScrollBy(int dx, int dy);

private:
    void PlaceBars();
    TControlScrollBar FHorz{this, sbHorizontal};
    TControlScrollBar FVert{this, sbVertical};
    bool FUpdating = false;
};

class TScrollBox : public TScrollingWinControl {
    PUBLISHED_CLASS(TScrollBox, TScrollingWinControl)
public:
    explicit TScrollBox(TComponent* AOwner);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    TBorderStyle FBorderStyle = bsSingle;
};

// Width of the scroll bars this layer draws.
int ScrollBarSize();
