#include "controls/x_page_group.h"

#include <algorithm>

#include "controls/x_menus.h"
#include "platform/rtl/published.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/forms.h"

namespace {
constexpr int kCloseButtonWidth = 21;
constexpr int kCloseButtonInset = 6;
constexpr int kNavGlyphHot = 0;
constexpr int kNavGlyphNormal = 6;
constexpr int kCloseGlyph = 11;
constexpr int kCloseGlyphHot = 5;
constexpr int kOverflowRoom = 20; // kept free left of the navigation buttons
} // namespace

// ---- TXGrpPage

const TClassInfo& TXGrpPage::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXGrpPage>().Boolean("TabVisible", &TXGrpPage::TabVisible, &TXGrpPage::SetTabVisible, true)};
    return info;
}

TXGrpPage::TXGrpPage(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetParentColor(true);
    SetVisible(false);
    SetAlign(alClient);
}

TXGrpPage::~TXGrpPage() { SetParent(nullptr); }

void TXGrpPage::SetParent(TWinControl* AParent)
{
    if (AParent == Parent())
        return;
    if (FPageGroup) {
        TXPageGroup* old = FPageGroup;
        FPageGroup = nullptr;
        old->RemovePage(this);
    }
    TCustomControl::SetParent(AParent);
    if (auto* group = dynamic_cast<TXPageGroup*>(AParent)) {
        FPageGroup = group;
        group->AddPage(this);
    }
}

void TXGrpPage::SetPageGroup(TXPageGroup* Group) { SetParent(Group); }

int TXGrpPage::PageIndex() const
{
    if (!FPageGroup)
        return -1;
    const auto& pages = FPageGroup->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TXGrpPage::SetPageIndex(int value)
{
    if (FPageGroup)
        FPageGroup->MovePage(this, value);
}

void TXGrpPage::SetTabVisible(bool value)
{
    if (value == FTabVisible)
        return;
    FTabVisible = value;
    if (FPageGroup) {
        FPageGroup->Realign();
        FPageGroup->LayoutTabs();
    }
}

void TXGrpPage::CMVisibleChanged(TMessage& Message)
{
    TCustomControl::CMVisibleChanged(Message);
    if (Visible() && FPageGroup && FPageGroup->PageIndex() != PageIndex())
        FPageGroup->SetPageIndex(PageIndex());
}

void TXGrpPage::Paint()
{
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
}

// ---- TXPageAccess

int TXPageAccess::Count() const { return FGroup->PageCount(); }
std::string TXPageAccess::Strings(int Index) const { return FGroup->Pages(Index)->Caption(); }
void TXPageAccess::SetString(int Index, const std::string& Caption)
{
    FGroup->Pages(Index)->SetCaption(Caption);
    FGroup->Invalidate();
}
TXGrpPage* TXPageAccess::Objects(int Index) const { return FGroup->Pages(Index); }

void TXPageAccess::Insert(int Index, const std::string& Caption)
{
    auto* page = new TXGrpPage(FGroup->Owner());
    page->SetCaption(Caption);
    page->SetParent(FGroup);
    page->SetPageIndex(Index);
}

int TXPageAccess::Add(const std::string& Caption)
{
    Insert(Count(), Caption);
    return Count() - 1;
}

void TXPageAccess::Delete(int Index) { delete FGroup->Pages(Index); }
void TXPageAccess::Move(int CurIndex, int NewIndex) { FGroup->Pages(CurIndex)->SetPageIndex(NewIndex); }
void TXPageAccess::Clear()
{
    while (Count() > 0)
        Delete(Count() - 1);
}

void TXPageAccess::Assign(const TStrings& Source)
{
    for (int i = 0; i < Source.Count(); ++i) {
        if (i < Count())
            FGroup->Pages(i)->SetCaption(Source[i]);
        else
            Insert(i, Source[i]);
    }
    while (Count() > Source.Count())
        Delete(Count() - 1);
    if (Count() > 0)
        FGroup->SetPageIndex(0);
    FGroup->Invalidate();
}

// ---- TXPageGroup: pages and geometry

const TClassInfo& TXPageGroup::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXPageGroup>()
            .Integer("TabWidth", &TXPageGroup::TabWidth, &TXPageGroup::SetTabWidth, 80)
            .Boolean("ShowCloseBtn", &TXPageGroup::ShowCloseBtn, &TXPageGroup::SetShowCloseBtn, false)
            .Integer("GradientColor", &TXPageGroup::GradientColor, &TXPageGroup::SetGradientColor, 0xC0C0C0)
            .Integer("GradientBaseColor", &TXPageGroup::GradientBaseColor, &TXPageGroup::SetGradientBaseColor,
                     0xF0F0F0)};
    return info;
}

