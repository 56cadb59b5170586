#include "tools/report-templates/template_description.h"

#include <map>
#include <optional>

#include "platform/report/report_format.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

// One line as words; "..." and `...` are single words without their quotes.
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"' || line[i] == '`') {
            const char quote = line[i];
            const std::size_t end = line.find(quote, i + 1);
            if (end == std::string_view::npos)
                throw Exception("unclosed quote");
            out.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t')
                ++end;
            out.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

struct TBandLayout {
    int Y = 0, Height = 0;
};

struct TLayout {
    TfrPage Paper;
    TBandLayout PageHeader, ColumnHeader, MasterData, PageFooter;
    int TitleY = 0, TitleHeight = 0;
    TfrFont TitleFont;
    int FooterY = 0, FooterHeight = 0;
    int PageNumberX = 0, PageNumberWidth = 0;
    std::string PageNumberText, PrintDateText, PrintDateFormat;
    TfrFont CellFont;
};

struct TColumn {
    std::string Label, Field;
    int X = 0, Width = 0;
    TfrHAlign Align = TfrHAlign::haRight;
    std::uint32_t Format = 0;
    std::string FormatText;
};

struct TReportBlock {
    std::string Guid, Title, DataSet;
    std::string Printer = "Default printer";
    int TitleX = 0, TitleWidth = 0, DateX = 0, DateWidth = 0;
    int BandWidth = 768;
    std::vector<TColumn> Columns;
};

int Number(const std::string& word)
{
    int v = 0;
    if (!TryStrToInt(word, v))
        throw Exception(Format("\"%s\" is no number", word));
    return v;
}

void Need(const std::vector<std::string>& w, std::size_t n)
{
    if (w.size() < n)
        throw Exception(Format("%s needs %d values", w[0], int(n - 1)));
}

TfrFont FontOf(const std::vector<std::string>& w, std::size_t at)
{
    TfrFont f;
    f.Name = w.at(at);
    f.Size = Number(w.at(at + 1));
    f.Bold = w.size() > at + 2 && w[at + 2] == "bold";
    return f;
}

void ReadLayoutLine(TLayout& l, const std::vector<std::string>& w)
{
    const std::string& key = w[0];
    auto band = [&](TBandLayout& b) {
        Need(w, 3);
        b = {Number(w[1]), Number(w[2])};
    };
    if (key == "paper") {
        Need(w, 5);
        l.Paper.PaperCode = Number(w[1]);
        l.Paper.PaperWidth = Number(w[2]);
        l.Paper.PaperHeight = Number(w[3]);
        if (w[4] != "portrait" && w[4] != "landscape")
            throw Exception("orientation is portrait or landscape");
        l.Paper.Orientation = w[4] == "portrait" ? TfrOrientation::poPortrait : TfrOrientation::poLandscape;
    } else if (key == "page-header")
        band(l.PageHeader);
    else if (key == "column-header")
        band(l.ColumnHeader);
    else if (key == "master-data")
        band(l.MasterData);
    else if (key == "page-footer")
        band(l.PageFooter);
    else if (key == "title") {
        Need(w, 5);
        l.TitleY = Number(w[1]);
        l.TitleHeight = Number(w[2]);
        l.TitleFont = FontOf(w, 3);
    } else if (key == "footer-texts") {
        Need(w, 3);
        l.FooterY = Number(w[1]);
        l.FooterHeight = Number(w[2]);
    } else if (key == "page-number") {
        Need(w, 4);
        l.PageNumberX = Number(w[1]);
        l.PageNumberWidth = Number(w[2]);
        l.PageNumberText = w[3];
    } else if (key == "print-date") {
        Need(w, 3);
        l.PrintDateText = w[1];
        l.PrintDateFormat = w[2];
    } else if (key == "cell") {
        Need(w, 3);
        l.CellFont = FontOf(w, 1);
    } else {
        throw Exception(Format("unknown layout entry \"%s\"", key));
    }
}

void ReadReportLine(TReportBlock& r, const std::vector<std::string>& w)
{
    const std::string& key = w[0];
    if (key == "title") {
        Need(w, 4);
        r.Title = w[1];
        r.TitleX = Number(w[2]);
        r.TitleWidth = Number(w[3]);
    } else if (key == "print-date") {
        Need(w, 3);
        r.DateX = Number(w[1]);
        r.DateWidth = Number(w[2]);
    } else if (key == "printer") {
        Need(w, 2);
        r.Printer = w[1];
    } else if (key == "band-width") {
        Need(w, 2);
        r.BandWidth = Number(w[1]);
    } else if (key == "dataset") {
        Need(w, 2);
        r.DataSet = w[1];
    } else if (key == "column") {
        Need(w, 5);
        TColumn c;
        c.Label = w[1];
        c.Field = w[2];
        c.X = Number(w[3]);
        c.Width = Number(w[4]);
        for (std::size_t i = 5; i < w.size(); ++i) {
            if (w[i] == "left") {
                c.Align = TfrHAlign::haLeft;
            } else if ((w[i] == "number" || w[i] == "date") && i + 1 < w.size()) {
                c.Format = w[i] == "number" ? frFormatWord(TfrFormatCategory::fcNumber, frNumberCustom) :
                                              frFormatWord(TfrFormatCategory::fcDate, frDateCustom);
                c.FormatText = w[++i];
            } else {
                throw Exception(Format("unknown column entry \"%s\"", w[i]));
            }
        }
        r.Columns.push_back(std::move(c));
    } else {
        throw Exception(Format("unknown report entry \"%s\"", key));
    }
}

