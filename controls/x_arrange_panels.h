#pragma once
// Containers that place their children themselves: the arrange panel (a
// flat scroll box with spacing), the flow panel (children one after another
// in one of eight directions, wrapping) and the grid panel (equal cells).
#include <cstdint>
#include <vector>

#include "controls/x_panels.h"

enum TFlowStyle : int {
    fsLeftRightTopBottom = 0,
    fsRightLeftTopBottom = 1,
    fsLeftRightBottomTop = 2,
    fsRightLeftBottomTop = 3,
    fsTopBottomLeftRight = 4,
    fsBottomTopLeftRight = 5,
    fsTopBottomRightLeft = 6,
    fsBottomTopRightLeft = 7
};

// Where each of the children (their sizes in child order) goes in a client
// rectangle R.
std::vector<TPoint> FlowPositions(TFlowStyle Style, const TRect& R, int SpaceX, int SpaceY, bool AutoWrap,
                                  const std::vector<TSize>& Sizes);
// The bounds of cell k of a grid over a client area of ClientSize.
TRect GridCellBounds(int k, TSize ClientSize, int ColCount, int RowCount, int SpaceX, int SpaceY);

class TXArrangePanel : public TXScrollBox {
    PUBLISHED_CLASS(TXArrangePanel, TXScrollBox)
public:
    explicit TXArrangePanel(TComponent* AOwner);
    std::uint8_t SpaceY() const { return FSpaceY; }
    void SetSpaceY(std::uint8_t value);
    std::uint8_t SpaceX() const { return FSpaceX; }
    void SetSpaceX(std::uint8_t value);

protected:
    // Places the children; the arrange panel itself leaves them where they are.
    virtual void ArrangeControls() {}
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void ChildBoundsChanged(TControl* AControl) override;
    // The children that take part in the layout (all while designing).
    std::vector<TControl*> ArrangedChildren() const;

private:
    std::uint8_t FSpaceY = 2;
    std::uint8_t FSpaceX = 5;
    bool FArranging = false;
};

class TXFlowPanel : public TXArrangePanel {
    PUBLISHED_CLASS(TXFlowPanel, TXArrangePanel)
public:
    using TXArrangePanel::TXArrangePanel;
    bool AutoWrap() const { return FAutoWrap; }
    void SetAutoWrap(bool value);
    TFlowStyle FlowStyle() const { return FFlowStyle; }
    void SetFlowStyle(TFlowStyle value);

protected:
    void ArrangeControls() override;

private:
    bool FAutoWrap = true;
    TFlowStyle FFlowStyle = fsLeftRightTopBottom;
};

class TXGridPanel : public TCustomControl {
    PUBLISHED_CLASS(TXGridPanel, TCustomControl)
public:
    explicit TXGridPanel(TComponent* AOwner);
    bool DrawGrid() const { return FDrawGrid; }
    void SetDrawGrid(bool value);
    int ColCount() const { return FColCount; }
    void SetColCount(int value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value);
    std::uint8_t SpaceY() const { return FSpaceY; }
    void SetSpaceY(std::uint8_t value);
    std::uint8_t SpaceX() const { return FSpaceX; }
    void SetSpaceX(std::uint8_t value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void ChildBoundsChanged(TControl* AControl) override;
    void Paint() override;

private:
    void Relayout();
    bool FDrawGrid = false;
    int FColCount = 2;
    int FRowCount = 2;
    std::uint8_t FSpaceY = 2;
    std::uint8_t FSpaceX = 2;
    TBorderStyle FBorderStyle = bsSingle;
    bool FArranging = false;
};
