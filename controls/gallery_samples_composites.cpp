// Gallery samples of the label-plus-control composites and the combo box.
#include "controls/gallery_sample.h"
#include "controls/x_label_controls.h"

using gallery::Make;
using gallery::Sample;

void AddCompositeSamples(std::vector<Sample>& s)
{
    s.push_back({"XComboBox", {121, 20}, [](TWinControl* h) {
                     auto* c = Make<TXComboBox>(h, 121, 20);
                     for (const char* t : {"EAN-13", "Code 128", "ITF-14"})
                         c->Items().Add(t);
                     c->SetItemIndex(0);
                     return c;
                 }});
    s.push_back({"XComboBox-owner-drawn", {121, 20}, [](TWinControl* h) {
                     auto* c = Make<TXComboBox>(h, 121, 20);
                     c->SetStyle(csOwnerDrawFixed);
                     for (const char* t : {"Red", "Green", "Blue"})
                         c->Items().Add(t);
                     c->SetItemIndex(2);
                     // A colour swatch before each name.
                     c->OnDrawItem = [c](TWinControl*, int index, TRect rect, TOwnerDrawState) {
                         static const TColor swatches[] = {clRed, clGreen, clBlue};
                         TCanvas& canvas = c->Canvas();
                         canvas.FillRect(rect);
                         if (index < 0)
                             return;
                         const TColor back = canvas.Brush().Color();
                         canvas.Brush().SetColor(swatches[index]);
                         canvas.FillRect(Rect(rect.Left + 2, rect.Top + 3, rect.Left + 14, rect.Bottom - 3));
                         canvas.Brush().SetColor(back);
                         canvas.Brush().SetStyle(bsClear);
                         canvas.TextOut(rect.Left + 18, rect.Top + 1, c->Items()[index]);
                     };
                     return c;
                 }});
    struct Composite {
        const char* name;
        TXLabelAlign align;
        TXEditStates states;
        bool enabled;
    } composites[] = {
        {"left", laLeft, {esVisible, esEnabled}, true},
        {"top", laTop, {esVisible, esEnabled}, true},
        {"right", laRight, {esVisible, esEnabled}, true},
        {"bottom", laBottom, {esVisible, esEnabled}, true},
        {"required", laLeft, {esVisible, esEnabled, esNotNull}, true},
        {"greyed", laLeft, {esVisible}, true},
        {"disabled", laLeft, {esVisible, esEnabled}, false},
    };
    for (const auto& c : composites) {
        s.push_back({std::string("XLabelBtnEdit-") + c.name, {185, 40}, [c](TWinControl* h) {
                         auto* e = Make<TXLabelBtnEdit>(h, 185, 20);
                         e->SetCaption("商品名称");
                         e->SetLabelAlign(c.align);
                         e->SetEditStates(c.states);
                         e->SetText("苹果 Apple");
                         e->SetEnabled(c.enabled);
                         return e;
                     }});
    }
    s.push_back({"XLabelIntEdit", {185, 20}, [](TWinControl* h) {
                     auto* e = Make<TXLabelIntEdit>(h, 185, 20);
                     e->SetCaption("PLU编号");
                     e->SetValue(1001);
                     return e;
                 }});
    s.push_back({"XLabelDateEdit", {185, 20}, [](TWinControl* h) {
                     auto* e = Make<TXLabelDateEdit>(h, 185, 20);
                     e->SetCaption("生产日期");
                     e->SetDate(EncodeDate(2026, 12, 26));
                     return e;
                 }});
    s.push_back({"XLabelComboBox", {185, 20}, [](TWinControl* h) {
                     auto* e = Make<TXLabelComboBox>(h, 185, 20);
                     e->SetCaption("条码类型");
                     for (const char* t : {"EAN-13", "Code 128"})
                         e->Items().Add(t);
                     e->SetItemIndex(1);
                     return e;
                 }});
    s.push_back({"XLabelComboBox-readonly", {185, 20}, [](TWinControl* h) {
                     auto* e = Make<TXLabelComboBox>(h, 185, 20);
                     e->SetCaption("条码类型");
                     e->Items().Add("EAN-13");
                     e->SetItemIndex(0);
                     e->SetEditStates({esVisible, esEnabled, esReadOnly});
                     return e;
                 }});
}
