#include "export/export_basic.h"

#include <algorithm>

#include "core/language.h"
#include "export/export_target.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

const TExportFieldTypes& TextExportFieldTypes()
{
    static const TExportFieldTypes types = {TFieldType::ftString,     TFieldType::ftSmallint, TFieldType::ftInteger,
                                            TFieldType::ftWord,       TFieldType::ftFloat,    TFieldType::ftCurrency,
                                            TFieldType::ftBCD,        TFieldType::ftDate,     TFieldType::ftTime,
                                            TFieldType::ftDateTime,   TFieldType::ftAutoInc,  TFieldType::ftFixedChar,
                                            TFieldType::ftWideString, TFieldType::ftLargeint};
    return types;
}

const TExportFieldTypes& DBFExportFieldTypes()
{
    static const TExportFieldTypes types = [] {
        TExportFieldTypes t = TextExportFieldTypes();
        t.erase(std::remove(t.begin(), t.end(), TFieldType::ftTime), t.end());
        return t;
    }();
    return types;
}

const TClassInfo& TZ7ExportBasic::StaticClassInfo()
{
    using C = TZ7ExportBasic;
    static const TClassInfo info(TPublished<C>()
                                     .Strings("Fields", &C::Fields)
                                     .String("DataSetName", &C::DataSetName, &C::SetDataSetName)
                                     .Boolean("OnlyMarked", &C::OnlyMarked, &C::SetOnlyMarked, false));
    return info;
}

TZ7ExportBasic::TZ7ExportBasic(TComponent* AOwner) : TComponent(AOwner), FFields(std::make_unique<TStringList>()) {}

TZ7ExportBasic::~TZ7ExportBasic() = default;

void TZ7ExportBasic::SetFields(const TStrings& value)
{
    if (&value == FFields.get())
        return;
    FFields->Clear();
    FFields->AddStrings(value);
}

void TZ7ExportBasic::Assign(const TPersistent& Source)
{
    if (const auto* other = dynamic_cast<const TZ7ExportBasic*>(&Source)) {
        FOnlyMarked = other->FOnlyMarked;
        FDataSetName = other->FDataSetName;
        SetFields(*other->FFields);
        return;
    }
    TComponent::Assign(Source);
}

void TZ7ExportBasic::ExportDataSet(TComponent* /*Sender*/, TDataSet* DataSet)
{
    if (DataSet)
        Export(*DataSet);
}

void TZ7ExportBasic::Export(TDataSet& DataSet)
{
    if (!DataSet.Active())
        throw Exception("数据没有打开.");
    if (DataSet.RecordCount() == 0)
        throw Exception("没有任何数据.");
    TExportFieldList list;
    for (const auto& field : DataSet.Fields())
        list.push_back({field->FullName(), field.get()});
    const std::string bookmark = DataSet.GetBookmarkStr();
    DataSet.DisableControls();
    auto restore = [&] {
        if (!bookmark.empty() && DataSet.Active() && DataSet.BookmarkValid(bookmark))
            DataSet.SetBookmarkStr(bookmark);
        DataSet.EnableControls();
    };
    try {
        FFields->Clear();
        for (const auto& entry : list)
            FFields->Add(entry.Name);
        PrepareFields(list, *FFields);
        if (!list.empty())
            Execute(DataSet, list, nullptr);
    } catch (...) {
        try {
            restore();
        } catch (...) {
            // the export's own error is the one to report
        }
        throw;
    }
    restore();
}

void TZ7ExportBasic::PrepareFields(TExportFieldList& FieldList, const TStrings& Fields)
{
    for (std::size_t i = FieldList.size(); i-- > 0;)
        if (!FieldList[i].Field->Visible() || Fields.IndexOf(FieldList[i].Name) < 0)
            FieldList.erase(FieldList.begin() + static_cast<std::ptrdiff_t>(i));
}

void TZ7ExportBasic::PrepareFieldsOfTypes(TExportFieldList& FieldList, const TStrings& Fields,
                                          const TExportFieldTypes& kept)
{
    TZ7ExportBasic::PrepareFields(FieldList, Fields);
    for (std::size_t i = FieldList.size(); i-- > 0;)
        if (std::find(kept.begin(), kept.end(), FieldList[i].Field->DataType()) == kept.end())
            FieldList.erase(FieldList.begin() + static_cast<std::ptrdiff_t>(i));
}

void TZ7ExportBasic::ForEachRow(TDataSet& DataSet, const TStrings* Bookmarks,
                                const std::function<void(int rowNo)>& write)
{
    const bool marked = FOnlyMarked && Bookmarks != nullptr;
    const int total = marked ? Bookmarks->Count() : DataSet.RecordCount();
    int lastPercent = -1;
    int rowNo = 0;
    auto wrote = [&] {
        ++rowNo;
        int percent = total > 0 ? static_cast<int>(static_cast<std::int64_t>(rowNo) * 100 / total) : 100;
        if (percent != lastPercent && OnProgress) {
            lastPercent = percent;
            OnProgress(*this, percent);
        }
    };
    if (marked) {
        for (const std::string& bookmark : *Bookmarks) {
            DataSet.SetBookmarkStr(bookmark);
            write(rowNo + 1);
            wrote();
        }
    } else {
        for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
            write(rowNo + 1);
            wrote();
        }
    }
    if (lastPercent != 100 && OnProgress)
        OnProgress(*this, 100);
}

bool TZ7ExportBasic::CheckTarget(const std::string& target)
{
    if (IsProgramOwnFile(target))
        throw Exception(Format(OwnText("不能用导出的数据替换本系统自己的文件 \"%s\".",
                                       "The exported data cannot replace the program's own file \"%s\"."),
                               target));
    if (!FileExists(target))
        return true;
    if (!OnConfirmReplace)
        throw Exception(Format(OwnText("目标文件 \"%s\" 已经存在.", "The target file \"%s\" already exists."), target));
    return OnConfirmReplace(*this, target);
}

std::string TZ7ExportBasic::ExpandFileName(std::string_view Name) { return ExpandFileName(Name, Now()); }

std::string TZ7ExportBasic::ExpandFileName(std::string_view Name, TDateTime now)
{
    // Pieces: each "[" up to the next "]", and the texts around them.
    std::vector<std::string> pieces;
    std::size_t i = 0;
    while (i < Name.size()) {
        std::size_t open = Name.find('[', i);
        if (open == std::string_view::npos) {
            pieces.emplace_back(Name.substr(i));
            break;
        }
        if (open > i)
            pieces.emplace_back(Name.substr(i, open - i));
        std::size_t close = Name.find(']', open);
        std::size_t end = close == std::string_view::npos ? Name.size() : close + 1;
        pieces.emplace_back(Name.substr(open, end - open));
        i = end;
    }
    std::string out;
    for (const std::string& piece : pieces) {
        if (Trim(piece).empty())
            continue;
        std::size_t open = piece.find('[');
        if (open == std::string::npos || piece.find(']', open) == std::string::npos) {
            out += piece;
            continue;
        }
        std::string pattern;
        for (char c : piece)
            if (c != '[' && c != ']')
                pattern += c;
        if (!Trim(pattern).empty())
            out += FormatDateTime(pattern, now);
    }
    return out;
}

std::string TrimmedFieldText(const TField& field)
{
    // A time value alone would read as a time on the zero date.
    if (field.DataType() == TFieldType::ftTime && !field.IsNull())
        return FormatDateTime("hh:nn:ss", field.AsDateTime());
    return Trim(field.AsString());
}
