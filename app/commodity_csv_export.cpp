#include "app/commodity_csv_export.h"

#include <vector>

#include "app/commodity_list_view.h"
#include "core/plu_record.h"
#include "platform/db/dataset.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

std::string CsvValue(const std::string& Text)
{
    if (Text.find_first_of(",\"\r\n") == std::string::npos)
        return Text;
    return "\"" + ReplaceAll(Text, "\"", "\"\"") + "\"";
}

void ExportCommodityCsv(TDataSet& DataSet, const std::string& FileName, const std::function<void(int)>& Progress)
{
    std::vector<TField*> fields;
    std::vector<bool> lineBreaksToSemicolon;
    std::string out;
    for (const TCommodityFieldRow& row : CommodityFieldRows()) {
        TField* field = DataSet.FindField(row.Name);
        if (!field || !field->Visible())
            continue;
        out += (fields.empty() ? "" : ",") + CsvValue(field->DisplayLabel());
        fields.push_back(field);
        lineBreaksToSemicolon.push_back(SameText(row.Name, "INGRE") || SameText(row.Name, "DSC"));
    }
    out += "\r\n";
    TControlsDisabled disabled(DataSet);
    const TCurrentRowKept kept(DataSet);
    const int count = DataSet.RecordCount();
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string text = fields[i]->AsString();
            if (lineBreaksToSemicolon[i])
                text = ReplaceAll(text, "\r\n", ";");
            out += (i == 0 ? "" : ",") + CsvValue(text);
        }
        out += "\r\n";
        if (Progress)
            Progress(DataSet.RecNo() * 100 / count);
    }
    WriteFileAtomic(FileName, Utf8ToGbk(out));
}
