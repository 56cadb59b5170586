#pragma once
// The grid's footer calculation: requests queued as read-only dataset
// clones, one background thread that scans only the newest of them, and the
// results handed back to the main thread, which alone writes the footers.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/x_column_footer.h"
#include "platform/rtl/currency.h"

class TDataSet;
class TXCustomDBGrid;

// What the thread needs of a column, copied when the request is made.
struct TFooterColumnSnapshot {
    int Index = 0;
    std::string FieldName;
    TFooterValueType ValueType = fvtNon;
    std::string CalFooterFieldName1;
    std::string CalFooterFieldName2;
};

struct TFooterResult {
    int Index = 0;
    Currency SumValue;
    int Count = 0;
    bool Calculated = false;
};

// One forward pass over DataSet (its controls disabled) computing every
// calculated footer of Columns, then the averages and the footers derived
// from two others, in column order. False when Abort stopped the pass (the
// results are then incomplete). Raises when a summed field is missing or
// its values are no numbers.
bool CalculateFooters(TDataSet& DataSet, const std::vector<TFooterColumnSnapshot>& Columns,
                      const std::function<bool()>& Abort, std::vector<TFooterResult>& Results);

class TXGridFooterCalcThread;
struct TFooterRequestQueue;

class TXGridFooterCalc {
public:
    explicit TXGridFooterCalc(TXCustomDBGrid& Grid);
    // Stops for good: the thread ends and nothing it handed over is applied.
    ~TXGridFooterCalc();
    TXGridFooterCalc(const TXGridFooterCalc&) = delete;
    TXGridFooterCalc& operator=(const TXGridFooterCalc&) = delete;

    // Queues a clone of the grid's dataset (none without the clone
    // interface) and wakes the thread, which it starts the first time.
    void Request();
    // Interrupts a running scan and drops the queued clones; a scan that
    // was stopped never shows as a result.
    void Stop();

    bool ThreadStarted() const { return FThread != nullptr; }
    // Scans begun by the thread so far.
    int ScansStarted() const;

private:
    friend class TXGridFooterCalcThread;
    void Started(std::uint64_t Number);
    void Finished(std::uint64_t Number, const std::vector<TFooterResult>& Results);

    TXCustomDBGrid& FGrid;
    std::shared_ptr<TFooterRequestQueue> FQueue;
    std::unique_ptr<TXGridFooterCalcThread> FThread;
    // The newest request (or stop) made: results of older ones are dropped.
    std::uint64_t FLastRequest = 0;
    // Hand-overs that arrive after the calculation is gone find it expired.
    std::shared_ptr<TXGridFooterCalc*> FAlive;
};
