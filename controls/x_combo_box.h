#pragma once
// The flat combo box: the library's frame over the platform's combo box,
// and its own drop-down button.
#include "controls/x_graph_util.h"
#include "platform/ui/combo_box.h"

class TXCustomComboBox : public TCustomComboBox {
    PUBLISHED_CLASS(TXCustomComboBox, TCustomComboBox)
public:
    explicit TXCustomComboBox(TComponent* AOwner);

    const TRect& ButtonRect() const { return FButtonRect; }
    bool ButtonPressed() const { return FButtonPressed; }
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;
    // Fired when the combo box loses the focus, before OnExit.
    TNotifyEvent OnExitEvent;

protected:
    void WMNCPaint(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void DoExit() override;

private:
    void SetButtonPressed(bool value);
    void UpdateButtonRect();
    TRect FButtonRect;
    bool FButtonPressed = false;
};

class TXComboBox : public TXCustomComboBox {
    PUBLISHED_CLASS(TXComboBox, TXCustomComboBox)
public:
    using TXCustomComboBox::TXCustomComboBox;
};
