#include "app/tran_manager.h"

#include <algorithm>

#include "app/options_controls.h"
#include "app/program_paths.h"
#include "app/tran_database_setup.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_menus.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language.h"
#include "core/sales_database.h"
#include "core/xado_dataset.h"
#include "export/export_provider.h"
#include "grid/x_column.h"
#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/prompter.h"
#include "reports/report_data.h"

namespace {
constexpr int SetupDblClicks = 5;
constexpr const char* MasterConStr = "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                                     "Initial Catalog=master;Data Source=.";

struct TGridColumn {
    const char* Field;
    const char* Label;
    const char* Format;
    int Width;
    TFooterValueType Footer = fvtNon;
};
using TGridColumns = std::vector<TGridColumn>;

const TGridColumns& SumColumns()
{
    static const TGridColumns columns = {{"QTY", "销售数量", "0.###", 90, fvtSum},
                                         {"AMT", "销售毛额", "0.00", 90, fvtSum},
                                         {"DIS", "折扣折让", "0.00", 90, fvtSum}};
    return columns;
}

TGridColumns ViewColumns(TTranView View)
{
    TGridColumns out;
    switch (View) {
    case TTranView::Serial:
        return {{"DAT", "交易日期", "YYYY-MM-DD HH:MM", 110},
                {"PID", "秤号", "", 40},
                {"PORT", "地址", "", 40},
                {"PLU", "秤码", "", 50},
                {"DPTID", "部门", "", 40},
                {"PLUNO", "商品编码", "", 80},
                {"PLUNAME", "商品名称", "", 120},
                {"QTY", "数量", "0.###", 60, fvtSum},
                {"PRC", "销售单价", "0.00", 60},
                {"AMT", "销售毛额", "0.00", 70, fvtSum},
                {"DIS", "折扣折让", "0.00", 60, fvtSum},
                {"HUID", "交易号", "", 50, fvtCount},
                {"DUID", "明细号", "", 50},
                {"CID", "收银员", "", 50}};
    case TTranView::PID: out = {{"PID", "秤号", "", 80, fvtCount}}; break;
    case TTranView::CID: out = {{"CID", "收银员", "", 80, fvtCount}}; break;
    case TTranView::PLU:
        out = {{"PLU", "秤码", "", 60, fvtCount}, {"PLUNO", "商品编码", "", 100}, {"PLUNAME", "商品名称", "", 160}};
        break;
    }
    out.insert(out.end(), SumColumns().begin(), SumColumns().end());
    return out;
}

constexpr const char* ViewPageCaptions[TranViewCount] = {"流水账查询", "机台汇总", "收银员汇总", "商品汇总"};
} // namespace

const TClassInfo& Tfrm_QnTranMGR::StaticClassInfo()
{
    static const TClassInfo info{TPublished<Tfrm_QnTranMGR>()};
    return info;
}

