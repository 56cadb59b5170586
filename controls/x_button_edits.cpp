#include "controls/x_button_edits.h"

#include <cmath>

#include "controls/x_graph_util.h"
#include "controls/x_pop_calendar.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/published.h"
#include "platform/ui/beep.h"

namespace {
constexpr int kGlyphSize = 10;
} // namespace

std::function<bool(TXCustomButtonEdit*, TDateTime&)> TXCustomButtonEdit::PopupCalendar;

// ---- TXInplaceEditButton

TXInplaceEditButton::TXInplaceEditButton(TXCustomButtonEdit* Edit) : FEdit(Edit) { FEdit->FButtons.push_back(this); }

TXInplaceEditButton::~TXInplaceEditButton()
{
    std::erase(FEdit->FButtons, this);
    if (FEdit->FPressedButton == this)
        FEdit->FPressedButton = nullptr;
}

void TXInplaceEditButton::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    FEdit->LayoutButtons();
}

void TXInplaceEditButton::SetBtnStyle(TButtonKind value)
{
    if (value == FBtnStyle)
        return;
    FBtnStyle = value;
    FEdit->LayoutButtons();
}

// ---- TXCustomButtonEdit

const TClassInfo& TXCustomButtonEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomButtonEdit>()};
    return info;
}

TXCustomButtonEdit::TXCustomButtonEdit(TComponent* AOwner) : TXCustomEdit(AOwner) {}

TXCustomButtonEdit::~TXCustomButtonEdit() { FButtonOwner.reset(); }

void TXCustomButtonEdit::SetDataType(TXEditDataType Value)
{
    if (Value == FDataType)
        return;
    FButton = nullptr;
    FButtonOwner.reset();
    FDataType = Value;
    if (Value == etBtnString || Value == etDate || Value == etDateTime) {
        FButtonOwner = std::make_unique<TXInplaceEditButton>(this);
        FButton = FButtonOwner.get();
        FButton->FBtnStyle = Value == etBtnString ? bkLookup : bkCalendar;
        FButton->FVisible = true;
    }
    switch (Value) {
    case etString:
    case etBtnString:
        SetEditMask("");
        SetAlignment(taLeftJustify);
        break;
    case etInteger:
    case etFloat:
        SetEditMask("");
        SetAlignment(taRightJustify);
        SetValue(0);
        break;
    case etDate:
    case etDateTime: {
        const bool withTime = Value == etDateTime;
        SetAlignment(taLeftJustify);
        if (Text().empty())
            SetText(FormatDateTime(withTime ? "yyyymmddhhnn" : "yyyymmdd", Now()));
        SetEditMask(withTime ? "!9999-99-99 99:99;1; " : "!9999-99-99;1; ");
        SetValue(Now());
        break;
    }
    }
    LayoutButtons();
}

void TXCustomButtonEdit::SetValue(double Value)
{
    if (ReadOnly() || FDataType == etString || FDataType == etBtnString)
        return;
    SetText(EditValueText(FDataType, Value, FPrecision));
}

TDateTime TXCustomButtonEdit::DateTimeValue() const
{
    if (EditTextIsBlank(Text()))
        return Now();
    if (const auto v = ReadEditDateTime(Text()))
        return *v;
    throw EConvertError("'" + Text() + "' is not a valid date");
}

int TXCustomButtonEdit::InvalidPosition() const
{
    const int bad = TXCustomEdit::InvalidPosition();
    return bad >= 0 ? bad : EditTextFirstWrong(FDataType, Text());
}

void TXCustomButtonEdit::EditExited()
{
    TXCustomEdit::EditExited();
    switch (FDataType) {
    case etInteger: SetValue(static_cast<double>(ReadEditInteger(Text()).value_or(0))); break;
    case etFloat: SetValue(ReadEditFloat(Text()).value_or(0)); break;
    case etDate: SetValue(std::trunc(DateTimeValue())); break;
    case etDateTime: SetValue(DateTimeValue()); break;
    default: break;
    }
}

void TXCustomButtonEdit::UpdateButtonArea()
{
    if (!HandleAllocated() || FDataType == etInteger || FDataType == etFloat)
        return;
    const TRect c = ClientRect();
    FButtonArea = Rect(c.Width() - kGlyphSize - 1, 0, c.Width() - 1, c.Height());
}

TRect TXCustomButtonEdit::GetButtonRect(TXInplaceEditButton* Button)
{
    if (!Button->Visible())
        return {};
    const int top = FButtonArea.Top + (RectHeight(FButtonArea) - kGlyphSize) / 2;
    return Rect(FButtonArea.Left, top, FButtonArea.Right, top + kGlyphSize);
}

void TXCustomButtonEdit::UpdateMargins()
{
    if (!HandleAllocated())
        return;
    SetTextMargins(LeftTextMargin(), RightTextMargin());
    Invalidate();
}

void TXCustomButtonEdit::LayoutButtons()
{
    UpdateButtonArea();
    for (TXInplaceEditButton* b : FButtons)
        b->FBounds = GetButtonRect(b);
    UpdateMargins();
}

void TXCustomButtonEdit::InitializeWidget()
{
    TXCustomEdit::InitializeWidget();
    LayoutButtons();
}

void TXCustomButtonEdit::WMSize(TMessage& Message)
{
    TXCustomEdit::WMSize(Message);
    LayoutButtons();
}

void TXCustomButtonEdit::CMFontChanged(TMessage& Message)
{
    TXCustomEdit::CMFontChanged(Message);
    LayoutButtons();
}

