#include "controls/x_check_groups.h"

#include <algorithm>

#include "controls/x_check_boxes.h"
#include "controls/x_panels.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/accel_char.h"
#include "platform/ui/dialog_codes.h"

namespace {
constexpr TColor kGreen = 32768;
constexpr int kColumnGap = 5;

EListError IndexError(int index) { return EListError(Format("List index out of bounds (%d)", index)); }
} // namespace

// ---- pure geometry

TRect ButtonGroupItemRect(int Index, int ContentWidth, int Columns, int ItemHeight, int CaptionHeight)
{
    const int columnWidth = (ContentWidth - Columns * kColumnGap) / Columns;
    const int row = Index / Columns, column = Index % Columns;
    return Bounds(column * columnWidth + (column + 1) * kColumnGap - 2, row * ItemHeight + CaptionHeight, columnWidth,
                  ItemHeight);
}

int ButtonGroupItemAt(int X, int Y, int Width, int Height, int ContentLeft, int ContentWidth, int Columns,
                      int ItemHeight, int CaptionHeight, int Count)
{
    if (X - ContentLeft < 0 || X - ContentLeft >= Width || Y < CaptionHeight || Y >= Height)
        return -1;
    const int columnWidth = ContentWidth / Columns;
    if (columnWidth <= 0)
        return -1;
    const int row = (Y - CaptionHeight) / ItemHeight;
    const int column = X / columnWidth;
    // The margin right of the last column belongs to no item.
    if (column >= Columns)
        return -1;
    const int index = column + row * Columns;
    if (index >= Count || (row + 1) * ItemHeight > Height)
        return -1;
    return index;
}

int ButtonGroupKeyTarget(unsigned short Key, int FocusIndex, int Columns, int Count)
{
    int target;
    switch (Key) {
    case VK_DOWN: target = FocusIndex + Columns; break;
    case VK_UP: target = FocusIndex - Columns; break;
    case VK_LEFT: target = FocusIndex - 1; break;
    case VK_RIGHT: target = FocusIndex + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count - 1; break;
    default: return -2;
    }
    if (Count <= 0)
        return -1;
    return std::clamp(target, 0, Count - 1);
}

// ---- TXGroupItems

const std::string& TXGroupItems::operator[](int index) const
{
    if (index < 0 || index >= Count())
        throw IndexError(index);
    return FItems[static_cast<std::size_t>(index)];
}

void TXGroupItems::Change(const std::vector<std::string>& next)
{
    if (OnChanging)
        OnChanging(static_cast<int>(next.size()));
    FItems = next;
    if (OnChange)
        OnChange();
}

int TXGroupItems::Add(const std::string& value)
{
    auto next = FItems;
    next.push_back(value);
    Change(next);
    return Count() - 1;
}

void TXGroupItems::Insert(int index, const std::string& value)
{
    if (index < 0 || index > Count())
        throw IndexError(index);
    auto next = FItems;
    next.insert(next.begin() + index, value);
    Change(next);
}

void TXGroupItems::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw IndexError(index);
    auto next = FItems;
    next.erase(next.begin() + index);
    Change(next);
}

void TXGroupItems::Clear() { Change({}); }

void TXGroupItems::Assign(const TStrings& source) { Change(source.Items()); }

void TXGroupItems::SetText(std::string_view text)
{
    TStringList lines;
    lines.SetText(text);
    Assign(lines);
}

// ---- TXCustomButtonGroup

const TClassInfo& TXCustomButtonGroup::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomButtonGroup>()};
    return info;
}

TXCustomButtonGroup::TXCustomButtonGroup(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 160, 105);
    SetTabStop(true);
    SetColor(clBtnFace);
    FItems.OnChange = [this] {
        if (FFocusIndex >= FItems.Count())
            FFocusIndex = -1;
        if (FHotIndex >= FItems.Count())
            FHotIndex = -1;
        Changed();
    };
}

void TXCustomButtonGroup::SetItemHeight(int value)
{
    if (value == FItemHeight || value <= 0)
        return;
    FItemHeight = value;
    Invalidate();
}

