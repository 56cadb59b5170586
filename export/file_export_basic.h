#pragma once
// The exports that write one file: the target name may hold date
// templates and gets the kind's extension when it has none; the file is
// written beside the target and renamed over it at the end.
#include <string>

#include "export/export_basic.h"
#include "platform/rtl/streams.h"

class TZ7FileExportBasic : public TZ7ExportBasic {
    PUBLISHED_CLASS(TZ7FileExportBasic, TZ7ExportBasic)
public:
    explicit TZ7FileExportBasic(TComponent* AOwner) : TZ7ExportBasic(AOwner) {}

    static std::string GetDescription() { return "当导出的目标文件不存在的时候, 系统将自动创建此文件."; }
    static std::string GetDefaultExt() { return std::string(); }

    const std::string& FileName() const { return FFileName; }
    void SetFileName(std::string value) { FFileName = std::move(value); }

    // The file the next export writes: FileName expanded, with the kind's
    // extension when it has none.
    std::string TargetFileName() const;

    void Assign(const TPersistent& Source) override;

protected:
    void Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks) override;
    // The kind's extension (the class operation, reached through an object).
    virtual std::string DefaultExt() const = 0;
    virtual void WriteHeader(const TExportFieldList& FieldList, TStream& Stream) = 0;
    // Writes the dataset's current row, the rowNo-th of the export.
    virtual void WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int rowNo) = 0;
    virtual void WriteFooter(const TExportFieldList& FieldList, TStream& Stream) = 0;
    // Raises before anything is written when the rows cannot fit the format.
    virtual void CheckCapacity(const TExportFieldList& /*FieldList*/, int /*rowCount*/) {}

private:
    std::string FFileName;
};

// A kind's caption: its pattern with "%s" replaced by its default extension.
std::string ExportCaption(const char* pattern, const std::string& ext);
