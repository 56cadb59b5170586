// Gallery samples of the message, error and input dialogs.
#include "controls/control_gallery.h"
#include "controls/gallery_sample.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_dialogs.h"

using gallery::Sample;

namespace {
QImage Message(const TMessageRequest& request, TColor colour = clNone)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign(request);
    dialog.Prepare();
    if (colour != clNone)
        dialog.Form().SetColor(colour);
    if (request.Seconds > 0)
        dialog.CountDownTick();
    return RenderControl(&dialog.Form());
}
} // namespace

void AddDialogSamples(std::vector<Sample>& s)
{
    auto add = [&](const char* name, std::function<QImage()> render) {
        s.push_back({name, {}, {}, std::move(render)});
    };
    add("XMessageDlg-information", [] { return Message({"数据已保存。 The data is saved.", mtInformation, {mbOK}}); });
    add("XMessageDlg-confirmation", [] {
        return Message({"确实要删除选中的商品吗？\r\nDelete the selected commodities? This cannot be undone.",
                        mtConfirmation,
                        {mbYes, mbNo}});
    });
    add("XMessageDlg-yes-no-cancel", [] { return Message({"保存修改吗？", mtConfirmation, {mbYes, mbNo, mbCancel}}); });
    add("XMessageDlg-warning", [] { return Message({"秤没有应答。", mtWarning, {mbOK, mbCancel}}); });
    add("XMessageDlg-countdown", [] { return Message({"即将开始下载。", mtInformation, {mbOK}, 1, 5}); });
    add("ShowErrorDialog", [] {
        return Message({"Cannot connect to 127.0.0.21:2021", mtError, {mbOK}, 1, 0, true}, TColor(ErrorDialogColor));
    });
    add("XInputBox-integer", [] {
        TXInputDialog dialog(nullptr);
        dialog.Assign({"请输入秤号： Scale number:", idInteger});
        dialog.Prepare();
        dialog.SetValue(21);
        return RenderControl(&dialog.Form());
    });
    add("XInputBox-date", [] {
        TXInputDialog dialog(nullptr);
        dialog.Assign({"起始日期", idDate});
        dialog.Prepare();
        dialog.SetValue(EncodeDate(2026, 12, 26));
        return RenderControl(&dialog.Form());
    });
}