void TXCustomButtonGroup::SetColumns(int value)
{
    if (value == FColumns || value < 1 || value > 15)
        return;
    FColumns = value;
    Invalidate();
}

void TXCustomButtonGroup::SetWordWrap(bool value)
{
    if (value == FWordWrap)
        return;
    FWordWrap = value;
    Invalidate();
}

void TXCustomButtonGroup::UpdateCaptionHeight()
{
    Canvas().SetFont(Font());
    FCaptionHeight = Canvas().TextHeight("0");
}

TRect TXCustomButtonGroup::GetItemRect(int Index)
{
    UpdateCaptionHeight();
    return ButtonGroupItemRect(Index, ContentWidth(), FColumns, FItemHeight, FCaptionHeight);
}

int TXCustomButtonGroup::ItemAtPos(int X, int Y)
{
    UpdateCaptionHeight();
    return ButtonGroupItemAt(X, Y, Width(), Height(), ContentLeft(), ContentWidth(), FColumns, FItemHeight,
                             FCaptionHeight, FItems.Count());
}

void TXCustomButtonGroup::InvalidateItem(int Index)
{
    if (Index >= 0 && Index < FItems.Count())
        InvalidateRect(GetItemRect(Index));
}

void TXCustomButtonGroup::SetFocusIndex(int value)
{
    if (value == FFocusIndex)
        return;
    InvalidateItem(FFocusIndex);
    FFocusIndex = value;
    InvalidateItem(FFocusIndex);
}

void TXCustomButtonGroup::ClickItem(int Index)
{
    if (GetReadOnly() || !CanChange())
        return;
    ApplyClick(Index);
}

void TXCustomButtonGroup::PaintBackground(TCanvas& c)
{
    UpdateCaptionHeight();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    DrawFlatFrame(c, Color(), Rect(0, FCaptionHeight / 2 - 1, Width(), Height()), 0);
    if (!Caption().empty()) {
        TRect measure = Rect(0, 0, Width(), FCaptionHeight);
        DrawTextFormatConst(c, measure, Caption(), {tfSingleLine, tfCalcRect});
        const TRect r = Rect(8, 0, 8 + RectWidth(measure), RectHeight(measure));
        c.Brush().SetColor(Color());
        c.FillRect(r);
        c.Brush().SetStyle(bsClear);
        DrawCaptionText(c, Caption(), r, {tfSingleLine}, Enabled());
    }
}

void TXCustomButtonGroup::Paint()
{
    TCanvas& c = Canvas();
    PaintBackground(c);
    const bool focused = Focused();
    for (int i = 0; i < FItems.Count(); ++i) {
        c.SetFont(Font());
        DrawItem(c, i, GetItemRect(i), FItems[i], FWordWrap, IsItemChecked(i), Enabled(), focused && i == FFocusIndex,
                 i == FHotIndex);
    }
}

