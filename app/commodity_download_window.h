#pragma once
// The download window of change stamps, moved by a job of the all, merge
// or incremental download: the job sends the rows stamped above FromRVer,
// and only when every worker of the job has finished its transfer does the
// window become (FromRVer, the counter when the job started). A scale that
// failed, or a job that was stopped, leaves the window where it was, so the
// next incremental download sends those rows again.
#include <functional>
#include <set>

class TThread;

class TDownloadWindowJob {
public:
    // Move runs once, on the main thread, when the job has succeeded.
    TDownloadWindowJob(double FromRVer, double ToRVer, std::function<void(double MinRVer, double MaxRVer)> Move);

    void Add(const TThread* Worker) { FPending.insert(Worker); }
    // The worker reported the end of a successful transfer.
    void Finished(const TThread* Worker) { FSucceeded.insert(Worker); }
    // The worker has ended; the last one decides.
    void Ended(const TThread* Worker);
    bool Failed() const { return FFailed; }

private:
    double FFromRVer;
    double FToRVer;
    std::function<void(double, double)> FMove;
    std::set<const TThread*> FPending;
    std::set<const TThread*> FSucceeded;
    bool FFailed = false;
};
