#include "core/commodity_import.h"

#include <cstdint>
#include <unordered_map>

#include "core/config.h"
#include "core/import_line_cutter.h"
#include "core/language.h"
#include "platform/db/dataset.h"
#include "platform/rtl/currency.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

const char* const LineBreak = "\r\n";

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Money divided by 100, rounded to the nearest ten-thousandth, ties to even.
Currency DividedBy100(Currency value)
{
    std::int64_t raw = value.Raw();
    std::int64_t quotient = raw / 100;
    std::int64_t remainder = raw % 100;
    std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    int step = raw < 0 ? -1 : 1;
    if (twice > 100 || (twice == 100 && quotient % 2 != 0))
        quotient += step;
    return Currency::FromRaw(quotient);
}

void SetDefault(TField& field, const TFieldValue& value)
{
    if (field.IsNull())
        field.SetValue(value);
}

// The view's row number of every PLU, so that a line finds its row at once.
std::unordered_map<std::int64_t, int> RowNumbersByPlu(TDataSet& commodities)
{
    std::unordered_map<std::int64_t, int> rows;
    TField& plu = commodities.FieldByName("PLU");
    for (int r = 1; r <= commodities.RecordCount(); ++r) {
        commodities.SetRecNo(r);
        if (!plu.IsNull())
            rows.emplace(plu.AsLargeInt(), r);
    }
    return rows;
}

} // namespace

std::vector<std::string_view> SplitTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// A field missing from the dataset is looked up again by each line, so that
// each line fails as before.
struct TCommodityImport::TTargets {
    struct TTarget {
        TDataSet* DataSet;
        std::string Name;
        TField* Found;
        TField& Field() const { return Found ? *Found : DataSet->FieldByName(Name); }
    };
    TDataSet& DataSet;
    std::vector<std::pair<const TImportItem*, TTarget>> Columns; // every item of the setting, in its order
    TTarget Price, Mark, BarcodeType;
    std::vector<std::pair<TTarget, TFieldValue>> Defaults; // each set when the row leaves it empty

    TTarget Find(const std::string& name) { return TTarget{&DataSet, name, DataSet.FindField(name)}; }

    TTargets(TDataSet& commodities, const TQuendraConfig& config)
        : DataSet(commodities), Price(Find("SLPRC")), Mark(Find("MARK")), BarcodeType(Find("BCDTYP"))
    {
        const TImportSetting& setting = *config.ImportSetting();
        for (int index = 0; index < setting.Count(); ++index) {
            const TImportItem* item = setting.GetItem(index);
            Columns.emplace_back(item, Find(item->Column()));
        }
        auto add = [&](const char* name, TFieldValue value) { Defaults.emplace_back(Find(name), std::move(value)); };
        add("F1F2", TFieldValue::Text(std::string{config.F1(), config.F2()}));
        add("PACK", TFieldValue::Integer(config.Qty()));
        add("LFMT", TFieldValue::Integer(config.LabelFmt()));
        add("IS_PRINT_PDAT", TFieldValue::Boolean(config.IsPrintPDate()));
        add("IS_PRINT_PTIM", TFieldValue::Boolean(config.IsPrintPTime()));
        add("IS_PRINT_VDAT", TFieldValue::Boolean(config.IsPrintVDate()));
        add("BCDFMT", TFieldValue::Integer(static_cast<int>(config.BCDFormat())));
    }
};

TCommodityImport::TCommodityImport(const TQuendraConfig& config) : FConfig(config) {}

TImportResult TCommodityImport::ImportFile(TDataSet& commodities)
{
    std::string text = ReadFileBytes(FConfig.ImportSetting()->ImportFileName());
    return ImportText(commodities, text);
}

