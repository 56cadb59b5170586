#include "reports/report_wizard_layout.h"

#include <cmath>

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/report/report_format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

constexpr int TableLeft = 40;

constexpr TWizardPaper Papers[] = {{1, "Letter", 2159, 2794},      {5, "Legal", 2159, 3556}, {8, "A3", 2970, 4200},
                                   {9, "A4", 2100, 2970},          {11, "A5", 1480, 2100},   {13, "B5", 1820, 2570},
                                   {frCustomPaper, "自定义", 0, 0}};

// Round halves to the even neighbour, as the wizard's arithmetic does.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

bool WholeNumber(const std::string& text, int& out) { return TryStrToInt(Trim(text), out); }

void SetPaper(TfrPage& page, const TWizardPageOptions& o)
{
    int w = 0, h = 0;
    if (o.PaperCode == frCustomPaper) {
        // A paper of no size has no room for a column either: A4 too.
        if (WholeNumber(o.CustomWidth, w) && WholeNumber(o.CustomHeight, h) && w > 0 && h > 0) {
            page.PaperCode = frCustomPaper, page.PaperWidth = w * 10, page.PaperHeight = h * 10;
            return;
        }
    } else {
        for (const TWizardPaper& p : Papers)
            if (p.Code == o.PaperCode && p.Code != frCustomPaper) {
                page.PaperCode = p.Code, page.PaperWidth = p.Width, page.PaperHeight = p.Height;
                return;
            }
    }
    page.PaperCode = 9, page.PaperWidth = 2100, page.PaperHeight = 2970;
}

struct TColumn {
    TWizardColumn Row;
    int X = 0, DX = 0;
};

std::vector<TColumn> PlaceColumns(const std::vector<TWizardColumn>& rows, int mode, int pw)
{
    std::vector<TColumn> columns;
    int total = 0;
    for (const TWizardColumn& r : rows) {
        if (!r.Visible)
            continue;
        TColumn c{r};
        c.Row.Width = std::max(r.Width, static_cast<int>(GbkLength(r.Label)));
        total += c.Row.Width;
        columns.push_back(c);
    }
    const int n = static_cast<int>(columns.size());
    int x = TableLeft;
    for (TColumn& c : columns) {
        switch (mode) {
        case cmFieldWidth: c.DX = RoundEven(c.Row.Width * 6.5) / 4 * 4 + 20; break;
        case cmEven: c.DX = RoundEven(double(pw - 80) / n) / 4 * 4; break;
        default: c.DX = total > 0 ? RoundEven(double(c.Row.Width) * (pw - 80) / total) / 4 * 4 : 0; break;
        }
        c.X = x;
        x += c.DX;
    }
    return columns;
}

TfrBand MakeBand(TfrBandType type, int y, int height, int pw)
{
    TfrBand b;
    b.Type = type;
    b.X = 0, b.Y = y, b.DX = pw, b.DY = height;
    return b;
}

TfrObject Memo(std::string text, int x, int y, int dx, int dy, TfrHAlign align = TfrHAlign::haLeft)
{
    TfrObject o;
    o.Text = std::move(text);
    o.X = x, o.Y = y, o.DX = dx, o.DY = dy;
    o.HAlign = align;
    o.VAlign = TfrVAlign::vaCenter;
    o.FrameWidth = 1;
    return o;
}

TfrObject Title(std::string title, int pw)
{
    if (title.empty())
        title = "  ";
    const int width = RoundEven(GbkLength(title) * 14.5) / 4 * 4;
    TfrObject o = Memo(std::move(title), (pw - width) / 2 / 4 * 4, 40, width, 32);
    o.Font = {"宋体", 20, true};
    return o;
}

std::string FieldReference(const std::string& dataSet, const std::string& field)
{
    return "[" + dataSet + ".\"" + field + "\"]";
}

void SetFormat(TfrObject& o, const TWizardColumn& r)
{
    if (r.Format.empty())
        return;
    if (r.Kind == TWizardFieldKind::wfNumber) {
        o.Format = frFormatWord(TfrFormatCategory::fcNumber, frNumberCustom);
        o.FormatText = r.Format;
    } else if (r.Kind == TWizardFieldKind::wfDateTime) {
        o.Format = frFormatWord(TfrFormatCategory::fcDate, frDateCustom);
        o.FormatText = r.Format;
    }
}

TfrHAlign TextAlign(const TWizardColumn& r)
{
    return r.Kind == TWizardFieldKind::wfNumber ? TfrHAlign::haRight : TfrHAlign::haLeft;
}

// The lines every cell kind shares: the table's sides with the frame, the
// inner verticals with the grid.
std::uint8_t SideLines(std::size_t i, std::size_t count, const TWizardPageOptions& o)
{
    std::uint8_t lines = 0;
    if (o.Frame && i == 0)
        lines |= frLeft;
    if (o.Frame && i + 1 == count)
        lines |= frRight;
    if (o.Grid && i > 0)
        lines |= frLeft;
    return lines;
}

