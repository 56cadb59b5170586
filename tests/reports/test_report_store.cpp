// The report store: the embedded templates, lookups, streaming and the
// operations on one item.
#include <gtest/gtest.h>

#include "core/resource_routines.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_error.h"
#include "platform/report/report_format.h"
#include "platform/report/report_viewer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/zlib_utils.h"
#include "reports/report_data.h"

namespace {

struct Column {
    const char* Label;
    const char* Field;
    int X, Width;
    bool Left;
    const char* Format; // "" when none
};

struct StoredReport {
    const char* Guid;
    const char* Title;
    const char* DataSet;
    const char* Printer;
    int BandWidth;
    int TitleX, TitleWidth, DateX, DateWidth;
    std::vector<Column> Columns;
};

// The five templates as the store's description of them lays them out.
const std::vector<StoredReport>& Expected()
{
    static const std::vector<StoredReport> reports = {
        {"{8C9775AF-87C6-4825-8D04-741D6C98D7BD}",
         "交易流水报表",
         "ads_Serial",
         "Microsoft XPS Document Writer",
         769,
         296,
         172,
         288,
         156,
         {{"交易日期", "DAT", 37, 98, true, "YYYY-MM-DD HH:MM"},
          {"秤号", "PID", 135, 48, false, ""},
          {"地址", "PORT", 184, 48, false, ""},
          {"收银员", "CID", 232, 48, false, ""},
          {"秤码", "PLU", 280, 40, false, ""},
          {"商品编码", "PLUNO", 320, 48, true, ""},
          {"商品名称", "PLUNAME", 368, 100, true, ""},
          {"数量", "QTY", 468, 48, false, "0.###"},
          {"销售单价", "PRC", 516, 64, false, "0.00"},
          {"销售毛额", "AMT", 580, 72, false, "0.00"},
          {"折扣折让", "DIS", 652, 56, false, "0.00"},
          {"更正", "IS_DEL", 708, 32, true, ""}}},
        {"{DDD96E9A-4109-4C82-805B-DBF12119BEC7}",
         "按电子秤销售汇总表",
         "ads_PID",
         "Default printer",
         768,
         252,
         260,
         284,
         148,
         {{"秤号", "PID", 40, 172, false, ""},
          {"销售数量", "QTY", 212, 172, false, "0.###"},
          {"销售毛额", "AMT", 384, 172, false, "0.00"},
          {"折扣折让", "DIS", 556, 172, false, "0.00"}}},
        {"{C6DFDE5A-6BCD-4CF0-82B7-4EC7F32682AE}",
         "按收银员销售汇总表",
         "ads_CID",
         "Default printer",
         768,
         252,
         260,
         272,
         160,
         {{"收银员", "CID", 40, 156, false, ""},
          {"销售数量", "QTY", 196, 188, false, "0.###"},
          {"销售毛额", "AMT", 384, 188, false, "0.00"},
          {"折扣折让", "DIS", 572, 156, false, "0.00"}}},
        {"{52D4C277-044C-4986-810F-E56F7E3AECC4}",
         "按商品销售汇总表",
         "ads_PLU",
         "Default printer",
         768,
         268,
         232,
         272,
         160,
         {{"秤码", "PLU", 40, 92, false, ""},
          {"商品编码", "PLUNO", 132, 92, true, ""},
          {"商品名称", "PLUNAME", 224, 184, true, ""},
          {"销售数量", "QTY", 408, 112, false, "0.###"},
          {"销售毛额", "AMT", 520, 112, false, "0.00"},
          {"折扣折让", "DIS", 632, 92, false, "0.00"}}},
        {"{54AA01B8-9C8E-4489-8195-4B4119138A2C}",
         "商品清单",
         "ads_Main",
         "Default printer",
         768,
         324,
         116,
         276,
         156,
         {{"秤码", "PLU", 20, 48, false, ""},
          {"品名", "PLUNAME", 68, 120, true, ""},
          {"零售单价", "SLPRC", 188, 64, false, "0.00"}}},
    };
    return reports;
}

std::unique_ptr<TReportData> EmbeddedStore()
{
    auto store = std::make_unique<TReportData>(nullptr);
    EXPECT_TRUE(LoadResourceSerial(ReportDataResource, *store));
    return store;
}

TfrReportTemplate TemplateOf(TReportItem& item)
{
    TfrReport report;
    item.Define().SetPosition(0);
    report.LoadFromStream(item.Define());
    return report.Template();
}

void ExpectBand(const TfrBand& band, TfrBandType type, int y, int height, int width)
{
    EXPECT_EQ(band.Type, type);
    EXPECT_EQ(band.X, 0);
    EXPECT_EQ(band.Y, y);
    EXPECT_EQ(band.DY, height);
    EXPECT_EQ(band.DX, width);
}

void ExpectCell(const TfrObject& o, int x, int y, int width, TfrHAlign align, std::uint8_t frame)
{
    EXPECT_EQ(o.X, x);
    EXPECT_EQ(o.Y, y);
    EXPECT_EQ(o.DX, width);
    EXPECT_EQ(o.DY, 22);
    EXPECT_EQ(o.HAlign, align);
    EXPECT_EQ(o.VAlign, TfrVAlign::vaCenter);
    EXPECT_EQ(o.FrameLines, frame);
    EXPECT_EQ(o.Font, (TfrFont{"宋体", 9}));
}

// Records what the engine would preview or print.
class TRecordingViewer : public TfrReportViewer {
public:
    void ShowPreview(const TfrPreparedReport& Pages, const std::string& PrinterName) override
    {
        Previewed.push_back(Pages);
        Printer = PrinterName;
    }
    void PrintWithDialog(const TfrPreparedReport& Pages, const std::string& PrinterName) override
    {
        Printed.push_back(Pages);
        Printer = PrinterName;
    }
    bool DesignReport(TfrReport&) override
    {
        ADD_FAILURE() << "no test here designs";
        return false;
    }
    std::vector<TfrPreparedReport> Previewed, Printed;
    std::string Printer;
};

class ViewerScope {
public:
    explicit ViewerScope(TfrReportViewer* v) : FOld(frReportViewer()) { frSetReportViewer(v); }
    ~ViewerScope() { frSetReportViewer(FOld); }

private:
    TfrReportViewer* FOld;
};

} // namespace

