#include "core/download_thread.h"

#include <algorithm>
#include <cstdint>

#include "core/config.h"
#include "core/language_texts.h"

TWorkerSettings CurrentWorkerSettings()
{
    TWorkerSettings settings;
    if (Config) {
        settings.PluDownErrCount = Config->PluDownErrCount();
        settings.ErrTimeOut = Config->ErrTimeOut();
        settings.LocalIPBase = Config->LocalIPBase();
    }
    settings.Texts = std::make_shared<const TLanguageTexts>(LanguageTexts);
    return settings;
}

TDownloadThread::TDownloadThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                 const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param, CurrentWorkerSettings())
{
}

TDownloadThread::TDownloadThread(const std::string& Host, std::uint16_t Port, const TStrings* /*Depts*/,
                                 const TThreadParam& Param, const TWorkerSettings& Settings)
    : FPort(Port), FParam(Param), FHost(Host), FWorkStream(std::make_unique<TMemoryStream>()), FSettings(Settings)
{
    SetFreeOnTerminate(true);
}

TDownloadThread::~TDownloadThread() = default;

std::string TDownloadThread::Status() const
{
    std::lock_guard<std::mutex> lock(FTextLock);
    return FStatus;
}

std::string TDownloadThread::ErrorMsg() const
{
    std::lock_guard<std::mutex> lock(FTextLock);
    return FErrorMsg;
}

std::string TDownloadThread::GetCaption() const { return Status(); }

void TDownloadThread::Detach()
{
    OnStart = nullptr;
    OnConnected = nullptr;
    OnError = nullptr;
    OnFinished = nullptr;
    OnProgress = nullptr;
    OnStatus = nullptr;
    OnTerminate = nullptr;
    if (Suspended()) {
        if (!Started())
            Terminate();
        Resume();
    }
}

void TDownloadThread::Execute()
{
    FClient = std::make_unique<TTCPClient>();
    SetRemote(*FClient, FHost, FPort);
    try {
        Prepare();
        try {
            BeforeRun();
            RunAttempts();
            AfterRun();
        } catch (...) {
            Cleanup();
            throw;
        }
        Cleanup();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
    FClient.reset();
}

void TDownloadThread::RunAttempts()
{
    // Seconds from config.dat: a large value must not wrap into no delay.
    const int retryDelayMs =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{FSettings.ErrTimeOut} * 1000, 0, INT32_MAX));
    std::uint8_t stage = 0;
    while (!Terminated()) {
        try {
            stage = 0;
            FPercentHandedOver = -1;
            FireEvent(OnStart);
            stage = 1;
            Connect();
            FireEvent(OnConnected);
            stage = 2;
            Work();
            // A transfer cut short by the user must not look like a success.
            if (Terminated())
                throw Exception(Texts().DeleteBreakCaption);
            FireEvent(OnFinished);
            stage = 0;
        } catch (const std::exception& E) {
            FClient->Close();
            HandleError(E);
        } catch (...) {
            FClient->Close();
        }
        if (!NeedRetry(stage))
            break;
        Sleep(retryDelayMs);
    }
}

void TDownloadThread::ReportFailure(std::exception_ptr Failure)
{
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception& E) {
        try {
            HandleError(E);
        } catch (...) {
            // The error handler itself failed: the worker ends all the same.
        }
    } catch (...) {
    }
}

std::int64_t TDownloadThread::ParamAsInteger() const
{
    if (const int* v = std::any_cast<int>(&FParam))
        return *v;
    if (const unsigned* v = std::any_cast<unsigned>(&FParam))
        return *v;
    if (const long* v = std::any_cast<long>(&FParam))
        return *v;
    if (const long long* v = std::any_cast<long long>(&FParam))
        return *v;
    if (const unsigned long* v = std::any_cast<unsigned long>(&FParam))
        return static_cast<std::int64_t>(*v);
    if (const std::uint8_t* v = std::any_cast<std::uint8_t>(&FParam))
        return *v;
    if (const std::uint16_t* v = std::any_cast<std::uint16_t>(&FParam))
        return *v;
    if (const std::int16_t* v = std::any_cast<std::int16_t>(&FParam))
        return *v;
    throw Exception("Invalid worker parameter");
}

bool TDownloadThread::Connect() { return ConnectScale(*FClient, Texts().SocketConnectErrorCaption); }

void TDownloadThread::DoProgress() { OnProgress(this, FHost, FPort, FPercent.load()); }

void TDownloadThread::HandleError(const std::exception& E) { FireError(E.what()); }

bool TDownloadThread::NeedRetry(std::uint8_t /*Stage*/) { return false; }

void TDownloadThread::SetProgress(std::uint8_t Value)
{
    FPercent.store(Value);
    if (FPercentHandedOver.exchange(Value) == Value && Value != 100)
        return;
    if (OnProgress)
        Synchronize([this] { DoProgress(); });
}

void TDownloadThread::SetStatus(const std::string& Value)
{
    {
        std::lock_guard<std::mutex> lock(FTextLock);
        if (FStatus == Value)
            return;
        FStatus = Value;
    }
    FireEvent(OnStatus);
}

bool TDownloadThread::StandardNeedRetry(std::uint8_t Stage, int& FailCount) const
{
    if (Stage == 0)
        return false;
    ++FailCount;
    return FSettings.PluDownErrCount == 0 || FSettings.PluDownErrCount > FailCount;
}

void TDownloadThread::FireEvent(THandlerSlot<TScaleThreadEvent>& Event)
{
    if (Event)
        Synchronize([&] { Event(this, FHost, FPort); });
}

void TDownloadThread::ReportLeftOut(const std::string& Heading, const std::vector<std::string>& Records)
{
    if (Records.empty())
        return;
    std::string text = Heading;
    for (const std::string& line : Records)
        text += "\r\n" + line;
    FireError(text);
}

void TDownloadThread::FireError(const std::string& Message)
{
    {
        std::lock_guard<std::mutex> lock(FTextLock);
        FErrorMsg = Message;
    }
    if (OnError)
        Synchronize([&] { OnError(this, FHost, FPort, Message); });
}
