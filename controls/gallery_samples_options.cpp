// Gallery samples of the option controls: lists, check and radio boxes,
// item groups, flow and grid panels.
#include "controls/control_gallery.h"
#include "controls/gallery_sample.h"
#include "controls/x_arrange_panels.h"
#include "controls/x_check_boxes.h"
#include "controls/x_check_groups.h"
#include "controls/x_list_boxes.h"

using gallery::Make;
using gallery::Sample;

namespace {
template <class T>
T* Group(TWinControl* h, const char* caption, int columns)
{
    auto* g = Make<T>(h, 180, 95);
    g->SetCaption(caption);
    g->SetColumns(columns);
    for (const char* item : {"&Apple 苹果", "Banana", "Cherry", "Date", "Elderberry"})
        g->Items().Add(item);
    return g;
}

TXPanel* Child(TWinControl* parent, const char* caption, int w, int h)
{
    auto* p = new TXPanel(parent);
    p->SetBounds(0, 0, w, h);
    p->SetCaption(caption);
    p->SetParent(parent);
    return p;
}
} // namespace

void AddOptionSamples(std::vector<Sample>& s)
{
    s.push_back({"XListBox", {140, 80}, [](TWinControl* h) {
                     auto* l = Make<TXListBox>(h, 140, 80);
                     for (const char* t : {"1=192.168.1.21", "2=192.168.1.22", "a line far too wide for the list box"})
                         l->Items().Add(t);
                     l->SetItemIndex(1);
                     return l;
                 }});
    s.push_back({"XCheckListBox", {140, 80}, [](TWinControl* h) {
                     auto* l = Make<TXCheckListBox>(h, 140, 80);
                     for (const char* t : {"编号 Number", "名称 Name", "单价 Price"})
                         l->Items().Add(t);
                     l->SetChecked(0, true);
                     l->SetChecked(2, true);
                     return l;
                 }});
    struct BoxState {
        const char* name;
        bool checked, enabled, hot, pressed;
        TLeftRight layout;
    } states[] = {
        {"unchecked", false, true, false, false, taLeftJustify},
        {"checked", true, true, false, false, taLeftJustify},
        {"hot", false, true, true, false, taLeftJustify},
        {"pressed", true, true, true, true, taLeftJustify},
        {"disabled", true, false, false, false, taLeftJustify},
        {"glyph-right", true, true, false, false, taRightJustify},
    };
    for (const auto& st : states) {
        auto build = [st](TXCustomCheckBox* b) {
            b->SetCaption(st.enabled ? "选项 Option" : "禁用 Disabled");
            b->SetLayout(st.layout);
            b->SetChecked(st.checked);
            b->SetEnabled(st.enabled);
            if (st.hot)
                SimulateMouseEnter(b);
            if (st.pressed)
                SimulateMousePress(b, {5, 8});
            return b;
        };
        s.push_back({std::string("XCheckBox-") + st.name, {121, 17}, [build](TWinControl* h) {
                         return build(Make<TXCheckBox>(h, 121, 17));
                     }});
        s.push_back({std::string("XRadioBox-") + st.name, {121, 17}, [build](TWinControl* h) {
                         return build(Make<TXRadioBox>(h, 121, 17));
                     }});
    }
    s.push_back({"XRadioButtonGroup", {180, 95}, [](TWinControl* h) {
                     auto* g = Group<TXRadioButtonGroup>(h, "单选 Radio", 2);
                     g->SetItemIndex(2);
                     return g;
                 }});
    s.push_back({"XRadioButtonGroup-disabled", {180, 95}, [](TWinControl* h) {
                     auto* g = Group<TXRadioButtonGroup>(h, "单选 Radio", 1);
                     g->SetItemIndex(1);
                     g->SetEnabled(false);
                     return g;
                 }});
    s.push_back({"XRadioButtonGroup-hot", {180, 95}, [](TWinControl* h) {
                     auto* g = Group<TXRadioButtonGroup>(h, "单选 Radio", 2);
                     SimulateMouseMove(g, {110, 30}, false);
                     return g;
                 }});
    s.push_back({"XCheckBoxGroup", {180, 95}, [](TWinControl* h) {
                     auto* g = Group<TXCheckBoxGroup>(h, "多选 Check", 2);
                     g->SetStateValue(5);
                     return g;
                 }});
    s.push_back({"XCheckBoxGroup-disabled", {180, 95}, [](TWinControl* h) {
                     auto* g = Group<TXCheckBoxGroup>(h, "多选 Check", 1);
                     g->SetStateValue(3);
                     g->SetEnabled(false);
                     return g;
                 }});
    s.push_back({"XFlowPanel", {160, 80}, [](TWinControl* h) {
                     auto* f = Make<TXFlowPanel>(h, 160, 80);
                     for (int i = 1; i <= 5; ++i)
                         Child(f, std::to_string(i).c_str(), 40 + 5 * i, 20);
                     return f;
                 }});
    s.push_back({"XFlowPanel-bottom-top", {160, 80}, [](TWinControl* h) {
                     auto* f = Make<TXFlowPanel>(h, 160, 80);
                     f->SetFlowStyle(fsBottomTopLeftRight);
                     for (int i = 1; i <= 4; ++i)
                         Child(f, std::to_string(i).c_str(), 50, 20);
                     return f;
                 }});
    s.push_back({"XGridPanel", {160, 80}, [](TWinControl* h) {
                     auto* g = Make<TXGridPanel>(h, 160, 80);
                     g->SetColCount(3);
                     g->SetDrawGrid(true);
                     for (int i = 1; i <= 5; ++i)
                         Child(g, std::to_string(i).c_str(), 10, 10)->SetBorderStyle(bsNone);
                     return g;
                 }});
}
