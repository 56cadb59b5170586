#pragma once
// The white panel the label is designed on, one pixel per printer dot: the
// label's bands, a white dot at every whole millimetre, and a cross-hair
// that follows the mouse snapped to whole millimetres. It takes the
// element buttons dragged onto it through the designer's handlers.
#include "controls/x_panels.h"
#include "platform/ui/drag_drop.h"

class TQnPrintLabelComponent;

class TLabelDrawPanel : public TXPanel {
    PUBLISHED_CLASS(TLabelDrawPanel, TXPanel)
public:
    explicit TLabelDrawPanel(TComponent* AOwner);
    ~TLabelDrawPanel() override;

    // The label whose bands are painted (not owned; may be null).
    void SetLabel(const TQnPrintLabelComponent* Label);
    // The snapped mouse point, (0, 0) when none is drawn.
    TPoint CrossHair() const { return FCrossHair; }
    // A panel point snapped to the nearest whole millimetre.
    TPoint SnapToMM(TPoint P) const;

    // Drags over the panel and drops on it (panel coordinates).
    TDragOverHandler OnLabelDragOver;
    TDragDropHandler OnLabelDragDrop;

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseLeave() override;

private:
    void SetCrossHair(TPoint P);
    const TQnPrintLabelComponent* FLabel = nullptr;
    TPoint FCrossHair{0, 0};
};
