#pragma once
// The blocking IPv4 TCP client every conversation with a scale runs over,
// its exact-length read and write loops, the wait that tells a status byte
// from a record, the ICMP reachability check and ConnectScale.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/component.h"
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
using TSocketDataEvent = std::function<void(TBaseSocket* sender, const void* buffer, int& length)>;

// Read and write loops: a try waits this long for data, and this many
// failed tries in a row end the loop.
constexpr int SocketTryTimeoutMs = 1000;
constexpr int SocketMaxFailedTries = 30;

// A component: freed by its owner when it has one. The program creates its
// clients in code, without owner.
class TBaseSocket : public TComponent {
public:
    explicit TBaseSocket(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    ~TBaseSocket() override;

    bool Active() const { return FActive; }
    // Opens or closes the socket; while loading or designing only the value
    // is stored, and a component loaded as active opens after loading.
    void SetActive(bool value);
    void Loaded() override;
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
    // After a receive: OnReceive, then the received counter.
    virtual void DoReceive(const void* buffer, int& length);
    // Before a send: OnSend, which may change the length.
    virtual void DoSend(const void* buffer, int& length);
    // Reports a failing call (-1) through DoHandleError; raises nothing.
    virtual long ErrorCheck(long result);
    void DoCreateHandle();
    void DoDestroyHandle();
    void DoHandleError();

    bool Streaming() const;

    int FSocket = -1;
    std::int64_t FBytesReceived = 0;
    std::int64_t FBytesSent = 0;

private:
    bool FActive = false;
    TSocketBlockMode FBlockMode = TSocketBlockMode::bmBlocking;
};

class TIpSocket : public TBaseSocket {
public:
    using TBaseSocket::TBaseSocket;
    const TSocketHost& RemoteHost() const { return FRemoteHost; }
    const TSocketPort& RemotePort() const { return FRemotePort; }
    // Changing either closes an open socket first.
    void SetRemoteHost(const TSocketHost& value);
    void SetRemotePort(const TSocketPort& value);

private:
    // A new remote closes an open socket first (not while loading or designing).
    void ChangeRemote(std::string& field, const std::string& value);

    TSocketHost FRemoteHost;
    TSocketPort FRemotePort;
};

class TCustomIpClient : public TIpSocket {
public:
    explicit TCustomIpClient(TComponent* AOwner = nullptr) : TIpSocket(AOwner) {}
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
    bool FReceiveWaits = false; // a blocking socket whose receive waits one try long
};

class TTCPClient : public TCustomIpClient {
public:
    using TCustomIpClient::TCustomIpClient;
};

// RemoteHost := host, RemotePort := the port's decimal text.
void SetRemote(TCustomIpClient& client, const std::string& host, std::uint16_t port);
// True when an ICMP echo reply came from host (dotted IPv4 only, no name
// lookup) within timeoutMs.
bool Ping(const std::string& host, int timeoutMs);
// Ping (1000 ms), then Connect; raises FailureText when either fails, so an
// unreachable scale is never connected to. Workers pass the text from their
// snapshot; the one-argument form reads LanguageTexts (main thread only).
bool ConnectScale(TCustomIpClient& client, const std::string& FailureText);
bool ConnectScale(TCustomIpClient& client);