void AddHeaderCells(TfrBand& band, const std::vector<TColumn>& columns, const TWizardPageOptions& o)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TColumn& c = columns[i];
        TfrObject cell = Memo(c.Row.Label, c.X, band.Y, c.DX, band.DY, TextAlign(c.Row));
        cell.FrameLines = SideLines(i, columns.size(), o) | (o.Frame ? frTop : 0) | (o.Grid ? frBottom : 0);
        band.Objects.push_back(cell);
    }
}

void AddDataCells(TfrBand& band, const std::string& dataSet, const std::vector<TColumn>& columns,
                  const TWizardPageOptions& o, int height)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TColumn& c = columns[i];
        TfrObject cell = Memo(FieldReference(dataSet, c.Row.FieldName), c.X, band.Y, c.DX, height, TextAlign(c.Row));
        cell.FrameLines = SideLines(i, columns.size(), o) | (o.Grid ? (o.Frame ? frBottom : frTop) : 0);
        SetFormat(cell, c.Row);
        band.Objects.push_back(cell);
    }
}

// Sum and Avg, or with Prefix "Sub" the page subtotals.
void AddTotalCells(TfrBand& band, int y, int height, const std::string& dataSet, const std::vector<TColumn>& columns,
                   const TWizardPageOptions& o, const std::string& prefix,
                   std::string TWizardColumn::*function = &TWizardColumn::Function)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TColumn& c = columns[i];
        TfrObject cell = Memo("", c.X, y, c.DX, height);
        cell.FrameLines = SideLines(i, columns.size(), o) | (o.Frame ? frBottom : 0) | (o.Grid && !o.Frame ? frTop : 0);
        const std::string& f = c.Row.*function;
        const std::string call = f == "合计" ? "Sum(" : f == "平均值" ? "Avg(" : "";
        if (!call.empty()) {
            cell.Text = "[" + prefix + call + dataSet + ".\"" + c.Row.FieldName + "\")]";
            cell.HAlign = TfrHAlign::haRight;
            if (!c.Row.Format.empty()) {
                cell.Format = frFormatWord(TfrFormatCategory::fcNumber, frNumberCustom);
                cell.FormatText = c.Row.Format;
            }
        }
        band.Objects.push_back(cell);
    }
}

bool AnyFunction(const std::vector<TColumn>& columns, std::string TWizardColumn::*function)
{
    for (const TColumn& c : columns)
        if (!(c.Row.*function).empty())
            return true;
    return false;
}

// The first page emptied, with its orientation and paper; PW and PH back.
TfrPage& PreparePage(TfrReportTemplate& report, const TWizardPageOptions& o)
{
    if (report.Pages.empty())
        report.Pages.emplace_back();
    TfrPage& page = report.Pages.front();
    page.Orientation = o.Orientation;
    report.DoublePass = true;
    page.Bands.clear();
    SetPaper(page, o);
    return page;
}

int PageFooterHeight(int ph) { return (ph - 80) - (ph - 140) / 22 * 22 + 8; }

void AddPageFooterTexts(TfrBand& band, int pw, int y, int pageNoX, int pageNoWidth, const TWizardPageOptions& o)
{
    if (o.PageNumbers)
        band.Objects.push_back(
            Memo("第 [PAGE#] 页  共 [TOTALPAGES] 页", pageNoX, y, pageNoWidth, 22, TfrHAlign::haRight));
    if (o.PrintDate) {
        TfrObject date = Memo("[DATE]", RoundEven((pw - 100) / 2.0) / 4 * 4, y, 100, 22);
        date.Format = frFormatWord(TfrFormatCategory::fcDate, frDateCustom);
        date.FormatText = "YYYY\"-\"MM\"-\"DD";
        band.Objects.push_back(date);
    }
}

} // namespace

std::span<const TWizardPaper> WizardPapers() { return Papers; }

std::vector<TWizardColumn> WizardColumns(const TDataSet& DataSet)
{
    std::vector<TWizardColumn> rows;
    const TFields& fields = DataSet.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        const TField& f = fields[i];
        TWizardColumn r;
        r.Visible = f.Visible();
        r.Label = f.DisplayLabel();
        r.Width = f.DisplayWidth();
        r.FieldName = f.FieldName();
        if (IsNumericType(f.DataType()))
            r.Kind = TWizardFieldKind::wfNumber;
        if (IsDateTimeType(f.DataType()))
            r.Kind = TWizardFieldKind::wfDateTime;
        if (r.Kind != TWizardFieldKind::wfText)
            r.Format = f.DisplayFormat();
        rows.push_back(r);
    }
    return rows;
}

