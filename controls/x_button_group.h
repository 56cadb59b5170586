#pragma once
// A self-drawn grid of flat buttons held in a collection, laid out in rows
// at a fixed button size or in a fixed number of full-width columns, with
// a flat vertical scroll bar when the rows do not fit. It tracks a hot, a
// pressed, a selected (group style) and a focus button, and lets the user
// reorder the buttons by dragging them (auto-scrolling on a timer).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/x_button_items.h"
#include "controls/x_graph_util.h"
#include "controls/x_row_scroll_bar.h"
#include "platform/ui/drag_drop.h"

class TTimer;

enum class TGrpButtonOption { gboAllowReorder, gboFullSize, gboGroupStyle, gboShowCaptions, gboCaptionWordBreak };
using enum TGrpButtonOption;
using TGrpButtonOptions = TSet<TGrpButtonOption>;

enum class TImagePosition { ipLeft, ipTop };
using enum TImagePosition;

// The state a button is drawn in (a 16-bit set).
using TButtonDrawState = std::uint16_t;
constexpr TButtonDrawState bdsSelected = 1 << 0;
constexpr TButtonDrawState bdsHot = 1 << 1;
constexpr TButtonDrawState bdsFocused = 1 << 2;
constexpr TButtonDrawState bdsDown = 1 << 3;
constexpr TButtonDrawState bdsDragged = 1 << 4;
constexpr TButtonDrawState bdsInsertLeft = 1 << 5;
constexpr TButtonDrawState bdsInsertTop = 1 << 6;
constexpr TButtonDrawState bdsInsertRight = 1 << 7;
constexpr TButtonDrawState bdsInsertBottom = 1 << 8;

using TGrpButtonEvent = std::function<void(TObject* Sender, int Index)>;
using TGrpButtonDrawEvent =
    std::function<void(TObject* Sender, int Index, TCanvas& Canvas, TRect Rect, TButtonDrawState State)>;
using TGrpButtonDrawIconEvent = std::function<void(TObject* Sender, int Index, TCanvas& Canvas, TRect Rect,
                                                   TButtonDrawState State, int& TextOffset)>;
using TGrpButtonReorderEvent = std::function<void(TObject* Sender, int OldIndex, int NewIndex)>;

class TXButtonGroup : public TCustomControl {
    PUBLISHED_CLASS(TXButtonGroup, TCustomControl)
public:
    static constexpr int AutoScrollZone = 6;

    explicit TXButtonGroup(TComponent* AOwner);
    ~TXButtonGroup() override;

