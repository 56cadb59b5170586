// Owner-drawn menus: item measuring, drawing offscreen, shortcut texts,
// items added at run time, and the menu window's choosing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_menus.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_window.h"
#include "tests/support/ui_test_support.h"

namespace {
struct MenuTest : ::testing::Test {
    void SetUp() override { EnsureApplication(); }
    TXPopupMenu menu{nullptr};
    TBitmap surface{200, 40};
    TCanvas& Canvas()
    {
        surface.Canvas().Font().SetName("宋体");
        surface.Canvas().Font().SetSize(9);
        return surface.Canvas();
    }
    TSize Measure(TMenuItem* item)
    {
        int w = 0, h = 0;
        item->MeasureItem(Canvas(), w, h);
        return {w, h};
    }
    QImage Draw(TMenuItem* item, TOwnerDrawState state, int width = 160)
    {
        const TSize s = Measure(item);
        surface.SetSize(width, s.cy);
        item->AdvancedDrawItem(Canvas(), Rect(0, 0, width, s.cy), state);
        QImage image(width, s.cy, QImage::Format_RGB32);
        for (int y = 0; y < s.cy; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, ToQColor(surface.Canvas().Pixel(x, y)).rgb());
        return image;
    }
};

TEST_F(MenuTest, ShortCutTexts)
{
    EXPECT_EQ(ShortCutToText(ShortCut('S', {ssCtrl})), "Ctrl+S");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_F2, {ssShift})), "Shift+F2");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_DELETE, {ssAlt})), "Alt+Del");
    EXPECT_EQ(ShortCutToText(0), "");
}

TEST_F(MenuTest, Measuring)
{
    TMenuItem* open = AddMenuItem(&menu, "Open", nullptr, -1);
    TMenuItem* line = AddMenuItem(&menu, "-", nullptr, -1);
    TMenuItem* save = AddMenuItem(&menu, "&Save", nullptr, -1);
    save->SetShortCut(ShortCut('S', {ssCtrl}));
    EXPECT_EQ(MenuImageColumnSize(open), (TSize{24, 18}));
    EXPECT_EQ(Measure(open), (TSize{80, 24})) << "narrow items are 80 wide, 18 + 6 high";
    EXPECT_EQ(Measure(line).cy, 5);
    TCanvas& c = Canvas();
    const int expected = 24 + c.TextWidth("&SaveCtrl+SWWW") + 20 - c.TextWidth("&");
    EXPECT_EQ(Measure(save).cx, expected) << "room for the shortcut and WWW";
    // An image list gives the column its size, raised to 24 wide.
    TImageList images(16, 20);
    menu.SetImages(&images);
    open->SetImageIndex(0);
    EXPECT_EQ(MenuImageColumnSize(open), (TSize{24, 20}));
    EXPECT_EQ(Measure(open).cy, 26);
    menu.SetImages(nullptr);
}

TEST_F(MenuTest, AddedItemsAreOwnerDrawnAtTheEnd)
{
    AddMenuItem(&menu, "One", nullptr, -1);
    TMenuItem* sub = AddMenuItem(&menu, "Two", nullptr, -1);
    TMenuItem* inner = AddMenuItem(&menu, "Inner", sub, 3);
    TMenuItem* last = AddMenuItem(&menu, "Three", nullptr, -1);
    ASSERT_EQ(menu.Items().Count(), 3);
    EXPECT_EQ(menu.Items().Items(2), last);
    EXPECT_EQ(inner->Parent(), sub);
    EXPECT_EQ(inner->ImageIndex(), 3);
    EXPECT_TRUE(static_cast<bool>(inner->OnAdvancedDrawItem)) << "hooked at any depth";
    EXPECT_TRUE(static_cast<bool>(last->OnMeasureItem));
}

