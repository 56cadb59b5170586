#include "core/download_plu_dataset_threads.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "platform/rtl/format.h"

void CheckPLUKeyClashes(TDataSet& dataSet)
{
    // One bit per scale code from the lowest code of the rows to the
    // highest: sixteen workers check their copies at once, so neither a map
    // of every row nor a table of every possible code.
    TField& plu = dataSet.FieldByName("PLU");
    std::int64_t lowest = PLUKeyModulus, highest = -PLUKeyModulus;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        const std::int64_t key = plu.AsLargeInt() % PLUKeyModulus;
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }
    std::vector<bool> seen(lowest <= highest ? static_cast<std::size_t>(highest - lowest + 1) : 0);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        const std::int64_t number = plu.AsLargeInt();
        const std::int64_t key = number % PLUKeyModulus;
        if (!seen[static_cast<std::size_t>(key - lowest)]) {
            seen[static_cast<std::size_t>(key - lowest)] = true;
            continue;
        }
        // The first row of this code, found again only when codes clash.
        for (dataSet.First(); plu.AsLargeInt() % PLUKeyModulus != key; dataSet.Next()) {
        }
        throw Exception(Format("PLU %d and PLU %d would both be sent as scale code %d", plu.AsLargeInt(), number, key));
    }
    dataSet.First();
}

TDownloadPLUUpdatedThread::TDownloadPLUUpdatedThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                     const TThreadParam& Param)
    : TDownloadPLUThread(Host, Port, Depts, Param), FFonts(CurrentPLUTextFonts())
{
    const TPLUDownloadParam* given = ParamAs<TPLUDownloadParam*>();
    if (!given)
        throw Exception("Invalid worker parameter");
    FParam = *given;
    if (FParam.Bookmarks)
        FBookmarks.AddStrings(*FParam.Bookmarks);
    FParam.Bookmarks = &FBookmarks;
}

void TDownloadPLUUpdatedThread::BuildData()
{
    SetStatus(Texts().DownloadPLUUpdatedThreadCreateDataCaption);
    auto* source = dynamic_cast<IXDataSetClone*>(FParam.DataSet);
    if (!source)
        throw Exception("The commodity data cannot be copied for the transfer");
    FDataSet = source->Clone();
}

void TDownloadPLUUpdatedThread::AfterBuild()
{
    ApplyFilters();
    CheckPLUKeyClashes(*FDataSet);
}

void TDownloadPLUUpdatedThread::ApplyFilters()
{
    for (const std::string& filter : {GetDeptFilter(), GetVersionFilter()}) {
        if (filter.empty())
            continue;
        // The copy keeps only the matching rows (shared with the source,
        // not copied), so the next filter narrows this one.
        FDataSet->SetFiltered(false);
        FDataSet->SetFilterText(filter);
        FDataSet->SetFiltered(true);
        FDataSet->NarrowToView();
    }
}

std::string TDownloadPLUUpdatedThread::GetDeptFilter() const
{
    std::string filter;
    for (const std::string& d : Departments())
        filter += " or DPTID = " + d;
    return filter.empty() ? filter : filter.substr(4);
}

std::string TDownloadPLUUpdatedThread::GetVersionFilter() const { return Format("RVER > %.0f", FParam.FromRVer); }

void TDownloadPLUUpdatedThread::Work() { SendDataSet(*FDataSet); }

void TDownloadPLUUpdatedThread::Cleanup() { FDataSet.reset(); }

void TDownloadPLUUpdatedThread::SendDataSet(TDataSet& dataSet)
{
    TControlsDisabled disabled(dataSet);
    SetStatus(Texts().DownloadPLUUpdatedThreadSendDataCaption);
    dataSet.First();
    const int count = dataSet.RecordCount();
    SetRecordCount(count);
    const TPLURecordBuilder builder(dataSet, FFonts.Name, FFonts.Ingre, FFonts.Dsc);
    // Two buffers: the next record is built while the scale stores the one
    // just sent, so the encoding overlaps the wait for its answer.
    TMemoryStream spare;
    TMemoryStream* record = &WorkStream();
    TMemoryStream* next = &spare;
    auto build = [&builder](TMemoryStream& stream) {
        stream.Clear();
        return static_cast<int>(builder.Build(stream));
    };
    int length = dataSet.Eof() || Terminated() ? 0 : build(*record);
    while (!dataSet.Eof() && !Terminated()) {
        SendWriteRequest(*Client(), ScaleFilePLU, length, record->Memory(), true);
        const int sent = dataSet.RecNo();
        dataSet.Next();
        // A record that cannot be built fails only after the one before
        // it is answered and counted, as when built in turn.
        std::exception_ptr buildFailure;
        int nextLength = 0;
        if (!dataSet.Eof()) {
            try {
                nextLength = build(*next);
            } catch (...) {
                buildFailure = std::current_exception();
            }
        }
        ReadWriteReply(*Client(), ScaleFilePLU, true);
        SetProgress(static_cast<std::uint8_t>(sent * 100 / count));
        if (buildFailure)
            std::rethrow_exception(buildFailure);
        std::swap(record, next);
        length = nextLength;
    }
}

void TDownloadPLUAllThread::Work()
{
    if (!NewScale())
        ClearScaleFile(*Client(), ScaleFilePLU, true);
    SendDataSet(*DataSet());
}

void TDownloadPLUSelectedThread::CheckVersion()
{
    TDownloadPLUUpdatedThread::CheckVersion();
    if (!NewScale())
        throw Exception(Texts().FuncNotSupport);
}

void TDownloadPLUSelectedThread::AfterBuild()
{
    ApplyFilters();
    DataSet()->FilterOnBookmarks(Bookmarks().Items());
    CheckPLUKeyClashes(*DataSet());
}

void TDownloadPLUIncThread::CheckVersion()
{
    TDownloadPLUUpdatedThread::CheckVersion();
    if (!NewScale())
        throw Exception(Texts().FuncNotSupport);
}
