#include "tools/scale-simulator/scale_simulator.h"

#include <chrono>
#include <cstring>

#include "platform/net/socket_api.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"

namespace {

constexpr std::uint8_t CmdRead = 0xF0;
constexpr std::uint8_t CmdWrite = 0xF1;
constexpr std::uint8_t CmdClear = 0xF2;
constexpr std::uint8_t CmdDelete = 0xF3;
constexpr std::uint8_t CmdNext = 0xF7;
constexpr std::uint8_t Ack = 0x06;
constexpr std::size_t MaxWrittenRecord = 4095;

std::uint32_t Key32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

std::size_t Length16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1]))
                                                      << 8;
}

// Bytes a request needs in all, 0 while its head is incomplete, or
// std::string::npos for a request no scale understands.
std::size_t RequestSize(const std::string& pending)
{
    if (pending.size() < 2)
        return 0;
    switch (static_cast<std::uint8_t>(pending[0])) {
    case CmdRead:
    case CmdNext:
    case CmdDelete: return 6;
    case CmdClear: return 2;
    case CmdWrite: {
        if (pending.size() < 8)
            return 0;
        std::size_t length = Length16(pending, 6);
        if (length < 6 || length > MaxWrittenRecord)
            return std::string::npos;
        return 2 + length;
    }
    default: return std::string::npos;
    }
}

} // namespace

struct ScaleSimulator::Connection {
    int fd = -1;
    int number = 0;
    bool done = false;
    std::thread thread;
};

ScaleSimulator::ScaleSimulator(int scaleNumber)
    : ScaleSimulator(Format("127.0.0.%d", scaleNumber), static_cast<std::uint16_t>(2000 + scaleNumber))
{
}

ScaleSimulator::ScaleSimulator(std::string host, std::uint16_t port) : FHost(std::move(host)), FPort(port) {}

ScaleSimulator::~ScaleSimulator() { Stop(); }

void ScaleSimulator::Start()
{
    if (FRunning)
        return;
    auto address = net::ParseIPv4(FHost);
    if (!address)
        throw Exception(Format("Scale simulator: \"%s\" is not an IPv4 address", FHost));
    int fd = net::ListenTcp(*address, FPort, 16);
    if (fd < 0)
        throw Exception(
            Format("Scale simulator: cannot listen on %s:%d: %s", FHost, FPort, std::strerror(net::LastSocketError())));
    FListenSocket = fd;
    FRunning = true;
    FAcceptThread = std::thread([this] { AcceptLoop(); });
}

void ScaleSimulator::Stop()
{
    if (!FRunning.exchange(false))
        return;
    {
        std::lock_guard<std::mutex> lock(FLock);
        FStopSignal.notify_all();
    }
    net::ShutdownSocket(FListenSocket); // wakes the accept
    if (FAcceptThread.joinable())
        FAcceptThread.join();
    net::CloseSocket(FListenSocket);
    FListenSocket = -1;
    std::vector<std::unique_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> lock(FLock);
        for (auto& c : FConnections)
            if (c->fd >= 0)
                net::ShutdownSocket(c->fd);
        connections.swap(FConnections);
    }
    for (auto& c : connections)
        if (c->thread.joinable())
            c->thread.join();
}

