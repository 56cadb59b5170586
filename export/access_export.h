#pragma once
// The export into a new database file. The platform here has no engine that
// writes Access files, so the new database is an SQLite file: it is made
// beside the target, gets one table named after the exported dataset with
// a column per exported field, is filled by the table export inside one
// transaction, and only then replaces the target.
#include <string>

#include "export/dbms_export.h"

class TZ7AccessExport : public TZ7DBMSExport {
    PUBLISHED_CLASS(TZ7AccessExport, TZ7DBMSExport)
public:
    explicit TZ7AccessExport(TComponent* AOwner) : TZ7DBMSExport(AOwner) {}

    static std::string GetCaption() { return "SQLite ( .db )"; }
    static std::string GetDescription()
    {
        return "当导出的目标文件不存在的时候, 系统将自动创建此文件. 同时, 在该数据库中所创建的表名与源数据的表名保持一致.";
    }
    // For the window's file dialog.
    static std::string GetFileFilter() { return "SQLite ( *.db )|*.db"; }

    const std::string& FileName() const { return FFileName; }
    void SetFileName(std::string value) { FFileName = std::move(value); }

    void Assign(const TPersistent& Source) override;

protected:
    void Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks) override;

private:
    // Makes the empty database file with its table at temp.
    void CreateDatabase(const TDataSet& DataSet, const TExportFieldList& FieldList, const std::string& temp);

    std::string FFileName;
};
