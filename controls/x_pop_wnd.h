#pragma once
// The library's drop-down window: it opens under a control (above it when
// there is no room), grows open in five steps, closes when the user goes
// elsewhere or on Escape, and says whether it was accepted. Content goes on
// its inner panel.
#include <memory>

#include "platform/ui/popup_form.h"

class TXPanel;

// Where a drop-down of Width x Height opens for a control whose client
// rectangle on the screen is ControlRect, within the work area.
TRect PopupPlacement(const TRect& ControlRect, const TRect& WorkArea, int Width, int Height);

class TXPopWnd : public TPopupForm {
    PUBLISHED_CLASS(TXPopWnd, TPopupForm)
public:
    static constexpr int StepCount = 5;
    static constexpr int StepInterval = 5; // ms

    explicit TXPopWnd(TComponent* AOwner);
    ~TXPopWnd() override;

    bool Accepted() const { return FAccepted; }
    TXPanel* Panel() const { return FPanel; }
    const TRect& TargetRect() const { return FTargetRect; }
    int AnimationStep() const { return FStep; }
    bool Animating() const { return FTimer->Enabled(); }

    virtual void CancelPopup();
    virtual void AcceptPopup();
    // Places the window for Control and prepares the opening; the caller
    // then shows it and waits until it closes (ShowAndWait).
    virtual void Popup(TControl* Control, int Width, int Height);
    // Shows the window and serves events until it closes; returns Accepted.
    bool ShowAndWait();
    // One step of the opening (the timer's tick).
    void AnimationTick();

protected:
    void PopupKeyDown(unsigned short& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoShow() override;
    void DoHide() override;

private:
    std::unique_ptr<TTimer> FTimer;
    int FStep = 0;
    int FWidthStep = 0;
    int FHeightStep = 0;
    bool FAccepted = false;
    TXPanel* FPanel = nullptr;
    TRect FTargetRect;
    bool FDragging = false;
    TPoint FDragFrom;
    TPoint FDragOrigin;
};