TEST(ReportStore, EmbeddedStoreHoldsTheFiveTemplatesInOrder)
{
    auto store = EmbeddedStore();
    ASSERT_EQ(store->ReportItems()->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const StoredReport& e = Expected()[std::size_t(i)];
        SCOPED_TRACE(e.Title);
        TReportItem& item = *store->ReportItems()->GetItem(i);
        EXPECT_EQ(item.Guid(), e.Guid);
        ASSERT_GT(item.Define().Size(), 1);
        EXPECT_EQ(item.Define().Memory()[0], 22) << "version 22, not rotated";

        const TfrReportTemplate t = TemplateOf(item);
        EXPECT_EQ(t.PrinterName, e.Printer);
        EXPECT_TRUE(t.PrintToDefault);
        EXPECT_TRUE(t.DoublePass);
        ASSERT_EQ(t.Pages.size(), 1u);
        const TfrPage& page = t.Pages[0];
        EXPECT_EQ(page.PaperCode, 9);
        EXPECT_EQ(page.PaperWidth, 2100);
        EXPECT_EQ(page.PaperHeight, 2970);
        EXPECT_EQ(page.Orientation, TfrOrientation::poPortrait);
        ASSERT_EQ(page.Bands.size(), 4u);
        ExpectBand(page.Bands[0], TfrBandType::btPageHeader, 20, 80, e.BandWidth);
        ExpectBand(page.Bands[1], TfrBandType::btColumnHeader, 132, 22, e.BandWidth);
        ExpectBand(page.Bands[2], TfrBandType::btMasterData, 176, 22, e.BandWidth);
        ExpectBand(page.Bands[3], TfrBandType::btPageFooter, 368, 69, e.BandWidth);
        EXPECT_EQ(page.Bands[2].DataSetName, e.DataSet);

        ASSERT_EQ(page.Bands[0].Objects.size(), 1u);
        const TfrObject& title = page.Bands[0].Objects[0];
        EXPECT_EQ(title.Text, e.Title);
        EXPECT_EQ(title.X, e.TitleX);
        EXPECT_EQ(title.DX, e.TitleWidth);
        EXPECT_EQ(title.Y, 40);
        EXPECT_EQ(title.DY, 32);
        EXPECT_EQ(title.Font, (TfrFont{"宋体", 20, true}));
        EXPECT_EQ(title.HAlign, TfrHAlign::haLeft);

        ASSERT_EQ(page.Bands[3].Objects.size(), 2u);
        const TfrObject& pageNo = page.Bands[3].Objects[0];
        EXPECT_EQ(pageNo.Text, "第 [PAGE#] 页  共 [TOTALPAGES] 页");
        ExpectCell(pageNo, 620, 372, 100, TfrHAlign::haRight, 0);
        const TfrObject& date = page.Bands[3].Objects[1];
        EXPECT_EQ(date.Text, "打印日期:[DATE]");
        ExpectCell(date, e.DateX, 372, e.DateWidth, TfrHAlign::haLeft, 0);
        EXPECT_EQ(date.Format, frFormatWord(TfrFormatCategory::fcDate, frDateCustom));
        EXPECT_EQ(date.FormatText, "YYYY\"-\"MM\"-\"DD");

        const std::vector<TfrObject>& heads = page.Bands[1].Objects;
        const std::vector<TfrObject>& cells = page.Bands[2].Objects;
        ASSERT_EQ(heads.size(), e.Columns.size());
        ASSERT_EQ(cells.size(), e.Columns.size());
        for (std::size_t c = 0; c < e.Columns.size(); ++c) {
            const Column& col = e.Columns[c];
            SCOPED_TRACE(col.Label);
            const bool last = c + 1 == e.Columns.size();
            EXPECT_EQ(heads[c].Text, col.Label);
            ExpectCell(heads[c], col.X, 132, col.Width, TfrHAlign::haCenter,
                       last ? std::uint8_t(frAll) : std::uint8_t(frLeft | frTop | frBottom));
            EXPECT_EQ(cells[c].Text, std::string("[") + e.DataSet + ".\"" + col.Field + "\"]");
            ExpectCell(cells[c], col.X, 176, col.Width, col.Left ? TfrHAlign::haLeft : TfrHAlign::haRight,
                       std::uint8_t(frLeft | frBottom | (last ? std::uint8_t(frRight) : 0)));
            EXPECT_EQ(cells[c].FormatText, col.Format);
            if (std::string(col.Field) == "DAT")
                EXPECT_EQ(frFormatCategory(cells[c].Format), TfrFormatCategory::fcDate);
            else if (*col.Format)
                EXPECT_EQ(cells[c].Format, frFormatWord(TfrFormatCategory::fcNumber, frNumberCustom));
            else
                EXPECT_EQ(cells[c].Format, 0u);
        }
    }
}

