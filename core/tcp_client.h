#pragma once
// The blocking IPv4 TCP client every conversation with a scale runs over,
// its exact-length read and write loops, the wait that tells a status byte
// from a record, the ICMP reachability check and ConnectScale.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/exception.h"

class ESocketError : public Exception {
public:
    using Exception::Exception;
};

enum class TSocketBlockMode : int { bmBlocking = 0, bmNonBlocking = 1 };

using TSocketHost = std::string;
using TSocketPort = std::string;

class TBaseSocket;
using TSocketNotifyEvent = std::function<void(TBaseSocket* sender)>;
using TSocketErrorEvent = std::function<void(TBaseSocket* sender, int socketError)>;
using TSocketDataEvent = std::function<void(TBaseSocket* sender, void* buffer, int& length)>;

// Read and write loops: a try waits this long for data, and this many
// failed tries in a row end the loop.
constexpr int SocketTryTimeoutMs = 1000;
constexpr int SocketMaxFailedTries = 30;

class TBaseSocket {
public:
    TBaseSocket() = default;
    virtual ~TBaseSocket();
    TBaseSocket(const TBaseSocket&) = delete;
    TBaseSocket& operator=(const TBaseSocket&) = delete;

    bool Active() const { return FActive; }
    void SetActive(bool value);
    TSocketBlockMode BlockMode() const { return FBlockMode; }
    // Closes an open socket first.
    void SetBlockMode(TSocketBlockMode value);
    int Handle() const { return FSocket; }
    std::int64_t BytesReceived() const { return FBytesReceived; }
    std::int64_t BytesSent() const { return FBytesSent; }

    virtual void Open();
    virtual void Close();

    TSocketNotifyEvent OnCreateHandle;
    TSocketNotifyEvent OnDestroyHandle;
    TSocketErrorEvent OnError;
    TSocketDataEvent OnReceive;
    TSocketDataEvent OnSend;

protected:
    virtual void DoReceive(void* buffer, int& length);
    virtual void DoSend(void* buffer, int& length);
    // Reports a failing call (-1) through DoHandleError; raises nothing.
    virtual long ErrorCheck(long result);
    void DoCreateHandle();
    void DoDestroyHandle();
    void DoHandleError();

    int FSocket = -1;

private:
    bool FActive = false;
    TSocketBlockMode FBlockMode = TSocketBlockMode::bmBlocking;
    std::int64_t FBytesReceived = 0;
    std::int64_t FBytesSent = 0;
};

class TIpSocket : public TBaseSocket {
public:
    const TSocketHost& RemoteHost() const { return FRemoteHost; }
    const TSocketPort& RemotePort() const { return FRemotePort; }
    // Changing either closes an open socket first.
    void SetRemoteHost(const TSocketHost& value);
    void SetRemotePort(const TSocketPort& value);

private:
    TSocketHost FRemoteHost;
    TSocketPort FRemotePort;
};

class TCustomIpClient : public TIpSocket {
public:
    TCustomIpClient() = default;
    ~TCustomIpClient() override;

    bool Connected() const { return FConnected; }

    // Open, then whether the connection stands.
    bool Connect();
    void Open() override;
    void Close() override;
    // True when at least one byte can be read within timeoutMs (negative:
    // without limit). A connection closed by the peer gives false.
    bool WaitForData(int timeoutMs);
    // Exactly count bytes, or raises "Read Error." after 30 failed tries in a
    // row (a try waits up to a second for data).
    void ReadBuffer(void* buffer, int count, int flags = 0);
    // Exactly count bytes, or raises "Write Error." after 30 failed tries in a row.
    void WriteBuffer(const void* buffer, int count, int flags = 0);

    TSocketNotifyEvent OnConnect;
    TSocketNotifyEvent OnDisconnect;

protected:
    virtual void DoConnect();
    virtual void DoDisconnect();

private:
    bool FConnected = false;
};

class TTCPClient : public TCustomIpClient {
};

// RemoteHost := host, RemotePort := the port's decimal text.
void SetRemote(TCustomIpClient& client, const std::string& host, std::uint16_t port);
// True when an ICMP echo reply came from host (dotted IPv4 only, no name
// lookup) within timeoutMs.
bool Ping(const std::string& host, int timeoutMs);
// Ping (1000 ms), then Connect; raises LanguageTexts.SocketConnectErrorCaption
// when either fails, so an unreachable scale is never connected to.
bool ConnectScale(TCustomIpClient& client);
