// Gallery samples of the progress-bar group.
#include "controls/gallery_sample.h"
#include "controls/x_progress_group.h"

using gallery::Make;
using gallery::Sample;

namespace {
void AddItem(TXProgressBarGroup* g, const char* title, const char* caption, int percent, TColor colour)
{
    TXBarItem* item = g->BarItems().Add();
    item->SetTitle(title);
    item->SetCaption(caption);
    item->SetPercent(percent);
    item->SetCaptionColor(colour);
}
} // namespace

void AddProgressSamples(std::vector<Sample>& s)
{
    s.push_back({"XProgressBarGroup", {226, 102}, [](TWinControl* h) {
                     auto* g = Make<TXProgressBarGroup>(h, 226, 102);
                     g->SetColumns(2);
                     AddItem(g, "21", "等待 waiting", 0, clBlack);
                     AddItem(g, "22", "连接 connected", 45, clGreen);
                     AddItem(g, "23", "出错 error: the scale did not answer", 12, clRed);
                     AddItem(g, "24", "完成 done", 100, clBlue);
                     return g;
                 }});
    s.push_back({"XProgressBarGroup-scrolled", {185, 102}, [](TWinControl* h) {
                     auto* g = Make<TXProgressBarGroup>(h, 185, 102);
                     for (int i = 0; i < 5; ++i)
                         AddItem(g, std::to_string(21 + i).c_str(), "sending PLU", 20 * i, clBlack);
                     return g;
                 }});
    s.push_back({"XProgressBarGroup-plain", {185, 52}, [](TWinControl* h) {
                     auto* g = Make<TXProgressBarGroup>(h, 185, 52);
                     g->SetShowCaptions(false);
                     g->SetShowPercents(false);
                     AddItem(g, "9", "", 60, clBlack);
                     return g;
                 }});
}
