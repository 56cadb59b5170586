#pragma once
// Runs transfer workers in tests: records every event they fire (on the
// main thread, in order) and waits for their end while serving their
// hand-overs; installs a configuration for the workers to copy.
//
//   TestConfig config;                      // PluDownErrCount 3, ErrTimeOut 0
//   WorkerRecorder rec;
//   rec.Run(new TDownloadPLUAllThread(host, port, &depts, TThreadParam(&param)));
//   EXPECT_EQ(rec.Count(WorkerEventKind::Error), 0);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/download_thread.h"

class TQuendraConfig;

// A fresh configuration as the global Config while the object lives.
class ConfigScope {
public:
    ConfigScope();
    ~ConfigScope();
    ConfigScope(const ConfigScope&) = delete;
    ConfigScope& operator=(const ConfigScope&) = delete;
    TQuendraConfig& operator*() { return *FConfig; }
    TQuendraConfig* operator->() { return FConfig.get(); }

private:
    std::unique_ptr<TQuendraConfig> FConfig;
    TQuendraConfig* FPrevious;
};

// The same with the attempt count and pause the transfer tests take.
class TestConfig : public ConfigScope {
public:
    explicit TestConfig(int pluDownErrCount = 3, int errTimeOut = 0);
};

enum class WorkerEventKind { Start, Connected, Status, Progress, Error, Finished, Terminate };

struct WorkerEvent {
    WorkerEventKind Kind;
    TDownloadThread* Sender = nullptr;
    std::string Text; // error text, or the status text at a status event
    int Percent = -1;
};

class WorkerRecorder {
public:
    // Wires all events, resumes the worker and waits for its termination
    // event (the worker frees itself afterwards). False on time-out.
    bool Run(TDownloadThread* worker, int timeoutMs = 120000);
    // The same for several workers started together; waits for them all.
    bool RunAll(const std::vector<TDownloadThread*>& workers, int timeoutMs = 120000);

    // Called on the main thread after an event was recorded (the worker
    // waits meanwhile): lets a test act at a given moment.
    std::function<void(TDownloadThread* worker, const WorkerEvent& event)> OnEvent;

    const std::vector<WorkerEvent>& Events() const { return FEvents; }
    int Count(WorkerEventKind kind) const;
    std::vector<std::string> Errors() const;
    std::vector<int> Progress() const;
    std::vector<std::string> Statuses() const;

private:
    void Wire(TDownloadThread* worker);
    void Record(TDownloadThread* worker, WorkerEvent event);
    std::vector<std::string> TextsOf(WorkerEventKind kind) const;
    std::vector<WorkerEvent> FEvents;
    std::vector<TThread*> FEnded; // the workers whose termination event came
};
