#include "core/main_requests.h"

#include "platform/rtl/exception.h"

namespace {
TMainRequests* gRequests = nullptr;
}

TMainRequests& MainRequests()
{
    if (!gRequests)
        throw Exception("There is no main window to answer the request");
    return *gRequests;
}

void SetMainRequests(TMainRequests* Requests) { gRequests = Requests; }

void ClearMainRequests(const TMainRequests* Requests)
{
    if (gRequests == Requests)
        gRequests = nullptr;
}