void BuildListReport(TfrReportTemplate& Report, const std::string& DataSetName, const std::vector<TWizardColumn>& Rows,
                     const TWizardPageOptions& Options)
{
    TfrPage& page = PreparePage(Report, Options);
    const int pw = page.PixelWidth(), ph = page.PixelHeight();
    const std::vector<TColumn> columns = PlaceColumns(Rows, Options.ColumnMode, pw);

    TfrBand header = MakeBand(TfrBandType::btPageHeader, 20, 80, pw);
    header.Objects.push_back(Title(Options.Title, pw));
    page.Bands.push_back(header);

    TfrBand columnHeader = MakeBand(TfrBandType::btColumnHeader, 132, 22, pw);
    AddHeaderCells(columnHeader, columns, Options);
    page.Bands.push_back(columnHeader);

    TfrBand data = MakeBand(TfrBandType::btMasterData, 176, 22, pw);
    data.DataSetName = DataSetName;
    AddDataCells(data, DataSetName, columns, Options, 22);
    page.Bands.push_back(data);

    if (AnyFunction(columns, &TWizardColumn::Function)) {
        TfrBand summary = MakeBand(TfrBandType::btReportSummary, 220, 22, pw);
        AddTotalCells(summary, 220, 22, DataSetName, columns, Options, "");
        page.Bands.push_back(summary);
    }
    if (Options.Frame && !Options.Grid) {
        TfrBand closing = MakeBand(TfrBandType::btColumnFooter, 304, 2, pw);
        int width = 0;
        for (const TColumn& c : columns)
            width += c.DX;
        TfrObject line = Memo("", TableLeft, 304, width, 1);
        line.FrameLines = frTop;
        closing.Objects.push_back(line);
        page.Bands.push_back(closing);
    }
    TfrBand footer = MakeBand(TfrBandType::btPageFooter, 368, PageFooterHeight(ph), pw);
    AddPageFooterTexts(footer, pw, 372, pw - 148, 100, Options);
    page.Bands.push_back(footer);
}

void BuildMasterDetailReport(TfrReportTemplate& Report, const std::string& MasterName,
                             const std::vector<TWizardColumn>& MasterRows, const std::string& DetailName,
                             const std::vector<TWizardColumn>& DetailRows, const TWizardPageOptions& Options,
                             const TWizardDetailOptions& Detail)
{
    TfrPage& page = PreparePage(Report, Options);
    const int pw = page.PixelWidth(), ph = page.PixelHeight();
    const std::vector<TColumn> master = PlaceColumns(MasterRows, Options.ColumnMode, pw);
    const std::vector<TColumn> detail = PlaceColumns(DetailRows, Options.ColumnMode, pw);
    const int m = static_cast<int>(master.size());
    const int rh = Detail.RowHeight;

    TfrBand header = MakeBand(TfrBandType::btPageHeader, 20, (m + 1 + 2) / 3 * 25 + 32, pw);
    header.Objects.push_back(Title(Options.Title, pw));
    int y = 77, x = TableLeft;
    for (int i = 0; i < m; ++i) {
        if (i > 0 && i % 3 == 0)
            y += 25, x = TableLeft;
        const TColumn& c = master[std::size_t(i)];
        header.Objects.push_back(Memo(c.Row.Label, x, y, c.DX, 22, TextAlign(c.Row)));
        TfrObject value = Memo(FieldReference(MasterName, c.Row.FieldName), x + c.DX, y, c.DX, 22, TextAlign(c.Row));
        SetFormat(value, c.Row);
        header.Objects.push_back(value);
        x += 2 * c.DX + 40;
    }
    y += 25;
    page.Bands.push_back(header);

    TfrBand masterData = MakeBand(TfrBandType::btMasterData, y + 5, 2, pw);
    masterData.DataSetName = MasterName;
    page.Bands.push_back(masterData);
    y += 6;

    TfrBand detailHeader = MakeBand(TfrBandType::btColumnHeader, y, rh, pw);
    AddHeaderCells(detailHeader, detail, Options);
    page.Bands.push_back(detailHeader);
    y += rh + 4;

    const bool subtotals = AnyFunction(detail, &TWizardColumn::Function);
    TfrBand detailData = MakeBand(TfrBandType::btDetailData, y, Detail.Rows * rh + (subtotals ? rh : 0), pw);
    detailData.DataSetName = DetailName;
    detailData.RowHeight = rh;
    detailData.RowCount = Detail.Rows;
    detailData.NewPageAfter = Detail.NewPage;
    AddDataCells(detailData, DetailName, detail, Options, rh);
    if (subtotals)
        AddTotalCells(detailData, y + Detail.Rows * rh, rh, DetailName, detail, Options, "Sub");
    page.Bands.push_back(detailData);
    y = detailData.Y + detailData.DY + 4;

    if (AnyFunction(detail, &TWizardColumn::TableFunction)) {
        TfrBand footer = MakeBand(TfrBandType::btDetailFooter, y, rh, pw);
        AddTotalCells(footer, y, rh, DetailName, detail, Options, "", &TWizardColumn::TableFunction);
        page.Bands.push_back(footer);
        y += rh + 4;
    }
    TfrBand footer = MakeBand(TfrBandType::btPageFooter, y, PageFooterHeight(ph), pw);
    AddPageFooterTexts(footer, pw, y + 2, pw - 200, 150, Options);
    page.Bands.push_back(footer);
}
