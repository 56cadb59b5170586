#include "controls/x_arrange_panels.h"

#include <algorithm>

#include "platform/rtl/published.h"

namespace {
// Direction tables by flow style.
constexpr int kColumnStep[8] = {1, -1, 1, -1, 1, 1, -1, -1};
constexpr int kRowStep[8] = {1, 1, -1, -1, 1, -1, 1, -1};
constexpr int kPlaceUp[8] = {0, 0, -1, -1, 0, 0, 0, 0};
constexpr int kPlaceLeft[8] = {0, 0, 0, 0, 0, 0, -1, -1};

bool Designing(const TComponent* c) { return c->ComponentState().Contains(TComponentStateItem::csDesigning); }

// A flag set for the length of a layout pass, so that the children it moves
// do not start another one.
struct TPassGuard {
    bool& flag;
    explicit TPassGuard(bool& f) : flag(f) { flag = true; }
    ~TPassGuard() { flag = false; }
};
} // namespace

std::vector<TPoint> FlowPositions(TFlowStyle Style, const TRect& R, int SpaceX, int SpaceY, bool AutoWrap,
                                  const std::vector<TSize>& Sizes)
{
    const int s = static_cast<int>(Style) & 7;
    TPoint p;
    switch (s) {
    case 0:
    case 4: p = {R.Left, R.Top}; break;
    case 1:
    case 6: p = {R.Right, R.Top}; break;
    case 2:
    case 5: p = {R.Left, R.Bottom}; break;
    default: p = {R.Right, R.Bottom}; break;
    }
    int lineH = 0, lineW = 0;
    std::vector<TPoint> out;
    for (const TSize& size : Sizes) {
        const int w = size.cx, h = size.cy;
        switch (s) {
        case 0:
        case 2:
            if (AutoWrap && lineH > 0 && p.X + w + SpaceX >= R.Right) {
                p.Y += kRowStep[s] * lineH + SpaceY;
                lineH = 0;
                p.X = R.Left;
            }
            break;
        case 1:
        case 3:
            p.X -= w;
            if (AutoWrap && lineH > 0 && SpaceX >= p.X) {
                p.Y += kRowStep[s] * lineH + SpaceY;
                lineH = 0;
                p.X = R.Right - w;
            }
            break;
        case 4:
        case 6:
            if (AutoWrap && lineW > 0 && p.Y + h + SpaceY >= R.Bottom) {
                p.X += kColumnStep[s] * lineW + SpaceX;
                lineW = 0;
                p.Y = R.Top;
            }
            break;
        default:
            p.Y -= h;
            if (AutoWrap && lineW > 0 && SpaceY >= p.Y) {
                p.X += kColumnStep[s] * lineW + SpaceX;
                lineW = 0;
                p.Y = R.Bottom - h;
            }
            break;
        }
        out.push_back({p.X + kPlaceLeft[s] * w + SpaceX, p.Y + kPlaceUp[s] * h + SpaceY});
        lineH = std::max(lineH, h);
        lineW = std::max(lineW, w);
        if (s == 0 || s == 2)
            p.X += w + SpaceX;
        else if (s == 4 || s == 6)
            p.Y += h + SpaceY + 1;
    }
    return out;
}

TRect GridCellBounds(int k, TSize ClientSize, int ColCount, int RowCount, int SpaceX, int SpaceY)
{
    const int cw = (ClientSize.cx - (ColCount - 1) * SpaceX) / ColCount;
    const int ch = (ClientSize.cy - (RowCount - 1) * SpaceY) / RowCount;
    const int column = k % ColCount, row = k / ColCount;
    return Bounds((SpaceX + cw) * column, (SpaceY + ch) * row, cw, ch);
}

// ---- TXArrangePanel

const TClassInfo& TXArrangePanel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXArrangePanel>()
                                     .Integer("SpaceY", &TXArrangePanel::SpaceY, &TXArrangePanel::SetSpaceY, 2)
                                     .Integer("SpaceX", &TXArrangePanel::SpaceX, &TXArrangePanel::SetSpaceX, 5)};
    return info;
}

TXArrangePanel::TXArrangePanel(TComponent* AOwner) : TXScrollBox(AOwner) {}

void TXArrangePanel::SetSpaceY(std::uint8_t value)
{
    if (value != FSpaceY) {
        FSpaceY = value;
        Realign();
    }
}
void TXArrangePanel::SetSpaceX(std::uint8_t value)
{
    if (value != FSpaceX) {
        FSpaceX = value;
        Realign();
    }
}

std::vector<TControl*> TXArrangePanel::ArrangedChildren() const
{
    std::vector<TControl*> out;
    for (TControl* c : ControlList())
        if (c->Visible() || Designing(this))
            out.push_back(c);
    return out;
}

void TXArrangePanel::AlignControls(TControl* AControl, TRect& Rect)
{
    if (!FArranging) {
        TPassGuard guard(FArranging);
        ArrangeControls();
    }
    TXScrollBox::AlignControls(AControl, Rect);
}

void TXArrangePanel::ChildBoundsChanged(TControl* AControl)
{
    TXScrollBox::ChildBoundsChanged(AControl);
    if (!FArranging)
        Realign();
}

// ---- TXFlowPanel

