#pragma once
// The library's flat single-line edit on the platform's masked edit: its
// height follows the font, Down and Up move the focus, Enter may move it
// too, and BeforeExit fires before the mask is checked.
#include "controls/x_graph_util.h"
#include "platform/ui/mask_edit.h"

class TXCustomEdit : public TCustomMaskEdit {
    PUBLISHED_CLASS(TXCustomEdit, TCustomMaskEdit)
public:
    explicit TXCustomEdit(TComponent* AOwner);

    TLeftRight Alignment() const { return TCustomMaskEdit::Alignment(); }
    virtual void SetAlignment(TLeftRight value) { SetAlignmentValue(value); }
    bool TabOnEnter() const { return FTabOnEnter; }
    void SetTabOnEnter(bool value) { FTabOnEnter = value; }
    virtual TRect EditRect() { return ClientRect(); }
    // The height is always the font's text height + 7.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    int EditHeight() const;

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent BeforeExit;

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void DoExit() override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;

private:
    bool FTabOnEnter = false;
};

class TXEdit : public TXCustomEdit {
    PUBLISHED_CLASS(TXEdit, TXCustomEdit)
public:
    using TXCustomEdit::TXCustomEdit;
};
