#include "core/upload_tran_data_thread.h"

#include "core/config.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/tran_record.h"
#include "platform/rtl/format.h"

namespace {

constexpr int ScaleBasePort = 2000;

std::string CurrentTranDBConStr() { return Config ? Config->TranDBConStr() : DefaultTranDBConStr; }

std::string KeyText(std::uint32_t key) { return Format("%u (HUID %u, DUID %u)", key, key >> 16, key & 0xFFFF); }

} // namespace

TUploadTranDataThread::TUploadTranDataThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                             const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param), FConnectionString(CurrentTranDBConStr())
{
}

std::string TUploadTranDataThread::GetCaption() const { return Texts().UploadTranDataCaption; }

void TUploadTranDataThread::Prepare() { FDatabase = std::make_unique<TSalesDatabase>(FConnectionString); }

void TUploadTranDataThread::Work()
{
    try {
        FDatabase->Open();
    } catch (...) {
        FDatabase->Close();
        throw;
    }
    TMemoryStream& stream = WorkStream();
    stream.Clear();
    SetStatus(Texts().UploadTranDataCaption);
    int count = 0;
    ReadAllRecords(*Client(), ScaleFileSales, stream, count, true);
    std::vector<std::string> unstored;
    for (int i = 1; i <= count && !Terminated() && stream.Position() < stream.Size(); ++i) {
        SetProgress(static_cast<std::uint8_t>(i * 100 / count));
        CollectRecord(unstored);
    }
    // Reported, not retried: the records after them were collected, and
    // these stay on the scale for another look.
    ReportLeftOut(OwnText("以下销售记录无法保存，已留在电子秤上：",
                          "Sales records left on the scale because they cannot be stored:"),
                  unstored);
}

void TUploadTranDataThread::CollectRecord(std::vector<std::string>& unstored)
{
    TTranRecord record;
    try {
        ReadTranRecord(WorkStream(), record);
    } catch (const ETranRecordError& e) {
        unstored.push_back(e.Message());
        return;
    }
    record.PORT = static_cast<std::uint8_t>((Port() - ScaleBasePort) & 0xFF);
    TDateTime dat = 0;
    if (!TranRecordDateTime(record, dat)) {
        unstored.push_back(Format(OwnText("销售记录 %s 的日期时间无效：%.4d-%.2d-%.2d %.2d:%.2d",
                                          "Sales record %s has no valid date and time: %.4d-%.2d-%.2d %.2d:%.2d"),
                                  KeyText(record.Key()), record.Year, record.Month, record.Day, record.Hour,
                                  record.Minute));
        return;
    }
    try {
        FDatabase->StoreSale(record, dat);
    } catch (...) {
        // The next attempt opens the connection afresh.
        FDatabase->Close();
        throw;
    }
    DeleteRecord(*Client(), ScaleFileSales, record.Key(), true);
}

bool TUploadTranDataThread::NeedRetry(std::uint8_t Stage) { return StandardNeedRetry(Stage, FFailCount); }

void TUploadTranDataThread::Cleanup() { FDatabase.reset(); }
