#include "core/delete_file_thread.h"

#include "core/language_texts.h"
#include "core/scale_protocol.h"

TDeleteFileThread::TDeleteFileThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                     const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param), FFileNo(static_cast<std::uint8_t>(ParamAsInteger()))
{
}

std::string TDeleteFileThread::GetCaption() const { return Texts().DeleteFileThreadCaption; }

void TDeleteFileThread::Work()
{
    SetProgress(0);
    ClearScaleFile(*Client(), FFileNo, true);
    SetProgress(100);
}