TEST(ReportStore, GetReportIgnoresCaseAndAddsWhatIsMissing)
{
    auto store = EmbeddedStore();
    TReportItem* lower = store->GetReport("{54aa01b8-9c8e-4489-8195-4b4119138a2c}");
    EXPECT_EQ(lower, store->ReportItems()->GetItem(4));

    const std::string unknown = "{00000000-1111-2222-3333-abcdefabcdef}";
    TReportItem* added = store->GetReport(unknown);
    ASSERT_EQ(store->ReportItems()->Count(), 6);
    EXPECT_EQ(added->Guid(), unknown) << "exactly the text asked for";
    EXPECT_EQ(added->Define().Size(), 0);
    EXPECT_EQ(store->GetReport(unknown), added);
    EXPECT_EQ(store->GetReport("{00000000-1111-2222-3333-ABCDEFABCDEF}"), added);
    EXPECT_EQ(store->ReportItems()->Count(), 6);
}

TEST(ReportStore, NewItemsGetAFreshGuid)
{
    TReportData store(nullptr);
    TReportItem* a = store.ReportItems()->Add();
    TReportItem* b = store.ReportItems()->Add();
    EXPECT_EQ(a->Guid().size(), 38u);
    EXPECT_EQ(a->Guid().front(), '{');
    EXPECT_NE(a->Guid(), b->Guid());
}

TEST(ReportStore, EmptyTemplateStreamsAsTheContainerOfNothing)
{
    TReportItem item;
    const std::string container = item.WriteDefine();
    EXPECT_EQ(container, std::string(4, '\0') + ZCompress("", 9));
    item.SetDefine("junk");
    item.ReadDefine(container);
    EXPECT_EQ(item.Define().Size(), 0);

    TReportData store(nullptr);
    store.GetReport("{EMPTY}");
    TMemoryStream s;
    store.SaveToStream(s, true);
    TReportData back(nullptr);
    s.SetPosition(0);
    back.LoadFromStream(s, true);
    ASSERT_EQ(back.ReportItems()->Count(), 1);
    EXPECT_EQ(back.ReportItems()->GetItem(0)->Guid(), "{EMPTY}");
    EXPECT_EQ(back.ReportItems()->GetItem(0)->Define().Size(), 0);
}

