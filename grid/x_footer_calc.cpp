#include "grid/x_footer_calc.h"

#include <pthread.h>
#include <sched.h>

#include <limits>
#include <mutex>

#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/sys_utils.h"
#include "platform/thread/event.h"
#include "platform/thread/thread.h"
#include "platform/ui/guarded_call.h"

namespace {

constexpr std::uint32_t WakeTimeoutMs = 100;
// Requests arriving meanwhile are gathered: only the newest is scanned.
constexpr int GatherMs = 50;

// N / D to the nearest integer, halves to even.
std::int64_t DivideHalfEven(__int128 n, __int128 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 twice = 2 * (r < 0 ? -r : r);
    if (twice > d || (twice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw EConvertError("Footer value out of range");
    return static_cast<std::int64_t>(q);
}

Currency Derive(TFooterValueType Type, Currency S1, Currency S2)
{
    if (S2.Raw() == 0)
        return Currency();
    const __int128 a = S1.Raw(), b = S2.Raw();
    switch (Type) {
    case fvtDiv: return Currency::FromRaw(DivideHalfEven(a * Currency::Scale, b));
    case fvtMulti: return Currency::FromRaw(DivideHalfEven(a * b, Currency::Scale));
    case fvtPercent: return Currency::FromRaw(DivideHalfEven(a * 100 * Currency::Scale, b));
    default: return Currency();
    }
}

bool Accumulates(TFooterValueType Type) { return Type == fvtSum || Type == fvtCount || Type == fvtAvg; }

} // namespace

bool CalculateFooters(TDataSet& DataSet, const std::vector<TFooterColumnSnapshot>& Columns,
                      const std::function<bool()>& Abort, std::vector<TFooterResult>& Results)
{
    struct TEntry {
        std::size_t Column;
        TField* Field;
    };
    Results.assign(Columns.size(), TFooterResult());
    std::vector<TEntry> scan;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        Results[i].Index = Columns[i].Index;
        const TFooterValueType type = Columns[i].ValueType;
        if (!Accumulates(type))
            continue;
        TField* field = type == fvtCount ? nullptr : &DataSet.FieldByName(Columns[i].FieldName);
        scan.push_back({i, field});
    }
    bool complete = true;
    DataSet.DisableControls();
    try {
        DataSet.First();
        while (!DataSet.Eof()) {
            if (Abort()) {
                complete = false;
                break;
            }
            for (const TEntry& e : scan) {
                TFooterResult& r = Results[e.Column];
                if (e.Field) {
                    r.SumValue += e.Field->AsCurrency();
                    if (Columns[e.Column].ValueType == fvtAvg)
                        ++r.Count;
                } else {
                    r.SumValue += Currency::FromInt(1);
                }
            }
            DataSet.Next();
        }
    } catch (...) {
        DataSet.EnableControls();
        throw;
    }
    DataSet.EnableControls();
    if (!complete)
        return false;

    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const TFooterColumnSnapshot& c = Columns[i];
        TFooterResult& r = Results[i];
        if (c.ValueType == fvtAvg && r.Count >= 1)
            r.SumValue = Currency::FromRaw(DivideHalfEven(r.SumValue.Raw(), r.Count));
        if ((c.ValueType == fvtDiv || c.ValueType == fvtMulti || c.ValueType == fvtPercent) &&
            !c.CalFooterFieldName1.empty() && !c.CalFooterFieldName2.empty()) {
            // The operands as they stand now: one derived later in column
            // order still counts with its accumulated value.
            const TFooterResult* s1 = nullptr;
            const TFooterResult* s2 = nullptr;
            for (std::size_t j = 0; j < Columns.size() && !(s1 && s2); ++j) {
                if (!s1 && SameText(Columns[j].FieldName, c.CalFooterFieldName1))
                    s1 = &Results[j];
                else if (!s2 && SameText(Columns[j].FieldName, c.CalFooterFieldName2))
                    s2 = &Results[j];
            }
            if (s1 && s2)
                r.SumValue = Derive(c.ValueType, s1->SumValue, s2->SumValue);
        }
        r.Calculated = IsCalculatedFooter(c.ValueType);
    }
    return true;
}

// ---- the queue and the thread

struct TFooterRequest {
    std::unique_ptr<TDataSet> Clone;
    std::vector<TFooterColumnSnapshot> Columns;
    std::uint64_t Number = 0;
};

struct TFooterRequestQueue {
    std::mutex Lock;
    std::vector<TFooterRequest> Requests;
    TEvent Wake{true, false};
    std::atomic<bool> NewRequest{false};
    std::atomic<int> Scans{0};
};

