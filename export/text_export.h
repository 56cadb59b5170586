#pragma once
// Plain text and comma-separated text: one line per row, the values joined
// by the separator, GBK bytes, CR LF line ends. A value that holds the
// separator, a quote or a line break is put in quotes (inner quotes
// doubled), so the columns never shift.
#include <string>

#include "export/file_export_basic.h"

class TZ7TextExport : public TZ7FileExportBasic {
    PUBLISHED_CLASS(TZ7TextExport, TZ7FileExportBasic)
public:
    explicit TZ7TextExport(TComponent* AOwner) : TZ7TextExport(AOwner, " ") {}

    static std::string GetCaption() { return ExportCaption("文本格式 ( %s )", GetDefaultExt()); }
    static std::string GetDescription()
    {
        return TZ7FileExportBasic::GetDescription() + " 此文件格式是以空格作为每个数据字段的分隔符号的.";
    }
    static std::string GetDefaultExt() { return ".TXT"; }

    bool HeadNeed() const { return FHeadNeed; }
    void SetHeadNeed(bool value) { FHeadNeed = value; }
    const std::string& FirstLine() const { return FFirstLine; }
    void SetFirstLine(std::string value) { FFirstLine = std::move(value); }
    const std::string& Separator() const { return FSeparator; }

protected:
    TZ7TextExport(TComponent* AOwner, std::string separator)
        : TZ7FileExportBasic(AOwner), FSeparator(std::move(separator))
    {
    }

    void PrepareFields(TExportFieldList& FieldList, const TStrings& Fields) override;
    std::string DefaultExt() const override { return GetDefaultExt(); }
    void WriteHeader(const TExportFieldList& FieldList, TStream& Stream) override;
    void WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int rowNo) override;
    void WriteFooter(const TExportFieldList& /*FieldList*/, TStream& /*Stream*/) override {}

private:
    // Appends one value in GBK, quoted when it would otherwise break the line's columns.
    void AppendValue(std::string& line, const std::string& value) const;

    bool FHeadNeed = true;
    std::string FFirstLine;
    std::string FSeparator;
    std::string FLine; // kept between rows: no allocation per row
};

class TZ7CVSExport : public TZ7TextExport {
    PUBLISHED_CLASS(TZ7CVSExport, TZ7TextExport)
public:
    explicit TZ7CVSExport(TComponent* AOwner) : TZ7TextExport(AOwner, ",") {}

    static std::string GetCaption() { return ExportCaption("文本格式 ( %s )", GetDefaultExt()); }
    static std::string GetDescription()
    {
        return "当导出的目标文件不存在的时候, 系统将自动创建此文件. 此文件格式是以逗号作为每个数据字段的分隔符号的.";
    }
    static std::string GetDefaultExt() { return ".CSV"; }

protected:
    std::string DefaultExt() const override { return GetDefaultExt(); }
};