void TXCustomButtonGroup::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && Enabled()) {
        if (CanFocus())
            SetFocus();
        SetFocusIndex(ItemAtPos(X, Y));
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TXCustomButtonGroup::MouseMove(TShiftState Shift, int X, int Y)
{
    const int hot = ItemAtPos(X, Y);
    if (hot != FHotIndex) {
        InvalidateItem(FHotIndex);
        FHotIndex = hot;
        InvalidateItem(FHotIndex);
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TXCustomButtonGroup::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && Enabled()) {
        const int index = ItemAtPos(X, Y);
        if (index >= 0 && index == FFocusIndex) {
            ClickItem(index);
            DoItemClick(FItemIndex);
        }
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TXCustomButtonGroup::KeyDown(unsigned short& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    const int target = ButtonGroupKeyTarget(Key, FFocusIndex, FColumns, FItems.Count());
    if (target != -2) {
        SetFocusIndex(target);
        Key = 0;
        return;
    }
    if ((Key == VK_RETURN || Key == VK_SPACE) && FFocusIndex >= 0 && FFocusIndex < FItems.Count()) {
        // The keyboard chooses the focused item directly; a read-only group
        // refuses it as it refuses the mouse.
        if (!GetReadOnly()) {
            InvalidateItem(FItemIndex);
            FItemIndex = FFocusIndex;
            InvalidateItem(FItemIndex);
            Click();
        }
    }
}

void TXCustomButtonGroup::KeyPress(char32_t& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key == U' ' || Key == U'\b') {
        if (FFocusIndex >= 0) {
            ClickItem(FFocusIndex);
            DoItemClick(FItemIndex);
        }
        Key = 0;
    }
}

void TXCustomButtonGroup::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TXCustomButtonGroup::CMMouseLeave(TMessage& Message)
{
    TCustomControl::CMMouseLeave(Message);
    InvalidateItem(FHotIndex);
    FHotIndex = -1;
}

void TXCustomButtonGroup::CMDialogChar(TMessage& Message)
{
    if (CanFocus()) {
        for (int i = 0; i < FItems.Count(); ++i) {
            if (!IsAccel(TWMChar(Message).CharCode(), FItems[i]))
                continue;
            ClickItem(i);
            Message.Result = 1;
            return;
        }
    }
    TCustomControl::CMDialogChar(Message);
}

void TXCustomButtonGroup::CMEnabledChanged(TMessage& Message)
{
    TCustomControl::CMEnabledChanged(Message);
    Invalidate();
}
void TXCustomButtonGroup::CMFontChanged(TMessage& Message)
{
    TCustomControl::CMFontChanged(Message);
    Invalidate();
}
void TXCustomButtonGroup::CMTextChanged(TMessage& Message)
{
    TCustomControl::CMTextChanged(Message);
    Invalidate();
}

void TXCustomButtonGroup::WMSetFocus(TMessage& Message)
{
    TCustomControl::WMSetFocus(Message);
    if (FFocusIndex < 0 && FItems.Count() > 0)
        FFocusIndex = 0;
    Invalidate();
}

void TXCustomButtonGroup::WMKillFocus(TMessage& Message)
{
    TCustomControl::WMKillFocus(Message);
    Invalidate();
}

void TXCustomButtonGroup::WMSize(TMessage& Message)
{
    TCustomControl::WMSize(Message);
    Invalidate();
}

// ---- TXRadioButtonGroup

const TClassInfo& TXRadioButtonGroup::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXRadioButtonGroup>().Integer("ItemIndex", &TXRadioButtonGroup::ItemIndex,
                                                                          &TXRadioButtonGroup::SetItemIndex, -1)};
    return info;
}

void TXRadioButtonGroup::ClickItem(int Index)
{
    SetFocusIndex(Index);
    TXCustomButtonGroup::ClickItem(Index);
}

void TXRadioButtonGroup::ApplyClick(int Index)
{
    if (Index == ItemIndex() || Index >= Items().Count())
        return;
    InvalidateItem(ItemIndex());
    SetItemIndexValue(Index);
    InvalidateItem(Index);
}

void TXRadioButtonGroup::DrawItem(TCanvas& c, int, const TRect& Rect, const std::string& Caption, bool WordWrap,
                                  bool Checked, bool Enabled, bool Focused, bool Hot)
{
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(Rect);
    TRect inner = Rect;
    InflateRect(inner, -5, -5);
    const TRect circle = Bounds(inner.Left + 1, inner.Top + (RectHeight(inner) - 11) / 2, 11, 11);
    c.Pen().SetColor(FlatFrameColor);
    c.Pen().SetStyle(psSolid);
    c.Brush().SetColor(clWhite);
    c.Ellipse(circle);
    if (Checked)
        DrawRadioDot(c, circle, Enabled ? kGreen : clBtnShadow);
    if (Caption.empty())
        return;
    TTextFormat format = {tfLeft, tfVerticalCenter};
    format += WordWrap ? TTextFormat{tfWordBreak} : TTextFormat{tfEndEllipsis, tfExpandTabs};
    TRect text = Bounds(inner.Left + 16, inner.Top, RectWidth(inner) - 14, RectHeight(inner));
    TRect measure = text;
    DrawTextFormatConst(c, measure, Caption, format + TTextFormat{tfCalcRect});
    const int h = RectHeight(measure);
    text.Top += (RectHeight(inner) - h) / 2;
    text.Bottom = text.Top + h;
    c.Brush().SetStyle(bsClear);
    if (Hot && Enabled)
        c.Font().SetColor(kGreen);
    DrawCaptionText(c, Caption, text, format, Enabled);
    if (Focused) {
        TRect focus = text;
        InflateRect(focus, 1, 1);
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(clBtnFace);
        c.DrawFocusRect(focus);
    }
}

