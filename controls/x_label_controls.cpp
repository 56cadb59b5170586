#include "controls/x_label_controls.h"

#include "controls/x_panels.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/published.h"

namespace {
constexpr int kTopCaptionHeight = 18;
constexpr int kWordBreakExtra = 8;
constexpr TColor kGrey = 0x808080;
} // namespace

TLabelControlLayout LabelControlLayout(TXLabelAlign Align, int W, int LabelWidth, int h, bool WordBreak)
{
    const int e = WordBreak ? kWordBreakExtra : 0;
    TLabelControlLayout l;
    switch (Align) {
    case laLeft:
        l.Caption = Rect(0, 0, LabelWidth, h + e);
        l.Editor = Rect(LabelWidth, e, W, h + e);
        l.Height = h + e;
        break;
    case laRight:
        l.Caption = Rect(W - LabelWidth, 0, W, h + e);
        l.Editor = Rect(0, e, l.Caption.Left, h + e);
        l.Height = h + e;
        break;
    case laTop:
        l.Caption = Rect(0, 0, W, kTopCaptionHeight);
        l.Editor = Rect(0, kTopCaptionHeight, W, h + kTopCaptionHeight);
        l.Height = h + kTopCaptionHeight;
        break;
    case laBottom:
        l.Editor = Rect(0, 0, W, h);
        l.Caption = Rect(0, h, W, h + kTopCaptionHeight);
        l.Height = h + kTopCaptionHeight;
        break;
    }
    return l;
}

// ---- TXEditLabel

void TXEditLabel::SetWidth(int value)
{
    if (value != FWidth) {
        FWidth = value;
        FOwner->LayoutControls();
    }
}
void TXEditLabel::SetAlign(TXLabelAlign value)
{
    if (value != FAlign) {
        FAlign = value;
        FOwner->LayoutControls();
    }
}
void TXEditLabel::SetCaption(const std::string& value)
{
    if (value != FCaption) {
        FCaption = value;
        FOwner->PaintCaption();
    }
}
void TXEditLabel::SetAlignment(TAlignment value)
{
    if (value != FAlignment) {
        FAlignment = value;
        FOwner->PaintCaption();
    }
}
void TXEditLabel::SetUnderLine(bool value)
{
    if (value != FUnderLine) {
        FUnderLine = value;
        FOwner->PaintCaption();
    }
}

// ---- TXCustomLabelControl

const TClassInfo& TXCustomLabelControl::StaticClassInfo()
{
    // The caption is the label's, not the panel's, and is not stored.
    static const TClassInfo info{
        TPublished<TXCustomLabelControl>()
            .String("Caption", &TXCustomLabelControl::Caption, &TXCustomLabelControl::SetCaption)
            .StoredWhen([](const TXCustomLabelControl&) { return false; })};
    return info;
}