Tfrm_QnTranMGR::Tfrm_QnTranMGR(TComponent* AOwner, TReportData& Store, std::function<void()> StartCollection)
    : TForm(AOwner), FStore(Store), FStartCollection(std::move(StartCollection))
{
    SetName("frm_QnTranMGR");
    SetCaption("交易数据管理");
    SetBorderStyle(bsDialog);
    SetClientSize(777, 567);
    adc_DBTran.SetLoginPrompt(false);
    adc_Test.SetLoginPrompt(false);

    pgp_Main = PlaceControl<TXPageGroup>(this, this, "pgp_Main", "", {0, 0, 777, 567});
    pgp_Main->SetAlign(alClient);
    BuildDataPage(AddPage(pgp_Main, "pag_TranData", "交易数据"));
    pag_TranSetup = AddPage(pgp_Main, "pag_TranSetup", "系统初始化");
    BuildSetupPage(pag_TranSetup);

    pop_Export = new TXPopupMenu(this);
    pop_Export->SetName("pop_Export");
    pop_Print = new TXPopupMenu(this);
    pop_Print->SetName("pop_Print");
    const std::pair<const char*, const char*> printEntries[] = {
        {"men_Preview", "预览"}, {"men_Print", "打印"}, {"men_Design", "设计"}};
    for (const auto& [name, caption] : printEntries) {
        TMenuItem* item = AddMenuItem(pop_Print, caption, nullptr, -1);
        item->SetName(name);
        men_Design = item;
    }
    pop_Print->Items().Items(0)->OnClick = [this](TObject* Sender) { men_PreviewClick(Sender); };
    pop_Print->Items().Items(1)->OnClick = [this](TObject* Sender) { men_PrintClick(Sender); };
    men_Design->OnClick = [this](TObject* Sender) { men_DesignClick(Sender); };

    // FormCreate: the saved connection, both first pages, today's range.
    adc_DBTran.Close();
    adc_DBTran.SetConnectionString(Config->TranDBConStr());
    pgp_Main->SetPageIndex(0);
    pgp_TranData->SetPageIndex(0);
    pag_TranSetup->SetTabVisible(false);
    const TDateTime today = Date();
    edt_BDAT->SetDate(today);
    edt_EDAT->SetDate(StrToDateTime(FormatDateTime("yyyy-mm-dd", today) + " 23:59"));
    edt_Path->SetText(AppDir + "DB");
    edt_ConStr->SetText(ShownConnectionText(Config->TranDBConStr()));
    edt_MasterConStr->SetText(MasterConStr);
    men_Design->SetVisible(false);
    ApplyLanguage(*this);
}

Tfrm_QnTranMGR::~Tfrm_QnTranMGR()
{
    for (auto& grid : Grids)
        grid->SetDataSource(nullptr);
    for (auto& view : FViews)
        view->Close();
}

TXGrpPage* Tfrm_QnTranMGR::AddPage(TXPageGroup* Group, const char* Name, const char* Caption)
{
    auto* page = new TXGrpPage(this);
    page->SetName(Name);
    page->SetCaption(Caption);
    page->SetParent(Group);
    return page;
}

