#include "core/network_test_thread.h"

#include "core/language_texts.h"

std::string TNetworkTestThread::GetCaption() const { return Texts().NetworkTestThreadCaption; }

void TNetworkTestThread::Work() { SetProgress(100); }

bool TNetworkTestThread::NeedRetry(std::uint8_t /*Stage*/)
{
    if (FCount < 2) {
        ++FCount;
        return true;
    }
    return false;
}
