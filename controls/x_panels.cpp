#include "controls/x_panels.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/rtl/file_utils.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/qt_bridge.h"

namespace {
const std::string_view kDirectionNames[] = {
    "gdHorizontal",           "gdVertical",      "gdHorizontalCenter", "gdVerticalCenter", "gdTopLeftToBottomRight",
    "gbBottomLeftToTopTight", "gbBorderToCenter"};
const TEnumTypeInfo kDirectionType{"TGradientDirection", kDirectionNames};

TTextFormat AlignmentFormat(TAlignment a)
{
    switch (a) {
    case taRightJustify: return {tfRight};
    case taCenter: return {tfCenter};
    default: return {tfLeft};
    }
}
} // namespace

void DrawCaptionText(TCanvas& Canvas, const std::string& Text, TRect Rect, TTextFormat Format, bool Enabled)
{
    const TColor fontColor = Canvas.Font().Color();
    if (!Enabled) {
        TRect r = Rect;
        OffsetRect(r, 1, 1);
        Canvas.Font().SetColor(clBtnHighlight);
        DrawTextFormatConst(Canvas, r, Text, Format);
        Canvas.Font().SetColor(clBtnShadow);
    }
    DrawTextFormatConst(Canvas, Rect, Text, Format);
    Canvas.Font().SetColor(fontColor);
}

void FlatCreateParams(TBorderStyle BorderStyle, TCreateParams& Params)
{
    if (BorderStyle == bsSingle) {
        Params.Style |= WS_BORDER;
        Params.ExStyle &= ~WS_EX_CLIENTEDGE;
    }
}

// ---- TXPanel

const TClassInfo& TXPanel::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXPanel>()
            .Integer("Color", &TXPanel::Color, &TXPanel::SetColor)
            .Boolean("Transparent", &TXPanel::Transparent, &TXPanel::Transparent, false)
            .Boolean("GradientFill", &TXPanel::GradientFill, &TXPanel::SetGradientFill, false)
            .Enumeration("GradientDirection", &TXPanel::GradientDirection, &TXPanel::SetGradientDirection,
                         kDirectionType, 0)
            .Integer("GradientColor", &TXPanel::GradientColor, &TXPanel::SetGradientColor, clBtnFace)
            .Integer("GradientStopColor", &TXPanel::GradientStopColor, &TXPanel::SetGradientStopColor, clBtnShadow)};
    return info;
}

TXPanel::TXPanel(TComponent* AOwner) : TCustomPanel(AOwner)
{
    SetBorderStyle(bsSingle);
    SetParentColor(true);
}

void TXPanel::SetGradientFill(bool value)
{
    if (value != FGradientFill) {
        FGradientFill = value;
        Invalidate();
    }
}
void TXPanel::SetGradientDirection(int value)
{
    if (value != FGradientDirection) {
        FGradientDirection = value;
        Invalidate();
    }
}
void TXPanel::SetGradientColor(TColor value)
{
    if (value != FGradientColor) {
        FGradientColor = value;
        Invalidate();
    }
}
void TXPanel::SetGradientStopColor(TColor value)
{
    if (value != FGradientStopColor) {
        FGradientStopColor = value;
        Invalidate();
    }
}

void TXPanel::CreateParams(TCreateParams& Params)
{
    TCustomPanel::CreateParams(Params);
    Params.Style &= ~WS_BORDER;
    Params.ExStyle &= ~WS_EX_CLIENTEDGE;
}

void TXPanel::WMNCCalcSize(TMessage& Message)
{
    TCustomPanel::WMNCCalcSize(Message);
    if (BorderStyle() == bsSingle)
        InflateRect(TWMNCCalcSize(Message).Rect(), -1, -1);
}

void TXPanel::WMNCPaint(TMessage& Message)
{
    TCanvas* canvas = TWMPaint(Message).Canvas();
    if (BorderStyle() == bsSingle && canvas)
        DrawFlatFrame(*canvas, Color(), Rect(0, 0, Width(), Height()), 0);
    else
        TCustomPanel::WMNCPaint(Message);
}

void TXPanel::WMNCHitTest(TMessage& Message)
{
    TCustomPanel::WMNCHitTest(Message);
    if (Transparent && !ComponentState().Contains(TComponentStateItem::csDesigning) && Message.Result == HTCLIENT)
        Message.Result = HTTRANSPARENT;
}

void TXPanel::CMMouseEnter(TMessage& Message)
{
    TCustomPanel::CMMouseEnter(Message);
    MouseEnter();
}

void TXPanel::CMMouseLeave(TMessage& Message)
{
    TCustomPanel::CMMouseLeave(Message);
    MouseLeave();
}

void TXPanel::Paint()
{
    TCanvas& c = Canvas();
    const TRect client = ClientRect();
    if (FGradientFill) {
        FillGradient(c, FGradientColor, FGradientStopColor, FGradientDirection, client);
    } else {
        c.Brush().SetColor(Color());
        c.FillRect(client);
    }
    if (!Caption().empty()) {
        c.Brush().SetStyle(bsClear);
        c.SetFont(Font());
        TTextFormat format =
            AlignmentFormat(Alignment()) + TTextFormat{tfEndEllipsis, tfExpandTabs, tfVerticalCenter, tfWordBreak};
        TRect measure = client;
        DrawTextFormatConst(c, measure, Caption(), format + TTextFormat{tfCalcRect});
        TRect r = client;
        r.Top = std::max(0, (Height() - RectHeight(measure)) / 2);
        DrawCaptionText(c, Caption(), r, format, Enabled());
    }
    if (OnPaint)
        OnPaint(this);
}

