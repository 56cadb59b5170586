#pragma once
// The self-drawn check box and radio box: flat glyphs with the frame colour,
// ticks and dots drawn with lines.
#include "controls/x_graph_util.h"

class TXCustomCheckBox : public TCustomControl {
    PUBLISHED_CLASS(TXCustomCheckBox, TCustomControl)
public:
    explicit TXCustomCheckBox(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    virtual void SetChecked(bool Value);
    // Inverts Checked whatever it is (through CM_CHANGED).
    virtual void Toggle();
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool Pressed() const { return FPressed; }
    bool Hot() const { return FHot; }
    TLeftRight Layout() const { return FLayout; }
    void SetLayout(TLeftRight value);
    TXLabelFormats LabelFormat() const { return FLabelFormat; }
    void SetLabelFormat(TXLabelFormats value);
    const TRect& GlyphRect() const { return FGlyphRect; }
    const TRect& TextRect() const { return FTextRect; }
    TNotifyEvent OnChange;

    void Click() override;

protected:
    virtual bool CanToggle() { return true; }
    virtual TSize GetGlyphSize() { return {13, 13}; }
    virtual void DrawGlyph(TCanvas& Canvas) { (void)Canvas; }
    virtual void DrawCaption(TCanvas& Canvas);
    void DblClick() override;
    // Glyph colours of both boxes: the frame pen and the state's brush.
    void PrepareGlyphCanvas(TCanvas& Canvas);
    void LayoutRects();
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyPress(char32_t& Key) override;
    void CMChanged(TMessage& Message) override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMTextChanged(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void WMSize(TMessage& Message) override;

private:
    bool FChecked = false;
    bool FTransparent = false;
    bool FPressed = false;
    bool FHot = false;
    TLeftRight FLayout = taLeftJustify;
    TXLabelFormats FLabelFormat = {lfEndEllipsis, lfExpandTabs, lfSingleLine, lfVerticalCenter};
    TRect FGlyphRect;
    TRect FTextRect;
};

class TXCheckBox : public TXCustomCheckBox {
    PUBLISHED_CLASS(TXCheckBox, TXCustomCheckBox)
public:
    explicit TXCheckBox(TComponent* AOwner) : TXCustomCheckBox(AOwner) { LayoutRects(); }

protected:
    TSize GetGlyphSize() override { return {13, 13}; }
    void DrawGlyph(TCanvas& Canvas) override;
};

class TXRadioBox : public TXCustomCheckBox {
    PUBLISHED_CLASS(TXRadioBox, TXCustomCheckBox)
public:
    explicit TXRadioBox(TComponent* AOwner) : TXCustomCheckBox(AOwner) { LayoutRects(); }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value) { FGroupIndex = value; }

protected:
    TSize GetGlyphSize() override { return {11, 11}; }
    void DrawGlyph(TCanvas& Canvas) override;
    void CMChanged(TMessage& Message) override;

private:
    int FGroupIndex = 0;
};

// The tick of the check glyphs: six 1-pixel lines from the box's top-left.
void DrawCheckTick(TCanvas& Canvas, TPoint BoxTopLeft, TColor Color);
// The radio dot: the circle of Box inset by 3 pixels, filled and outlined.
void DrawRadioDot(TCanvas& Canvas, const TRect& Box, TColor Color);
