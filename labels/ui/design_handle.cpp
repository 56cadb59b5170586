#include "labels/ui/design_handle.h"

#include "platform/rtl/published.h"

const TClassInfo& TDesignHandleDot::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TDesignHandleDot>()};
    return info;
}

TDesignHandleDot::TDesignHandleDot(TComponent* AOwner, int Position) : TPanel(AOwner), FPosition(Position)
{
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetCaption("");
    SetParentColor(false);
    SetColor(clBlack);
    SetVisible(false);
    SetBounds(0, 0, Size, Size);
    // Bottom and right dots follow their corner while the element is sized.
    const bool bottom = Position == 1 || Position == 3;
    const bool right = Position >= 2;
    SetAnchors({right ? akRight : akLeft, bottom ? akBottom : akTop});
}

void TDesignHandleDot::Attach(TWinControl* Control)
{
    if (!Control) {
        SetVisible(false);
        SetParent(nullptr);
        return;
    }
    SetParent(Control);
    const int x = FPosition >= 2 ? Control->ClientWidth() - Size : 0;
    const int y = FPosition == 1 || FPosition == 3 ? Control->ClientHeight() - Size : 0;
    SetBounds(x, y, Size, Size);
    SetVisible(true);
    BringToFront();
}

const TClassInfo& TDesignHandle::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TDesignHandle>()};
    return info;
}

TDesignHandle::TDesignHandle(TComponent* AOwner) : TComponent(AOwner)
{
    for (int i = 0; i < 4; ++i)
        FDots[static_cast<std::size_t>(i)] = new TDesignHandleDot(this, i);
}

void TDesignHandle::Attach(TWinControl* Control)
{
    for (TDesignHandleDot* dot : FDots)
        dot->Attach(Control);
}