// ---- TXCustomCheckBoxGroup

const TClassInfo& TXCustomCheckBoxGroup::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCustomCheckBoxGroup>().Integer(
        "StateData", &TXCustomCheckBoxGroup::StateData, &TXCustomCheckBoxGroup::SetStateData, 0)};
    return info;
}
const TClassInfo& TXCheckBoxGroup::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXCheckBoxGroup>()};
    return info;
}

TXCustomCheckBoxGroup::TXCustomCheckBoxGroup(TComponent* AOwner) : TXCustomButtonGroup(AOwner)
{
    // One bit per item: a change that would leave more than 30 items is
    // refused before it is made.
    Items().OnChanging = [](int count) {
        if (count > MaxItems)
            throw IndexError(MaxItems);
    };
}

void TXCustomCheckBoxGroup::SetStateValue(std::uint32_t value)
{
    if (value == FStateValue)
        return;
    FStateValue = value;
    Invalidate();
}

bool TXCustomCheckBoxGroup::Checked(int Index) const { return Index >= 0 && Index < 32 && (FStateValue >> Index) & 1u; }

void TXCustomCheckBoxGroup::SetChecked(int Index, bool Value)
{
    if (Index < 0 || Index >= 32)
        return;
    const std::uint32_t bit = 1u << Index;
    FStateValue = Value ? FStateValue | bit : FStateValue & ~bit;
    InvalidateItem(Index);
}

void TXCustomCheckBoxGroup::ApplyClick(int Index)
{
    if (Index < 0 || Index >= Items().Count())
        return;
    SetItemIndexValue(Index);
    SetChecked(Index, !Checked(Index));
}

void TXCustomCheckBoxGroup::DrawItem(TCanvas& c, int, const TRect& Rect, const std::string& Caption, bool, bool Checked,
                                     bool Enabled, bool Focused, bool Hot)
{
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(Rect);
    const TRect box = Bounds(Rect.Left + 1, Rect.Top + (RectHeight(Rect) - 13) / 2, 13, 13);
    c.Brush().SetColor(Hot && Focused ? Color() : clWhite);
    c.FillRect(box);
    if (Checked)
        DrawCheckTick(c, box.TopLeft(), Enabled ? kGreen : clBtnShadow);
    DrawFlatFrame(c, Color(), box, 0);
    if (Caption.empty())
        return;
    const TTextFormat format = {tfLeft, tfVerticalCenter, tfEndEllipsis, tfExpandTabs};
    const int fontHeight = c.TextHeight("Wg中");
    TRect text = ::Rect(Rect.Left + 18, Rect.Top + (RectHeight(Rect) - fontHeight) / 2,
                        Rect.Left + 18 + RectWidth(Rect) - 16, Rect.Bottom);
    c.Brush().SetStyle(bsClear);
    if (Hot && Enabled)
        c.Font().SetColor(kGreen);
    DrawCaptionText(c, Caption, text, format, Enabled);
    if (Focused) {
        TRect measure = text;
        DrawTextFormatConst(c, measure, Caption, format + TTextFormat{tfCalcRect});
        InflateRect(measure, 2, 2);
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(clBtnFace);
        c.DrawFocusRect(measure);
    }
}
