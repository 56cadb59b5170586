#include "controls/x_calendar.h"

#include <cmath>

#include "controls/x_lunar.h"
#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/dialog_codes.h"

namespace {
constexpr int kClientWidth = 200;
constexpr int kClientHeight = 173;
constexpr int kExtendedClientHeight = 293;
constexpr int kButtonSize = 15;
constexpr TColor kInfoColor = 0x008000;
constexpr TColor kOuterDayColor = 0xC0C0C0;
constexpr TColor kOuterWeekendColor = 0x808080;
constexpr const char* kWeekdayHeads[] = {"一", "二", "三", "四", "五", "六", "日"};
constexpr const char* kButtonHints[] = {"上一年(Ctrl+PageUp)", "上个月(PageUp)", "下个月(PageDown)",
                                        "下一年(Ctrl+PageDown)"};
constexpr int kButtonMonths[] = {-12, -1, 1, 12};

TDateTime DayOf(TDateTime D) { return std::floor(D); }
double TimeOf(TDateTime D) { return D - std::floor(D); }
bool Weekend(TDateTime D) { return WeekdayMondayFirst(D) >= 5; }
void DrawCentred(TCanvas& c, TRect r, const std::string& text)
{
    DrawTextFormatConst(c, r, text, {tfCenter, tfSingleLine, tfVerticalCenter});
}
} // namespace

TDateTime FirstDayOfMonth(TDateTime D)
{
    int y, m, d;
    DecodeDate(D, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime LastDayOfMonth(TDateTime D) { return IncMonth(FirstDayOfMonth(D), 1) - 1; }

int WeekdayMondayFirst(TDateTime D)
{
    // Day 0 of the platform (30 December 1899) was a Saturday.
    const long long days = static_cast<long long>(DayOf(D));
    return static_cast<int>(((days + 5) % 7 + 7) % 7);
}

int DayOfTheYear(TDateTime D)
{
    int y, m, d;
    DecodeDate(D, y, m, d);
    return static_cast<int>(DayOf(D) - EncodeDate(y, 1, 1)) + 1;
}

TDateTime IncMonth(TDateTime D, int Months)
{
    int y, m, d;
    DecodeDate(D, y, m, d);
    int total = y * 12 + (m - 1) + Months;
    y = total / 12;
    m = total % 12 + 1;
    d = std::min(d, DaysInMonth(y, m));
    return EncodeDate(y, m, d) + TimeOf(D);
}

TXCalendarLayout CalendarLayout(int W, int H)
{
    TXCalendarLayout l;
    l.TitleBar = Rect(1, 1, W - 1, 21);
    const int top = l.TitleBar.Top + (RectHeight(l.TitleBar) - kButtonSize) / 2;
    l.Buttons[cbPrevYear] = Bounds(l.TitleBar.Left + 1, top, kButtonSize, kButtonSize);
    l.Buttons[cbPrevMonth] = Bounds(l.Buttons[cbPrevYear].Right, top, kButtonSize, kButtonSize);
    l.Buttons[cbNextYear] = Bounds(l.TitleBar.Right - 1 - kButtonSize, top, kButtonSize, kButtonSize);
    l.Buttons[cbNextMonth] = Bounds(l.Buttons[cbNextYear].Left - kButtonSize, top, kButtonSize, kButtonSize);
    l.TitleText = Rect(l.Buttons[cbPrevMonth].Right, l.TitleBar.Top, l.Buttons[cbNextMonth].Left, l.TitleBar.Bottom);
    l.WeekdayRow = Rect(l.TitleBar.Left, l.TitleBar.Bottom + 2, l.TitleBar.Right, l.TitleBar.Bottom + 19);
    l.TodayLine = Rect(8, H - 18, W - 8, H - 1);
    l.InfoLine = Rect(8, l.TodayLine.Top - 21, W - 8, l.TodayLine.Top - 1);
    l.DayGrid = Rect(l.WeekdayRow.Left, l.WeekdayRow.Bottom + 2, l.WeekdayRow.Right, l.TodayLine.Top - 2);
    l.CellWidth = RectWidth(l.DayGrid) / 7;
    return l;
}

// ---- TXCalendar

const TClassInfo& TXCalendar::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXCalendar>().Boolean("Extended", &TXCalendar::Extended, &TXCalendar::SetExtended, false)};
    return info;
}