// ---- TXMemo

const TClassInfo& TXMemo::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXMemo>().Integer("Color", &TXMemo::Color, &TXMemo::SetColor)};
    return info;
}

// The flat border replaces the base's sunken edge from the start.
TXMemo::TXMemo(TComponent* AOwner) : TCustomMemo(AOwner) { UpdateClientRect(); }

void TXMemo::CreateParams(TCreateParams& Params)
{
    TCustomMemo::CreateParams(Params);
    FlatCreateParams(BorderStyle(), Params);
}

void TXMemo::WMNCPaint(TMessage& Message)
{
    TCustomMemo::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && BorderStyle() == bsSingle)
        DrawFlatBorder(this, *canvas, 1);
}

// ---- TXScrollBox

const TClassInfo& TXScrollBox::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXScrollBox>().Integer("Color", &TXScrollBox::Color, &TXScrollBox::SetColor)};
    return info;
}

TXScrollBox::TXScrollBox(TComponent* AOwner) : TScrollBox(AOwner)
{
    HorzScrollBar().SetStyle(TScrollBarStyle::ssFlat);
    VertScrollBar().SetStyle(TScrollBarStyle::ssFlat);
    UpdateClientRect(); // the flat border replaces the base's sunken edge
}

void TXScrollBox::CreateParams(TCreateParams& Params)
{
    TScrollBox::CreateParams(Params);
    FlatCreateParams(BorderStyle(), Params);
}

void TXScrollBox::WMNCPaint(TMessage& Message)
{
    TScrollBox::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && BorderStyle() == bsSingle)
        DrawFlatBorder(this, *canvas, 0);
}

// ---- TXGroupBox

const TClassInfo& TXGroupBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXGroupBox>().Integer("Color", &TXGroupBox::Color, &TXGroupBox::SetColor)};
    return info;
}

void TXGroupBox::Paint()
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    const int h = c.TextHeight("0");
    DrawFlatFrame(c, Color(), Rect(0, h / 2 - 1, Width(), Height()), 0);
    if (!Caption().empty()) {
        TRect measure = Rect(0, 0, Width(), h);
        DrawTextFormatConst(c, measure, Caption(), {tfSingleLine, tfCalcRect});
        TRect r = Rect(8, 0, 8 + RectWidth(measure), RectHeight(measure));
        c.Brush().SetColor(Color());
        c.FillRect(r);
        c.Brush().SetStyle(bsClear);
        DrawCaptionText(c, Caption(), r, {tfSingleLine}, Enabled());
    }
}

// ---- TXURLLabel

std::function<bool(const std::string&)> TXURLLabel::Opener = [](const std::string& url) {
    return QDesktopServices::openUrl(QUrl(ToQString(url)));
};

std::string URLLabelTarget(const std::string& Caption)
{
    const std::string text = Trim(Caption);
    if (text.empty())
        return {};
    for (const char* scheme : {"http://", "https://", "ftp://", "mailto:"})
        if (StartsText(scheme, text))
            return text;
    if (StartsText("www.", text))
        return "http://" + text;
    const auto at = text.find('@');
    if (at != std::string::npos && at > 0 && text.find('.', at) != std::string::npos &&
        text.find_first_of(" /\\") == std::string::npos)
        return "mailto:" + text;
    // An existing document (never a program).
    const QFileInfo info(ToQString(text));
    if (info.exists() && info.isFile() && !info.isExecutable())
        return FromQString(QUrl::fromLocalFile(info.absoluteFilePath()).toString());
    return {};
}

const TClassInfo& TXURLLabel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXURLLabel>()};
    return info;
}

TXURLLabel::TXURLLabel(TComponent* AOwner) : TCustomLabel(AOwner)
{
    Font().SetColor(static_cast<TColor>(0xFF0000));
    Font().SetStyle(Font().Style() + TFontStyles{fsUnderline});
}

void TXURLLabel::Click()
{
    TCustomLabel::Click();
    const std::string target = URLLabelTarget(Caption());
    if (!target.empty() && Opener)
        Opener(target);
}

// ---- TXSeparator

const TClassInfo& TXSeparator::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXSeparator>()
            .Integer("Color", &TXSeparator::Color, &TXSeparator::SetColor)
            .Boolean("ShowGradient", &TXSeparator::ShowGradient, &TXSeparator::SetShowGradient, true)
            .Enumeration("Orientation", &TXSeparator::Orientation, &TXSeparator::SetOrientation, kDirectionType, 0)
            .Integer("HighlightColor", &TXSeparator::HighlightColor, &TXSeparator::SetHighlightColor, clHighlight)};
    return info;
}

TXSeparator::TXSeparator(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 200, 2);
    SetColor(clBtnFace);
}

void TXSeparator::SetShowGradient(bool value)
{
    if (value != FShowGradient) {
        FShowGradient = value;
        Invalidate();
    }
}
void TXSeparator::SetOrientation(int value)
{
    if (value != FOrientation) {
        FOrientation = value;
        Invalidate();
    }
}
void TXSeparator::SetHighlightColor(TColor value)
{
    if (value != FHighlightColor) {
        FHighlightColor = value;
        Invalidate();
    }
}

void TXSeparator::Paint()
{
    TCanvas& c = Canvas();
    if (FShowGradient) {
        FillGradient(c, FHighlightColor, Color(), FOrientation, ClientRect());
    } else {
        c.Brush().SetColor(Color());
        c.FillRect(ClientRect());
    }
}

void TXSeparator::CMColorChanged(TMessage& Message)
{
    TGraphicControl::CMColorChanged(Message);
    Invalidate();
}