void TXCustomButtonEdit::WMNCPaint(TMessage& Message)
{
    // The edit's own frame comes last: the button area reaches the client's
    // edge, where the frame's inner line lies, and must not break it.
    TCustomMaskEdit::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas()) {
        // Drawn after the platform painted the edit, over its client area.
        canvas->SaveState();
        canvas->MoveOrigin(ClientOffset().X, ClientOffset().Y);
        PaintButtons(*canvas);
        canvas->RestoreState();
        if (BorderStyle() == bsSingle)
            DrawFlatBorder(this, *canvas, 1);
    }
}

void TXCustomButtonEdit::PaintButtons(TCanvas& c)
{
    if (FButtonArea.IsEmpty())
        return;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(FButtonArea);
    for (TXInplaceEditButton* b : FButtons) {
        if (!b->Visible() || b->BtnStyle() == bkNone)
            continue;
        TRect r = b->Bounds();
        if (b->Pressed())
            InflateRect(r, -1, -1);
        const int image = 2 * (b->BtnStyle() - 1) + (Enabled() ? 0 : 1);
        XButtonBitmaps().Draw(c, r.Left, r.Top, image, true);
    }
}

TXInplaceEditButton* TXCustomButtonEdit::ButtonAt(TPoint p) const
{
    for (TXInplaceEditButton* b : FButtons)
        if (b->Visible() && PtInRect(b->Bounds(), p))
            return b;
    return nullptr;
}

void TXCustomButtonEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    TXInplaceEditButton* over = ButtonAt({X, Y});
    SetCursor(over ? crArrow : crIBeam);
    if (FPressedButton && FPressedButton != over && FPressedButton->Pressed()) {
        FPressedButton->FState = 0;
        Invalidate();
    }
    TXCustomEdit::MouseMove(Shift, X, Y);
}

void TXCustomButtonEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        if (TXInplaceEditButton* b = ButtonAt({X, Y})) {
            FPressedButton = b;
            b->FState = 2;
            if (CanFocus())
                SetFocus();
            Invalidate();
            return;
        }
    }
    TXCustomEdit::MouseDown(Button, Shift, X, Y);
}

void TXCustomButtonEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TXInplaceEditButton* pressed = FPressedButton;
    FPressedButton = nullptr;
    if (Button == mbLeft && pressed && pressed->Pressed() && ButtonAt({X, Y}) == pressed) {
        pressed->FState = 0;
        Invalidate();
        ButtonClick(pressed);
        return;
    }
    if (pressed)
        pressed->FState = 0;
    TXCustomEdit::MouseUp(Button, Shift, X, Y);
}

void TXCustomButtonEdit::ButtonClick(TXInplaceEditButton*)
{
    if (ReadOnly()) {
        MessageBeep();
        return;
    }
    switch (FDataType) {
    case etBtnString:
        if (OnButtonClick)
            OnButtonClick(this);
        break;
    case etDate:
    case etDateTime: {
        SelectAll();
        TDateTime date = FDataType == etDate ? std::trunc(DateTimeValue()) : DateTimeValue();
        if (PopupCalendar ? PopupCalendar(this, date) : ExecutePopCalendar(this, date))
            SetValue(date);
        break;
    }
    default: break;
    }
}

void TXCustomButtonEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if (Key == VK_NEXT && (FDataType == etBtnString || FDataType == etDate || FDataType == etDateTime)) {
        Key = 0;
        ButtonClick(nullptr);
    }
    TXCustomEdit::KeyDown(Key, Shift);
}

void TXCustomButtonEdit::KeyPress(char32_t& Key)
{
    if (Key != 0 && !IsValidChar(Key)) {
        Key = 0;
        MessageBeep();
        return;
    }
    TXCustomEdit::KeyPress(Key);
}

// ---- the typed edits

const TClassInfo& TXTerminalEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXTerminalEdit>()};
    return info;
}
const TClassInfo& TXIntEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXIntEdit>()};
    return info;
}
const TClassInfo& TXFloatEdit::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXFloatEdit>()};
    return info;
}
const TClassInfo& TXDateEdit::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXDateEdit>().Boolean("WithTime", &TXDateEdit::WithTime, &TXDateEdit::SetWithTime, false)};
    return info;
}

TXIntEdit::TXIntEdit(TComponent* AOwner) : TXTerminalEdit(AOwner) { SetDataType(etInteger); }

int TXIntEdit::Value() const
{
    if (EditTextIsBlank(Text()))
        return 0;
    if (const auto v = ReadEditInteger(Text()))
        return static_cast<int>(*v);
    throw EConvertError("'" + Text() + "' is not a valid integer value");
}

TXFloatEdit::TXFloatEdit(TComponent* AOwner) : TXTerminalEdit(AOwner) { SetDataType(etFloat); }

double TXFloatEdit::Value() const
{
    if (EditTextIsBlank(Text()))
        return 0;
    if (const auto v = ReadEditFloat(Text()))
        return *v;
    throw EConvertError("'" + Text() + "' is not a valid floating point value");
}

void TXFloatEdit::SetPrecision(int value)
{
    if (value == Precision())
        return;
    const double current = Value();
    SetPrecisionValue(value);
    SetValue(current);
}

// Starts as a date edit, and WithTime reads False to match.
TXDateEdit::TXDateEdit(TComponent* AOwner) : TXTerminalEdit(AOwner) { SetDataType(etDate); }

TDateTime TXDateEdit::Date() const { return std::trunc(DateTimeValue()); }

void TXDateEdit::SetWithTime(bool value)
{
    if (value == FWithTime)
        return;
    FWithTime = value;
    SetDataType(value ? etDateTime : etDate);
}
