#pragma once
// A simulated label scale: listens on one address and port (scale N on
// 127.0.0.N:2000+N), keeps numbered files of records in ascending key order
// and answers the five record commands as a scale does:
//   F0 read / F7 next record: the record, or the no-record byte (E0 unless
//      changed) followed by silence; F7 with key 0 gives the first record,
//      otherwise the first record with a greater key;
//   F1 write: stores the record (its own key and length) and replies 06;
//   F3 delete: 06 when deleted, the no-record byte when there was none;
//   F2 clear: 06.
// A thread per connection serves several clients at once; connections that
// send nothing are kept until they close. Faults can be injected for tests,
// and every complete request is logged.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ScaleRequest {
    std::uint8_t command = 0;
    std::uint8_t file = 0;
    std::uint32_t key = 0; // the request's key, or the written record's key
    std::string record;    // F1: the record bytes sent
    int connection = 0;    // 1 for the first accepted connection
};

// Faults, each off by default. Counters ("the n-th write") count from the
// moment the fault is set.
struct ScaleFaults {
    bool silent = false;                 // read requests, never answer
    bool closeMidReply = false;          // record replies: send 3 bytes, then close
    std::size_t fragmentSize = 0;        // >0: send replies in pieces of this size...
    int fragmentDelayMs = 0;             // ...with this pause between pieces
    int replyDelayMs = 0;                // pause before every reply
    std::uint8_t noRecordByte = 0xE0;    // E0 or E2
    std::uint8_t writeAcceptByte = 0x06; // reply to an accepted write
    int refuseWriteNumber = 0;           // >0: refuse this write (1 = the next one)
    std::uint8_t refuseWriteByte = 0xE1;
    std::optional<std::uint8_t> deleteFailByte;   // delete replies this, deletes nothing
    std::optional<std::uint8_t> clearFailByte;    // clear replies this, clears nothing
    int closeFirstConnections = 0;                // accept and close at once the first k
    std::optional<std::uint32_t> repeatKeyInWalk; // F7 after this key repeats it once
};

class ScaleSimulator {
public:
    // Scale N: 127.0.0.N, port 2000 + N.
    explicit ScaleSimulator(int scaleNumber);
    ScaleSimulator(std::string host, std::uint16_t port);
    ~ScaleSimulator();
    ScaleSimulator(const ScaleSimulator&) = delete;
    ScaleSimulator& operator=(const ScaleSimulator&) = delete;

    // Raises Exception when the address cannot be bound.
    void Start();
    // Closes the listener and every connection and waits for their threads.
    void Stop();
    bool Running() const { return FRunning; }
    const std::string& Host() const { return FHost; }
    std::uint16_t Port() const { return FPort; }

    // Files. A record is its raw bytes: u32 key, u16 total length, the rest.
    void PutRecord(std::uint8_t file, const std::string& record);
    // Replaces the file with concatenated records; raises on a broken length.
    void LoadFile(std::uint8_t file, const std::string& concatenated);
    // The file's records concatenated in key order.
    std::string FileBytes(std::uint8_t file) const;
    std::vector<std::string> Records(std::uint8_t file) const;
    std::optional<std::string> Record(std::uint8_t file, std::uint32_t key) const;
    std::size_t RecordCount(std::uint8_t file) const;
    // Numbers of the files that hold records.
    std::vector<std::uint8_t> FileNumbers() const;
    void ClearFiles();

    void SetFaults(const ScaleFaults& faults);
    ScaleFaults Faults() const;

    std::vector<ScaleRequest> RequestLog() const;
    void ClearRequestLog();
    // Connections accepted so far (those closed by a fault included). A
    // client's connect can return before the simulator has accepted it:
    // WaitForConnections waits until count is reached or timeoutMs passes.
    int ConnectionCount() const;
    bool WaitForConnections(int count, int timeoutMs) const;
    // Blocks until at least count requests are logged or timeoutMs passes.
    bool WaitForRequests(std::size_t count, int timeoutMs) const;

private:
    struct Connection;
    void AcceptLoop();
    void Serve(Connection& connection);
    bool HandleRequest(Connection& connection, const std::string& request);
    bool SendReply(Connection& connection, const std::string& reply, bool isRecord, const ScaleFaults& faults);
    // False when the simulator stopped during the pause.
    bool PauseWhileRunning(int ms);

    std::string FHost;
    std::uint16_t FPort;
    std::atomic<bool> FRunning{false};
    int FListenSocket = -1;
    std::thread FAcceptThread;

    mutable std::mutex FLock;
    mutable std::condition_variable FLogChanged;
    std::condition_variable FStopSignal;
    std::map<std::uint8_t, std::map<std::uint32_t, std::string>> FFiles;
    ScaleFaults FFaults;
    int FWritesSinceFaults = 0;
    bool FRepeatDone = false;
    std::vector<ScaleRequest> FLog;
    int FConnectionCount = 0;
    std::vector<std::unique_ptr<Connection>> FConnections;
};
