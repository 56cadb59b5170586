#include "platform/ui/menu_window.h"

#include <QTimer>

#include "platform/rtl/published.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/menus.h"

const TClassInfo& TMenuWindow::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TMenuWindow>()};
    return info;
}

TMenuWindow::TMenuWindow(TMenu* Menu, TMenuItem* Root, TComponent* AOwner)
    : TPopupForm(AOwner), FMenu(Menu), FRoot(Root)
{
    SetColor(clMenu);
    LayoutItems();
}

void TMenuWindow::LayoutItems()
{
    FShown.clear();
    FRects.clear();
    TBitmap measure(1, 1);
    TCanvas& c = measure.Canvas();
    c.SetFont(Font());
    const int frame = FMenu->FrameWidth();
    int width = 0, top = frame;
    for (int i = 0; i < FRoot->Count(); ++i) {
        TMenuItem* item = FRoot->Items(i);
        if (!item->Visible())
            continue;
        int w = 0, h = 0;
        item->MeasureItem(c, w, h);
        FShown.push_back(item);
        FRects.push_back(Rect(frame, top, frame + w, top + h));
        width = std::max(width, w);
        top += h;
    }
    for (TRect& r : FRects)
        r.Right = frame + width;
    SetBounds(Left(), Top(), width + 2 * frame, top + frame);
}

int TMenuWindow::ItemAtPos(TPoint p) const
{
    for (std::size_t i = 0; i < FRects.size(); ++i)
        if (PtInRect(FRects[i], p))
            return static_cast<int>(i);
    return -1;
}

bool TMenuWindow::Selectable(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FShown.size()) && !FShown[static_cast<std::size_t>(Index)]->IsLine();
}

void TMenuWindow::SetSelected(int Index)
{
    if (!Selectable(Index))
        Index = -1;
    if (Index == FSelected)
        return;
    if (FSelected >= 0)
        InvalidateRect(ItemRect(FSelected));
    FSelected = Index;
    if (FSelected >= 0)
        InvalidateRect(ItemRect(FSelected));
}

void TMenuWindow::Choose(int Index)
{
    if (!Selectable(Index) || !FShown[static_cast<std::size_t>(Index)]->Enabled())
        return;
    TMenuItem* item = FShown[static_cast<std::size_t>(Index)];
    Close();
    // The click runs after the window has gone, as the platform's menus do.
    QTimer::singleShot(0, [item] { GuardedCall([item] { item->Click(); }); });
}

void TMenuWindow::PaintWindow(TCanvas& Canvas)
{
    Canvas.SetFont(Font());
    for (std::size_t i = 0; i < FShown.size(); ++i) {
        TMenuItem* item = FShown[i];
        TOwnerDrawState state;
        if (static_cast<int>(i) == FSelected)
            state.Include(odSelected);
        if (!item->Enabled())
            state += TOwnerDrawState{odDisabled, odGrayed};
        if (item->Checked())
            state.Include(odChecked);
        if (item->Default())
            state.Include(odDefault);
        Canvas.SaveState();
        Canvas.IntersectClipRect(FRects[i]);
        item->AdvancedDrawItem(Canvas, FRects[i], state);
        Canvas.RestoreState();
    }
    FMenu->DrawFrame(Canvas, Rect(0, 0, Width(), Height()));
}

void TMenuWindow::MouseMove(TShiftState Shift, int X, int Y)
{
    TPopupForm::MouseMove(Shift, X, Y);
    SetSelected(ItemAtPos({X, Y}));
}

void TMenuWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TPopupForm::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft)
        Choose(ItemAtPos({X, Y}));
}

void TMenuWindow::PopupKeyDown(unsigned short& Key, TShiftState Shift)
{
    TPopupForm::PopupKeyDown(Key, Shift);
    const int n = static_cast<int>(FShown.size());
    auto step = [&](int delta) {
        for (int k = 1; k <= n; ++k) {
            const int i = ((FSelected < 0 ? (delta > 0 ? -1 : n) : FSelected) + delta * k + 2 * n) % n;
            if (Selectable(i)) {
                SetSelected(i);
                return;
            }
        }
    };
    switch (Key) {
    case VK_ESCAPE: Close(); break;
    case VK_RETURN: Choose(FSelected); break;
    case VK_DOWN:
        if (n)
            step(1);
        break;
    case VK_UP:
        if (n)
            step(-1);
        break;
    default: return;
    }
    Key = 0;
}
