#include "controls/x_menus.h"

#include <cmath>

#include "platform/rtl/published.h"
#include "platform/ui/image_list.h"

namespace {
constexpr TColor kSelectedColor = 0xE7AE8C;
constexpr int kCheckGlyph = 6;
constexpr int kDropGlyph = 12;
constexpr int kDropGlyphRoom = 25;
constexpr int kMinItemWidth = 80;

void CentreImage(TCanvas& c, const TImageList& list, int index, const TRect& area, int shift, bool enabled)
{
    list.Draw(c, area.Left + (area.Width() - list.Width()) / 2 + shift,
              area.Top + (area.Height() - list.Height()) / 2 + shift, index, enabled);
}

void DrawCaption(TCanvas& c, TRect r, const std::string& text, TTextFormat format)
{
    DrawTextFormatConst(c, r, text, format);
}

bool IsLastTopLevelItem(const TMenuItem* Item)
{
    const TMenuItem* root = Item->Parent();
    for (int i = root->Count() - 1; i >= 0; --i)
        if (root->Items(i)->Visible())
            return root->Items(i) == Item;
    return false;
}
} // namespace

bool IsTopLevelMainItem(const TMenuItem* Item)
{
    const TMenu* menu = Item->GetParentMenu();
    return menu && dynamic_cast<const TMainMenu*>(menu) && Item->Parent() == &menu->Items();
}

TSize MenuImageColumnSize(const TMenuItem* Item)
{
    const TMenu* menu = Item->GetParentMenu();
    if (menu && menu->Images() && Item->ImageIndex() >= 0)
        return {std::max(menu->Images()->Width(), 24), menu->Images()->Height()};
    return {IsTopLevelMainItem(Item) ? 4 : 24, 18};
}

void XMeasureMenuItem(TMenuItem* Item, TCanvas& Canvas, int& Width, int& Height)
{
    const TSize image = MenuImageColumnSize(Item);
    Width = image.cx;
    Height = image.cy;
    std::string text = Item->IsLine() ? std::string() : Item->Caption();
    if (Item->ShortCut())
        text += ShortCutToText(Item->ShortCut()) + "WWW";
    Width += Canvas.TextWidth(text) + 20;
    if (Item->Caption().find('&') != std::string::npos)
        Width -= Canvas.TextWidth("&");
    if (!IsTopLevelMainItem(Item))
        Width = std::max(Width, kMinItemWidth);
    else
        Width += kDropGlyphRoom; // the drawing gives these pixels to the drop glyph, not the caption
    if (Item->IsLine()) {
        Height = 5;
        return;
    }
    const int th = Canvas.TextHeight(text.empty() ? "W" : text);
    Height = std::max(image.cy + 6, th + static_cast<int>(std::lrint(th / 2.0)));
}

void XDrawMenuItem(TMenuItem* Item, TCanvas& c, const TRect& R, TOwnerDrawState State)
{
    const TMenu* menu = Item->GetParentMenu();
    const bool top = IsTopLevelMainItem(Item);
    const bool enabled = Item->Enabled();
    // A top-level item lights up under the mouse as when it is dropped.
    const bool selected = (State.Contains(odSelected) || (top && State.Contains(odHotLight))) && enabled;
    const bool hasImage = menu && menu->Images() && Item->ImageIndex() >= 0;
    const TSize image = MenuImageColumnSize(Item);
    const TRect I =
        top && !hasImage ? Rect(R.Left, R.Top, R.Left, R.Bottom) : Rect(R.Left, R.Top, R.Left + image.cx, R.Bottom);
    TRect T = Rect(I.Right, R.Top, R.Right, R.Bottom);

    c.Brush().SetStyle(bsSolid);
    if (top && IsLastTopLevelItem(Item)) {
        // The rest of the bar takes the same look, to the form's width + 4.
        const auto* form = dynamic_cast<const TControl*>(menu->Owner());
        const int right = form ? form->ClientWidth() + 4 : R.Right;
        if (right > R.Right)
            FillGradient(c, GetHighlightColor(clBtnFace, 13), GetHighlightColor(clBtnFace, 8), gdVerticalCenter,
                         Rect(R.Right, R.Top, right, R.Bottom));
    }
    if (selected) {
        FillGradient(c, clWhite, kSelectedColor, gdVertical, R);
        c.Brush().SetColor(kSelectedColor);
        c.FrameRect(R);
    } else if (top) {
        FillGradient(c, GetHighlightColor(clBtnFace, 13), GetHighlightColor(clBtnFace, 8), gdVerticalCenter, R);
    } else {
        FillGradient(c, GetHighlightColor(clBtnFace, 19), clBtnFace, gdHorizontal, I);
        c.Brush().SetColor(clWhite);
        c.FillRect(T);
    }

    const int shift = selected ? 1 : 0;
    if (Item->Checked() && I.Width() > 0) {
        TRect box = I;
        InflateRect(box, -2, -2);
        c.Pen().SetColor(clHighlight);
        c.Brush().SetColor(clBtnFace);
        c.Rectangle(box);
        CentreImage(c, XButtonBitmaps(), kCheckGlyph, I, shift + 1, enabled);
    } else if (hasImage) {
        CentreImage(c, *menu->Images(), Item->ImageIndex(), I, shift, enabled);
    }

    if (Item->IsLine()) {
        const int y = (R.Top + R.Bottom) / 2;
        c.Pen().SetColor(FlatFrameColor);
        c.MoveTo(T.Left + 7, y);
        c.LineTo(T.Right, y);
        return;
    }
    T.Left += 3;
    if (!top)
        T.Left += 4;
    const TColor color = enabled ? clBlack : clInactiveCaption;
    TTextFormat format{tfSingleLine, tfVerticalCenter};
    format.Include(top ? tfCenter : tfLeft);
    if (top) {
        const TRect drop = Rect(R.Right - kDropGlyphRoom, R.Top, R.Right, R.Bottom);
        CentreImage(c, XPageGroup(), kDropGlyph, drop, shift, true);
        T.Right -= kDropGlyphRoom;
    }
    c.Brush().SetStyle(bsClear);
    if (Item->Default() && enabled) {
        c.Font().SetColor(GetShadowColor(color, -1));
        DrawCaption(c, Rect(T.Left + 1, T.Top, T.Right + 1, T.Bottom), Item->Caption(), format);
        DrawCaption(c, Rect(T.Left + 2, T.Top + 2, T.Right + 1, T.Bottom), Item->Caption(), format);
    }
    c.Font().SetColor(color);
    DrawCaption(c, T, Item->Caption(), format);
    if (Item->ShortCut()) {
        TRect s = Rect(T.Left, T.Top, R.Right - 10, T.Bottom);
        DrawCaption(c, s, ShortCutToText(Item->ShortCut()), {tfRight, tfSingleLine, tfVerticalCenter});
    }
}

