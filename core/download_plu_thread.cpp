#include "core/download_plu_thread.h"

#include "core/byte_view.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"

namespace {

constexpr std::uint32_t VersionRecordKey = 1;
constexpr std::size_t VersionRecordMinSize = 10;
const char* const NoRecordText = "no record";

std::uint16_t U16At(const std::uint8_t* p) { return static_cast<std::uint16_t>(GetLE(p, 2)); }

} // namespace

bool IsNewScaleVersion(const std::string& record)
{
    if (record.size() < VersionRecordMinSize)
        return false;
    return TByteView(record).U24(6) >= NewScaleVersion;
}

TPLUTextFonts CurrentPLUTextFonts()
{
    TPLUTextFonts fonts;
    if (Config) {
        fonts.Name = static_cast<std::uint8_t>(Config->PluNameFont());
        fonts.Ingre = static_cast<std::uint8_t>(Config->IngreFont());
        fonts.Dsc = static_cast<std::uint8_t>(Config->DscFont());
    }
    return fonts;
}

int CheckPLUDataFile(TMemoryStream& data)
{
    const std::int64_t size = data.Size();
    const std::uint8_t* bytes = data.Memory();
    std::int64_t pos = 0;
    int count = 0;
    while (pos < size) {
        ++count;
        auto fail = [&](const char* what) {
            throw Exception(Format("PLU data file: record %d at offset %d %s", count, static_cast<int>(pos), what));
        };
        if (size - pos < ScaleRecordHeadSize)
            fail("is cut off by the end of the file");
        const std::uint16_t length = U16At(bytes + pos + 4);
        if (length == 0)
            fail("has the length 0");
        if (length < PLURecordHeadSize)
            fail(Format("is too short (%d bytes)", length).c_str());
        if (length > ScaleMaxWriteRecord)
            fail(Format("is too long (%d bytes)", length).c_str());
        if (length > size - pos)
            fail("is cut off by the end of the file");
        pos += length;
    }
    return count;
}

TDownloadPLUThread::TDownloadPLUThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                       const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param)
{
    if (Depts)
        FDepartments.AddStrings(*Depts);
    FDepartments.SetSorted(true);
}

void TDownloadPLUThread::BeforeRun()
{
    CheckVersion();
    BuildData();
    AfterBuild();
}

void TDownloadPLUThread::CheckVersion()
{
    const bool decided = RetryBeforeRun(1, [this] {
        ConnectScale(*Client(), Texts().SocketConnectErrorCaption);
        WorkStream().Clear();
        const std::int32_t result =
            ReadRecordToStream(*Client(), ScaleFileVersion, VersionRecordKey, WorkStream(), false);
        const std::string error = GetLastErrorText();
        Client()->Close();
        if (result < 0 && error != NoRecordText)
            throw Exception(error);
        FNewScale = result > 0 && IsNewScaleVersion(WorkStream().Bytes());
    });
    WorkStream().Clear();
    if (!decided)
        throw TWorkerGaveUp();
}

void TDownloadPLUThread::Work()
{
    TMemoryStream& stream = WorkStream();
    const std::uint8_t* bytes = stream.Memory();
    std::int64_t pos = 0;
    for (int i = 1; i <= FRecordCount; ++i) {
        if (Terminated())
            return;
        const std::uint16_t length = U16At(bytes + pos + 4);
        WriteRecord(*Client(), ScaleFilePLU, length, bytes + pos, true);
        pos += length;
        SetProgress(static_cast<std::uint8_t>(i * 100 / FRecordCount));
    }
    SetProgress(100);
}

bool TDownloadPLUThread::NeedRetry(std::uint8_t Stage) { return StandardNeedRetry(Stage, FFailCount); }

TDownloadPLUFileThread::TDownloadPLUFileThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                               const TThreadParam& Param)
    : TDownloadPLUThread(Host, Port, Depts, Param), FFileName(ParamAs<std::string>())
{
}

std::string TDownloadPLUFileThread::GetCaption() const { return Texts().DownloadPLUFileThreadCaption; }

void TDownloadPLUFileThread::BuildData()
{
    if (!FileExists(FFileName))
        throw Exception(FFileName + Texts().FileNotFoundCaption);
    WorkStream().LoadFromFile(FFileName);
    SetRecordCount(CheckPLUDataFile(WorkStream()));
}

void TDownloadPLUFileThread::Work()
{
    if (!NewScale())
        ClearScaleFile(*Client(), ScaleFilePLU, false);
    TDownloadPLUThread::Work();
}
