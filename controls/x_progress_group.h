#pragma once
// A grid of titled progress bars, one per running job, scrolled by rows
// with a flat vertical scroll bar; an item's hint (or caption) shows as its
// tooltip.
#include <cstdint>
#include <memory>
#include <string>

#include "controls/x_graph_util.h"
#include "controls/x_row_scroll_bar.h"
#include "platform/rtl/collection.h"

class TXProgressBarGroup;

class TXBarItem : public TCollectionItem {
    PUBLISHED_CLASS(TXBarItem, TCollectionItem)
public:
    TXBarItem() = default;

    int Percent() const { return FPercent; }
    // Above 100 is stored as 100.
    void SetPercent(int value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    TColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(TColor value);
    // An opaque value of the owner's, 0 in a new item.
    std::uint64_t Data() const { return FData; }
    void SetData(std::uint64_t value) { FData = value; }
    // Given by the group when the item is added and never given again in
    // that group, so that a job can find its item while it is listed.
    std::uint64_t Id() const { return FId; }

private:
    friend class TXBarItems;
    std::uint8_t FPercent = 0;
    std::string FCaption;
    std::string FTitle;
    std::string FHint;
    TColor FCaptionColor = clBlack;
    std::uint64_t FData = 0;
    std::uint64_t FId = 0;
};

class TXBarItems : public TCollection {
    PUBLISHED_CLASS(TXBarItems, TCollection)
public:
    explicit TXBarItems(TXProgressBarGroup* Group);
    TXBarItem* Items(int Index) const { return static_cast<TXBarItem*>(TCollection::Items(Index)); }
    TXBarItem* Add();
    int IndexOfData(std::uint64_t Data) const;
    // -1 when no listed item has the id.
    int IndexOfId(std::uint64_t Id) const;

protected:
    void Update(TCollectionItem* Item) override;

private:
    TXProgressBarGroup* FGroup;
    std::uint64_t FLastId = 0;
};

// The rectangles of one item where it stands (client coordinates).
struct TBarItemRects {
    TRect Item, Title, Caption, Bar;
};
TBarItemRects BarItemRects(int Index, int FirstRow, int Columns, int ClientWidth, int ItemHeight);

// The filled width of a bar Width pixels wide at Percent (halves to even).
int BarFilledWidth(int Width, int Percent);
// The item at a point of the control, or -1.
int BarItemAt(TPoint p, int Width, int Height, int ClientWidth, int Columns, int ItemHeight, int FirstRow, int Count);

class TXProgressBarGroup : public TCustomControl {
    PUBLISHED_CLASS(TXProgressBarGroup, TCustomControl)
public:
    explicit TXProgressBarGroup(TComponent* AOwner);
    ~TXProgressBarGroup() override;

    bool ShowPercents() const { return FShowPercents; }
    void SetShowPercents(bool value);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool value);
    bool GradientFill() const { return FGradientFill; }
    void SetGradientFill(bool value);
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor value);
    TXBarItems& BarItems() { return *FBarItems; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    int FirstRow() const { return FRows.FirstRow(); }
    int PageRows() const { return FRows.PageRows(); }
    int MaxFirstRow() const { return FRows.MaxFirstRow(); }
    bool ScrollBarShown() const { return FRows.Shown(); }

    int ItemAtPos(TPoint p);
    TBarItemRects ItemRects(int Index);

protected:
    friend class TXBarItems;
    void ItemChanged(TXBarItem* Item);
    void ItemsChanged();
    void CreateParams(TCreateParams& Params) override;
    void InitializeWidget() override;
    void WMNCCalcSize(TMessage& Message) override;
    void WMNCPaint(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    void CMHintShow(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

private:
    int Cols() const { return std::max(1, FColumns); }
    void UpdateScrollRange();
    void PlaceScrollBar();
    void DrawBarItem(TCanvas& Canvas, int Index);

    bool FShowPercents = true;
    bool FShowCaptions = true;
    bool FGradientFill = true;
    int FColumns = 1;
    TColor FBkColor = clWhite;
    std::unique_ptr<TXBarItems> FBarItems;
    TBorderStyle FBorderStyle = bsSingle;
    TColor FBarColor = 32768;
    int FItemHeight = 50;
    TRowScroller FRows{this};
};