void DrawFlatMenuFrame(TCanvas& c, const TRect& R)
{
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(FlatFrameColor);
    c.FrameRect(R);
    TRect ring = R;
    InflateRect(ring, -1, -1);
    c.Brush().SetColor(clWhite);
    c.FrameRect(ring);
    InflateRect(ring, -1, -1);
    c.FrameRect(ring);
    // Over the image column (and 3 pixels beyond) the ring takes the
    // column's gradient, so the column runs on to the frame.
    const int column = 24 + 3 + 3;
    const TRect band = Rect(R.Left + 1, R.Top + 1, R.Left + column, R.Top + 3);
    FillGradient(c, GetHighlightColor(clBtnFace, 19), clBtnFace, gdHorizontal, band);
    FillGradient(c, GetHighlightColor(clBtnFace, 19), clBtnFace, gdHorizontal,
                 Rect(band.Left, R.Bottom - 3, band.Right, R.Bottom - 1));
    FillGradient(c, GetHighlightColor(clBtnFace, 19), GetHighlightColor(clBtnFace, 19), gdHorizontal,
                 Rect(R.Left + 1, R.Top + 1, R.Left + 3, R.Bottom - 1));
}

void HookMenuItems(TMenuItem& Root)
{
    for (int i = 0; i < Root.Count(); ++i) {
        TMenuItem* item = Root.Items(i);
        item->OnMeasureItem = [item](TObject*, TCanvas& c, int& w, int& h) { XMeasureMenuItem(item, c, w, h); };
        item->OnAdvancedDrawItem = [item](TObject*, TCanvas& c, TRect r, TOwnerDrawState s) {
            XDrawMenuItem(item, c, r, s);
        };
        HookMenuItems(*item);
    }
}

// ---- TXMainMenu, TXPopupMenu

const TClassInfo& TXMainMenu::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXMainMenu>()};
    return info;
}

TXMainMenu::TXMainMenu(TComponent* AOwner) : TMainMenu(AOwner) { SetOwnerDraw(true); }

void TXMainMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild)
{
    HookMenuItems(Items());
    TMainMenu::MenuChanged(Sender, Source, Rebuild);
}

const TClassInfo& TXPopupMenu::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXPopupMenu>()};
    return info;
}

TXPopupMenu::TXPopupMenu(TComponent* AOwner) : TPopupMenu(AOwner) { SetOwnerDraw(true); }

void TXPopupMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild)
{
    HookMenuItems(Items());
    TPopupMenu::MenuChanged(Sender, Source, Rebuild);
}

TMenuItem* AddMenuItem(TMenu* Menu, const std::string& Caption, TMenuItem* Parent, int ImageIndex)
{
    auto* item = new TMenuItem(Menu->Owner());
    item->SetCaption(Caption);
    item->SetImageIndex(ImageIndex);
    (Parent ? Parent : &Menu->Items())->Add(item);
    return item;
}
