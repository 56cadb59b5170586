#pragma once
// The platform's main and pop-up menus with the library's flat look: every
// item measured and drawn by the library (gradient image column, white text
// area, light-blue selection, flat separators, check glyph, shortcut text).
#include <string>

#include "controls/x_graph_util.h"
#include "platform/ui/menus.h"

// The image column of an item (its width and height).
TSize MenuImageColumnSize(const TMenuItem* Item);
// True for an item directly on a main menu's bar.
bool IsTopLevelMainItem(const TMenuItem* Item);
void XMeasureMenuItem(TMenuItem* Item, TCanvas& Canvas, int& Width, int& Height);
void XDrawMenuItem(TMenuItem* Item, TCanvas& Canvas, const TRect& Rect, TOwnerDrawState State);
// The frame of a dropped menu's window: one pixel of the frame colour and
// a two-pixel ring, white, with the image column's gradient at its top and
// bottom.
constexpr int FlatMenuFrameWidth = 3;
void DrawFlatMenuFrame(TCanvas& Canvas, const TRect& Rect);
// Gives every item of the menu, at any depth, the library's handlers.
void HookMenuItems(TMenuItem& Root);

class TXMainMenu : public TMainMenu {
    PUBLISHED_CLASS(TXMainMenu, TMainMenu)
public:
    explicit TXMainMenu(TComponent* AOwner);
    int FrameWidth() const override { return FlatMenuFrameWidth; }
    void DrawFrame(TCanvas& ACanvas, const TRect& ARect) override { DrawFlatMenuFrame(ACanvas, ARect); }

protected:
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;
};

class TXPopupMenu : public TPopupMenu {
    PUBLISHED_CLASS(TXPopupMenu, TPopupMenu)
public:
    explicit TXPopupMenu(TComponent* AOwner);
    int FrameWidth() const override { return FlatMenuFrameWidth; }
    void DrawFrame(TCanvas& ACanvas, const TRect& ARect) override { DrawFlatMenuFrame(ACanvas, ARect); }

protected:
    void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) override;
};

// A new item owned by the menu's owner, with that caption and image, added
// to Parent or, when it is null, to the menu's root items.
TMenuItem* AddMenuItem(TMenu* Menu, const std::string& Caption, TMenuItem* Parent, int ImageIndex);
