#include "app/options_import_page.h"

#include "app/options_controls.h"
#include "controls/x_button_edits.h"
#include "controls/x_combo_box.h"
#include "controls/x_list_boxes.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "platform/rtl/sys_utils.h"

namespace {
constexpr int RowLeft = 5;
constexpr int HeaderTop = 5;
constexpr int HeaderHeight = 15;
constexpr int RowHeight = 30;

template <class T>
T* InRow(TComponent* form, TWinControl* box, int left, int top, int width)
{
    return PlaceControl<T>(form, box, nullptr, "", {left, top, width, 21});
}

// A half-typed number ("-") writes nothing yet.
template <class F>
void WhenInteger(const TXIntEdit* edit, F write)
{
    int value = 0;
    if (IsBlank(edit->Text()) || TryStrToInt(Trim(edit->Text()), value))
        write(value);
}
} // namespace

TSetupImportPage::TSetupImportPage(TComponent* Form, TXGrpPage* Page) : FForm(Form)
{
    edt_FileName = PlaceLabelled<TXLabelBtnEdit>(Form, Page, "edt_FileName", "导入源文件(CSV)", {10, 8, 500, 20}, 100);
    AttachOpenButton(edt_FileName);
    auto* preview = PlaceControl<TXButton>(Form, Page, "btn_Preview", "预览源文件", {520, 6, 100, 25});
    preview->OnClick = [this](TObject*) { btn_PreviewClick(); };
    auto* previewPages = PlaceControl<TXPageGroup>(Form, Page, "", "", {10, 36, 610, 114});
    previewPages->PageCaptions().Add("源文件内容");
    mem_Preview = PlaceControl<TXListBox>(Form, previewPages->Pages(0), "mem_Preview", "", {0, 0, 10, 10});
    mem_Preview->SetAlign(alClient);

    auto* box = PlaceControl<TXGroupBox>(Form, Page, "", " 导入设置 ", {10, 156, 610, 395});
    chk_Price100 = PlaceControl<TXCheckBox>(
        Form, box, "chk_Price100", "导入的单价已经乘了100(在导入到本系统中时，需要除100以还原)", {10, 18, 590, 18});
    pan_Config = PlaceControl<TXScrollBox>(Form, box, "pan_Config", "", {10, 40, 590, 210});
    edt_SplitterIndex = PlaceList(Form, box, "edt_SplitterIndex", "源文件各字段间的分隔符", {10, 258, 280, 20}, 150);
    for (const TSplitterDef& splitter : Splitters)
        edt_SplitterIndex->Items().Add(std::string(splitter.Shown));
    chk_SourceWidthed =
        PlaceControl<TXCheckBox>(Form, box, "chk_SourceWidthed", "源文件为字段定长格式", {300, 259, 290, 18});
    chk_SourceWidthed->SetHint(
        "源文件为字段定长格式(品名除外)文件。且每行信息的最后三个字段必须是品名、配料、特殊信息，"
        "且此三个字段长度可为变长。");
    chk_SourceWidthed->SetShowHint(true);
    chk_SourceWidthed->OnClick = [this](TObject*) { ApplyFileKind(); };
    edt_IngreStart =
        PlaceLabelled<TXLabelBtnEdit>(Form, box, "edt_IngreStart", "“配料表”起始符号", {10, 286, 280, 20}, 150);
    edt_IngreSplitter =
        PlaceLabelled<TXLabelBtnEdit>(Form, box, "edt_IngreSplitter", "“配料表”的行间分隔符", {300, 286, 290, 20}, 150);
    edt_DSCStart =
        PlaceLabelled<TXLabelBtnEdit>(Form, box, "edt_DSCStart", "“特殊信息”起始符号", {10, 312, 280, 20}, 150);
    edt_DSCSplitter =
        PlaceLabelled<TXLabelBtnEdit>(Form, box, "edt_DSCSplitter", "“特殊信息”的行间分隔符", {300, 312, 290, 20}, 150);
    PlaceNote(Form, box, "(“起始位”：从左到右，最左边第一个字节为0位)", {10, 340, 580, 16});
}

void TSetupImportPage::Load()
{
    TImportSetting& s = *Config->ImportSetting();
    edt_FileName->SetText(s.ImportFileName());
    chk_Price100->SetChecked(s.PriceM100());
    chk_SourceWidthed->SetChecked(s.SourceIsWidthed());
    edt_SplitterIndex->SetItemIndex(s.SplitterIndex());
    edt_IngreStart->SetText(s.IngreStart());
    edt_IngreSplitter->SetText(s.IngreSplitter());
    edt_DSCStart->SetText(s.DscStart());
    edt_DSCSplitter->SetText(s.DscSplitter());
    mem_Preview->Clear();
    s.RefreshCaptions();
    BuildRows();
    ApplyFileKind();
}