TXPageGroup::TXPageGroup(TComponent* AOwner)
    : TCustomControl(AOwner), FTabList(std::make_unique<TXPopupMenu>(nullptr)), FPageCaptions(this)
{
    SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption} + TControlStyle{csDoubleClicks});
    SetBounds(0, 0, 200, 150);
    SetColor(clBtnFace);
    SetParentColor(true);
    SetParentFont(true);
    SetTabStop(true);
}

TXPageGroup::~TXPageGroup()
{
    FDestroying = true;
    // The pages stay with their owner; they only leave this group.
    while (!FPages.empty())
        FPages.back()->SetParent(nullptr);
}

void TXPageGroup::AddPage(TXGrpPage* Page)
{
    FPages.push_back(Page);
    Page->SetVisible(false);
    if (FPageIndex < 0)
        SetPageIndex(PageCount() - 1);
    Realign();
    LayoutTabs();
}

void TXPageGroup::RemovePage(TXGrpPage* Page)
{
    const auto it = std::find(FPages.begin(), FPages.end(), Page);
    if (it == FPages.end())
        return;
    const int index = static_cast<int>(it - FPages.begin());
    const int next = NextVisiblePage(index, true);
    TXGrpPage* nextPage = next >= 0 && next != index ? Pages(next) : nullptr;
    FPages.erase(it);
    FPageIndex = -1;
    FHotTab = FPressedTab = -1;
    if (FDestroying)
        return;
    if (nextPage)
        SetPageIndex(nextPage->PageIndex());
    Realign();
    LayoutTabs();
}

void TXPageGroup::MovePage(TXGrpPage* Page, int NewIndex)
{
    const int old = Page->PageIndex();
    if (NewIndex < 0 || NewIndex >= PageCount() || NewIndex == old)
        return;
    TXGrpPage* active = ActivePage();
    FPages.erase(FPages.begin() + old);
    FPages.insert(FPages.begin() + NewIndex, Page);
    if (active)
        FPageIndex = active->PageIndex();
    LayoutTabs();
}

TXGrpPage* TXPageGroup::ActivePage() const
{
    const int i = PageIndex();
    return i >= 0 ? Pages(i) : nullptr;
}

int TXPageGroup::PageIndex() const
{
    if (FPages.empty())
        return -1;
    return std::min(FPageIndex, PageCount() - 1);
}

bool TXPageGroup::AnyTabVisible() const
{
    return std::any_of(FPages.begin(), FPages.end(), [](const TXGrpPage* p) { return p->TabVisible(); });
}

TRect TXPageGroup::PageArea() const
{
    TRect r = Rect(1, 1, Width() - 1, Height() - 1);
    if (AnyTabVisible())
        r.Top += TabHeight - 1;
    return r;
}

void TXPageGroup::AdjustClientRect(TRect& Rect) { Rect = PageArea(); }

TRect TXPageGroup::TabRect(int Index) const
{
    int left = 0;
    for (int i = FFirstShown; i < Index && i < PageCount(); ++i)
        if (Pages(i)->TabVisible())
            left += FTabWidth;
    return Bounds(left, 0, FTabWidth, PageArea().Top);
}

