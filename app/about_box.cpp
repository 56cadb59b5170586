#include "app/about_box.h"

#include "controls/x_buttons.h"
#include "controls/x_panels.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "platform/rtl/published.h"
#include "platform/ui/canvas.h"
#include "platform/ui/std_controls.h"

const char* const SupportForumAddress = "https://forum.example.org/scalemgr";

const TClassInfo& Tfrm_About::StaticClassInfo()
{
    static const TClassInfo info{TPublished<Tfrm_About>()};
    return info;
}

namespace {
constexpr int LinkDblClicks = 3;

// The product mark at the top right: a drawn picture in place of a file.
class TAboutMark : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override
    {
        TCanvas& canvas = Canvas();
        canvas.Brush().SetColor(static_cast<TColor>(0xA0602A));
        canvas.FillRect(ClientRect());
        canvas.Brush().SetColor(static_cast<TColor>(0x4080E0));
        canvas.FillRect(Rect(0, Height() - 6, Width(), Height()));
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetName("Arial");
        canvas.Font().SetHeight(-18);
        canvas.Font().SetStyle({fsBold});
        canvas.Font().SetColor(clWhite);
        canvas.TextOut(10, 4, "SCALE");
    }
};

TLabel* NewLabel(Tfrm_About* form, const char* name, const char* caption, int left, int top)
{
    auto* label = new TLabel(form);
    label->SetName(name);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetParent(form);
    return label;
}
} // namespace

Tfrm_About::Tfrm_About(TComponent* AOwner) : TForm(AOwner)
{
    SetName("frm_About");
    SetCaption("关于");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetBounds(0, 0, 494, 400);

    Label3 = NewLabel(this, "Label3", "沛岳电子秤管理系统", 16, 16);
    Label3->Font().SetName("黑体");
    Label3->Font().SetHeight(-37);
    auto* mark = new TAboutMark(this);
    mark->SetName("Image1");
    mark->SetBounds(494 - 112 - 12, 12, 112, 34);
    mark->SetParent(this);
    auto* bevel = new TXSeparator(this);
    bevel->SetName("Bevel1");
    bevel->SetBounds(16, 68, 462, 2);
    bevel->SetParent(this);
    Label4 = NewLabel(this, "Label4", "版权所有 (C) 沛岳电子秤管理系统的作者们。", 16, 82);
    Label5 = NewLabel(this, "Label5", "本程序按其许可证提供，使用者自负风险。", 16, 102);
    txt_Readme = NewLabel(this, "txt_Readme", "", 16, 132);
    txt_Readme->SetAutoSize(false);
    txt_Readme->SetWordWrap(true);
    txt_Readme->SetBounds(16, 132, 462, 170);
    lbl_Title = NewLabel(this, "lbl_Title", "下载最新版本敬请关注：", 16, 318);
    lbl_Title->SetVisible(false);
    lbl_BBS = new TXURLLabel(this);
    lbl_BBS->SetName("lbl_BBS");
    lbl_BBS->SetCaption(SupportForumAddress);
    lbl_BBS->SetLeft(16);
    lbl_BBS->SetTop(338);
    lbl_BBS->SetVisible(false);
    lbl_BBS->SetParent(this);
    Button1 = new TXButton(this);
    Button1->SetName("Button1");
    Button1->SetCaption("关闭(&C)");
    Button1->SetBounds(494 - 88 - 12, 400 - 25 - 12, 88, 25);
    Button1->SetDefault(true);
    Button1->SetCancel(true);
    Button1->SetParent(this);
    Button1->OnClick = [this](TObject*) { Close(); };
    OnDblClick = [this](TObject* Sender) { FormDblClick(Sender); };

    ApplyLanguage(*this);
    txt_Readme->SetCaption(LanguageTexts.ReadmeCaption);
}

void Tfrm_About::FormDblClick(TObject*)
{
    if (++FDblClickCount >= LinkDblClicks) {
        lbl_Title->SetVisible(true);
        lbl_BBS->SetVisible(true);
    }
}

void ShowAbout()
{
    Tfrm_About form(nullptr);
    form.ShowModal();
}
