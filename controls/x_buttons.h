#pragma once
// The library's flat buttons: the push button of every dialog and the flat
// tool button.
#include <memory>

#include "controls/x_graph_util.h"
#include "platform/ui/buttons.h"

class TXCustomButton : public TBitBtn {
    PUBLISHED_CLASS(TXCustomButton, TBitBtn)
public:
    explicit TXCustomButton(TComponent* AOwner);
    ~TXCustomButton() override;

    bool MouseInControl() const { return FMouseInControl; }

protected:
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    void CNDrawItem(TMessage& Message) override;
    void SetButtonStyle(bool ADefault) override;

private:
    bool FMouseInControl = false;
    std::unique_ptr<TCanvas> FCanvas;
};

class TXButton : public TXCustomButton {
    PUBLISHED_CLASS(TXButton, TXCustomButton)
public:
    using TXCustomButton::TXCustomButton;
};

// The caption format of the push button.
inline const TTextFormat XButtonCaptionFormat = {tfCenter, tfEndEllipsis, tfSingleLine, tfVerticalCenter};

class TXSpeedButton : public TSpeedButton {
    PUBLISHED_CLASS(TXSpeedButton, TSpeedButton)
public:
    explicit TXSpeedButton(TComponent* AOwner);
    bool DrawBorder() const { return FDrawBorder; }
    void SetDrawBorder(bool value);

protected:
    void Paint() override;

private:
    bool FDrawBorder = true;
};