class TXGridFooterCalcThread : public TThread {
public:
    TXGridFooterCalcThread(std::shared_ptr<TFooterRequestQueue> Queue, std::weak_ptr<TXGridFooterCalc*> Owner)
        : FQueue(std::move(Queue)), FOwner(std::move(Owner))
    {
    }

protected:
    void Execute() override
    {
        // Idle priority: a scan never takes time from other work. Where the
        // system refuses, the scan runs at the normal priority.
        sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        while (!Terminated()) {
            if (FQueue->Wake.WaitFor(WakeTimeoutMs) != TWaitResult::wrSignaled || Terminated())
                continue;
            FQueue->Wake.ResetEvent();
            Sleep(GatherMs);
            if (Terminated())
                break;
            TFooterRequest request;
            {
                std::lock_guard<std::mutex> lock(FQueue->Lock);
                if (FQueue->Requests.empty())
                    continue;
                request = std::move(FQueue->Requests.back());
                FQueue->Requests.clear();
                FQueue->NewRequest.store(false);
            }
            Run(request);
        }
    }

private:
    void Run(TFooterRequest& Request)
    {
        auto* clonable = dynamic_cast<IXDataSetClone*>(Request.Clone.get());
        if (!clonable)
            return;
        clonable->WaitForFetch();
        FQueue->Scans.fetch_add(1);
        Post(Request.Number, nullptr);
        std::vector<TFooterResult> results;
        bool complete = false;
        try {
            complete = CalculateFooters(
                *Request.Clone, Request.Columns, [this] { return Terminated() || FQueue->NewRequest.load(); }, results);
        } catch (const std::exception&) {
            // Abandoned: the footers keep showing "..." and the next request
            // is taken as usual.
            complete = false;
        }
        Request.Clone.reset();
        if (complete)
            Post(Request.Number, std::make_shared<std::vector<TFooterResult>>(std::move(results)));
    }

    // Posted, not waited for: the grid may be waiting for this thread.
    void Post(std::uint64_t Number, std::shared_ptr<std::vector<TFooterResult>> Results)
    {
        Queue([owner = FOwner, Number, Results] {
            GuardedCall([&] {
                const std::shared_ptr<TXGridFooterCalc*> calc = owner.lock();
                if (!calc)
                    return;
                if (Results)
                    (*calc)->Finished(Number, *Results);
                else
                    (*calc)->Started(Number);
            });
        });
    }

    std::shared_ptr<TFooterRequestQueue> FQueue;
    std::weak_ptr<TXGridFooterCalc*> FOwner;
};

// ---- the grid's side

TXGridFooterCalc::TXGridFooterCalc(TXCustomDBGrid& Grid)
    : FGrid(Grid), FQueue(std::make_shared<TFooterRequestQueue>()), FAlive(std::make_shared<TXGridFooterCalc*>(this))
{
}

TXGridFooterCalc::~TXGridFooterCalc()
{
    FAlive.reset();
    if (FThread) {
        FThread->Terminate();
        FQueue->NewRequest.store(true);
        FQueue->Wake.SetEvent();
        FThread->WaitFor();
        FThread.reset();
    }
    std::lock_guard<std::mutex> lock(FQueue->Lock);
    FQueue->Requests.clear();
}

int TXGridFooterCalc::ScansStarted() const { return FQueue->Scans.load(); }

void TXGridFooterCalc::Request()
{
    auto* clonable = dynamic_cast<IXDataSetClone*>(FGrid.DataSet());
    if (!clonable)
        return;
    TFooterRequest request;
    request.Clone = clonable->Clone();
    const TXDBGridColumns& columns = FGrid.Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TXColumn* c = columns.Items(i);
        const TXColumnFooter* footer = c->Footer();
        request.Columns.push_back(
            {i, c->FieldName(), footer->ValueType(), footer->CalFooterFieldName1(), footer->CalFooterFieldName2()});
    }
    request.Number = ++FLastRequest;
    {
        std::lock_guard<std::mutex> lock(FQueue->Lock);
        FQueue->Requests.push_back(std::move(request));
    }
    if (!FThread) {
        FThread = std::make_unique<TXGridFooterCalcThread>(FQueue, FAlive);
        FThread->Resume();
    }
    FQueue->NewRequest.store(true);
    FQueue->Wake.SetEvent();
}

void TXGridFooterCalc::Stop()
{
    FQueue->NewRequest.store(true);
    // Whatever the stopped scan hands over is older than this.
    ++FLastRequest;
    std::lock_guard<std::mutex> lock(FQueue->Lock);
    FQueue->Requests.clear();
}

void TXGridFooterCalc::Started(std::uint64_t Number)
{
    if (Number != FLastRequest)
        return;
    const TXDBGridColumns& columns = FGrid.Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        TXColumnFooter* footer = columns.Items(i)->Footer();
        if (IsCalculatedFooter(footer->ValueType()))
            footer->SetCalculation(Currency(), 0, false);
    }
    FGrid.InvalidateFooter();
}

void TXGridFooterCalc::Finished(std::uint64_t Number, const std::vector<TFooterResult>& Results)
{
    if (Number != FLastRequest)
        return;
    const TXDBGridColumns& columns = FGrid.Columns();
    for (const TFooterResult& r : Results) {
        if (!r.Calculated || r.Index >= columns.Count())
            continue;
        columns.Items(r.Index)->Footer()->SetCalculation(r.SumValue, r.Count, true);
    }
    FGrid.InvalidateFooter();
}