TXCalendar::TXCalendar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(ControlStyle() - TControlStyle{csDoubleClicks} + TControlStyle{csOpaque});
    SetColor(clWhite);
    SetShowHint(true);
    SetTabStop(true);
    ApplySize();
    SetDate(Now());
}

TXCalendar::~TXCalendar() = default;

void TXCalendar::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    FlatCreateParams(FBorderStyle, Params);
}

void TXCalendar::WMNCPaint(TMessage& Message)
{
    TCustomControl::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && FBorderStyle == bsSingle)
        DrawFlatBorder(this, *canvas, 0);
}

void TXCalendar::SetBounds(int ALeft, int ATop, int, int)
{
    const int b = 2 * BorderWidth();
    TCustomControl::SetBounds(ALeft, ATop, kClientWidth + b, (FExtended ? kExtendedClientHeight : kClientHeight) + b);
    FLayout = CalendarLayout(kClientWidth, FExtended ? kExtendedClientHeight : kClientHeight);
}

void TXCalendar::ApplySize() { SetBounds(Left(), Top(), 0, 0); }

void TXCalendar::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    ApplySize();
    if (HandleAllocated())
        RecreateWnd();
}

void TXCalendar::SetExtended(bool value)
{
    if (value == FExtended)
        return;
    FExtended = value;
    FGridBase = BaseFor(FDate);
    ApplySize();
    Invalidate();
}

TDateTime TXCalendar::BaseFor(TDateTime D) const
{
    const TDateTime first = FirstDayOfMonth(D);
    return FExtended ? IncMonth(first, -1) : first;
}

void TXCalendar::SetDate(TDateTime value)
{
    if (value == 0)
        value = EncodeDate(2000, 1, 1);
    if (FDate != 0 && DayOf(value) == DayOf(FDate))
        return;
    const TDateTime old = FDate;
    FDate = value;
    SetInfoText(LunarInfoText(FDate));
    const TDateTime base = BaseFor(FDate);
    if (base == FGridBase) {
        InvalidateRect(DayRect(old));
        InvalidateRect(DayRect(FDate));
        InvalidateRect(FLayout.TitleText);
    } else {
        FGridBase = base;
        Invalidate();
    }
}

void TXCalendar::SetInfoText(const std::string& text)
{
    if (text == FInfoText)
        return;
    FInfoText = text;
    InvalidateRect(FLayout.InfoLine);
}

TRect TXCalendar::DayRect(TDateTime D) const
{
    const int index = WeekdayMondayFirst(FGridBase) + static_cast<int>(DayOf(D) - FGridBase);
    return Bounds(FLayout.DayGrid.Left + index % 7 * FLayout.CellWidth,
                  FLayout.DayGrid.Top + index / 7 * TXCalendarLayout::CellHeight, FLayout.CellWidth,
                  TXCalendarLayout::CellHeight);
}

bool TXCalendar::DayShown(TDateTime D) const
{
    const TDateTime first = FExtended ? FGridBase : FirstDayOfMonth(FDate);
    const TDateTime last = FExtended ? LastDayOfMonth(IncMonth(FGridBase, 2)) : LastDayOfMonth(FDate);
    return DayOf(D) >= first && DayOf(D) <= last;
}

bool TXCalendar::DateAtPos(TPoint p, TDateTime& D) const
{
    const TRect& g = FLayout.DayGrid;
    if (!PtInRect(g, p) || p.X >= g.Left + 7 * FLayout.CellWidth)
        return false;
    const int column = (p.X - g.Left) / FLayout.CellWidth;
    const int row = (p.Y - g.Top) / TXCalendarLayout::CellHeight;
    if (row >= Rows())
        return false;
    const TDateTime day = FGridBase + row * 7 + column - WeekdayMondayFirst(FGridBase);
    if (!DayShown(day))
        return false;
    D = day;
    return true;
}

