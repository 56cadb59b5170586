#include "core/download_plu_file_tld_thread.h"

#include "core/config.h"
#include "core/language_texts.h"
#include "platform/rtl/file_utils.h"

TToledoDefaults CurrentToledoDefaults()
{
    TToledoDefaults d;
    if (!Config)
        return d;
    d.F1 = Config->F1();
    d.F2 = Config->F2();
    d.LabelFmt = Config->LabelFmt();
    d.BCDFormat = static_cast<std::uint8_t>(Config->BCDFormat());
    d.BCDTYP = Config->BCDTYP();
    d.BCDTYP2 = Config->BCDTYP2();
    d.PluNameFont = static_cast<std::uint8_t>(Config->PluNameFont());
    d.IsPrintPDate = Config->IsPrintPDate();
    d.IsPrintPTime = Config->IsPrintPTime();
    d.IsPrintVDate = Config->IsPrintVDate();
    return d;
}

TDownloadPLUFileTLDThread::TDownloadPLUFileTLDThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                     const TThreadParam& Param)
    : TDownloadPLUFileThread(Host, Port, Depts, Param), FDefaults(CurrentToledoDefaults())
{
}

std::string TDownloadPLUFileTLDThread::GetCaption() const { return Texts().DownloadPLUFileTLDThreadCaption; }

void TDownloadPLUFileTLDThread::BuildData()
{
    const std::string bytes = ReadFileBytes(FileName());
    WorkStream().Clear();
    SetRecordCount(ConvertToledoFile(bytes, Departments(), FDefaults, WorkStream()));
}
