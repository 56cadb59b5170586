#include "app/options_texts_page.h"

#include "app/options_controls.h"
#include "app/options_settings_page.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_list_boxes.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/main_requests.h"
#include "core/text_records.h"
#include "platform/rtl/streams.h"

namespace {
struct THalfNames {
    const char* Group;
    const char* List;
    const char* ContentLabel;
    const char* Font;
    const char* Memo;
    const char* Send;
    const char* SendCaption;
    const char* Recv;
    const char* RecvCaption;
};

void BuildHalf(TComponent* form, TWinControl* page, int left, const THalfNames& n, TTextSetEditor& half,
               std::function<void()> send, std::function<void()> recv)
{
    auto* group = PlaceControl<TXGroupBox>(form, page, "", n.Group, {left, 8, 305, 540});
    half.List = PlaceControl<TXListBox>(form, group, n.List, "", {8, 18, 289, 250});
    auto* current = PlaceControl<TXGroupBox>(form, group, "", " 当前记录内容 ", {8, 274, 289, 226});
    PlaceNote(form, current, n.ContentLabel, {8, 20, 70, 16});
    half.Font = PlaceList(form, current, n.Font, "字形", {120, 16, 160, 20}, 36);
    FillFontList(half.Font);
    half.Memo = PlaceControl<TXMemo>(form, current, n.Memo, "", {8, 42, 273, 176});
    half.Memo->SetScrollBars(ssVertical);
    auto* sendButton = PlaceControl<TXButton>(form, group, n.Send, n.SendCaption, {8, 506, 80, 25});
    auto* recvButton = PlaceControl<TXButton>(form, group, n.Recv, n.RecvCaption, {96, 506, 80, 25});
    sendButton->OnClick = [send = std::move(send)](TObject*) { send(); };
    recvButton->OnClick = [recv = std::move(recv)](TObject*) { recv(); };
    half.List->OnChange = [&half](TObject*) { half.ShowSelected(); };
    half.Font->OnChange() = [&half](TObject*) {
        if (TTextItem* item = half.Selected(); item && half.Font->ItemIndex() >= 0)
            item->SetCharSize(static_cast<TFontSize>(half.Font->ItemIndex()));
    };
    half.Memo->OnChange = [&half](TObject*) {
        if (TTextItem* item = half.Selected(); item && !half.Showing) {
            TStringList lines = half.Memo->Lines();
            item->Context()->Clear();
            item->Context()->AddStrings(lines);
        }
    };
}
} // namespace

TTextItem* TTextSetEditor::Selected() const
{
    return Set && List->ItemIndex() >= 0 ? Set->GetItem(List->ItemIndex()) : nullptr;
}

void TTextSetEditor::Load(TTextConfigBasic* Source)
{
    Set = Source;
    List->Clear();
    for (int i = 0; i < TTextConfigBasic::Count; ++i)
        List->Items().Add(Set->GetItem(i)->DisplayName());
    List->SetItemIndex(-1);
    ShowSelected();
}

void TTextSetEditor::ShowSelected()
{
    const TTextItem* item = Selected();
    Showing = true;
    Font->SetItemIndex(item ? static_cast<int>(item->CharSize()) : -1);
    if (item)
        Memo->SetLines(*item->Context());
    else
        Memo->Clear();
    Showing = false;
}

TSetupTextsPage::TSetupTextsPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests) : FRequests(Requests)
{
    BuildHalf(
        Form, Page, 8,
        {" 店名设置 ", "lst_ShopName", "店名内容:", "edt_ShopFont", "edt_ShopName", "btn_SendShop", "下传店名",
         "btn_RecvShop", "回收店名"},
        Shop, [&Requests] { Requests.DownloadShopName(); }, [this] { btn_RecvShopClick(); });
    BuildHalf(
        Form, Page, 320,
        {" 文本设置 ", "lst_TextFile", "文本内容:", "edt_TextFont", "edt_TextFile", "btn_SendText", "下传文本",
         "btn_RecvText", "回收文本"},
        Texts, [&Requests] { Requests.DownloadTextFile(); }, [this] { btn_RecvTextClick(); });
}

void TSetupTextsPage::Load()
{
    Shop.Load(Config->ShopNameConfig());
    Texts.Load(Config->TextConfig());
}

void TSetupTextsPage::btn_RecvShopClick()
{
    TMemoryStream stream;
    FRequests.RecvShopName(0, stream);
    ReadTextRecords(*Config->ShopNameConfig(), stream);
    XMessageDlg(LanguageTexts.RecvShopNameCompleteCaption, mtInformation, {mbOK});
}

void TSetupTextsPage::btn_RecvTextClick()
{
    TMemoryStream stream;
    FRequests.RecvTextFile(0, stream);
    ReadTextRecords(*Config->TextConfig(), stream);
    XMessageDlg(LanguageTexts.RecvTextFileCompleteCaption, mtInformation, {mbOK});
}