void Tfrm_QnTranMGR::BuildDataPage(TXGrpPage* Page)
{
    XPanel1 = PlaceControl<TXPanel>(this, Page, "XPanel1", "此处双击5次进行交易数据设置", {0, 0, 777, 40});
    XPanel1->SetAlign(alTop);
    XPanel1->SetAlignment(taRightJustify);
    XPanel1->OnDblClick = [this](TObject* Sender) { XPanel1DblClick(Sender); };
    btn_Start = PlaceControl<TXButton>(this, XPanel1, "btn_Start", "开始从电子秤获取交易数据", {8, 8, 190, 25});
    btn_Start->OnClick = [this](TObject* Sender) { btn_StartClick(Sender); };

    auto* header = PlaceControl<TXPanel>(this, Page, "XPanel2", "数据查询条件设置", {0, 40, 777, 22});
    header->SetAlign(alTop);
    auto* fields = PlaceControl<TXPanel>(this, Page, "XPanel3", "", {0, 62, 777, 64});
    fields->SetAlign(alTop);
    edt_BDAT = PlaceLabelled<TXLabelDateEdit>(this, fields, "edt_BDAT", "开始日期", {8, 6, 220, 21}, 60);
    edt_EDAT = PlaceLabelled<TXLabelDateEdit>(this, fields, "edt_EDAT", "结束日期", {236, 6, 220, 21}, 60);
    edt_BDAT->SetWithTime(true);
    edt_EDAT->SetWithTime(true);
    edt_PID = PlaceLabelled<TXLabelIntEdit>(this, fields, "edt_PID", "电子秤号", {8, 36, 140, 21}, 60);
    edt_PLU = PlaceLabelled<TXLabelIntEdit>(this, fields, "edt_PLU", "商品秤码", {156, 36, 140, 21}, 60);
    edt_DPTID = PlaceLabelled<TXLabelIntEdit>(this, fields, "edt_DPTID", "部门", {304, 36, 140, 21}, 40);
    btn_Query = PlaceControl<TXButton>(this, fields, "btn_Query", "开始查询", {470, 34, 90, 25});
    btn_Export = PlaceControl<TXButton>(this, fields, "btn_Export", "数据导出", {566, 34, 90, 25});
    btn_Print = PlaceControl<TXButton>(this, fields, "btn_Print", "预览及打印", {662, 34, 100, 25});
    btn_Query->OnClick = [this](TObject* Sender) { btn_QueryClick(Sender); };
    btn_Export->OnClick = [this](TObject* Sender) { btn_ExportClick(Sender); };
    btn_Print->OnClick = [this](TObject* Sender) { btn_PrintClick(Sender); };

    pgp_TranData = PlaceControl<TXPageGroup>(this, Page, "pgp_TranData", "", {0, 126, 777, 400});
    pgp_TranData->SetAlign(alClient);
    // Room for the longest English tab ("By commodity").
    pgp_TranData->SetTabWidth(90);
    for (int i = 0; i < TranViewCount; ++i) {
        const auto which = static_cast<TTranView>(i);
        auto& view = FViews[static_cast<std::size_t>(i)];
        view = std::make_unique<TXADODataSet>();
        view->SetName(TranViewDataSetName(which));
        view->SetConnection(&adc_DBTran);
        view->SetCommandText(TranViewCommandText(which));
        view->AfterOpen = [which](TDataSet& data) {
            for (const TGridColumn& c : ViewColumns(which))
                if (TField* field = data.FindField(c.Field)) {
                    field->SetDisplayLabel(c.Label);
                    field->SetDisplayFormat(c.Format);
                }
        };
        auto& source = FSources[static_cast<std::size_t>(i)];
        source = std::make_unique<TDataSource>(view.get());
        TXGrpPage* page = AddPage(pgp_TranData, ("pag_" + std::string(TranViewDataSetName(which)).substr(4)).c_str(),
                                  ViewPageCaptions[i]);
        auto* grid = PlaceControl<TXDBGrid>(
            this, page, ("grd_" + std::string(TranViewDataSetName(which)).substr(4)).c_str(), "", {0, 0, 700, 300});
        grid->SetAlign(alClient);
        grid->SetReadOnly(true);
        grid->SetOptions(grid->Options() + TDBGridOptions{dgRowSelect, dgMultiSelect} - TDBGridOptions{dgEditing});
        grid->SetFooterRowCount(1);
        grid->BeginLayout();
        for (const TGridColumn& c : ViewColumns(which)) {
            TXColumn* column = grid->Columns().Add();
            column->SetFieldName(c.Field);
            column->Title()->SetCaption(c.Label);
            column->SetWidth(c.Width);
            column->Footer()->SetValueType(c.Footer);
        }
        grid->EndLayout();
        grid->SetDataSource(source.get());
        Grids[static_cast<std::size_t>(i)] = grid;
    }
}

void Tfrm_QnTranMGR::BuildSetupPage(TXGrpPage* Page)
{
    auto* link = PlaceControl<TXGroupBox>(this, Page, "XGroupBox1", " 数据库连接信息设置 ", {12, 12, 750, 90});
    edt_ConStr = PlaceLabelled<TXLabelBtnEdit>(this, link, "edt_ConStr",
                                               "连接信息 (以此定位SQLServer数据库服务器及交易数据存放的数据库)",
                                               {12, 24, 726, 21}, 380);
    edt_ConStr->SetDataType(etBtnString);
    edt_ConStr->OnButtonClick() = [this](TObject* Sender) { edt_ConStrButtonClick(Sender); };
    btn_SaveConStr = PlaceControl<TXButton>(this, link, "btn_SaveConStr", "保存设置", {638, 54, 100, 25});
    btn_SaveConStr->OnClick = [this](TObject* Sender) { btn_SaveConStrClick(Sender); };

    auto* install = PlaceControl<TXGroupBox>(this, Page, "XGroupBox2",
                                             " 数据库安装设置(设置 master 数据库的连接字符串) ", {12, 114, 750, 150});
    edt_MasterConStr = PlaceLabelled<TXLabelBtnEdit>(
        this, install, "edt_MasterConStr", "连接信息 (以此定位SQLServer数据库服务器)", {12, 24, 726, 21}, 260);
    edt_MasterConStr->SetDataType(etBtnString);
    edt_MasterConStr->OnButtonClick() = [this](TObject* Sender) { edt_MasterConStrButtonClick(Sender); };
    edt_DBName = PlaceLabelled<TXLabelBtnEdit>(this, install, "edt_DBName", "数据库名", {12, 54, 300, 21}, 80);
    edt_DBName->SetText("DBPOS");
    edt_Path = PlaceLabelled<TXLabelBtnEdit>(this, install, "edt_Path", "数据存放路径", {12, 84, 726, 21}, 80);
    btn_CreateDB = PlaceControl<TXButton>(this, install, "btn_CreateDB", "开始创建数据库", {618, 114, 120, 25});
    btn_CreateDB->OnClick = [this](TObject* Sender) { btn_CreateDBClick(Sender); };
}