void ScaleSimulator::AcceptLoop()
{
    while (FRunning) {
        int fd = net::AcceptConnection(FListenSocket);
        if (fd < 0) {
            if (!FRunning)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::lock_guard<std::mutex> lock(FLock);
        int number = ++FConnectionCount;
        FLogChanged.notify_all();
        if (!FRunning || number <= FFaults.closeFirstConnections) {
            net::ShutdownSocket(fd);
            net::CloseSocket(fd);
            continue;
        }
        // Finished connections are joined here so a long run does not pile them up.
        for (auto it = FConnections.begin(); it != FConnections.end();) {
            if ((*it)->done) {
                if ((*it)->thread.joinable())
                    (*it)->thread.join();
                it = FConnections.erase(it);
            } else {
                ++it;
            }
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->number = number;
        Connection* c = connection.get();
        FConnections.push_back(std::move(connection));
        c->thread = std::thread([this, c] { Serve(*c); });
    }
}

void ScaleSimulator::Serve(Connection& connection)
{
    std::string pending;
    char buffer[4096];
    bool open = true;
    while (open && FRunning) {
        long n = net::ReceiveBytes(connection.fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (;;) {
            std::size_t size = RequestSize(pending);
            if (size == std::string::npos) {
                open = false;
                break;
            }
            if (size == 0 || pending.size() < size)
                break;
            std::string request = pending.substr(0, size);
            pending.erase(0, size);
            if (!HandleRequest(connection, request)) {
                open = false;
                break;
            }
        }
    }
    std::lock_guard<std::mutex> lock(FLock);
    net::CloseSocket(connection.fd);
    connection.fd = -1;
    connection.done = true;
}

bool ScaleSimulator::HandleRequest(Connection& connection, const std::string& request)
{
    ScaleRequest logged;
    logged.command = static_cast<std::uint8_t>(request[0]);
    logged.file = static_cast<std::uint8_t>(request[1]);
    logged.connection = connection.number;
    if (request.size() >= 6)
        logged.key = Key32(request, 2);
    if (logged.command == CmdWrite)
        logged.record = request.substr(2);

    std::string reply;
    bool isRecord = false;
    ScaleFaults faults;
    {
        std::lock_guard<std::mutex> lock(FLock);
        faults = FFaults;
        auto& file = FFiles[logged.file];
        switch (logged.command) {
        case CmdRead: {
            auto it = file.find(logged.key);
            isRecord = it != file.end();
            reply = isRecord ? it->second : std::string(1, static_cast<char>(faults.noRecordByte));
            break;
        }
        case CmdNext: {
            auto it = file.end();
            if (faults.repeatKeyInWalk && *faults.repeatKeyInWalk == logged.key && !FRepeatDone) {
                it = file.find(logged.key);
                FRepeatDone = it != file.end();
            } else if (logged.key == 0) {
                it = file.begin(); // the first request of a walk
            } else {
                it = file.upper_bound(logged.key);
            }
            isRecord = it != file.end();
            reply = isRecord ? it->second : std::string(1, static_cast<char>(faults.noRecordByte));
            break;
        }
        case CmdWrite: {
            ++FWritesSinceFaults;
            if (faults.refuseWriteNumber > 0 && FWritesSinceFaults == faults.refuseWriteNumber) {
                reply = std::string(1, static_cast<char>(faults.refuseWriteByte));
            } else {
                file[logged.key] = logged.record;
                reply = std::string(1, static_cast<char>(faults.writeAcceptByte));
            }
            break;
        }
        case CmdDelete:
            if (faults.deleteFailByte)
                reply = std::string(1, static_cast<char>(*faults.deleteFailByte));
            else
                reply = std::string(1, static_cast<char>(file.erase(logged.key) ? Ack : faults.noRecordByte));
            break;
        case CmdClear:
            if (faults.clearFailByte) {
                reply = std::string(1, static_cast<char>(*faults.clearFailByte));
            } else {
                file.clear();
                reply = std::string(1, static_cast<char>(Ack));
            }
            break;
        }
        if (file.empty())
            FFiles.erase(logged.file);
        // Logged before the reply leaves, so a client that has its answer
        // always finds its request in the log.
        FLog.push_back(logged);
        FLogChanged.notify_all();
    }
    if (faults.silent)
        return true;
    return SendReply(connection, reply, isRecord, faults);
}

bool ScaleSimulator::SendReply(Connection& connection, const std::string& reply, bool isRecord,
                               const ScaleFaults& faults)
{
    if (faults.replyDelayMs > 0 && !PauseWhileRunning(faults.replyDelayMs))
        return false;
    if (faults.closeMidReply && isRecord) {
        net::SendBytes(connection.fd, reply.data(), std::min<std::size_t>(3, reply.size()), 0);
        return false;
    }
    std::size_t piece = faults.fragmentSize > 0 ? faults.fragmentSize : reply.size();
    for (std::size_t at = 0; at < reply.size(); at += piece) {
        if (at > 0 && faults.fragmentDelayMs > 0 && !PauseWhileRunning(faults.fragmentDelayMs))
            return false;
        std::size_t count = std::min(piece, reply.size() - at);
        if (net::SendBytes(connection.fd, reply.data() + at, count, 0) != static_cast<long>(count))
            return false;
    }
    return true;
}

bool ScaleSimulator::PauseWhileRunning(int ms)
{
    std::unique_lock<std::mutex> lock(FLock);
    return !FStopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !FRunning; });
}

void ScaleSimulator::PutRecord(std::uint8_t file, const std::string& record)
{
    if (record.size() < 6)
        throw Exception(Format("Scale simulator: a record needs its 6-byte head, got %d bytes", record.size()));
    std::lock_guard<std::mutex> lock(FLock);
    FFiles[file][Key32(record, 0)] = record;
}

void ScaleSimulator::LoadFile(std::uint8_t file, const std::string& concatenated)
{
    std::map<std::uint32_t, std::string> records;
    std::size_t at = 0;
    while (at < concatenated.size()) {
        std::size_t length = at + 6 <= concatenated.size() ? Length16(concatenated, at + 4) : 0;
        if (length < 6 || at + length > concatenated.size())
            throw Exception(Format("Scale simulator: broken record at offset %d of file %.2xH", at, file));
        records[Key32(concatenated, at)] = concatenated.substr(at, length);
        at += length;
    }
    std::lock_guard<std::mutex> lock(FLock);
    if (records.empty())
        FFiles.erase(file);
    else
        FFiles[file] = std::move(records);
}

std::string ScaleSimulator::FileBytes(std::uint8_t file) const
{
    std::string bytes;
    for (const auto& r : Records(file))
        bytes += r;
    return bytes;
}

std::vector<std::string> ScaleSimulator::Records(std::uint8_t file) const
{
    std::lock_guard<std::mutex> lock(FLock);
    std::vector<std::string> records;
    if (auto it = FFiles.find(file); it != FFiles.end())
        for (const auto& [key, record] : it->second)
            records.push_back(record);
    return records;
}

std::optional<std::string> ScaleSimulator::Record(std::uint8_t file, std::uint32_t key) const
{
    std::lock_guard<std::mutex> lock(FLock);
    if (auto it = FFiles.find(file); it != FFiles.end())
        if (auto r = it->second.find(key); r != it->second.end())
            return r->second;
    return std::nullopt;
}

std::size_t ScaleSimulator::RecordCount(std::uint8_t file) const
{
    std::lock_guard<std::mutex> lock(FLock);
    auto it = FFiles.find(file);
    return it == FFiles.end() ? 0 : it->second.size();
}

std::vector<std::uint8_t> ScaleSimulator::FileNumbers() const
{
    std::lock_guard<std::mutex> lock(FLock);
    std::vector<std::uint8_t> numbers;
    for (const auto& [number, records] : FFiles)
        numbers.push_back(number);
    return numbers;
}

void ScaleSimulator::ClearFiles()
{
    std::lock_guard<std::mutex> lock(FLock);
    FFiles.clear();
}

void ScaleSimulator::SetFaults(const ScaleFaults& faults)
{
    std::lock_guard<std::mutex> lock(FLock);
    FFaults = faults;
    FWritesSinceFaults = 0;
    FRepeatDone = false;
}

ScaleFaults ScaleSimulator::Faults() const
{
    std::lock_guard<std::mutex> lock(FLock);
    return FFaults;
}

std::vector<ScaleRequest> ScaleSimulator::RequestLog() const
{
    std::lock_guard<std::mutex> lock(FLock);
    return FLog;
}

void ScaleSimulator::ClearRequestLog()
{
    std::lock_guard<std::mutex> lock(FLock);
    FLog.clear();
}

int ScaleSimulator::ConnectionCount() const
{
    std::lock_guard<std::mutex> lock(FLock);
    return FConnectionCount;
}

bool ScaleSimulator::WaitForConnections(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(FLock);
    return FLogChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return FConnectionCount >= count; });
}

bool ScaleSimulator::WaitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(FLock);
    return FLogChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return FLog.size() >= count; });
}
