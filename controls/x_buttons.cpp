#include "controls/x_buttons.h"

#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/ui/draw_edge.h"

// ---- TXCustomButton

const TClassInfo& TXCustomButton::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomButton>()};
    return info;
}
const TClassInfo& TXButton::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXButton>()};
    return info;
}

TXCustomButton::TXCustomButton(TComponent* AOwner) : TBitBtn(AOwner), FCanvas(std::make_unique<TCanvas>())
{
    SetBounds(Left(), Top(), 75, 24);
    SetMargin(-1);
}

TXCustomButton::~TXCustomButton() = default;

void TXCustomButton::CMMouseEnter(TMessage& Message)
{
    TBitBtn::CMMouseEnter(Message);
    if (!FMouseInControl && Enabled() && DragMode() != dmAutomatic) {
        FMouseInControl = true;
        Invalidate();
    }
}

void TXCustomButton::CMMouseLeave(TMessage& Message)
{
    TBitBtn::CMMouseLeave(Message);
    if (FMouseInControl && Enabled() && !Dragging()) {
        FMouseInControl = false;
        Invalidate();
    }
}

void TXCustomButton::SetButtonStyle(bool ADefault)
{
    TBitBtn::SetButtonStyle(ADefault);
    Invalidate();
}

void TXCustomButton::CNDrawItem(TMessage& Message)
{
    const TDrawItemStruct* dis = &TWMDrawItem(Message).DrawItemStruct();
    const TCanvasPainterScope lent(*FCanvas, dis->Canvas->Painter());
    TCanvas& c = *FCanvas;
    c.SetFont(Font());

    const bool disabled = !Enabled();
    const bool down = !disabled && (dis->itemState & ODS_SELECTED);
    TRect r = dis->rcItem;
    DrawFlatFrame(c, clBtnFace, r, 0);
    InflateRect(r, -1, -1);
    TPoint offset{0, 0};
    if (down && FMouseInControl) {
        FillGradient(c, clBtnFace, clWhite, gbBorderToCenter, r);
        InflateRect(r, -1, -1);
        TRect frame = r;
        Frame3D(c, frame, clBtnShadow, clBtnHighlight, 1);
        offset = {1, 1};
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(r);
        InflateRect(r, -1, -1);
        TRect frame = r;
        Frame3D(c, frame, clBtnHighlight, clBtnShadow, 1);
    }

    TSize textSize;
    if (!Caption().empty()) {
        TRect measure = ClientRect();
        DrawTextFormatConst(c, measure, Caption(), XButtonCaptionFormat + TTextFormat{tfCalcRect});
        textSize = {RectWidth(measure), RectHeight(measure)};
    }
    const TBitmap& glyph = Glyph();
    const TSize glyphSize = glyph.Empty() ? TSize{} : TSize{glyph.Width() / NumGlyphs(), glyph.Height()};
    const auto layout = CalcButtonLayout(ClientRect(), offset, glyphSize, textSize, Layout(), Margin(), Spacing());

    if (!glyph.Empty()) {
        const int index = (NumGlyphs() >= 2 && disabled) ? 1 : 0;
        DrawGlyphImage(c, glyph, NumGlyphs(), index, layout.GlyphPos.X, layout.GlyphPos.Y);
    }
    if (!Caption().empty()) {
        c.Brush().SetStyle(bsClear);
        TRect t = layout.TextBounds;
        if (disabled) {
            c.Font().SetColor(clBtnHighlight);
            DrawTextFormatConst(c, t, Caption(), XButtonCaptionFormat);
            OffsetRect(t, -1, -1);
            c.Font().SetColor(clBtnShadow);
        }
        DrawTextFormatConst(c, t, Caption(), XButtonCaptionFormat);
    }
    if (dis->itemState & ODS_FOCUS) {
        InflateRect(r, -1, -1);
        c.DrawFocusRect(r);
    }
    Message.Result = 1;
}

// ---- TXSpeedButton

const TClassInfo& TXSpeedButton::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXSpeedButton>().Boolean("DrawBorder", &TXSpeedButton::DrawBorder,
                                                                     &TXSpeedButton::SetDrawBorder, true)};
    return info;
}

TXSpeedButton::TXSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) { SetFlat(true); }

void TXSpeedButton::SetDrawBorder(bool value)
{
    if (value == FDrawBorder)
        return;
    FDrawBorder = value;
    Invalidate();
}

void TXSpeedButton::Paint()
{
    TSpeedButton::Paint();
    TCanvas& c = Canvas();
    const bool down = FState == bsDown || FState == bsExclusive;
    const bool hot = FMouseInControl && Enabled();
    if (down || hot || ComponentState().Contains(TComponentStateItem::csDesigning)) {
        TRect r = Rect(0, 0, Width(), Height());
        if (FDrawBorder)
            InflateRect(r, -2, -2);
        DrawEdge(c, r, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    if (FDrawBorder)
        DrawFlatFrame(c, Color(), ClientRect(), 0);
}
