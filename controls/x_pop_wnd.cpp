#include "controls/x_pop_wnd.h"

#include <QEventLoop>

#include "controls/x_panels.h"
#include "platform/rtl/published.h"

TRect PopupPlacement(const TRect& ControlRect, const TRect& WorkArea, int Width, int Height)
{
    const int h = ControlRect.Height();
    int y = ControlRect.Bottom + 1;
    if (y + Height > WorkArea.Bottom)
        y = ControlRect.Bottom + 1 - Height - h - 2;
    int x = ControlRect.Left;
    if (x + Width > WorkArea.Right)
        x = WorkArea.Right - Width;
    x = std::max(x, WorkArea.Left);
    y = std::max(y, WorkArea.Top);
    return Bounds(x, y, Width, Height);
}

const TClassInfo& TXPopWnd::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXPopWnd>()};
    return info;
}

TXPopWnd::TXPopWnd(TComponent* AOwner) : TPopupForm(AOwner), FTimer(std::make_unique<TTimer>(nullptr))
{
    FTimer->SetEnabled(false);
    FTimer->SetInterval(StepInterval);
    FTimer->OnTimer = [this](TObject*) { AnimationTick(); };
    SetKeyPreview(true);
    SetColor(0xE0FFEA);
    Font().SetName("宋体");
    Font().SetSize(9);
    Font().SetCharset(134);
    FPanel = new TXPanel(this);
    FPanel->SetParent(this);
    FPanel->SetAlign(alClient);
    FPanel->SetParentColor(true);
    FPanel->Transparent = true;
}

TXPopWnd::~TXPopWnd() { FTimer->SetEnabled(false); }

void TXPopWnd::CancelPopup()
{
    FAccepted = false;
    Close();
}

void TXPopWnd::AcceptPopup()
{
    FAccepted = true;
    Close();
}

void TXPopWnd::Popup(TControl* Control, int Width, int Height)
{
    const TRect client = Control->ClientRect();
    const TPoint topLeft = Control->ClientToScreen({client.Left, client.Top});
    const TRect onScreen = Bounds(topLeft.X, topLeft.Y, client.Width(), client.Height());
    const TRect work = Screen ? Screen->WorkAreaRect() : Rect(0, 0, 1024, 768);
    FTargetRect = PopupPlacement(onScreen, work, Width, Height);
    FWidthStep = Width / StepCount;
    FHeightStep = Height / StepCount;
    FStep = 0;
    SetBounds(FTargetRect.Left, FTargetRect.Top, 0, 0);
}

void TXPopWnd::AnimationTick()
{
    if (FStep < StepCount) {
        SetBounds(FTargetRect.Left, FTargetRect.Top, FTargetRect.Width() - (StepCount - FStep) * FWidthStep,
                  FTargetRect.Height() - (StepCount - FStep) * FHeightStep);
        ++FStep;
        return;
    }
    SetBoundsRect(FTargetRect);
    FTimer->SetEnabled(false);
}

bool TXPopWnd::ShowAndWait()
{
    Show();
    QEventLoop loop;
    const TNotifyEvent previous = OnHide;
    OnHide = [&](TObject* Sender) {
        if (previous)
            previous(Sender);
        loop.quit();
    };
    if (Visible())
        loop.exec();
    OnHide = previous;
    return FAccepted;
}

// A press on the window itself (the panel lets it through) counts as one on
// a caption: it drags the window.
void TXPopWnd::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TPopupForm::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    FDragging = true;
    FDragFrom = ClientToScreen({X, Y});
    FDragOrigin = {Left(), Top()};
}

void TXPopWnd::MouseMove(TShiftState Shift, int X, int Y)
{
    TPopupForm::MouseMove(Shift, X, Y);
    if (!FDragging || !Shift.Contains(ssLeft))
        return;
    const TPoint p = ClientToScreen({X, Y});
    SetBounds(FDragOrigin.X + p.X - FDragFrom.X, FDragOrigin.Y + p.Y - FDragFrom.Y, Width(), Height());
}

void TXPopWnd::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TPopupForm::MouseUp(Button, Shift, X, Y);
    FDragging = false;
}

void TXPopWnd::PopupKeyDown(unsigned short& Key, TShiftState Shift)
{
    TPopupForm::PopupKeyDown(Key, Shift);
    if (Key == VK_ESCAPE) {
        Key = 0;
        CancelPopup();
    }
}

void TXPopWnd::DoShow()
{
    FTimer->SetEnabled(true);
    TPopupForm::DoShow();
}

void TXPopWnd::DoHide()
{
    FTimer->SetEnabled(false);
    TPopupForm::DoHide();
}
