#pragma once
// The dBase III file: a 32-byte header, one 32-byte descriptor per field,
// 0D, fixed-length records of GBK text, 1A. The header is written as zero
// bytes first and filled in by the footer step, once the count is known.
#include <cstdint>
#include <string>
#include <vector>

#include "export/file_export_basic.h"

class TZ7DBFExport : public TZ7FileExportBasic {
    PUBLISHED_CLASS(TZ7DBFExport, TZ7FileExportBasic)
public:
    static constexpr int NumberLength = 16;
    static constexpr int NumberDecimals = 4; // of float and money fields
    static constexpr int DateLength = 8;
    // A field length is one byte.
    static constexpr int MaxTextLength = 255;

    explicit TZ7DBFExport(TComponent* AOwner) : TZ7FileExportBasic(AOwner) {}

    static std::string GetCaption() { return ExportCaption("dBase III ( %s )", GetDefaultExt()); }
    static std::string GetDescription()
    {
        return TZ7FileExportBasic::GetDescription() + " 此文件格式以 dBase III 作为标准.";
    }
    static std::string GetDefaultExt() { return ".DBF"; }

protected:
    struct TDescriptor {
        char Type = 'C';
        int Offset = 1;
        int Length = 0;
        int Decimals = 0;
    };

    void PrepareFields(TExportFieldList& FieldList, const TStrings& Fields) override;
    std::string DefaultExt() const override { return GetDefaultExt(); }
    void WriteHeader(const TExportFieldList& FieldList, TStream& Stream) override;
    void WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int rowNo) override;
    void WriteFooter(const TExportFieldList& FieldList, TStream& Stream) override;

private:
    static TDescriptor DescriptorOf(const TField& field, int offset);
    // The field's text, exactly as long as its descriptor says.
    std::string FieldText(const TField& field, const TDescriptor& d, int rowNo) const;

    std::vector<TDescriptor> FDescriptors;
    int FRecordLength = 1;
    std::uint32_t FRecordCount = 0;
};
