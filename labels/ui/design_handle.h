#pragma once
// The four black corner dots that mark the selected element on the label
// panel. Presses on a dot fall through to the element under it.
#include <array>

#include "platform/ui/std_controls.h"

class TDesignHandleDot : public TPanel {
    PUBLISHED_CLASS(TDesignHandleDot, TPanel)
public:
    static constexpr int Size = 6;
    // Position 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right.
    TDesignHandleDot(TComponent* AOwner, int Position);
    int Position() const { return FPosition; }
    // Parents the dot to its corner of Control's client area; null hides it.
    void Attach(TWinControl* Control);

protected:
    void WMNCHitTest(TMessage& Message) override { Message.Result = HTTRANSPARENT; }

private:
    int FPosition;
};

class TDesignHandle : public TComponent {
    PUBLISHED_CLASS(TDesignHandle, TComponent)
public:
    explicit TDesignHandle(TComponent* AOwner);
    // Shows the dots on Control's corners; null hides and detaches them.
    void Attach(TWinControl* Control);
    // The control the dots are on: a destroyed control drops its children,
    // so the handle lets go of it by itself.
    TWinControl* Control() const { return FDots[0]->Parent(); }
    TDesignHandleDot* Dot(int Position) const { return FDots[static_cast<std::size_t>(Position)]; }

private:
    std::array<TDesignHandleDot*, 4> FDots{};
};
