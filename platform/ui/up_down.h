#pragma once
// The platform's up-down control: two arrow buttons on top of each other;
// pressing one tells OnClick which.
#include <functional>

#include "platform/ui/controls.h"

enum class TUDBtnType { btNext, btPrev };
using enum TUDBtnType;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

class TUpDown : public TCustomControl {
    PUBLISHED_CLASS(TUpDown, TCustomControl)
public:
    explicit TUpDown(TComponent* AOwner);
    // The button pressed now: 0 none, 1 upper, 2 lower.
    int PressedButton() const { return FPressed; }
    // btNext for the upper button, btPrev for the lower one.
    TUDClickEvent OnChangeClick;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void PaintButton(const TRect& R, bool Up, bool Pressed);
    int FPressed = 0;
};
