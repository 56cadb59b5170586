// Gallery samples of the typed edits.
#include "controls/gallery_sample.h"
#include "controls/x_button_edits.h"

using gallery::Make;
using gallery::Sample;

void AddEditSamples(std::vector<Sample>& s)
{
    s.push_back({"XEdit", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXEdit>(h, 121, 20);
                     e->SetText("商品名称 Name");
                     return e;
                 }});
    s.push_back({"XEdit-disabled", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXEdit>(h, 121, 20);
                     e->SetText("disabled");
                     e->SetEnabled(false);
                     return e;
                 }});
    s.push_back({"XButtonEdit-lookup", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXCustomButtonEdit>(h, 121, 20);
                     e->SetDataType(etBtnString);
                     e->SetText("C:\\import\\plu.txt");
                     return e;
                 }});
    s.push_back({"XButtonEdit-lookup-disabled", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXCustomButtonEdit>(h, 121, 20);
                     e->SetDataType(etBtnString);
                     e->SetText("lookup");
                     e->SetEnabled(false);
                     return e;
                 }});
    s.push_back({"XIntEdit", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXIntEdit>(h, 121, 20);
                     e->SetValue(2001);
                     return e;
                 }});
    s.push_back({"XFloatEdit", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXFloatEdit>(h, 121, 20);
                     e->SetValue(12.5);
                     return e;
                 }});
    s.push_back({"XDateEdit", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXDateEdit>(h, 121, 20);
                     e->SetDate(EncodeDate(2026, 12, 26));
                     return e;
                 }});
    s.push_back({"XDateEdit-withtime", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXDateEdit>(h, 121, 20);
                     e->SetWithTime(true);
                     e->SetValue(EncodeDate(2026, 12, 26) + EncodeTime(14, 5, 0, 0));
                     return e;
                 }});
    s.push_back({"XDateEdit-incomplete", {121, 20}, [](TWinControl* h) {
                     auto* e = Make<TXDateEdit>(h, 121, 20);
                     e->SetText("2026-1");
                     return e;
                 }});
}
