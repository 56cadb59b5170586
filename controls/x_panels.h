#pragma once
// The flat panel family: panel, memo, scroll box, group box, hyperlink label
// and gradient separator, all with the library's flat one-pixel frame.
#include <functional>
#include <string>

#include "controls/x_graph_util.h"
#include "platform/ui/std_controls.h"

class TXPanel : public TCustomPanel {
    PUBLISHED_CLASS(TXPanel, TCustomPanel)
public:
    explicit TXPanel(TComponent* AOwner);

    bool Transparent = false; // stored without a setter
    bool GradientFill() const { return FGradientFill; }
    void SetGradientFill(bool value);
    int GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(int value);
    TColor GradientColor() const { return FGradientColor; }
    void SetGradientColor(TColor value);
    TColor GradientStopColor() const { return FGradientStopColor; }
    void SetGradientStopColor(TColor value);

    TNotifyEvent OnPaint;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    virtual void MouseEnter()
    {
        if (OnMouseEnter)
            OnMouseEnter(this);
    }
    virtual void MouseLeave()
    {
        if (OnMouseLeave)
            OnMouseLeave(this);
    }
    void CreateParams(TCreateParams& Params) override;
    void WMNCCalcSize(TMessage& Message) override;
    void WMNCPaint(TMessage& Message) override;
    void WMNCHitTest(TMessage& Message) override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void Paint() override;

private:
    bool FGradientFill = false;
    int FGradientDirection = gdHorizontal;
    TColor FGradientColor = clBtnFace;
    TColor FGradientStopColor = clBtnShadow;
};

// The shared frame rule of a control with BorderStyle: keep the plain
// border, drop the sunken client edge.
void FlatCreateParams(TBorderStyle BorderStyle, TCreateParams& Params);

class TXMemo : public TCustomMemo {
    PUBLISHED_CLASS(TXMemo, TCustomMemo)
public:
    explicit TXMemo(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
};

class TXScrollBox : public TScrollBox {
    PUBLISHED_CLASS(TXScrollBox, TScrollBox)
public:
    explicit TXScrollBox(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
};

class TXGroupBox : public TCustomGroupBox {
    PUBLISHED_CLASS(TXGroupBox, TCustomGroupBox)
public:
    using TCustomGroupBox::TCustomGroupBox;

protected:
    void Paint() override;
};

// What a hyperlink caption opens: a web or mail address, or an existing
// document; empty for anything else (programs are never run).
std::string URLLabelTarget(const std::string& Caption);

class TXURLLabel : public TCustomLabel {
    PUBLISHED_CLASS(TXURLLabel, TCustomLabel)
public:
    explicit TXURLLabel(TComponent* AOwner);
    void Click() override;
    // Opens an address in its default application (replaceable in tests).
    static std::function<bool(const std::string& Url)> Opener;
};

class TXSeparator : public TGraphicControl {
    PUBLISHED_CLASS(TXSeparator, TGraphicControl)
public:
    explicit TXSeparator(TComponent* AOwner);

    bool ShowGradient() const { return FShowGradient; }
    void SetShowGradient(bool value);
    int Orientation() const { return FOrientation; }
    void SetOrientation(int value);
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor value);

protected:
    void Paint() override;
    void CMColorChanged(TMessage& Message) override;

private:
    bool FShowGradient = true;
    int FOrientation = gdHorizontal;
    TColor FHighlightColor = clHighlight;
};

// Draws a caption etched when disabled: the highlight copy one pixel down
// and right, then the shadow copy in place; else in the font colour.
void DrawCaptionText(TCanvas& Canvas, const std::string& Text, TRect Rect, TTextFormat Format, bool Enabled);
