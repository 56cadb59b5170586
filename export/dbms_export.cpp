#include "export/dbms_export.h"

#include <utility>
#include <vector>

#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

std::string QuoteSqlIdentifier(std::string_view name) { return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\""; }

const TClassInfo& TZ7OLEExportBasic::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TZ7OLEExportBasic>{});
    return info;
}

const TClassInfo& TZ7DBMSExport::StaticClassInfo()
{
    using C = TZ7DBMSExport;
    static const TClassInfo info(TPublished<C>()
                                     .String("ConStr", &C::ConStr, &C::SetConStr)
                                     .String("TableName", &C::TableName, &C::SetTableName));
    return info;
}

TZ7OLEExportBasic::TZ7OLEExportBasic(TComponent* AOwner) : TZ7ExportBasic(AOwner)
{
    FDataSet.SetConnection(&FConnection);
}

TZ7OLEExportBasic::~TZ7OLEExportBasic()
{
    try {
        if (FConnection.InTransaction())
            FConnection.RollbackTrans();
    } catch (...) {
        // the connection is going away; nothing is left to undo
    }
}

void TZ7OLEExportBasic::Assign(const TPersistent& Source)
{
    TZ7ExportBasic::Assign(Source);
    if (const auto* other = dynamic_cast<const TZ7OLEExportBasic*>(&Source)) {
        FConStr = other->FConStr;
        FTableName = other->FTableName;
    }
}

void TZ7OLEExportBasic::Execute(TDataSet& /*DataSet*/, const TExportFieldList& /*FieldList*/,
                                const TStrings* /*Bookmarks*/)
{
    FConnection.Close();
    FConnection.SetConnectionString(FConStr);
    FConnection.SetLoginPrompt(false);
    FDataSet.Close();
    // Only the table's fields are needed, not its rows.
    FDataSet.SetUpdateTable(FTableName);
    FDataSet.SetCommandText("select * from " + QuoteSqlIdentifier(FTableName) + " where 1 = 0");
}

void TZ7DBMSExport::PrepareFields(TExportFieldList& FieldList, const TStrings& Fields)
{
    PrepareFieldsOfTypes(FieldList, Fields, TextExportFieldTypes());
}

void TZ7DBMSExport::Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks)
{
    TZ7OLEExportBasic::Execute(DataSet, FieldList, Bookmarks);
    TADODataSet& target = TargetDataSet();
    target.Open();
    // The target field of each exported field, or none when it cannot take a value.
    std::vector<std::pair<const TField*, std::string>> columns;
    for (const TExportField& entry : FieldList) {
        TField* field = target.FindField(entry.Name);
        bool writable = field != nullptr && !field->ReadOnly() && !field->IsAutoInc();
        columns.emplace_back(writable ? entry.Field : nullptr, writable ? QuoteSqlIdentifier(field->FieldName()) : "");
    }
    target.Close();
    const std::string table = QuoteSqlIdentifier(TableName());
    TADOConnection& connection = Connection();
    connection.BeginTrans();
    try {
        std::vector<std::pair<std::string, TFieldValue>> params;
        ForEachRow(DataSet, Bookmarks, [&](int /*rowNo*/) {
            params.clear();
            std::string names, values;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const TField* source = columns[i].first;
                if (source == nullptr || source->IsNull())
                    continue; // the target keeps its default
                std::string param = Format("v%d", static_cast<int>(i));
                names += (names.empty() ? "" : ", ") + columns[i].second;
                values += (values.empty() ? ":" : ", :") + param;
                params.emplace_back(std::move(param), source->Value());
            }
            connection.Execute(names.empty() ? "insert into " + table + " default values" :
                                               "insert into " + table + " (" + names + ") values (" + values + ")",
                               params);
        });
        connection.CommitTrans();
    } catch (...) {
        if (connection.InTransaction())
            connection.RollbackTrans();
        throw;
    }
}