bool TXPageGroup::TabShown(int Index) const
{
    if (Index < FFirstShown || Index >= PageCount() || !Pages(Index)->TabVisible())
        return false;
    TRect body = TabRect(Index);
    body.Right -= TabGap;
    InflateRect(body, -1, -1);
    const int right = FOverflow ? NavButtonRect(nbList).Left - kOverflowRoom : Width();
    return body.Left >= 0 && body.Top >= 0 && body.Right <= right && body.Bottom <= TabHeight;
}

TRect TXPageGroup::NavButtonRect(int Button) const
{
    const int top = PageArea().Top;
    const int left = Width() - (NavButtonCount - Button + 1) * NavButtonSize;
    return Rect(left, top - 18, left + NavButtonSize, top - 1);
}

TRect TXPageGroup::CloseButtonRect() const
{
    const TRect tab = TabRect(PageIndex());
    return Rect(tab.Right - kCloseButtonInset - kCloseButtonWidth, tab.Top, tab.Right - kCloseButtonInset, tab.Bottom);
}

int TXPageGroup::TabAtPos(TPoint p) const
{
    for (int i = FFirstShown; i < PageCount(); ++i) {
        if (!TabShown(i))
            continue;
        TRect body = TabRect(i);
        body.Right -= TabGap;
        if (PtInRect(body, p))
            return i;
    }
    return -1;
}

int TXPageGroup::NavButtonAtPos(TPoint p) const
{
    if (!FOverflow)
        return nbNone;
    for (int b = nbList; b <= nbLast; ++b)
        if (PtInRect(NavButtonRect(b), p))
            return b;
    return nbNone;
}

void TXPageGroup::SetTabWidth(int value)
{
    if (value == FTabWidth || value <= 0)
        return;
    FTabWidth = value;
    if (HandleAllocated())
        LayoutTabs();
}

void TXPageGroup::SetShowCloseBtn(bool value)
{
    if (value == FShowCloseBtn)
        return;
    FShowCloseBtn = value;
    InvalidateTab(PageIndex());
}

void TXPageGroup::LayoutTabs()
{
    int visible = 0;
    for (const TXGrpPage* p : FPages)
        visible += p->TabVisible() ? 1 : 0;
    FFirstShown = 0;
    FOverflow = FTabWidth * visible > Width();
    FFitting =
        FOverflow ? std::max(0, (Width() - NavButtonCount * NavButtonSize - kOverflowRoom) / FTabWidth) : visible;
    FLastWidth = Width();
    ScrollTabIntoView(PageIndex());
    Invalidate();
}

void TXPageGroup::WMSize(TMessage& Message)
{
    TCustomControl::WMSize(Message);
    if (Width() != FLastWidth)
        LayoutTabs();
    else
        Invalidate();
}

void TXPageGroup::ScrollTabIntoView(int Index)
{
    if (!HandleAllocated() || !FOverflow)
        return;
    while (Index != FFirstShown) {
        if (Index < 0 || Index >= PageCount() || !Pages(Index)->TabVisible() || TabShown(Index))
            return;
        if (Index < FFirstShown)
            --FFirstShown;
        else if (Index > FFirstShown + FFitting - 1)
            ++FFirstShown;
        else
            return;
    }
}

// ---- page changes

void TXPageGroup::SetPageIndex(int value)
{
    if (value < 0 || value >= PageCount() || value == FPageIndex)
        return;
    const int old = PageIndex();
    FPageIndex = value;
    const int firstBefore = FFirstShown;
    ScrollTabIntoView(value);
    if (FFirstShown == firstBefore) {
        InvalidateTab(old);
        InvalidateTab(value);
    } else {
        InvalidateRect(Rect(0, 0, Width(), TabHeight));
    }
    if (old >= 0 && old < PageCount() && old != value)
        Pages(old)->SetVisible(false);
    TXGrpPage* page = Pages(value);
    page->SetAlign(alClient);
    page->SetVisible(true);
    page->BringToFront();
    Realign();
    // The focus never stays in a page that is hidden now.
    TWinControl* focused = Screen ? Screen->ActiveControl() : nullptr;
    if (focused && focused != this && ContainsControl(focused) && CanFocus())
        SetFocus();
    if (OnPageChanged)
        OnPageChanged(this, old, value);
}