void Tfrm_QnTranMGR::XPanel1DblClick(TObject*)
{
    if (++FDblClickCount >= SetupDblClicks)
        pag_TranSetup->SetTabVisible(true);
}

void Tfrm_QnTranMGR::btn_StartClick(TObject*) { FStartCollection(); }

TXADODataSet& Tfrm_QnTranMGR::CurrentView() const
{
    return View(static_cast<TTranView>(std::max(0, pgp_TranData->PageIndex())));
}

void Tfrm_QnTranMGR::btn_QueryClick(TObject*) { PrepareTranQuery(CurrentView()); }

void Tfrm_QnTranMGR::PrepareTranQuery(TXADODataSet& View)
{
    View.Close();
    TTranFilter filter{edt_BDAT->Date(), edt_EDAT->Date(), edt_PID->Value(), edt_PLU->Value(), edt_DPTID->Value()};
    std::size_t index = 0;
    while (FViews[index].get() != &View)
        ++index;
    const TTranQuery query = PrepareTranQueryText(TranViewCommandText(static_cast<TTranView>(index)), filter);
    View.SetCommandText(query.CommandText);
    for (const auto& [name, value] : query.Params)
        View.Parameters().ParamByName(name).SetValue(value);
    View.Open();
}

void Tfrm_QnTranMGR::btn_ExportClick(TObject*)
{
    pop_Export->Items().Clear();
    FExportEntries.clear();
    const TZ7ExportProvider& provider = ExportProvider();
    for (int i = 0; i < provider.Count(); ++i) {
        TMenuItem* item = AddMenuItem(pop_Export, provider.GetItem(i).GetCaption(), nullptr, -1);
        FExportEntries.push_back(item);
        item->OnClick = [this](TObject* Sender) { ExportMenuClick(Sender); };
    }
    const TPoint at = btn_Export->ClientToScreen({btn_Export->Width(), 0});
    pop_Export->Popup(at.X, at.Y);
}

void Tfrm_QnTranMGR::ExportMenuClick(TObject* Sender)
{
    const auto entry = std::find(FExportEntries.begin(), FExportEntries.end(), Sender);
    const TZ7ExportClass& kind = ExportProvider().GetItem(static_cast<int>(entry - FExportEntries.begin()));
    TSaveDialog dialog;
    dialog.Filter = kind.GetFileFilter();
    if (!dialog.Execute())
        return;
    std::unique_ptr<TZ7ExportBasic> exporter = kind.Create();
    if (kind.Info->FindProperty("FileName"))
        SetStrProp(*exporter, "FileName", dialog.FileName);
    exporter->OnConfirmReplace = [](TZ7ExportBasic&, const std::string& file) {
        return XMessageDlg(
                   Format(OwnText("文件 \"%s\" 已存在，要替换它吗？", "The file \"%s\" already exists. Replace it?"),
                          file),
                   mtConfirmation, {mbYes, mbNo}) == mrYes;
    };
    exporter->ExportDataSet(this, &CurrentView());
}

void Tfrm_QnTranMGR::btn_PrintClick(TObject*)
{
    if (!CurrentView().Active())
        throw Exception("数据集未打开。");
    const TPoint at = btn_Print->ClientToScreen({btn_Print->Width(), 0});
    pop_Print->Popup(at.X, at.Y);
}