TfrBand MakeBand(TfrBandType type, const TBandLayout& at, int width)
{
    TfrBand b;
    b.Type = type;
    b.Y = at.Y;
    b.DX = width;
    b.DY = at.Height;
    return b;
}

TfrObject Text(std::string text, int x, int y, int dx, int dy, const TfrFont& font, TfrHAlign align)
{
    TfrObject o;
    o.Text = std::move(text);
    o.X = x, o.Y = y, o.DX = dx, o.DY = dy;
    o.Font = font;
    o.HAlign = align;
    o.VAlign = TfrVAlign::vaCenter;
    return o;
}

TTemplateDescription Build(const TLayout& l, const TReportBlock& r)
{
    if (r.DataSet.empty() || r.Columns.empty())
        throw Exception(Format("report %s has no data set or columns", r.Guid));
    TTemplateDescription d;
    d.Guid = r.Guid;
    d.Template.PrinterName = r.Printer;
    TfrPage page = l.Paper;

    TfrBand header = MakeBand(TfrBandType::btPageHeader, l.PageHeader, r.BandWidth);
    header.Objects.push_back(
        Text(r.Title, r.TitleX, l.TitleY, r.TitleWidth, l.TitleHeight, l.TitleFont, TfrHAlign::haLeft));
    header.Objects.back().VAlign = TfrVAlign::vaTop;

    TfrBand columns = MakeBand(TfrBandType::btColumnHeader, l.ColumnHeader, r.BandWidth);
    TfrBand data = MakeBand(TfrBandType::btMasterData, l.MasterData, r.BandWidth);
    data.DataSetName = r.DataSet;
    for (std::size_t i = 0; i < r.Columns.size(); ++i) {
        const TColumn& c = r.Columns[i];
        const bool last = i + 1 == r.Columns.size();
        TfrObject h = Text(c.Label, c.X, columns.Y, c.Width, columns.DY, l.CellFont, TfrHAlign::haCenter);
        h.FrameLines = last ? frAll : (frLeft | frTop | frBottom);
        columns.Objects.push_back(std::move(h));
        TfrObject v =
            Text("[" + r.DataSet + ".\"" + c.Field + "\"]", c.X, data.Y, c.Width, data.DY, l.CellFont, c.Align);
        v.FrameLines = frLeft | frBottom | (last ? frRight : 0);
        v.Format = c.Format;
        v.FormatText = c.FormatText;
        data.Objects.push_back(std::move(v));
    }

    TfrBand footer = MakeBand(TfrBandType::btPageFooter, l.PageFooter, r.BandWidth);
    footer.Objects.push_back(Text(l.PageNumberText, l.PageNumberX, l.FooterY, l.PageNumberWidth, l.FooterHeight,
                                  l.CellFont, TfrHAlign::haRight));
    TfrObject date =
        Text(l.PrintDateText, r.DateX, l.FooterY, r.DateWidth, l.FooterHeight, l.CellFont, TfrHAlign::haLeft);
    date.Format = frFormatWord(TfrFormatCategory::fcDate, frDateCustom);
    date.FormatText = l.PrintDateFormat;
    footer.Objects.push_back(std::move(date));

    page.Bands = {std::move(header), std::move(columns), std::move(data), std::move(footer)};
    d.Template.Pages.push_back(std::move(page));
    return d;
}

} // namespace

std::vector<TTemplateDescription> ParseTemplateDescriptions(std::string_view Text)
{
    std::vector<TTemplateDescription> out;
    TLayout layout;
    std::optional<TReportBlock> report;
    bool inLayout = false;
    int lineNo = 0;
    for (const std::string& raw : SplitString(Text, '\n')) {
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        try {
            const std::vector<std::string> w = Words(line);
            if (w[0] == "layout" && !report) {
                inLayout = true;
            } else if (w[0] == "report" && !inLayout && !report) {
                Need(w, 2);
                report.emplace();
                report->Guid = w[1];
            } else if (w[0] == "end" && (inLayout || report)) {
                if (report)
                    out.push_back(Build(layout, *report));
                report.reset();
                inLayout = false;
            } else if (inLayout) {
                ReadLayoutLine(layout, w);
            } else if (report) {
                ReadReportLine(*report, w);
            } else {
                throw Exception(Format("\"%s\" outside a block", w[0]));
            }
        } catch (const Exception& e) {
            throw Exception(Format("line %d: %s", lineNo, e.Message()));
        }
    }
    if (inLayout || report)
        throw Exception("the last block has no end");
    return out;
}
