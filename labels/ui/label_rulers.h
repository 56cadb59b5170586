#pragma once
// The designer's millimetre rulers beside and below the label panel: a
// tick per millimetre, longer ones every 5 and 10, centimetre numbers.
#include "platform/ui/controls.h"

// The vertical ruler: millimetre -10 (the margin's bottom) at its bottom
// pixel, upwards to 60.
class TLabelRulerY : public TGraphicControl {
    PUBLISHED_CLASS(TLabelRulerY, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    // The pixel row of millimetre n.
    int TickY(int n) const;

protected:
    void Paint() override;
};

// The horizontal ruler: millimetre 0 at the vertical ruler's right edge.
class TLabelRulerX : public TGraphicControl {
    PUBLISHED_CLASS(TLabelRulerX, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    // The ruler whose width comes before millimetre 0.
    void SetRulerY(const TControl* RulerY) { FRulerY = RulerY; }
    int TickX(int n) const;

protected:
    void Paint() override;

private:
    const TControl* FRulerY = nullptr;
};