namespace {
const char* CurrentReportGuid(const TXPageGroup& Pages)
{
    return TranViewReportGuid(static_cast<TTranView>(std::max(0, Pages.PageIndex())));
}
} // namespace

void Tfrm_QnTranMGR::men_PreviewClick(TObject*) { FStore.GetReport(CurrentReportGuid(*pgp_TranData))->Preview(this); }
void Tfrm_QnTranMGR::men_PrintClick(TObject*) { FStore.GetReport(CurrentReportGuid(*pgp_TranData))->Print(this); }
void Tfrm_QnTranMGR::men_DesignClick(TObject*) { FStore.GetReport(CurrentReportGuid(*pgp_TranData))->Design(this); }

void Tfrm_QnTranMGR::ReportDispatch(TReportOwnerMessage& Message)
{
    std::array<TDataSet*, TranViewCount> sets{};
    std::array<TDataSource*, TranViewCount> sources{};
    for (std::size_t i = 0; i < FViews.size(); ++i) {
        sets[i] = FViews[i].get();
        sources[i] = FSources[i].get();
    }
    AnswerReportDataSets(Message, sets, sources);
}

void Tfrm_QnTranMGR::btn_SaveConStrClick(TObject*)
{
    const std::string entered = EnteredConnectionText(edt_ConStr->Text(), Config->TranDBConStr());
    Config->SetTranDBConStr(entered);
    Config->SaveToFile(ConfigFile, true);
    edt_ConStr->SetText(ShownConnectionText(entered));
    adc_DBTran.Close();
    adc_DBTran.SetConnectionString(entered);
    adc_DBTran.Open();
}

void Tfrm_QnTranMGR::edt_ConStrButtonClick(TObject*)
{
    adc_Test.Close();
    adc_Test.SetConnectionString(Config->TranDBConStr());
    EditConnectionText(*edt_ConStr);
}

void Tfrm_QnTranMGR::edt_MasterConStrButtonClick(TObject*)
{
    adc_Test.Close();
    adc_Test.SetConnectionString(EnteredConnectionText(edt_MasterConStr->Text(), adc_Test.ConnectionString()));
    EditConnectionText(*edt_MasterConStr);
}

void Tfrm_QnTranMGR::EditConnectionText(TXLabelBtnEdit& Edit)
{
    // The connection editor: the string with its password masked; a
    // password left masked keeps the one it had.
    const std::string before = adc_Test.ConnectionString();
    TInputValue value = ShownConnectionText(before);
    if (!Prompter().AskInput({.Prompt = Edit.Caption()}, value))
        return;
    const std::string after = EnteredConnectionText(std::get<std::string>(value), before);
    if (after == before)
        return;
    adc_Test.SetConnectionString(after);
    Edit.SetText(ShownConnectionText(after));
}

void Tfrm_QnTranMGR::btn_CreateDBClick(TObject*)
{
    adc_Test.Close();
    adc_Test.SetConnectionString(EnteredConnectionText(edt_MasterConStr->Text(), adc_Test.ConnectionString()));
    adc_Test.Open();
    if (!SameText(adc_Test.DefaultDatabase(), "master"))
        throw Exception("请选中 master 数据库。");
    const std::string name = Trim(edt_DBName->Text());
    const std::string path = Trim(edt_Path->Text());
    CheckNewSalesDatabase(name, path);
    if (XMessageDlg(
            Format(
                OwnText(
                    "将在服务器上创建数据库 \"%s\"。已有的同名数据库连同其中的全部交易数据将被删除后重新创建。\n是否继续？",
                    "The database \"%s\" will be created on the server. A database of that name is deleted "
                    "with all its sales data and created anew.\nContinue?"),
                name),
            mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    ExecuteSqlScript(CreateDatabaseScript(name, path), adc_Test);
    ExecuteSqlScript(LoadSalesScript("crtbas"), adc_Test);
    adc_Test.Close();
    XMessageDlg("数据库安装成功。", mtInformation, {mbOK});
}

void ShowTranMGR(const TRect& Bounds, TReportData& Store, std::function<void()> StartCollection)
{
    Tfrm_QnTranMGR form(nullptr, Store, std::move(StartCollection));
    form.SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    form.ShowModal();
}
