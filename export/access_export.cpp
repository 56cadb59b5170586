#include "export/access_export.h"

#include <filesystem>

#include "core/language.h"
#include "export/export_target.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

const TClassInfo& TZ7AccessExport::StaticClassInfo()
{
    using C = TZ7AccessExport;
    static const TClassInfo info(TPublished<C>().String("FileName", &C::FileName, &C::SetFileName));
    return info;
}

namespace {

const char* ColumnType(TFieldType type)
{
    if (IsDateTimeType(type))
        return " datetime";
    if (IsIntegerType(type))
        return " int";
    if (IsNumericType(type))
        return " float";
    return " varchar(255)";
}

// The temporary file and its journal, when an export did not finish.
void RemoveDatabaseFiles(const std::string& file)
{
    DeleteFile(file);
    DeleteFile(file + "-journal");
}

} // namespace

void TZ7AccessExport::Assign(const TPersistent& Source)
{
    TZ7DBMSExport::Assign(Source);
    if (const auto* other = dynamic_cast<const TZ7AccessExport*>(&Source))
        FFileName = other->FFileName;
}

void TZ7AccessExport::CreateDatabase(const TDataSet& DataSet, const TExportFieldList& FieldList,
                                     const std::string& temp)
{
    if (Trim(DataSet.Name()).empty())
        throw Exception(OwnText("数据集没有名称, 不能作为新数据库中的表名.",
                                "The data set has no name to use as the table name in the new database."));
    SetConStr("Provider=SQLite;Data Source=\"" + StringReplaceAll(temp, "\"", "\"\"") + "\"");
    SetTableName(DataSet.Name());
    std::string columns;
    for (const TExportField& entry : FieldList)
        columns += (columns.empty() ? "" : ", ") + QuoteSqlIdentifier(entry.Name) + ColumnType(entry.Field->DataType());
    TADOConnection& connection = Connection();
    connection.Close();
    connection.SetConnectionString(ConStr());
    connection.SetLoginPrompt(false);
    connection.Execute("create table " + QuoteSqlIdentifier(TableName()) + " (" + columns + ")");
}

void TZ7AccessExport::Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks)
{
    // Absolute, so that the engine (which takes relative names from the
    // program folder) and the final rename mean the same file.
    const std::string target = std::filesystem::absolute(ExpandFileName(FFileName)).string();
    if (!CheckTarget(target))
        return;
    const std::string temp = ExportTempName(target);
    try {
        CreateDatabase(DataSet, FieldList, temp);
        TZ7DBMSExport::Execute(DataSet, FieldList, Bookmarks);
        Connection().Close();
        ReplaceWithTemp(temp, target);
    } catch (...) {
        Connection().Close();
        RemoveDatabaseFiles(temp);
        throw;
    }
}
