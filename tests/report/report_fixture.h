#pragma once
// A small list report over an in-memory data set: the layout of the stored
// templates (page header with a title, column header, data band, page
// footer with the page and date texts), three columns: a code, a name
// (left-aligned) and a price (right-aligned, "0.00").
#include <memory>
#include <string>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_format.h"
#include "platform/report/report_stream.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"
#include "platform/ui/forms.h"

namespace report_fixture {

constexpr int HeaderY = 20, HeaderHeight = 80;
constexpr int ColumnHeaderHeight = 22, RowHeight = 22, FooterHeight = 69;
constexpr int TitleX = 324, TitleWidth = 116;

inline TfrObject Cell(std::string text, int x, int y, int dx, int dy, TfrHAlign align, std::uint8_t frame)
{
    TfrObject o;
    o.Text = std::move(text);
    o.X = x, o.Y = y, o.DX = dx, o.DY = dy;
    o.HAlign = align;
    o.VAlign = TfrVAlign::vaCenter;
    o.FrameLines = frame;
    return o;
}

inline TfrBand Band(TfrBandType type, int y, int height)
{
    TfrBand b;
    b.Type = type;
    b.Y = y;
    b.DX = 768;
    b.DY = height;
    return b;
}

inline TfrReportTemplate ListTemplate(const std::string& dataSet = "ads_Test")
{
    TfrPage page;
    TfrBand header = Band(TfrBandType::btPageHeader, HeaderY, HeaderHeight);
    TfrObject title = Cell("测试清单", TitleX, 40, TitleWidth, 32, TfrHAlign::haLeft, 0);
    title.Font = {"宋体", 20, true};
    header.Objects.push_back(title);
    TfrBand columns = Band(TfrBandType::btColumnHeader, 132, ColumnHeaderHeight);
    columns.Objects = {Cell("秤码", 20, 132, 48, 22, TfrHAlign::haCenter, frLeft | frTop | frBottom),
                       Cell("品名", 68, 132, 120, 22, TfrHAlign::haCenter, frLeft | frTop | frBottom),
                       Cell("零售单价", 188, 132, 64, 22, TfrHAlign::haCenter, frAll)};
    TfrBand data = Band(TfrBandType::btMasterData, 176, RowHeight);
    data.DataSetName = dataSet;
    TfrObject price =
        Cell("[" + dataSet + ".\"SLPRC\"]", 188, 176, 64, 22, TfrHAlign::haRight, frLeft | frBottom | frRight);
    price.Format = frFormatWord(TfrFormatCategory::fcNumber, frNumberCustom);
    price.FormatText = "0.00";
    data.Objects = {Cell("[" + dataSet + ".\"PLU\"]", 20, 176, 48, 22, TfrHAlign::haRight, frLeft | frBottom),
                    Cell("[" + dataSet + ".\"PLUNAME\"]", 68, 176, 120, 22, TfrHAlign::haLeft, frLeft | frBottom),
                    price};
    TfrBand footer = Band(TfrBandType::btPageFooter, 368, FooterHeight);
    TfrObject date = Cell("打印日期:[DATE]", 276, 372, 156, 22, TfrHAlign::haLeft, 0);
    date.Format = frFormatWord(TfrFormatCategory::fcDate, frDateCustom);
    date.FormatText = "YYYY\"-\"MM\"-\"DD";
    footer.Objects = {Cell("第 [PAGE#] 页  共 [TOTALPAGES] 页", 620, 372, 100, 22, TfrHAlign::haRight, 0), date};
    page.Bands = {header, columns, data, footer};
    TfrReportTemplate t;
    t.Pages.push_back(page);
    return t;
}

// The template written to a report stream and read back.
inline TfrReportTemplate StreamedBack(const TfrReportTemplate& Template)
{
    TMemoryStream s;
    WriteReportStream(s, Template, false);
    s.SetPosition(0);
    TfrReportTemplate back;
    ReadReportStream(s, back);
    return back;
}

// Rows PLU = 1..count, PLUNAME "商品n", SLPRC n + 0.5.
class TTestData {
public:
    explicit TTestData(int count, const std::string& name = "ads_Test")
    {
        EnsureApplication();
        TFieldDefs defs;
        defs.Add(TFieldDef{"PLU", TFieldType::ftInteger});
        defs.Add(TFieldDef{"PLUNAME", TFieldType::ftString, 40});
        defs.Add(TFieldDef{"SLPRC", TFieldType::ftCurrency});
        DataSet.SetName(name);
        DataSet.CreateDataSet(defs);
        for (int i = 1; i <= count; ++i) {
            DataSet.Append();
            DataSet.FieldByName("PLU").SetAsInteger(i);
            DataSet.FieldByName("PLUNAME").SetAsString(Format("商品%d", i));
            DataSet.FieldByName("SLPRC").SetAsString(Format("%d.5", i));
            DataSet.Post();
        }
        DataSet.First();
        Source.SetDataSet(&DataSet);
    }

    // Binds the data set to Report as an owner would.
    void BindTo(TfrReport& Report)
    {
        Report.FieldDataSetList().push_back(&DataSet);
        Report.BandDataSetList().push_back(&DataSet);
        auto* d = new TfrDBDataSet(nullptr);
        d->SetDataSource(&Source);
        Report.AddReportDataSet(d);
    }

    TDataSet DataSet;
    TDataSource Source;
};

} // namespace report_fixture