    TGrpButtonItems& Items() { return *FItems; }
    void SetItems(const TGrpButtonItems& value) { FItems->Assign(value); }
    TGrpButtonOptions ButtonOptions() const { return FButtonOptions; }
    void SetButtonOptions(TGrpButtonOptions value);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int value);
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    int FocusIndex() const { return FFocusIndex; }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* value);
    TImagePosition ImagePostion() const { return FImagePosition; }
    void SetImagePostion(TImagePosition value)
    {
        if (value != FImagePosition) {
            FImagePosition = value;
            Invalidate();
        }
    }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor value)
    {
        if (value != FButtonColor) {
            FButtonColor = value;
            Invalidate();
        }
    }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value)
    {
        if (value != FHideSelection) {
            FHideSelection = value;
            Invalidate();
        }
    }
    bool GradientFill() const { return FGradientFill; }
    void SetGradientFill(bool value)
    {
        if (value != FGradientFill) {
            FGradientFill = value;
            Invalidate();
        }
    }
    TColor GridColor() const { return FGridColor; }
    void SetGridColor(TColor value)
    {
        if (value != FGridColor) {
            FGridColor = value;
            Invalidate();
        }
    }
    void SetOnDrawButton(TGrpButtonDrawEvent value)
    {
        OnDrawButton = std::move(value);
        Invalidate();
    }
    void SetOnDrawIcon(TGrpButtonDrawIconEvent value)
    {
        OnDrawIcon = std::move(value);
        Invalidate();
    }

    // Layout: the column count, rows that fit, a button's bounds.
    int ColumnCount() const;
    int VisibleRows() const;
    TRect ButtonRect(int Index) const;
    int IndexOfButtonAt(int X, int Y) const;
    void ScrollIntoView(int Index);
    int FirstRow() const { return FRows.FirstRow(); }
    int HiddenRows() const { return FRows.MaxFirstRow(); }
    int PageRows() const { return FRows.PageRows(); }
    bool ScrollBarShown() const { return FRows.Shown(); }
    int HotIndex() const { return FHotIndex; }
    int PressedIndex() const { return FPressedIndex; }
    bool Dragging() const { return FDragging; }
    // The button being dragged (-1 none).
    int DragIndex() const { return FDragging ? FDragIndex : -1; }
    // The insertion bars of a drag (-1 none): left, top, right, bottom.
    int InsertBar(int Side) const { return FInsertBars[static_cast<std::size_t>(Side)]; }
    // The insertion index for a drop at a point, -1 when refused.
    int DropIndexAt(int X, int Y) const;
    // The pause before the next auto-scroll step at a point; 0 outside the
    // zones (or with nothing to scroll there).
    int AutoScrollDelay(int X, int Y) const;
    bool AutoScrolling() const;
    // The state the group draws a button in now.
    TButtonDrawState ButtonState(int Index) const;

    void Assign(const TPersistent& Source) override;

    TGrpButtonEvent OnButtonClicked;
    TGrpButtonEvent OnHotButton;
    TGrpButtonDrawIconEvent OnDrawIcon;
    TGrpButtonDrawEvent OnDrawButton;
    TGrpButtonDrawEvent OnBeforeDrawButton;
    TGrpButtonDrawEvent OnAfterDrawButton;
    TGrpButtonReorderEvent OnReorderButton;
    // Drags from other controls (the group's own reorder drags aside).
    TDragOverHandler OnDragOver;
    TDragDropHandler OnDragDrop;

    virtual TGrpButtonItem* CreateButton() { return FItems->Add(); }
    virtual void DrawButton(int Index, TCanvas& Canvas, TRect Rect, TButtonDrawState State);
    virtual void ButtonClicked(int Index);

protected:
    friend class TGrpButtonItems;
    void ItemChanged(TGrpButtonItem* Item);
    void ItemsChanged();
    void CreateParams(TCreateParams& Params) override;
    void InitializeWidget() override;
    void WMNCCalcSize(TMessage& Message) override;
    void WMNCPaint(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    void WMMouseWheel(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void CMHintShow(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void Paint() override;

private:
    int ColumnWidth() const;
    void UpdateScrollRange();
    void PlaceScrollBar();
    void Scroll(int Request, int Position = 0);
    void InvalidateButton(int Index);
    void SetHot(int Index);
    void SetFocusIndex(int Index);
    void SetInsertBars(int Left, int Top, int Right, int Bottom);
    // Reordering by drag, all within the group.
    void BeginReorder(int X, int Y);
    void ReorderOver(int X, int Y);
    void ReorderDrop(int X, int Y);
    void EndReorder();
    bool GroupDragOver(TControl* Source, TPoint p, TDragState State);
    void GroupDragDrop(TControl* Source, TPoint p);
    void AutoScrollTick();

    int FPressedIndex = -1;
    int FDragIndex = -1;
    TPoint FDownPoint;
    bool FDragging = false;
    std::unique_ptr<TImageList> FDragImages;
    int FHotIndex = -1;
    std::array<int, 4> FInsertBars{-1, -1, -1, -1};
    bool FReordering = false;
    std::unique_ptr<TGrpButtonItems> FItems;
    TGrpButtonOptions FButtonOptions{gboShowCaptions};
    int FButtonWidth = 28;
    int FButtonHeight = 28;
    int FFocusIndex = -1;
    int FItemIndex = -1;
    TImageList* FImages = nullptr;
    bool FMouseInControl = false;
    TImagePosition FImagePosition = ipLeft;
    TBorderStyle FBorderStyle = bsSingle;
    int FColumns = 1;
    TColor FButtonColor = clBtnFace;
    bool FHideSelection = true;
    bool FGradientFill = true;
    TColor FGridColor = clNone;
    TRowScroller FRows{this};
    std::unique_ptr<TTimer> FAutoScrollTimer;
    TPoint FDragPoint;
};