const TClassInfo& TXFlowPanel::StaticClassInfo()
{
    static const std::string_view names[] = {"fsLeftRightTopBottom", "fsRightLeftTopBottom", "fsLeftRightBottomTop",
                                             "fsRightLeftBottomTop", "fsTopBottomLeftRight", "fsBottomTopLeftRight",
                                             "fsTopBottomRightLeft", "fsBottomTopRightLeft"};
    static const TEnumTypeInfo type{"TFlowStyle", names};
    static const TClassInfo info{
        TPublished<TXFlowPanel>()
            .Boolean("AutoWrap", &TXFlowPanel::AutoWrap, &TXFlowPanel::SetAutoWrap, true)
            .Enumeration("FlowStyle", &TXFlowPanel::FlowStyle, &TXFlowPanel::SetFlowStyle, type, fsLeftRightTopBottom)};
    return info;
}

void TXFlowPanel::SetAutoWrap(bool value)
{
    if (value != FAutoWrap) {
        FAutoWrap = value;
        Realign();
    }
}
void TXFlowPanel::SetFlowStyle(TFlowStyle value)
{
    if (value != FFlowStyle) {
        FFlowStyle = value;
        Realign();
    }
}

void TXFlowPanel::ArrangeControls()
{
    const std::vector<TControl*> children = ArrangedChildren();
    std::vector<TSize> sizes;
    for (TControl* c : children)
        sizes.push_back({c->Width(), c->Height()});
    const auto places = FlowPositions(FFlowStyle, ClientRect(), SpaceX(), SpaceY(), FAutoWrap, sizes);
    for (std::size_t i = 0; i < children.size(); ++i)
        PlaceChild(children[i], places[i].X, places[i].Y, sizes[i].cx, sizes[i].cy);
}

// ---- TXGridPanel

const TClassInfo& TXGridPanel::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXGridPanel>()
                                     .Boolean("DrawGrid", &TXGridPanel::DrawGrid, &TXGridPanel::SetDrawGrid, false)
                                     .Integer("ColCount", &TXGridPanel::ColCount, &TXGridPanel::SetColCount, 2)
                                     .Integer("RowCount", &TXGridPanel::RowCount, &TXGridPanel::SetRowCount, 2)
                                     .Integer("SpaceY", &TXGridPanel::SpaceY, &TXGridPanel::SetSpaceY, 2)
                                     .Integer("SpaceX", &TXGridPanel::SpaceX, &TXGridPanel::SetSpaceX, 2)};
    return info;
}

TXGridPanel::TXGridPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
}

void TXGridPanel::Relayout()
{
    Realign();
    Invalidate();
}

void TXGridPanel::SetDrawGrid(bool value)
{
    if (value != FDrawGrid) {
        FDrawGrid = value;
        Invalidate();
    }
}
void TXGridPanel::SetColCount(int value)
{
    if (value != FColCount && value >= 1) {
        FColCount = value;
        Relayout();
    }
}
void TXGridPanel::SetRowCount(int value)
{
    if (value != FRowCount && value >= 1) {
        FRowCount = value;
        Relayout();
    }
}
void TXGridPanel::SetSpaceY(std::uint8_t value)
{
    if (value != FSpaceY && value > 0) {
        FSpaceY = value;
        Relayout();
    }
}
void TXGridPanel::SetSpaceX(std::uint8_t value)
{
    if (value != FSpaceX && value > 0) {
        FSpaceX = value;
        Relayout();
    }
}

void TXGridPanel::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
}

void TXGridPanel::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    FlatCreateParams(FBorderStyle, Params);
}

void TXGridPanel::WMNCPaint(TMessage& Message)
{
    TCustomControl::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && FBorderStyle == bsSingle)
        DrawFlatBorder(this, *canvas, 0);
}

void TXGridPanel::AlignControls(TControl* AControl, TRect& Rect)
{
    if (!FArranging) {
        TPassGuard guard(FArranging);
        const TRect client = ClientRect();
        int k = 0;
        for (TControl* c : ControlList()) {
            if (!c->Visible() && !Designing(this))
                continue;
            const TRect cell =
                GridCellBounds(k++, {client.Width(), client.Height()}, FColCount, FRowCount, FSpaceX, FSpaceY);
            PlaceChild(c, cell.Left, cell.Top, cell.Width(), cell.Height());
        }
    }
    TCustomControl::AlignControls(AControl, Rect);
}

void TXGridPanel::ChildBoundsChanged(TControl* AControl)
{
    TCustomControl::ChildBoundsChanged(AControl);
    if (!FArranging)
        Realign();
}

void TXGridPanel::Paint()
{
    TCanvas& c = Canvas();
    const TRect client = ClientRect();
    c.Brush().SetColor(Color());
    c.FillRect(client);
    const bool designing = Designing(this);
    if (!FDrawGrid && !designing)
        return;
    c.Pen().SetColor(FDrawGrid ? FlatFrameColor : clBtnShadow);
    c.Pen().SetStyle(FDrawGrid ? psSolid : psDash);
    const TRect cell = GridCellBounds(0, {client.Width(), client.Height()}, FColCount, FRowCount, FSpaceX, FSpaceY);
    for (int col = 1; col < FColCount; ++col) {
        const int x = (FSpaceX + cell.Width()) * col - FSpaceX;
        for (int xx : {x, x + FSpaceX}) {
            c.MoveTo(xx, 0);
            c.LineTo(xx, client.Height());
        }
    }
    for (int row = 1; row < FRowCount; ++row) {
        const int y = (FSpaceY + cell.Height()) * row - FSpaceY;
        for (int yy : {y, y + FSpaceY}) {
            c.MoveTo(0, yy);
            c.LineTo(client.Width(), yy);
        }
    }
}