bool TXPageGroup::AllowChange()
{
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

void TXPageGroup::ChangePageByUser(int Index)
{
    if (Index < 0 || Index == PageIndex() || !AllowChange())
        return;
    SetPageIndex(Index);
}

int TXPageGroup::NextVisiblePage(int From, bool GoForward) const
{
    const int n = PageCount();
    for (int k = 1; k <= n; ++k) {
        const int i = ((From + (GoForward ? k : -k)) % n + n) % n;
        if (Pages(i)->TabVisible())
            return i;
    }
    return -1;
}

void TXPageGroup::SelectNextPage(bool GoForward)
{
    if (FPages.empty())
        return;
    ChangePageByUser(NextVisiblePage(std::max(0, PageIndex()), GoForward));
}

void TXPageGroup::SelectFirstPage(bool Last)
{
    for (int k = 0; k < PageCount(); ++k) {
        const int i = Last ? PageCount() - 1 - k : k;
        if (Pages(i)->TabVisible()) {
            ChangePageByUser(i);
            return;
        }
    }
}

std::vector<int> TXPageGroup::HiddenTabPages() const
{
    std::vector<int> out;
    for (int i = 0; i < std::min(FFirstShown, PageCount()); ++i)
        if (Pages(i)->TabVisible())
            out.push_back(i);
    for (int i = FFirstShown + 1; i < PageCount(); ++i)
        if (Pages(i)->TabVisible() && !TabShown(i))
            out.push_back(i);
    return out;
}

void TXPageGroup::ShowTabList()
{
    FTabList->Items().Clear();
    for (int i : HiddenTabPages()) {
        TMenuItem* item = AddMenuItem(FTabList.get(), Pages(i)->Caption(), nullptr, -1);
        TXGrpPage* page = Pages(i);
        item->OnClick = [this, page](TObject*) { ChangePageByUser(page->PageIndex()); };
    }
    if (FTabList->Items().Count() == 0)
        return;
    const TRect b = NavButtonRect(nbList);
    const TPoint at = ClientToScreen({b.Right, b.Bottom});
    FTabList->Popup(at.X, at.Y);
}

// ---- painting

void TXPageGroup::InvalidateTab(int Index)
{
    if (Index >= 0 && Index < PageCount())
        InvalidateRect(TabRect(Index));
}

void TXPageGroup::Paint()
{
    TCanvas& c = Canvas();
    c.SetFont(Font());
    const TRect area = PageArea();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(area);
    c.Pen().SetColor(FlatFrameColor);
    c.MoveTo(area.Left - 1, area.Top - (AnyTabVisible() ? 0 : 1));
    c.LineTo(area.Left - 1, area.Bottom);
    c.LineTo(area.Right, area.Bottom);
    c.LineTo(area.Right, area.Top - 1);
    if (!AnyTabVisible()) {
        c.LineTo(area.Left - 1, area.Top - 1);
        return;
    }
    int right = 0;
    for (int i = FFirstShown; i < PageCount(); ++i) {
        if (!TabShown(i))
            continue;
        DrawTab(c, i);
        right = TabRect(i).Right;
    }
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(Rect(right, 0, Width(), TabHeight - 1));
    c.Pen().SetColor(FlatFrameColor);
    c.MoveTo(right, TabHeight - 1);
    c.LineTo(Width(), TabHeight - 1);
    if (FOverflow)
        for (int b = nbList; b <= nbLast; ++b)
            DrawNavButton(c, b);
}

void TXPageGroup::DrawTab(TCanvas& c, int Index)
{
    const TRect R = TabRect(Index);
    TRect B = R;
    B.Right -= TabGap;
    const bool active = Index == PageIndex();
    const int base = TabHeight - 1;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(Rect(B.Right, R.Top, R.Right, base));
    c.Pen().SetColor(FlatFrameColor);
    if (active) {
        c.FillRect(Rect(B.Left, B.Top, B.Right, base + 1));
        c.MoveTo(B.Left, base);
        c.LineTo(B.Left, B.Top);
        c.LineTo(B.Right - 1, B.Top);
        c.LineTo(B.Right - 1, base + 1);
    } else {
        FillGradient(c, FGradientColor, FGradientBaseColor, gdVertical, Rect(B.Left, B.Top, B.Right, base));
        c.MoveTo(B.Left, base);
        c.LineTo(B.Left, B.Top);
        c.LineTo(B.Right - 1, B.Top);
        c.LineTo(B.Right - 1, base);
        c.MoveTo(B.Left, base);
        c.LineTo(B.Right, base);
    }
    c.MoveTo(B.Right - (active ? 0 : 1), base);
    c.LineTo(R.Right, base);
    if (active || Index == FHotTab) {
        for (int y = 1; y <= 2; ++y) {
            c.MoveTo(B.Left, B.Top + y);
            c.LineTo(B.Right, B.Top + y);
        }
    }
    const bool closeBtn = active && FShowCloseBtn;
    if (closeBtn) {
        const TRect cb = CloseButtonRect();
        const bool down = FClosePressed && FCloseHot;
        if (down) {
            TRect f = cb;
            InflateRect(f, -2, -4);
            ++f.Top;
            f.Left += 2;
            FillGradient(c, Color(), clWhite, gbBorderToCenter, f);
        }
        const int shift = down ? 1 : 0;
        XPageGroup().Draw(c, cb.Left + (cb.Width() - 11) / 2 + shift, cb.Top + (cb.Height() - 11) / 2 + shift,
                          FCloseHot ? kCloseGlyphHot : kCloseGlyph);
    }
    TRect text = Rect(B.Left + 5, B.Top, B.Right - (closeBtn ? 20 : 5), base);
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(Font().Color());
    DrawTextFormatConst(c, text, Pages(Index)->Caption(), {tfLeft, tfSingleLine, tfVerticalCenter, tfEndEllipsis});
    if (active && Focused()) {
        const TSize size = c.TextExtent(Pages(Index)->Caption());
        const int top = text.Top + (text.Height() - size.cy) / 2;
        c.Brush().SetStyle(bsSolid);
        c.DrawFocusRect(
            Rect(text.Left - 2, top - 3 + 3, std::min(text.Right, text.Left + size.cx + 1) + 2, top + size.cy + 3 - 3));
    }
}

void TXPageGroup::DrawNavButton(TCanvas& c, int Button)
{
    const TRect r = NavButtonRect(Button);
    DrawFlatFrame(c, Color(), r, 1);
    TRect inner = r;
    InflateRect(inner, -1, -1);
    if (Button == FPressedNav) {
        FillGradient(c, clWhite, clBtnShadow, gbBorderToCenter, inner);
    } else {
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(Color());
        c.FillRect(inner);
    }
    const int shift = Button == FPressedNav && Button == FHotNav ? 1 : 0;
    const int glyph = (Button == FHotNav ? kNavGlyphHot : kNavGlyphNormal) + Button - 1;
    XPageGroup().Draw(c, r.Left + (r.Width() - 11) / 2 + shift, r.Top + (r.Height() - 11) / 2 + shift, glyph);
}

// ---- mouse and keys

void TXPageGroup::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    const TPoint p{X, Y};
    if (const int nav = NavButtonAtPos(p); nav != nbNone) {
        FPressedNav = nav;
        InvalidateRect(NavButtonRect(nav));
        return;
    }
    if (FShowCloseBtn && PageIndex() >= 0 && TabShown(PageIndex()) && PtInRect(CloseButtonRect(), p)) {
        FClosePressed = true;
        InvalidateTab(PageIndex());
    }
    FPressedTab = TabAtPos(p);
}

