// Gallery samples of the page group, the owner-drawn menus and the button
// group.
#include "controls/control_gallery.h"
#include "controls/gallery_sample.h"
#include "controls/x_button_group.h"
#include "controls/x_menus.h"
#include "controls/x_page_group.h"
#include "controls/x_panels.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_window.h"

using gallery::Make;
using gallery::Sample;

namespace {
TXPageGroup* Pages(TWinControl* h, int w, int count)
{
    auto* g = Make<TXPageGroup>(h, w, 110);
    const char* names[] = {"设置 Settings", "秤 Scales", "部门 Depts", "文本 Texts", "列 Columns", "导入 Import"};
    for (int i = 0; i < count; ++i)
        g->PageCaptions().Add(names[i % 6]);
    return g;
}
} // namespace

void AddPageSamples(std::vector<Sample>& s)
{
    s.push_back({"XPageGroup", {300, 110}, [](TWinControl* h) {
                     auto* g = Pages(h, 300, 3);
                     g->SetPageIndex(1);
                     g->SetShowCloseBtn(true);
                     SimulateMouseMove(g, {g->TabRect(2).Left + 20, 10}, false);
                     return g;
                 }});
    s.push_back({"XPageGroup-overflow", {400, 110}, [](TWinControl* h) {
                     auto* g = Pages(h, 400, 10);
                     g->SetPageIndex(5);
                     return g;
                 }});
    s.push_back({"XMainMenu", {240, 24}, [](TWinControl* h) {
                     auto* menu = new TXMainMenu(h);
                     AddMenuItem(menu, "文件 File", nullptr, -1);
                     AddMenuItem(menu, "编辑 Edit", nullptr, -1);
                     AddMenuItem(menu, "帮助", nullptr, -1)->SetEnabled(false);
                     auto* bar = Make<TMenuBar>(h, 240, 24);
                     bar->SetMenu(menu);
                     SimulateMouseMove(bar, {bar->ItemRect(1).Left + 5, 5}, false);
                     return bar;
                 }});
    s.push_back({"XPopupMenu", {150, 120}, [](TWinControl* h) {
                     auto* menu = new TXPopupMenu(h);
                     AddMenuItem(menu, "打开 Open", nullptr, -1)->SetDefault(true);
                     TMenuItem* save = AddMenuItem(menu, "保存 &Save", nullptr, -1);
                     save->SetShortCut(ShortCut('S', {ssCtrl}));
                     AddMenuItem(menu, "-", nullptr, -1);
                     AddMenuItem(menu, "自动 Auto", nullptr, -1)->SetChecked(true);
                     AddMenuItem(menu, "删除 Delete", nullptr, -1)->SetEnabled(false);
                     auto* window = new TMenuWindow(menu, &menu->Items(), h);
                     window->SetSelected(1);
                     // The menu's window drawn onto a panel of its size.
                     auto* panel = Make<TXPanel>(h, window->Width(), window->Height());
                     panel->SetBorderStyle(bsNone);
                     panel->OnPaint = [panel, window](TObject*) { window->PaintTo(panel->Canvas(), 0, 0); };
                     return panel;
                 }});
}

void AddButtonGroupSamples(std::vector<Sample>& s)
{
    s.push_back({"XButtonGroup", {180, 90}, [](TWinControl* h) {
                     auto* g = Make<TXButtonGroup>(h, 180, 90);
                     g->SetButtonOptions({gboGroupStyle, gboShowCaptions, gboFullSize});
                     g->SetColumns(3);
                     const char* names[] = {"文本", "条码", "线条", "矩形", "图片", "日期", "价格", "重量", "单价"};
                     for (const char* n : names)
                         g->Items().Add()->SetCaption(n);
                     g->Items().Items(7)->SetEnabled(false);
                     g->SetItemIndex(1);
                     SimulateMouseMove(g, {g->ButtonRect(4).Left + 10, g->ButtonRect(4).Top + 10}, false);
                     return g;
                 }});
    s.push_back({"XButtonGroup-scrolled", {120, 90}, [](TWinControl* h) {
                     auto* g = Make<TXButtonGroup>(h, 120, 90);
                     g->SetButtonWidth(40);
                     for (int i = 1; i <= 20; ++i)
                         g->Items().Add()->SetCaption(std::to_string(i));
                     return g;
                 }});
}
