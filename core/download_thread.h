#pragma once
// The base of every worker that talks to a scale: one worker per scale and
// task, on a thread of its own with its own TCP client. It runs prepare,
// then attempts of start → connect → work → finish with retries, and
// reports through six events that always run on the main thread while the
// worker waits.
//
// Workers free themselves when they end (create them with new through their
// class's factory, wire the events, Resume; never delete one).
#include <any>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/tcp_client.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"
#include "platform/thread/thread.h"

class TDownloadThread;

// Start, connected, finished and status (the status handler reads the
// worker's GetCaption).
using TScaleThreadEvent = std::function<void(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port)>;
using TScaleThreadErrorEvent = std::function<void(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port,
                                                  const std::string& ErrorMsg)>;
using TScaleThreadProgressEvent =
    std::function<void(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port, std::uint8_t Percent)>;
// A scale found by the LAN scan: its address and scale number.
using TScaleFoundEvent = std::function<void(TDownloadThread* Sender, const std::string& Host, std::uint16_t Index)>;

// The task parameter, whose meaning is the worker class's: a number, a file
// name (std::string) or a pointer to the object the worker reads.
using TThreadParam = std::any;

// The configuration values and message texts every worker copies when it is
// created: the main thread may load another language or configuration while
// the worker runs.
struct TWorkerSettings {
    std::int32_t PluDownErrCount = 0; // failed attempts before giving up; 0: no limit
    std::int32_t ErrTimeOut = 1;      // seconds between attempts
    std::string LocalIPBase;          // network prefix with its trailing dot
    // Never changed once made, so the workers a worker makes share it.
    std::shared_ptr<const TLanguageTexts> Texts = std::make_shared<const TLanguageTexts>();
};
// The values of Config (a fresh configuration's while there is none) and
// a copy of LanguageTexts. Main thread only.
TWorkerSettings CurrentWorkerSettings();

class TDownloadThread : public TThread {
public:
    // Created suspended and freeing itself. Depts is used only by the PLU
    // workers (which copy it) and may be null.
    TDownloadThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param);
    ~TDownloadThread() override;

    const std::string& Host() const { return FHost; }
    std::uint16_t Port() const { return FPort; }
    const TThreadParam& Param() const { return FParam; }
    std::uint8_t Percent() const { return FPercent.load(); }
    std::string Status() const;
    std::string ErrorMsg() const;

    // The text the progress display shows: the status unless the class
    // names its task.
    virtual std::string GetCaption() const;
    // Clears the six events and OnTerminate. A worker that never ran is
    // also terminated before it is let go, so it starts no transfer.
    virtual void Detach();

    THandlerSlot<TScaleThreadEvent> OnStart;
    THandlerSlot<TScaleThreadEvent> OnConnected;
    THandlerSlot<TScaleThreadErrorEvent> OnError;
    THandlerSlot<TScaleThreadEvent> OnFinished;
    THandlerSlot<TScaleThreadProgressEvent> OnProgress;
    THandlerSlot<TScaleThreadEvent> OnStatus;

protected:
    // With settings given (workers made by another worker's thread).
    TDownloadThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param,
                    const TWorkerSettings& Settings);

    void Execute() override;

    // Opens Client to the scale (echo, then connect); true or raises.
    virtual bool Connect();
    // Fires OnProgress with Percent.
    virtual void DoProgress();
    // Stores the failure's message in ErrorMsg and fires OnError.
    virtual void HandleError(const std::exception& E);
    // Asked after every attempt with the stage it ended in (0: finished, or
    // failed before connecting; 1: connecting; 2: working).
    virtual bool NeedRetry(std::uint8_t Stage);
    virtual void BeforeRun() {}
    virtual void Work() {}
    virtual void AfterRun() {}
    virtual void Prepare() {}
    virtual void Cleanup() {}

    // Hands the percent to the main thread when it differs from the last
    // one handed over in this attempt, and always 100: the display shows
    // only the percent, and one hand-over per record would make the main
    // thread the bottleneck of a many-scale job.
    void SetProgress(std::uint8_t Value);
    void SetStatus(const std::string& Value);

    // The common retry rule: no retry at stage 0; otherwise counts the
    // failure and retries while the limit (0: none) is above the count.
    bool StandardNeedRetry(std::uint8_t Stage, int& FailCount) const;

    // Fires one of this worker's events through the hand-over (nothing when
    // the handler is cleared by then).
    void FireEvent(THandlerSlot<TScaleThreadEvent>& Event);
    void FireError(const std::string& Message);
    // One error event listing the records a transfer left out, each on a
    // line of its own under Heading; nothing when there are none.
    void ReportLeftOut(const std::string& Heading, const std::vector<std::string>& Records);

    // The parameter as the class expects it; raises when it is not.
    template <class T>
    T ParamAs() const
    {
        if (const T* value = std::any_cast<T>(&FParam))
            return *value;
        throw Exception("Invalid worker parameter");
    }

    // A number given as any integer type; raises when Param is none.
    std::int64_t ParamAsInteger() const;

    const TWorkerSettings& Settings() const { return FSettings; }
    // The message texts as they were when the worker was created.
    const TLanguageTexts& Texts() const { return *FSettings.Texts; }
    // Exists while Execute runs.
    TTCPClient* Client() const { return FClient.get(); }
    TMemoryStream& WorkStream() { return *FWorkStream; }

private:
    void RunAttempts();
    void ReportFailure(std::exception_ptr Failure);

    std::atomic<std::uint8_t> FPercent{0};
    std::atomic<int> FPercentHandedOver{-1}; // -1: none yet in this attempt
    const std::uint16_t FPort;
    const TThreadParam FParam;
    const std::string FHost;
    mutable std::mutex FTextLock;
    std::string FStatus;
    std::string FErrorMsg;
    std::unique_ptr<TMemoryStream> FWorkStream;
    std::unique_ptr<TTCPClient> FClient;
    const TWorkerSettings FSettings;
};

// The virtual constructor: any worker class is created through the same
// signature from a class reference.
using TDownloadThreadClass = TDownloadThread* (*)(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                  const TThreadParam& Param);

template <class T>
TDownloadThread* CreateDownloadThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                      const TThreadParam& Param)
{
    return new T(Host, Port, Depts, Param);
}