void TXPageGroup::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    const TPoint p{X, Y};
    const int tab = TabAtPos(p);
    if (tab != FHotTab) {
        InvalidateTab(FHotTab);
        FHotTab = tab;
        InvalidateTab(FHotTab);
    }
    const int nav = tab >= 0 ? nbNone : NavButtonAtPos(p);
    if (nav != FHotNav) {
        if (FHotNav != nbNone)
            InvalidateRect(NavButtonRect(FHotNav));
        FHotNav = nav;
        if (FHotNav != nbNone)
            InvalidateRect(NavButtonRect(FHotNav));
    }
    const bool closeHot = FShowCloseBtn && PageIndex() >= 0 && PtInRect(CloseButtonRect(), p);
    if (closeHot != FCloseHot) {
        FCloseHot = closeHot;
        InvalidateTab(PageIndex());
    }
}

void TXPageGroup::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    const TPoint p{X, Y};
    const int tab = TabAtPos(p);
    const int pressedNav = FPressedNav;
    const bool closePressed = FClosePressed;
    const int pressedTab = FPressedTab;
    FPressedNav = nbNone;
    FClosePressed = false;
    FPressedTab = -1;
    if (pressedNav != nbNone)
        InvalidateRect(NavButtonRect(pressedNav));
    if (tab >= 0) {
        if (closePressed && PtInRect(CloseButtonRect(), p)) {
            InvalidateTab(PageIndex());
            if (OnCloseClick)
                OnCloseClick(this, PageIndex());
            return;
        }
        if (tab != PageIndex() && tab == pressedTab) {
            if (CanFocus() && !Focused())
                SetFocus();
            ChangePageByUser(tab);
        }
        return;
    }
    if (pressedNav != nbNone && NavButtonAtPos(p) == pressedNav) {
        switch (pressedNav) {
        case nbList: ShowTabList(); break;
        case nbFirst: SelectFirstPage(false); break;
        case nbPrevious: SelectNextPage(false); break;
        case nbNext: SelectNextPage(true); break;
        case nbLast: SelectFirstPage(true); break;
        default: break;
        }
    }
}

