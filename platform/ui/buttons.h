#pragma once
// The platform's push button with a glyph (TBitBtn, drawn through
// CN_DRAWITEM so that a descendant can draw it all) and its speed button.
#include <memory>
#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TButtonLayout;
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
using enum TButtonState;
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
using enum TBitBtnKind;

// What CN_DRAWITEM hands to the button (LParam).
struct TDrawItemStruct {
    unsigned itemState = 0; // ODS_ flags
    TRect rcItem;
    TCanvas* Canvas = nullptr;
};

// Glyph and caption positions inside a button (the platform's layout).
struct TButtonLayoutResult {
    TPoint GlyphPos;
    TRect TextBounds;
};
TButtonLayoutResult CalcButtonLayout(const TRect& client, TPoint offset, TSize glyphSize, TSize textSize,
                                     TButtonLayout layout, int margin, int spacing);

// The glyph image a button shows for a state, NumGlyphs images in a strip:
// up, disabled, down, exclusive (a missing one falls back to the first).
int GlyphIndexFor(TButtonState state, int numGlyphs);
// Draws image index of the strip at (x, y), its bottom-left colour left out.
void DrawGlyphImage(TCanvas& canvas, const TBitmap& glyph, int numGlyphs, int index, int x, int y);

// The glyph strip and its placement, the same on the bit and the speed
// button; a change repaints the button.
class TButtonGlyph {
public:
    explicit TButtonGlyph(TControl& button);
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    TBitmap& Glyph() { return *FGlyph; }
    void SetGlyph(const TBitmap& value);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);

protected:
    // Lays out and draws the glyph image for state and the single-line
    // caption inside r, moved by offset; a disabled caption is etched.
    void DrawGlyphAndCaption(TCanvas& canvas, const std::string& caption, const TRect& r, TPoint offset,
                             TButtonState state);

private:
    TControl& FButton;
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
};

class TButtonControl : public TWinControl {
    PUBLISHED_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* AOwner);

    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int value) { FModalResult = value; }
    // Sets the form's modal result, then OnClick.
    void Click() override;
    // The pressed look: the mouse holds it down inside it (or the space key).
    bool Pressed() const { return FPressed; }

protected:
    // The button's default look changed (Default, or the focus moved).
    virtual void SetButtonStyle(bool ADefault);
    void WMPaint(TMessage& Message) override;
    void WMLButtonDown(TMessage& Message) override;
    void WMLButtonDblClk(TMessage& Message) override;
    void WMLButtonUp(TMessage& Message) override;
    void WMMouseMove(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyUp(unsigned short& Key, TShiftState Shift) override;
    void Dispatch(TMessage& Message) override;
    virtual void CNDrawItem(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message) override;

private:
    void SetPressed(bool value);
    bool FDefault = false;
    bool FCancel = false;
    bool FActive = false;
    int FModalResult = 0;
    bool FPressed = false;
    bool FTracking = false;
};

class TBitBtn : public TButtonControl, public TButtonGlyph {
    PUBLISHED_CLASS(TBitBtn, TButtonControl)
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind value);

protected:
    void CNDrawItem(TMessage& Message) override;

private:
    TBitBtnKind FKind = bkCustom;
};

class TSpeedButton : public TGraphicControl, public TButtonGlyph {
    PUBLISHED_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* AOwner);

    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    bool Down() const { return FDown; }
    void SetDown(bool value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value) { FGroupIndex = value; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value) { FAllowAllUp = value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool MouseInControl() const { return FMouseInControl; }
    TButtonState State() const { return FState; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;

    TButtonState FState = bsUp;
    bool FMouseInControl = false;

private:
    void UpdateExclusive();
    bool FFlat = false;
    bool FDown = false;
    bool FDragging = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FTransparent = true;
};

// The platform's default edge-and-face drawing of a button state.
void DrawButtonFace(TCanvas& canvas, TRect& r, bool pressed, bool isDefault);
