#pragma once
// The network test: three attempts, whether they succeed or fail, each an
// echo and a connection to the scale.
#include "core/download_thread.h"

class TNetworkTestThread : public TDownloadThread {
public:
    using TDownloadThread::TDownloadThread;
    std::string GetCaption() const override;

protected:
    void Work() override;
    bool NeedRetry(std::uint8_t Stage) override;

private:
    int FCount = 0;
};