void TXPageGroup::WMLButtonDblClk(TMessage& Message)
{
    TCustomControl::WMLButtonDblClk(Message);
    const int tab = TabAtPos(TWMMouse(Message).Pos());
    if (tab >= 0 && OnTabDBLClick)
        OnTabDBLClick(Pages(tab));
}

void TXPageGroup::CMMouseLeave(TMessage& Message)
{
    TCustomControl::CMMouseLeave(Message);
    InvalidateTab(FHotTab);
    FHotTab = -1;
    if (FHotNav != nbNone)
        InvalidateRect(NavButtonRect(FHotNav));
    FHotNav = nbNone;
    if (FCloseHot)
        InvalidateTab(PageIndex());
    FCloseHot = false;
}

void TXPageGroup::KeyDown(unsigned short& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_HOME: SelectFirstPage(false); break;
    case VK_END: SelectFirstPage(true); break;
    case VK_LEFT: SelectNextPage(false); break;
    case VK_RIGHT: SelectNextPage(true); break;
    case VK_UP: break;
    case VK_DOWN:
        if (TXGrpPage* page = ActivePage()) {
            TWinControl* first = nullptr;
            for (TControl* c : page->ControlList())
                if (auto* w = dynamic_cast<TWinControl*>(c); w && w->TabStop() && w->CanFocus())
                    if (!first || w->TabOrder() < first->TabOrder())
                        first = w;
            if (first)
                first->SetFocus();
        }
        break;
    default: TCustomControl::KeyDown(Key, Shift); return;
    }
    Key = 0;
}

void TXPageGroup::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TXPageGroup::WMSetFocus(TMessage& Message)
{
    TCustomControl::WMSetFocus(Message);
    InvalidateTab(PageIndex());
}

void TXPageGroup::WMKillFocus(TMessage& Message)
{
    TCustomControl::WMKillFocus(Message);
    InvalidateTab(PageIndex());
}
