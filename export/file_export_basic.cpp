#include "export/file_export_basic.h"

#include "export/export_target.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"

const TClassInfo& TZ7FileExportBasic::StaticClassInfo()
{
    using C = TZ7FileExportBasic;
    static const TClassInfo info(TPublished<C>().String("FileName", &C::FileName, &C::SetFileName));
    return info;
}

std::string ExportCaption(const char* pattern, const std::string& ext) { return Format(pattern, ext); }

void TZ7FileExportBasic::Assign(const TPersistent& Source)
{
    TZ7ExportBasic::Assign(Source);
    if (const auto* other = dynamic_cast<const TZ7FileExportBasic*>(&Source))
        FFileName = other->FFileName;
}

std::string TZ7FileExportBasic::TargetFileName() const
{
    std::string name = ExpandFileName(FFileName);
    if (ExtractFileExt(name).empty())
        name += DefaultExt();
    return name;
}

void TZ7FileExportBasic::Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks)
{
    const std::string target = TargetFileName();
    CheckCapacity(FieldList, OnlyMarked() && Bookmarks ? Bookmarks->Count() : DataSet.RecordCount());
    if (!CheckTarget(target))
        return;
    TExportFileStream stream(target);
    WriteHeader(FieldList, stream);
    ForEachRow(DataSet, Bookmarks, [&](int rowNo) { WriteRecord(FieldList, stream, rowNo); });
    WriteFooter(FieldList, stream);
    stream.Commit();
}
