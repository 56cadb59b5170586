#pragma once
// The window a pop-up menu opens in: its items stacked top to bottom, each
// measured and drawn by the item, the item under the mouse selected, a
// click or Enter choosing it, Escape or a click elsewhere closing it.
#include <vector>

#include "platform/ui/popup_form.h"

class TMenu;
class TMenuItem;

class TMenuWindow : public TPopupForm {
    PUBLISHED_CLASS(TMenuWindow, TPopupForm)
public:
    TMenuWindow(TMenu* Menu, TMenuItem* Root, TComponent* AOwner = nullptr);

    // Measures the items and sizes the window; the items' rectangles are in
    // client coordinates.
    void LayoutItems();
    const std::vector<TMenuItem*>& ShownItems() const { return FShown; }
    TRect ItemRect(int Index) const { return FRects.at(static_cast<std::size_t>(Index)); }
    int ItemAtPos(TPoint p) const;
    int Selected() const { return FSelected; }
    void SetSelected(int Index);
    // Closes the window and runs the item's click (disabled items and
    // separators are not chosen).
    void Choose(int Index);

protected:
    void PaintWindow(TCanvas& Canvas) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PopupKeyDown(unsigned short& Key, TShiftState Shift) override;

private:
    bool Selectable(int Index) const;
    TMenu* FMenu;
    TMenuItem* FRoot;
    std::vector<TMenuItem*> FShown;
    std::vector<TRect> FRects;
    int FSelected = -1;
};