void TSetupImportPage::BuildRows()
{
    for (const TColumnRow& row : FRows)
        for (TControl* control : std::initializer_list<TControl*>{row.Used, row.Sequence, row.Start, row.Width})
            delete control;
    FRows.clear();
    const int x = RowLeft;
    const int columnLefts[2][4] = {{x, x + 130, x + 180, x + 230},
                                   {2 * x + 280, 2 * x + 410, 2 * x + 460, 2 * x + 510}};
    const std::string headers[4] = {LanguageTexts.ObjectCaption, LanguageTexts.ColumnCaption,
                                    LanguageTexts.StartCaption, LanguageTexts.LengthCaption};
    if (pan_Config->ControlCount() == 0)
        for (const auto& lefts : columnLefts)
            for (int h = 0; h < 4; ++h)
                PlaceNote(FForm, pan_Config, headers[h], {lefts[h], HeaderTop, h == 0 ? 125 : 45, 14});
    TImportSetting& s = *Config->ImportSetting();
    int y = HeaderTop + HeaderHeight;
    for (int i = 0; i < s.Count(); ++i) {
        TImportItem* item = s.GetItem(i);
        const int* lefts = columnLefts[i % 2];
        TColumnRow row{item, nullptr, nullptr, nullptr, nullptr};
        row.Used = PlaceControl<TXCheckBox>(FForm, pan_Config, nullptr, item->Caption(), {lefts[0], y, 130, 21});
        row.Used->SetHint(item->Caption());
        row.Used->SetShowHint(true);
        row.Used->SetChecked(item->Enabled());
        row.Used->SetEnabled(!item->Required());
        row.Used->OnClick = [item, box = row.Used](TObject*) { item->SetEnabled(box->Checked()); };
        row.Sequence = InRow<TXComboBox>(FForm, pan_Config, lefts[1], y, 40);
        row.Sequence->SetStyle(csDropDownList);
        for (int n = 0; n < s.Count(); ++n)
            row.Sequence->Items().Add(std::to_string(n));
        row.Sequence->SetItemIndex(item->Sequence());
        row.Sequence->OnChange = [item, list = row.Sequence](TObject*) { item->SetSequence(list->ItemIndex()); };
        row.Start = InRow<TXIntEdit>(FForm, pan_Config, lefts[2], y, 40);
        row.Start->SetValue(item->Start());
        row.Start->OnChange = [item, edit = row.Start](TObject*) {
            WhenInteger(edit, [item](int v) { item->SetStart(v); });
        };
        row.Width = InRow<TXIntEdit>(FForm, pan_Config, lefts[3], y, 40);
        row.Width->SetValue(item->Width());
        row.Width->OnChange = [item, edit = row.Width](TObject*) {
            WhenInteger(edit, [item](int v) { item->SetWidth(v); });
        };
        FRows.push_back(row);
        if (i % 2 == 1)
            y += RowHeight;
    }
}

void TSetupImportPage::ApplyFileKind()
{
    const bool widthed = chk_SourceWidthed->Checked();
    edt_SplitterIndex->SetEnabled(!widthed);
    edt_IngreStart->SetEnabled(widthed);
    edt_DSCStart->SetEnabled(widthed);
    for (const TColumnRow& row : FRows) {
        row.Start->SetEnabled(widthed);
        row.Width->SetEnabled(widthed);
    }
}

void TSetupImportPage::Store() const
{
    TImportSetting& s = *Config->ImportSetting();
    s.SetImportFileName(edt_FileName->Text());
    s.SetPriceM100(chk_Price100->Checked());
    s.SetSourceIsWidthed(chk_SourceWidthed->Checked());
    if (edt_SplitterIndex->ItemIndex() >= 0)
        s.SetSplitterIndex(edt_SplitterIndex->ItemIndex());
    s.SetIngreSplitter(edt_IngreSplitter->Text());
    s.SetDscSplitter(edt_DSCSplitter->Text());
    s.SetIngreStart(edt_IngreStart->Text());
    s.SetDscStart(edt_DSCStart->Text());
}

void TSetupImportPage::btn_PreviewClick()
{
    TStringList lines;
    lines.LoadFromFile(edt_FileName->Text(), TTextEncoding::Gbk);
    mem_Preview->Items().Assign(lines);
}
