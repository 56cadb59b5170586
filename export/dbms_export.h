#pragma once
// The exports into a database table: every exported row is appended to the
// target table inside one transaction, so a failed export leaves no row of
// it in the table.
#include <string>

#include "export/export_basic.h"
#include "platform/db/ado_dataset.h"
#include "platform/db/connection.h"

// An identifier in double quotes (inner quotes doubled), so that a table or
// field name never changes what a statement does.
std::string QuoteSqlIdentifier(std::string_view name);

class TZ7OLEExportBasic : public TZ7ExportBasic {
    PUBLISHED_CLASS(TZ7OLEExportBasic, TZ7ExportBasic)
public:
    explicit TZ7OLEExportBasic(TComponent* AOwner);
    // Rolls back a transaction still open on the connection.
    ~TZ7OLEExportBasic() override;

    static std::string GetDescription() { return "[ 目标表 ] 必须存在于由 [ 数据库连接 ] 所代表的数据库中."; }

    const std::string& ConStr() const { return FConStr; }
    void SetConStr(std::string value) { FConStr = std::move(value); }
    const std::string& TableName() const { return FTableName; }
    void SetTableName(std::string value) { FTableName = std::move(value); }

    void Assign(const TPersistent& Source) override;

protected:
    // The preparation: the connection on ConStr without a login prompt and
    // the target dataset's command on TableName; nothing is opened.
    void Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks) override;

    TADOConnection& Connection() { return FConnection; }
    TADODataSet& TargetDataSet() { return FDataSet; }

private:
    std::string FConStr;
    std::string FTableName;
    TADOConnection FConnection;
    TADODataSet FDataSet;
};

class TZ7DBMSExport : public TZ7OLEExportBasic {
    PUBLISHED_CLASS(TZ7DBMSExport, TZ7OLEExportBasic)
public:
    explicit TZ7DBMSExport(TComponent* AOwner) : TZ7OLEExportBasic(AOwner) {}

    static std::string GetCaption() { return "数据库系统 ( OLEDB )"; }
    static std::string GetDescription()
    {
        return TZ7OLEExportBasic::GetDescription() +
               " 原则上, 通过这种强大的数据转换功能, 可以将本系统中的任何数据, 转移到任何支持 OLEDB 的数据库系统中, "
               "使您你的工作更加得心应手.";
    }

protected:
    void PrepareFields(TExportFieldList& FieldList, const TStrings& Fields) override;
    // Appends the rows to the existing table inside one transaction: a
    // field is copied when the table has a writable, not generated field
    // of its name and the source value is not empty.
    void Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks) override;
};