int TXCalendar::ButtonAtPos(TPoint p) const
{
    for (int i = 0; i < 4; ++i)
        if (PtInRect(FLayout.Buttons[static_cast<std::size_t>(i)], p))
            return i;
    return -1;
}

void TXCalendar::ChooseDay(TDateTime Day)
{
    const TDateTime value = DayOf(Day) + TimeOf(FDate);
    if (DayOf(value) == DayOf(FDate))
        return;
    const bool monthChanged = FirstDayOfMonth(value) != FirstDayOfMonth(FDate);
    InvalidateRect(DayRect(FDate));
    FDate = value;
    InvalidateRect(DayRect(FDate));
    if (monthChanged)
        InvalidateRect(FLayout.TitleText);
}

void TXCalendar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    const TPoint p{X, Y};
    if (const int b = ButtonAtPos(p); b >= 0) {
        FPressedButton = b;
        FButtonDown = true;
        InvalidateRect(FLayout.Buttons[static_cast<std::size_t>(b)]);
        MoveBy(kButtonMonths[b]);
        return;
    }
    if (CanFocus() && !Focused())
        SetFocus();
    if (TDateTime day; DateAtPos(p, day))
        ChooseDay(day);
}

void TXCalendar::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    const TPoint p{X, Y};
    if (FPressedButton >= 0) {
        const bool over = ButtonAtPos(p) == FPressedButton;
        if (over != FButtonDown) {
            FButtonDown = over;
            InvalidateRect(FLayout.Buttons[static_cast<std::size_t>(FPressedButton)]);
        }
    }
    if (TDateTime day; DateAtPos(p, day)) {
        if (Shift.Contains(ssLeft) && FPressedButton < 0)
            ChooseDay(day);
        SetInfoText(LunarInfoText(day));
    }
}

void TXCalendar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (FPressedButton >= 0) {
        InvalidateRect(FLayout.Buttons[static_cast<std::size_t>(FPressedButton)]);
        FPressedButton = -1;
        FButtonDown = false;
        return;
    }
    if (TDateTime day; DateAtPos({X, Y}, day))
        DoChange();
}

void TXCalendar::WMMouseWheel(TMessage& Message)
{
    const int delta = TWMMouseWheel(Message).WheelDelta();
    if (delta > 0)
        MoveBy(-1);
    else if (delta < 0)
        MoveBy(1);
    Message.Result = 1;
}

void TXCalendar::KeyDown(unsigned short& Key, TShiftState Shift)
{
    const bool year = Shift.Contains(ssCtrl) || Shift.Contains(ssShift);
    switch (Key) {
    case VK_LEFT: SetDate(FDate - 1); break;
    case VK_RIGHT: SetDate(FDate + 1); break;
    case VK_UP: SetDate(FDate - 7); break;
    case VK_DOWN: SetDate(FDate + 7); break;
    case VK_PRIOR: MoveBy(year ? -12 : -1); break;
    case VK_NEXT: MoveBy(year ? 12 : 1); break;
    case VK_HOME: SetDate(FGridBase + TimeOf(FDate)); break;
    case VK_END: SetDate(LastDayOfMonth(FExtended ? IncMonth(FDate, 1) : FDate) + TimeOf(FDate)); break;
    case VK_RETURN: DoChange(); break;
    default: TCustomControl::KeyDown(Key, Shift); return;
    }
    Key = 0;
}

void TXCalendar::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TXCalendar::WMSetFocus(TMessage& Message)
{
    TCustomControl::WMSetFocus(Message);
    InvalidateRect(DayRect(FDate));
}

void TXCalendar::WMKillFocus(TMessage& Message)
{
    TCustomControl::WMKillFocus(Message);
    InvalidateRect(DayRect(FDate));
}

void TXCalendar::CMHintShow(TMessage& Message)
{
    THintInfo* info = &TCMHintShow(Message).HintInfo();
    if (const int b = ButtonAtPos(info->CursorPos); b >= 0) {
        info->HintStr = kButtonHints[b];
        info->CursorRect = FLayout.Buttons[static_cast<std::size_t>(b)];
    } else if (PtInRect(FLayout.TitleText, info->CursorPos)) {
        info->HintStr = StemBranchYearText(FGridBase);
        info->CursorRect = FLayout.TitleText;
    } else {
        Message.Result = 1;
        return;
    }
    Message.Result = 0;
}

