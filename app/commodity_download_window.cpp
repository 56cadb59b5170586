#include "app/commodity_download_window.h"

#include <utility>

TDownloadWindowJob::TDownloadWindowJob(double FromRVer, double ToRVer, std::function<void(double, double)> Move)
    : FFromRVer(FromRVer), FToRVer(ToRVer), FMove(std::move(Move))
{
}

void TDownloadWindowJob::Ended(const TThread* Worker)
{
    if (FPending.erase(Worker) == 0)
        return;
    if (FSucceeded.erase(Worker) == 0)
        FFailed = true;
    if (FPending.empty() && !FFailed && FMove)
        FMove(FFromRVer, FToRVer);
}
