#pragma once
// The window a hint shows in: a small top-level window in the hint colours
// with a thin frame, laid where the hint's control asked. A descendant may
// measure differently (CalcHintRect), e.g. in a font of its own; the text
// is painted in the font it was measured with.
#include <memory>
#include <string>

#include "platform/ui/controls.h"

class QTimer;

class THintWindow : public TCustomControl {
    PUBLISHED_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* AOwner);
    ~THintWindow() override;

    // The size the hint needs, at (0, 0): its text measured on the canvas,
    // broken into lines no wider than MaxWidth.
    virtual TRect CalcHintRect(int MaxWidth, const std::string& AHint, const void* AData);
    // Shows AHint over Rect (screen coordinates).
    virtual void ActivateHint(const TRect& Rect, const std::string& AHint);
    void ReleaseHint();

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CMVisibleChanged(TMessage& Message) override;
    void Paint() override;
};

// The platform's hint machinery keeps one hint window of a control's own
// class at a time: the event bridge shows it for a control's hint and
// cancels it when the pointer leaves the hint's rectangle or the user
// presses a key or button, or after the hide pause.
void ShowHintWindow(const THintInfo& Info);
void CancelHintWindow();
// The window shown now (null when none), the control it shows for and the
// rectangle it belongs to, in that control's client coordinates.
THintWindow* ActiveHintWindow();
TControl* ActiveHintControl();
TRect ActiveHintRect();

// The window class of the platform's plain hints.
std::unique_ptr<THintWindow> NewHintWindow();
