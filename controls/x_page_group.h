#pragma once
// The library's tabbed page control: flat self-drawn tabs over a framed
// page area, one TXGrpPage per tab, an optional close button on the active
// tab and, when the tabs do not fit, five navigation buttons (list of the
// hidden tabs, first, previous, next, last).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/x_graph_util.h"
#include "platform/rtl/string_list.h"

class TXPageGroup;
class TXPopupMenu;

class TXGrpPage : public TCustomControl {
    PUBLISHED_CLASS(TXGrpPage, TCustomControl)
public:
    explicit TXGrpPage(TComponent* AOwner);
    ~TXGrpPage() override;

    // A page belongs to the group that is its parent.
    void SetParent(TWinControl* AParent) override;
    TXPageGroup* PageGroup() const { return FPageGroup; }
    void SetPageGroup(TXPageGroup* Group);
    // Its place in the group's list (-1 without group); moving the active
    // page keeps it active.
    int PageIndex() const;
    void SetPageIndex(int value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);

protected:
    void Paint() override;
    // Showing a page makes it its group's active page.
    void CMVisibleChanged(TMessage& Message) override;

private:
    TXPageGroup* FPageGroup = nullptr;
    bool FTabVisible = true;
};

// The group's pages as a list of captions: inserting makes a page, deleting
// frees one.
class TXPageAccess {
public:
    explicit TXPageAccess(TXPageGroup* Group) : FGroup(Group) {}
    int Count() const;
    std::string Strings(int Index) const;
    void SetString(int Index, const std::string& Caption);
    TXGrpPage* Objects(int Index) const;
    void Insert(int Index, const std::string& Caption);
    int Add(const std::string& Caption);
    void Delete(int Index);
    void Move(int CurIndex, int NewIndex);
    void Clear();
    // Renames the first pages, frees or adds the rest, then activates page 0.
    void Assign(const TStrings& Source);

private:
    TXPageGroup* FGroup;
};

using TPageChangedEvent = std::function<void(TObject* Sender, int OldIndex, int NewIndex)>;
using TPageCloseEvent = std::function<void(TObject* Sender, int Index)>;
using TPageChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TXPageGroup : public TCustomControl {
    PUBLISHED_CLASS(TXPageGroup, TCustomControl)
public:
    static constexpr int TabHeight = 23;
    static constexpr int TabGap = 5;
    static constexpr int NavButtonSize = 17;
    static constexpr int NavButtonCount = 5;
    enum TNavButton { nbNone = 0, nbList = 1, nbFirst = 2, nbPrevious = 3, nbNext = 4, nbLast = 5 };

    explicit TXPageGroup(TComponent* AOwner);
    ~TXPageGroup() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TXGrpPage* Pages(int Index) const { return FPages.at(static_cast<std::size_t>(Index)); }
    TXGrpPage* ActivePage() const;
    int PageIndex() const;
    void SetPageIndex(int value);
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int value);
    bool ShowCloseBtn() const { return FShowCloseBtn; }
    void SetShowCloseBtn(bool value);
    TColor GradientColor() const { return FGradientColor; }
    void SetGradientColor(TColor value) { FGradientColor = value; }
    TColor GradientBaseColor() const { return FGradientBaseColor; }
    void SetGradientBaseColor(TColor value) { FGradientBaseColor = value; }
    TXPageAccess& PageCaptions() { return FPageCaptions; }
    TXPopupMenu& TabListMenu() { return *FTabList; }

    // Geometry (client coordinates).
    TRect PageArea() const;
    TRect TabRect(int Index) const;
    bool TabShown(int Index) const;
    TRect NavButtonRect(int Button) const;
    TRect CloseButtonRect() const;
    bool TabsOverflow() const { return FOverflow; }
    int FirstShownTab() const { return FFirstShown; }
    int FittingTabs() const { return FFitting; }
    int TabAtPos(TPoint p) const;
    int NavButtonAtPos(TPoint p) const;
    int HotTab() const { return FHotTab; }

    // The user's moves: they ask OnChanging first.
    void SelectNextPage(bool GoForward);
    void SelectFirstPage(bool Last);
    // The pages whose tabs are visible but not shown, in list order.
    std::vector<int> HiddenTabPages() const;
    void ShowTabList();

    TPageChangedEvent OnPageChanged;
    TPageCloseEvent OnCloseClick;
    TPageChangingEvent OnChanging;
    TNotifyEvent OnTabDBLClick;

protected:
    friend class TXGrpPage;
    friend class TXPageAccess;
    void AddPage(TXGrpPage* Page);
    void RemovePage(TXGrpPage* Page);
    void MovePage(TXGrpPage* Page, int NewIndex);
    void LayoutTabs();
    void AdjustClientRect(TRect& Rect) override;
    void WMSize(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void WMLButtonDblClk(TMessage& Message) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void Paint() override;

private:
    bool AnyTabVisible() const;
    void ScrollTabIntoView(int Index);
    bool AllowChange();
    void ChangePageByUser(int Index);
    int NextVisiblePage(int From, bool GoForward) const;
    void InvalidateTab(int Index);
    void DrawTab(TCanvas& c, int Index);
    void DrawNavButton(TCanvas& c, int Button);

    bool FOverflow = false;
    bool FShowCloseBtn = false;
    int FPageIndex = -1;
    int FHotTab = -1;
    int FPressedTab = -1;
    int FFirstShown = 0;
    int FTabWidth = 80;
    int FFitting = 0;
    TColor FGradientColor = 0xC0C0C0;
    TColor FGradientBaseColor = 0xF0F0F0;
    bool FCloseHot = false;
    bool FClosePressed = false;
    int FHotNav = nbNone;
    int FPressedNav = nbNone;
    int FLastWidth = -1;
    bool FDestroying = false;
    std::unique_ptr<TXPopupMenu> FTabList;
    TXPageAccess FPageCaptions;
    std::vector<TXGrpPage*> FPages;
};