TEST(ReportStore, StoreRoundTripKeepsEveryItemByteForByte)
{
    auto store = EmbeddedStore();
    store->GetReport("{EMPTY}");
    TMemoryStream first;
    store->SaveToStream(first, true);
    const std::string firstBytes = first.Bytes(); // loading expands the stream in place
    TReportData back(nullptr);
    first.SetPosition(0);
    back.LoadFromStream(first, true);
    ASSERT_EQ(back.ReportItems()->Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(back.ReportItems()->GetItem(i)->Guid(), store->ReportItems()->GetItem(i)->Guid());
        EXPECT_EQ(back.ReportItems()->GetItem(i)->Define().Bytes(), store->ReportItems()->GetItem(i)->Define().Bytes());
    }
    TMemoryStream second;
    back.SaveToStream(second, true);
    EXPECT_EQ(second.Bytes(), firstBytes);
}

TEST(ReportStore, AssignCopiesGuidAndTemplate)
{
    auto store = EmbeddedStore();
    TReportItem copy;
    copy.Assign(*store->ReportItems()->GetItem(1));
    EXPECT_EQ(copy.Guid(), Expected()[1].Guid);
    EXPECT_EQ(copy.Define().Bytes(), store->ReportItems()->GetItem(1)->Define().Bytes());
    TReportItem empty;
    empty.SetGuid("{E}");
    copy.Assign(empty);
    EXPECT_EQ(copy.Guid(), "{E}");
    EXPECT_EQ(copy.Define().Size(), 0);
}

TEST(ReportStore, DesignerSaveWritesTheRotationIntoTheFirstByte)
{
    auto store = EmbeddedStore();
    TReportItem& item = *store->ReportItems()->GetItem(4);
    for (bool rotated : {true, false}) {
        TfrReport report;
        report.Template() = TemplateOf(item);
        report.SetRotated(rotated);
        EXPECT_TRUE(item.SaveReport(report));
        EXPECT_EQ(item.Define().Memory()[0], rotated ? 150 : 22);
        TfrReport back;
        item.Define().SetPosition(0);
        back.LoadFromStream(item.Define());
        EXPECT_EQ(back.Rotated(), rotated);
        EXPECT_EQ(back.Template(), report.Template());
    }
}

TEST(ReportStore, PreviewAndPrintHandTheTemplatesPagesToTheViewer)
{
    auto store = EmbeddedStore();
    TRecordingViewer viewer;
    ViewerScope scope(&viewer);
    store->GetReport(Expected()[0].Guid)->Preview(nullptr);
    ASSERT_EQ(viewer.Previewed.size(), 1u);
    ASSERT_EQ(viewer.Previewed[0].Pages.size(), 1u) << "no owner: no rows, one page";
    EXPECT_EQ(viewer.Printer, "Microsoft XPS Document Writer");
    bool title = false;
    for (const TfrPreparedItem& i : viewer.Previewed[0].Pages[0].Items)
        title |= i.Text == "交易流水报表";
    EXPECT_TRUE(title);
    store->GetReport(Expected()[4].Guid)->Print(nullptr);
    EXPECT_EQ(viewer.Printed.size(), 1u);
    EXPECT_EQ(viewer.Printer, "Default printer");
}

TEST(ReportStore, AnUnknownReportIsAnErrorNamingItNotAnEmptyPreview)
{
    auto store = EmbeddedStore();
    TRecordingViewer viewer;
    ViewerScope scope(&viewer);
    const std::string unknown = "{12345678-0000-0000-0000-000000000000}";
    for (auto open : {&TReportItem::Preview, &TReportItem::Print}) {
        try {
            (store->GetReport(unknown)->*open)(nullptr);
            ADD_FAILURE() << "opened";
        } catch (const EReportError& e) {
            EXPECT_NE(e.Message().find(unknown), std::string::npos) << e.Message();
        }
    }
    EXPECT_TRUE(viewer.Previewed.empty());
    EXPECT_TRUE(viewer.Printed.empty());
    EXPECT_EQ(store->ReportItems()->Count(), 6) << "the item stays in the store";
}

TEST(ReportStore, ADamagedTemplateIsReportedNotShown)
{
    TReportData store(nullptr);
    TReportItem* item = store.GetReport("{DAMAGED}");
    item->SetDefine(std::string(1, char(22)) + "\x05\0\0"); // a printer name longer than the stream
    TRecordingViewer viewer;
    ViewerScope scope(&viewer);
    EXPECT_THROW(item->Preview(nullptr), EReportError);
    EXPECT_TRUE(viewer.Previewed.empty());
}

TEST(ReportStore, WithoutAViewerPreviewFailsWithAMessage)
{
    auto store = EmbeddedStore();
    ViewerScope scope(nullptr);
    EXPECT_THROW(store->ReportItems()->GetItem(0)->Preview(nullptr), EReportError);
}
