#include "core/tcp_client.h"

#include <sys/socket.h>

#include <cerrno>

#include "core/language_texts.h"
#include "platform/net/icmp_echo.h"
#include "platform/net/socket_api.h"

namespace {

bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<net::IPv4Address> ResolveRemoteHost(const std::string& host)
{
    if (host.empty())
        return net::IPv4Address{0};
    if (host[0] >= '0' && host[0] <= '9')
        return net::ParseIPv4(host);
    return net::ResolveHostIPv4(host);
}

std::optional<std::uint16_t> ResolveRemotePort(const std::string& port)
{
    // A number first: the service lookup reads the services file at every
    // connect, and no service has a name of digits.
    if (!AllDigits(port))
        return net::ServicePort(port);
    if (port.size() > 5)
        return std::nullopt;
    unsigned long value = std::stoul(port);
    if (value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace

// ---- TBaseSocket ----------------------------------------------------------

TBaseSocket::~TBaseSocket() { TBaseSocket::Close(); }

bool TBaseSocket::Streaming() const
{
    TComponentState state = ComponentState();
    return state.Contains(TComponentStateItem::csLoading) || state.Contains(TComponentStateItem::csDesigning);
}

void TBaseSocket::SetActive(bool value)
{
    if (Streaming()) {
        FActive = value;
        return;
    }
    if (value == FActive)
        return;
    if (value)
        Open();
    else
        Close();
}

void TBaseSocket::Loaded()
{
    TComponent::Loaded();
    if (FActive && FSocket < 0 && !ComponentState().Contains(TComponentStateItem::csDesigning)) {
        FActive = false;
        Open();
    }
}

void TBaseSocket::SetBlockMode(TSocketBlockMode value)
{
    if (value == FBlockMode)
        return;
    if (FActive && !Streaming())
        Close();
    FBlockMode = value;
}

void TBaseSocket::Open()
{
    if (FSocket >= 0)
        return;
    int fd = static_cast<int>(ErrorCheck(net::CreateTcpSocket()));
    if (fd < 0)
        return;
    FSocket = fd;
    FActive = true;
    if (FBlockMode == TSocketBlockMode::bmNonBlocking)
        ErrorCheck(net::SetNonBlocking(FSocket, true));
    FBytesReceived = 0;
    FBytesSent = 0;
    DoCreateHandle();
}

void TBaseSocket::Close()
{
    if (FSocket < 0)
        return;
    ErrorCheck(net::CloseSocket(FSocket));
    FSocket = -1;
    FActive = false;
    DoDestroyHandle();
}

void TBaseSocket::DoReceive(const void* buffer, int& length)
{
    if (OnReceive)
        OnReceive(this, buffer, length);
    FBytesReceived += length;
}

void TBaseSocket::DoSend(const void* buffer, int& length)
{
    if (OnSend)
        OnSend(this, buffer, length);
}

long TBaseSocket::ErrorCheck(long result)
{
    if (result == -1)
        DoHandleError();
    return result;
}

void TBaseSocket::DoCreateHandle()
{
    if (FSocket >= 0 && OnCreateHandle)
        OnCreateHandle(this);
}

void TBaseSocket::DoDestroyHandle()
{
    if (OnDestroyHandle)
        OnDestroyHandle(this);
}

void TBaseSocket::DoHandleError()
{
    int code = net::LastSocketError();
    if (OnError)
        OnError(this, code);
}

// ---- TIpSocket ------------------------------------------------------------

void TIpSocket::SetRemoteHost(const TSocketHost& value) { ChangeRemote(FRemoteHost, value); }

void TIpSocket::SetRemotePort(const TSocketPort& value) { ChangeRemote(FRemotePort, value); }

void TIpSocket::ChangeRemote(std::string& field, const std::string& value)
{
    if (value == field)
        return;
    if (Active() && !Streaming())
        Close();
    field = value;
}

// ---- TCustomIpClient ------------------------------------------------------

TCustomIpClient::~TCustomIpClient() { TCustomIpClient::Close(); }

bool TCustomIpClient::Connect()
{
    Open();
    return FConnected;
}

void TCustomIpClient::Open()
{
    TIpSocket::Open();
    if (FSocket < 0 || FConnected)
        return;
    auto address = ResolveRemoteHost(RemoteHost());
    auto port = ResolveRemotePort(RemotePort());
    if (!address || !port)
        return;
    FConnected = ErrorCheck(net::ConnectIPv4(FSocket, *address, *port)) == 0;
    if (!FConnected)
        return;
    FReceiveWaits =
        BlockMode() == TSocketBlockMode::bmBlocking && net::SetReceiveTimeout(FSocket, SocketTryTimeoutMs) == 0;
    DoConnect();
}

void TCustomIpClient::Close()
{
    FReceiveWaits = false;
    if (FConnected) {
        ErrorCheck(net::ShutdownSocket(FSocket));
        FConnected = false;
        DoDisconnect();
    }
    TIpSocket::Close();
}

bool TCustomIpClient::WaitForData(int timeoutMs)
{
    if (FSocket < 0)
        return false;
    net::Readiness r = net::WaitReadable(FSocket, timeoutMs);
    if (!r.waited || !r.readable || r.exceptional)
        return false;
    // A peer that closed is readable too, but has nothing to peek.
    char byte;
    return ErrorCheck(net::ReceiveBytes(FSocket, &byte, 1, MSG_PEEK)) == 1;
}

void TCustomIpClient::ReadBuffer(void* buffer, int count, int flags)
{
    auto* bytes = static_cast<char*>(buffer);
    int received = 0;
    int failures = 0;
    while (received < count) {
        bool ok = false;
        // A try waits up to a second for data. A connected blocking socket
        // waits in the receive itself, one system call a reply as a plain
        // loop makes; otherwise the wait of WaitForData without its peek.
        // Either way a peer that closed receives 0 bytes: a failed try.
        long n = -1;
        if (FReceiveWaits && FSocket >= 0) {
            n = net::ReceiveBytes(FSocket, bytes + received, static_cast<std::size_t>(count - received), flags);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                ErrorCheck(n); // a time-out is no socket error
        } else {
            const net::Readiness ready =
                FSocket >= 0 ? net::WaitReadable(FSocket, SocketTryTimeoutMs) : net::Readiness{};
            if (ready.waited && ready.readable && !ready.exceptional)
                n = ErrorCheck(
                    net::ReceiveBytes(FSocket, bytes + received, static_cast<std::size_t>(count - received), flags));
        }
        if (n > 0) {
            int length = static_cast<int>(n);
            DoReceive(bytes + received, length);
            received += static_cast<int>(n);
            failures = 0;
            ok = true;
        }
        if (!ok && ++failures >= SocketMaxFailedTries)
            throw Exception("Read Error.");
    }
}

void TCustomIpClient::WriteBuffer(const void* buffer, int count, int flags)
{
    const auto* bytes = static_cast<const char*>(buffer);
    int sent = 0;
    int failures = 0;
    while (sent < count) {
        bool ok = false;
        if (FSocket >= 0) {
            int length = count - sent;
            DoSend(bytes + sent, length);
            if (length > count - sent)
                length = count - sent;
            long n = length > 0 ?
                         ErrorCheck(net::SendBytes(FSocket, bytes + sent, static_cast<std::size_t>(length), flags)) :
                         -1;
            if (n > 0) {
                sent += static_cast<int>(n);
                FBytesSent += n;
                failures = 0;
                ok = true;
            }
        }
        if (!ok && ++failures >= SocketMaxFailedTries)
            throw Exception("Write Error.");
    }
}

void TCustomIpClient::DoConnect()
{
    if (OnConnect)
        OnConnect(this);
}

void TCustomIpClient::DoDisconnect()
{
    if (OnDisconnect)
        OnDisconnect(this);
}

// ---- routines -------------------------------------------------------------

void SetRemote(TCustomIpClient& client, const std::string& host, std::uint16_t port)
{
    client.SetRemoteHost(host);
    client.SetRemotePort(std::to_string(port));
}

bool Ping(const std::string& host, int timeoutMs)
{
    auto address = net::ParseIPv4(host);
    if (!address)
        return false;
    return net::IcmpEcho(*address, timeoutMs);
}

bool ConnectScale(TCustomIpClient& client, const std::string& FailureText)
{
    if (Ping(client.RemoteHost(), 1000) && client.Connect())
        return true;
    throw Exception(FailureText);
}

bool ConnectScale(TCustomIpClient& client) { return ConnectScale(client, LanguageTexts.SocketConnectErrorCaption); }