TXCustomLabelControl::TXCustomLabelControl(TComponent* AOwner) : TCustomPanel(AOwner)
{
    // Not a container, and its name is no caption.
    SetControlStyle({csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetBevelOuter(bvNone);
    SetBounds(0, 0, 185, 20);
    SetParentColor(true);
}

void TXCustomLabelControl::SetEditor(TWinControl* Editor)
{
    FEditor = Editor;
    FEditor->SetParent(this);
    LayoutControls();
}

void TXCustomLabelControl::LayoutControls()
{
    if (!FEditor || FLayingOut)
        return;
    FLayingOut = true;
    const TLabelControlLayout l = LabelControlLayout(FEditLabel.Align(), Width(), FEditLabel.Width(), FEditor->Height(),
                                                     FLabelFormat.Contains(lfWordBreak));
    FCaptionRect = l.Caption;
    FEditorRect = l.Editor;
    SetBounds(Left(), Top(), Width(), l.Height);
    PlaceChild(FEditor, FEditorRect.Left, FEditorRect.Top, FEditorRect.Width(), FEditorRect.Height());
    FLayingOut = false;
    Invalidate();
}

void TXCustomLabelControl::AlignControls(TControl* AControl, TRect& Rect)
{
    TCustomPanel::AlignControls(AControl, Rect);
    // The editor keeps its rectangle whatever the platform aligns.
    if (FEditor && !FLayingOut)
        PlaceChild(FEditor, FEditorRect.Left, FEditorRect.Top, FEditorRect.Width(), FEditorRect.Height());
}

void TXCustomLabelControl::WMSize(TMessage& Message)
{
    TCustomPanel::WMSize(Message);
    LayoutControls();
}

void TXCustomLabelControl::SetLabelFormat(TXLabelFormats value)
{
    if (value == FLabelFormat)
        return;
    FLabelFormat = value;
    LayoutControls();
}

void TXCustomLabelControl::SetEditStates(TXEditStates value)
{
    FEditStates = value;
    PaintCaption();
}

void TXCustomLabelControl::PaintCaption() { InvalidateRect(FCaptionRect); }

void TXCustomLabelControl::CMEnabledChanged(TMessage& Message)
{
    TCustomPanel::CMEnabledChanged(Message);
    if (FEditor)
        FEditor->SetEnabled(Enabled());
    PaintCaption();
}

bool TXCustomLabelControl::CanFocus() const { return FEditor && FEditor->CanFocus(); }

void TXCustomLabelControl::SetFocus()
{
    if (CanFocus())
        FEditor->SetFocus();
}

void TXCustomLabelControl::WMSetFocus(TMessage& Message)
{
    TCustomPanel::WMSetFocus(Message);
    if (CanFocus())
        FEditor->SetFocus();
}

void TXCustomLabelControl::Paint()
{
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    std::string text = FEditLabel.Caption();
    if (FEditStates.Contains(esNotNull))
        text = "*" + text;
    c.SetFont(Font());
    if (!FEditStates.Contains(esEnabled))
        c.Font().SetColor(kGrey);
    TTextFormat format;
    LabelFormatToTextFormat(FLabelFormat, FEditLabel.Alignment(), format);
    TRect r = FCaptionRect;
    if (FLabelFormat.Contains(lfWordBreak)) {
        format.Exclude(tfSingleLine);
        format.Exclude(tfVerticalCenter);
        format.Include(tfBottom);
        TRect measure = r;
        DrawTextFormatConst(c, measure, text, format + TTextFormat{tfCalcRect});
        r.Bottom = FCaptionRect.Bottom - 3;
        r.Top = r.Bottom - RectHeight(measure);
    }
    c.Brush().SetStyle(bsClear);
    DrawCaptionText(c, text, r, format, Enabled());
    const TXLabelAlign align = FEditLabel.Align();
    if (FEditLabel.UnderLine() && (align == laLeft || align == laRight)) {
        const int y = FEditorRect.Bottom - 1;
        c.Pen().SetColor(FlatFrameColor);
        c.Pen().SetStyle(psSolid);
        c.MoveTo(FCaptionRect.Left, y);
        c.LineTo(FCaptionRect.Right, y);
    }
}

// ---- button-edit composites

const TClassInfo& TXInplaceBtnEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXInplaceBtnEdit>()};
    return info;
}
const TClassInfo& TXCustomLabelBtnEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomLabelBtnEdit>()};
    return info;
}
const TClassInfo& TXLabelBtnEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXLabelBtnEdit>()};
    return info;
}
const TClassInfo& TXLabelIntEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXLabelIntEdit>()};
    return info;
}
const TClassInfo& TXLabelDateEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXLabelDateEdit>().Boolean("WithTime", &TXLabelDateEdit::WithTime,
                                                                       &TXLabelDateEdit::SetWithTime, false)};
    return info;
}

TXCustomLabelBtnEdit::TXCustomLabelBtnEdit(TComponent* AOwner)
    : TXCustomLabelControl(AOwner), FEdit(new TXInplaceBtnEdit(this))
{
    SetEditor(FEdit);
}

void TXCustomLabelBtnEdit::SetEditStates(TXEditStates value)
{
    FEdit->SetReadOnly(value.Contains(esReadOnly));
    FEdit->SetEnabled(value.Contains(esEnabled));
    TXCustomLabelControl::SetEditStates(value);
}

TXLabelIntEdit::TXLabelIntEdit(TComponent* AOwner) : TXCustomLabelBtnEdit(AOwner) { FEdit->SetDataType(etInteger); }

int TXLabelIntEdit::Value() const
{
    if (EditTextIsBlank(FEdit->Text()))
        return 0;
    if (const auto v = ReadEditInteger(FEdit->Text()))
        return static_cast<int>(*v);
    throw EConvertError("'" + FEdit->Text() + "' is not a valid integer value");
}

TXLabelDateEdit::TXLabelDateEdit(TComponent* AOwner) : TXCustomLabelBtnEdit(AOwner) { FEdit->SetDataType(etDate); }

TDateTime TXLabelDateEdit::Date() const
{
    const TDateTime v = FEdit->DateTimeValue();
    return FWithTime ? v : std::trunc(v);
}

void TXLabelDateEdit::SetWithTime(bool value)
{
    if (value == FWithTime)
        return;
    FWithTime = value;
    FEdit->SetDataType(value ? etDateTime : etDate);
}

// ---- TXLabelComboBox

const TClassInfo& TXInplaceComboBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXInplaceComboBox>()};
    return info;
}
const TClassInfo& TXLabelComboBox::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXLabelComboBox>()};
    return info;
}

TXLabelComboBox::TXLabelComboBox(TComponent* AOwner) : TXCustomLabelControl(AOwner), FCombo(new TXInplaceComboBox(this))
{
    FCombo->SetItemHeight(13);
    SetEditor(FCombo);
}

void TXLabelComboBox::SetEditStates(TXEditStates value)
{
    FCombo->SetEnabled(value.Contains(esEnabled) && !value.Contains(esReadOnly));
    TXCustomLabelControl::SetEditStates(value);
}