TImportResult TCommodityImport::ImportText(TDataSet& commodities, std::string_view gbkText)
{
    TImportResult result;
    std::vector<std::string_view> lines = SplitTextLines(gbkText);
    const TImportSetting& setting = *FConfig.ImportSetting();
    std::unordered_map<std::int64_t, int> rowOfPlu = RowNumbersByPlu(commodities);
    const TTargets targets(commodities, FConfig);
    TLockType lockType = commodities.LockType();
    commodities.SetLockType(TLockType::ltBatchOptimistic);
    try {
        int lastPercent = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (Trimmed(lines[i]).empty())
                continue;
            try {
                std::vector<std::string> fields = CutImportLine(lines[i], setting);
                int sequence = setting.PLU()->Sequence();
                if (sequence < 0 || sequence >= static_cast<int>(fields.size()))
                    throw Exception(
                        Format(OwnText("该行没有用作秤码的字段 %d", "The line has no field %d for the PLU"), sequence));
                std::int64_t plu = StrToInt(Trimmed(fields[static_cast<std::size_t>(sequence)]));
                auto found = rowOfPlu.find(plu);
                if (found != rowOfPlu.end()) {
                    commodities.SetRecNo(found->second);
                    commodities.Edit();
                } else {
                    commodities.Append();
                }
                ImportLine(targets, fields);
                commodities.Post();
                if (found == rowOfPlu.end())
                    rowOfPlu.emplace(plu, commodities.RecNo());
                ++result.Imported;
            } catch (const std::exception& error) {
                commodities.Cancel();
                ++result.Failed;
                result.ErrorText = error.what();
                if (OnLineError)
                    OnLineError(static_cast<int>(i) + 1, result.ErrorText);
                continue;
            }
            int percent = static_cast<int>((i + 1) * 100 / lines.size());
            if (percent != lastPercent && OnProgress)
                OnProgress(percent);
            lastPercent = percent;
        }
        commodities.UpdateBatch();
    } catch (...) {
        commodities.CancelBatch();
        commodities.SetLockType(lockType);
        throw;
    }
    commodities.SetLockType(lockType);
    return result;
}

void TCommodityImport::ImportLine(const TTargets& targets, const std::vector<std::string>& fields)
{
    const TImportSetting& setting = *FConfig.ImportSetting();
    bool priceTaken = false;
    bool natureTaken = false;
    for (const auto& [item, target] : targets.Columns) {
        int sequence = item->Sequence();
        if (!item->Enabled() || sequence < 0 || sequence >= static_cast<int>(fields.size()))
            continue;
        std::string text = GbkToUtf8(Trimmed(fields[static_cast<std::size_t>(sequence)]));
        TField& field = target.Field();
        if (item == setting.PLTable())
            field.SetAsString(ReplaceAll(std::move(text), setting.IngreSplitter(), LineBreak));
        else if (item == setting.Spec())
            field.SetAsString(ReplaceAll(std::move(text), setting.DscSplitter(), LineBreak));
        else if (field.DataType() == TFieldType::ftBoolean)
            field.SetAsBoolean(text == "1");
        else
            field.SetAsString(text);
        priceTaken = priceTaken || item == setting.PRICE();
        natureTaken = natureTaken || item == setting.WGHFlag();
    }

    TField& price = targets.Price.Field();
    if (setting.PriceM100() && priceTaken && !price.IsNull())
        price.SetAsCurrency(DividedBy100(price.AsCurrency()));

    // A row whose nature the file does not give keeps its own.
    TField& mark = targets.Mark.Field();
    if (natureTaken || mark.IsNull())
        mark.SetAsInteger((mark.IsNull() ? 0 : mark.AsInteger()) == FConfig.WeightFlag() ? 0 : 1);

    for (const auto& [target, value] : targets.Defaults)
        SetDefault(target.Field(), value);

    TField& barcodeType = targets.BarcodeType.Field();
    if (barcodeType.IsNull()) {
        if (mark.AsInteger() == 0)
            barcodeType.SetAsInteger(FConfig.BCDTYP() == 0 ? 0 : 1);
        else if (mark.AsInteger() == 1)
            barcodeType.SetAsInteger(FConfig.BCDTYP2() == 0 ? 0 : 2);
    }
}
