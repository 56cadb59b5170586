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
    unsigned itemState = 0;  // ODS_ flags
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

class TBitBtn : public TButtonControl {
    PUBLISHED_CLASS(TBitBtn, TButtonControl)
public:
    explicit TBitBtn(TComponent* AOwner);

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
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind value);

protected:
    void CNDrawItem(TMessage& Message) override;

private:
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    TBitBtnKind FKind = bkCustom;
};

class TSpeedButton : public TGraphicControl {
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
    std::unique_ptr<TBitmap> FGlyph;
    bool FFlat = false;
    bool FDown = false;
    bool FDragging = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FTransparent = true;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
};

// The platform's default edge-and-face drawing of a button state.
void DrawButtonFace(TCanvas& canvas, TRect& r, bool pressed, bool isDefault);