void TXCalendar::Paint()
{
    const TRect client = ClientRect();
    FBuffer.SetSize(client.Width(), client.Height());
    TCanvas& b = FBuffer.Canvas();
    b.SetFont(Font());
    DrawAll(b);
    Canvas().Draw(0, 0, FBuffer);
}

void TXCalendar::DrawAll(TCanvas& c)
{
    const int W = ClientWidth();
    const TXCalendarLayout& l = FLayout;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    c.Brush().SetColor(FlatFrameColor);
    c.FillRect(l.TitleBar);
    c.Pen().SetColor(FlatFrameColor);
    c.MoveTo(l.TitleBar.Left, l.TitleBar.Bottom);
    c.LineTo(l.TitleBar.Right, l.TitleBar.Bottom);
    c.Pen().SetColor(clGray);
    c.MoveTo(8, l.WeekdayRow.Bottom);
    c.LineTo(W - 10, l.WeekdayRow.Bottom);
    c.MoveTo(8, l.TodayLine.Top - 1);
    c.LineTo(W - 10, l.TodayLine.Top - 1);

    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(clBlack);
    DrawCentred(c, l.TodayLine, "今天: " + FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()));
    const int columnWidth = RectWidth(l.WeekdayRow) / 7;
    for (int i = 0; i < 7; ++i) {
        c.Font().SetColor(i >= 5 ? TColor(255) : clBlack);
        TRect r = Bounds(l.WeekdayRow.Left + i * columnWidth, l.WeekdayRow.Top, columnWidth, RectHeight(l.WeekdayRow));
        DrawTextFormatConst(c, r, kWeekdayHeads[i], {tfCenter, tfSingleLine, tfVerticalCenter});
    }
    for (int i = 0; i < 4; ++i) {
        const TRect& r = l.Buttons[static_cast<std::size_t>(i)];
        const int shift = i == FPressedButton && FButtonDown ? 1 : 0;
        XCalendarButtons().Draw(c, r.Left + shift, r.Top + shift, i);
    }
    c.Font().SetColor(kInfoColor);
    DrawCentred(c, l.InfoLine, FInfoText);
    c.Font().SetColor(clWindow);
    DrawCentred(c, l.TitleText, FormatDateTime("yyyy'年'mm'月'", FDate));

    const TDateTime first = FExtended ? FGridBase : FirstDayOfMonth(FDate);
    const TDateTime last = FExtended ? LastDayOfMonth(IncMonth(FGridBase, 2)) : LastDayOfMonth(FDate);
    for (TDateTime d = first; d <= last; d += 1)
        DrawDay(c, d);
}

void TXCalendar::DrawDay(TCanvas& c, TDateTime D)
{
    const TRect cell = DayRect(D);
    const bool middle = !FExtended || FirstDayOfMonth(D) == IncMonth(FGridBase, 1);
    TColor color = middle ? (Weekend(D) ? TColor(255) : clBlack) : (Weekend(D) ? kOuterWeekendColor : kOuterDayColor);
    int y, m, d;
    DecodeDate(D, y, m, d);
    const std::string text = IntToStr(d);
    TRect r = Rect(cell.Left, cell.Top, cell.Right - 8, cell.Bottom);
    if (DayOf(D) == DayOf(FDate) && Focused()) {
        const TSize size = c.TextExtent(text);
        const int top = cell.Top + (cell.Height() - size.cy) / 2;
        const TRect box = Rect(r.Right - size.cx - 1 - 1, top, r.Right + 1, top + size.cy);
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(FlatFrameColor);
        c.Pen().SetColor(FlatFrameColor);
        c.Rectangle(box);
        color = clWhite;
    }
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(color);
    DrawTextFormatConst(c, r, text, {tfRight, tfSingleLine, tfVerticalCenter});
}
