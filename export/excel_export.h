#pragma once
// A minimal Excel worksheet: BOF, a row of LABEL cells with the display
// labels, one row of cells per record, EOF. Integers that fit an RK value
// are RK cells, other numbers NUMBER cells; texts are LABEL cells of GBK
// bytes cut on a character boundary to what a cell holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "export/file_export_basic.h"

class TZ7ExcelExport : public TZ7FileExportBasic {
    PUBLISHED_CLASS(TZ7ExcelExport, TZ7FileExportBasic)
public:
    // What the 16-bit row and column numbers and a cell's text can hold.
    static constexpr int MaxRow = 65535;
    static constexpr int MaxColumns = 256;
    static constexpr std::size_t MaxLabelBytes = 255;
    // The integers an RK value holds (30 bits with its two flag bits).
    static constexpr std::int64_t MinRK = -536870912;
    static constexpr std::int64_t MaxRK = 536870911;

    explicit TZ7ExcelExport(TComponent* AOwner) : TZ7FileExportBasic(AOwner) {}

    static std::string GetCaption() { return ExportCaption("Excel ( %s )", GetDefaultExt()); }
    static std::string GetDescription()
    {
        return TZ7FileExportBasic::GetDescription() + " 此文件格式以微软Office的Excel系统的文件格式为标准.";
    }
    static std::string GetDefaultExt() { return ".XLS"; }

    // The row the next cells go to; not reset by an export, so a second
    // export with the same object continues below the first one.
    std::int32_t CurrentRow() const { return FRow; }

protected:
    void PrepareFields(TExportFieldList& FieldList, const TStrings& Fields) override;
    std::string DefaultExt() const override { return GetDefaultExt(); }
    void CheckCapacity(const TExportFieldList& FieldList, int rowCount) override;
    void WriteHeader(const TExportFieldList& FieldList, TStream& Stream) override;
    void WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int rowNo) override;
    void WriteFooter(const TExportFieldList& FieldList, TStream& Stream) override;

private:
    void WriteLabel(TStream& out, std::string_view utf8Text) const;
    void WriteRK(TStream& out, std::int32_t value) const;
    void WriteNumber(TStream& out, double value) const;
    void WriteCellHead(TStream& out, std::uint16_t type, std::uint16_t length) const;

    std::int32_t FCol = 0;
    std::int32_t FRow = 0;
};
