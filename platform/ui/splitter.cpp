#include "platform/ui/splitter.h"

#include <algorithm>

#include "platform/rtl/published.h"

const TClassInfo& TSplitter::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TSplitter>().Integer("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize, 30)};
    return info;
}

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

void TSplitter::RequestAlign()
{
    SetCursor(Vertical() ? crVSplit : crHSplit);
    TGraphicControl::RequestAlign();
}

TControl* TSplitter::FindControl() const
{
    TWinControl* parent = Parent();
    if (!parent || Align() == alNone || Align() == alClient)
        return nullptr;
    for (TControl* c : parent->ControlList()) {
        if (c == this || !c->Visible() || c->Align() != Align())
            continue;
        const bool touches = Align() == alLeft  ? c->Left() + c->Width() == Left() :
                             Align() == alRight ? c->Left() == Left() + Width() :
                             Align() == alTop   ? c->Top() + c->Height() == Top() :
                                                  c->Top() == Top() + Height();
        if (touches)
            return c;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    FControl = FindControl();
    if (!FControl)
        return;
    // The room the control may take: the parent's extent less every other
    // control aligned across the same axis, keeping MinSize for the rest.
    const TWinControl* parent = Parent();
    int taken = 0;
    for (const TControl* c : parent->ControlList()) {
        if (c == FControl || !c->Visible())
            continue;
        const bool across = Vertical() ? (c->Align() == alTop || c->Align() == alBottom) :
                                         (c->Align() == alLeft || c->Align() == alRight);
        if (across)
            taken += SizeOf(c);
    }
    const int extent = Vertical() ? parent->ClientHeight() : parent->ClientWidth();
    FDownPos = ParentPos(X, Y);
    FDownSize = SizeOf(FControl);
    FMaxSize = std::max(FMinSize, extent - taken - FMinSize);
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FControl)
        return;
    const int delta = ParentPos(X, Y) - FDownPos;
    const bool grows = Align() == alLeft || Align() == alTop;
    const int size = std::clamp(FDownSize + (grows ? delta : -delta), FMinSize, FMaxSize);
    if (size == SizeOf(FControl))
        return;
    // The drag's start moves with the splitter, so it is kept in the
    // parent's coordinates.
    if (Vertical())
        FControl->SetHeight(size);
    else
        FControl->SetWidth(size);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FControl || Button != mbLeft)
        return;
    const bool moved = SizeOf(FControl) != FDownSize;
    FControl = nullptr;
    if (moved && OnMoved)
        OnMoved(this);
}