TEST_F(MenuTest, DrawingOffscreen)
{
    TMenuItem* item = AddMenuItem(&menu, "Open", nullptr, -1);
    TMenuItem* line = AddMenuItem(&menu, "-", nullptr, -1);
    const QImage plain = Draw(item, {});
    EXPECT_EQ(At(plain, 0, 10), ColorToRGB(GetHighlightColor(clBtnFace, 19))) << "image column gradient";
    EXPECT_EQ(At(plain, 23, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(plain, 150, 2), ColorToRGB(clWhite)) << "white text area";
    EXPECT_FALSE(PixelsOf(plain, clBlack).empty()) << "the caption in black";
    const QImage selected = Draw(item, {odSelected});
    EXPECT_EQ(At(selected, 0, 10), ColorToRGB(TColor(0xE7AE8C))) << "selection frame";
    const TRect r = Rect(0, 0, 160, selected.height());
    EXPECT_EQ(At(selected, 100, 1), ColorToRGB(GradientColorAt(clWhite, 0xE7AE8C, gdVertical, r, 100, 1)))
        << "a white to light-blue gradient";
    item->SetEnabled(false);
    const QImage disabled = Draw(item, {odSelected});
    EXPECT_EQ(At(disabled, 150, 2), ColorToRGB(clWhite)) << "a disabled item shows no selection";
    EXPECT_TRUE(PixelsOf(disabled, clBlack).empty());
    const QImage separator = Draw(line, {});
    EXPECT_EQ(At(separator, 24 + 7, 2), ColorToRGB(FlatFrameColor));
    EXPECT_EQ(At(separator, 24 + 6, 2), ColorToRGB(clWhite));
}

TEST_F(MenuTest, WindowChoosesEnabledItems)
{
    int clicked = 0;
    TMenuItem* a = AddMenuItem(&menu, "A", nullptr, -1);
    AddMenuItem(&menu, "-", nullptr, -1);
    TMenuItem* b = AddMenuItem(&menu, "B", nullptr, -1);
    a->OnClick = [&](TObject*) { clicked = 1; };
    b->OnClick = [&](TObject*) { clicked = 2; };
    b->SetEnabled(false);
    menu.Popup(10, 10);
    TMenuWindow* w = menu.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ItemRect(0), Rect(3, 3, 83, 27)) << "inside the 3-pixel flat frame";
    EXPECT_EQ(w->ItemRect(1), Rect(3, 27, 83, 32));
    EXPECT_EQ(w->Width(), 86);
    w->SetSelected(1);
    EXPECT_EQ(w->Selected(), -1) << "a separator is never selected";
    w->Choose(2);
    QApplication::processEvents();
    EXPECT_EQ(clicked, 0) << "disabled";
    EXPECT_TRUE(w->Visible());
    w->Choose(0);
    EXPECT_FALSE(w->Visible());
    QApplication::processEvents();
    EXPECT_EQ(clicked, 1) << "the click runs after the window closed";
    const QImage frame = [&] {
        QImage image(w->Width(), w->Height(), QImage::Format_RGB32);
        QPainter p(&image);
        TCanvas c(&p);
        w->PaintTo(c, 0, 0);
        return image;
    }();
    EXPECT_EQ(At(frame, 40, 0), ColorToRGB(FlatFrameColor));
    EXPECT_EQ(At(frame, 60, 1), ColorToRGB(clWhite));
}

TEST(MainMenuBar, TopLevelItems)
{
    auto host = NewHostPanel(300, 120);
    auto* menu = new TXMainMenu(host.get());
    TMenuItem* file = AddMenuItem(menu, "文件", nullptr, -1);
    AddMenuItem(menu, "Open", file, -1);
    AddMenuItem(menu, "Save", file, -1);
    TMenuItem* help = AddMenuItem(menu, "Help", nullptr, -1);
    int helped = 0;
    help->OnClick = [&](TObject*) { ++helped; };
    EXPECT_TRUE(IsTopLevelMainItem(file));
    EXPECT_FALSE(IsTopLevelMainItem(file->Items(0)));
    EXPECT_EQ(MenuImageColumnSize(file), (TSize{4, 18})) << "a top-level item has a 4-pixel image column";
    auto* bar = new TMenuBar(host.get());
    bar->SetParent(host.get());
    bar->SetMenu(menu);
    ASSERT_EQ(bar->ItemCount(), 2);
    TBitmap b(1, 1);
    b.Canvas().SetFont(bar->Font());
    EXPECT_EQ(bar->ItemRect(1).Width(), 4 + b.Canvas().TextWidth("Help") + 20 + 25)
        << "no 80-pixel minimum on the bar; the drop glyph's 25 pixels come on top of the caption's room";
    EXPECT_EQ(bar->Height(), 24);
    EXPECT_EQ(bar->Width(), 300) << "along the top of its form";
    const QImage image = RenderControl(bar);
    const TColor barColour = GradientColorAt(GetHighlightColor(clBtnFace, 13), GetHighlightColor(clBtnFace, 8),
                                             gdVerticalCenter, bar->ItemRect(1), 0, 0);
    EXPECT_EQ(At(image, 290, 0), ColorToRGB(barColour)) << "the last item paints the rest of the bar";
    bar->DropItem(1);
    EXPECT_EQ(helped, 1) << "an item without items is clicked";
    bar->DropItem(0);
    ASSERT_NE(bar->DropWindow(), nullptr);
    EXPECT_EQ(bar->DroppedItem(), 0);
    EXPECT_EQ(bar->DropWindow()->ShownItems().size(), 2u);
    EXPECT_EQ(bar->DropWindow()->ItemRect(0).Left, FlatMenuFrameWidth) << "the flat frame on the dropped menu";
    bar->DropWindow()->Close();
    EXPECT_EQ(bar->DroppedItem(), -1);
}
} // namespace
