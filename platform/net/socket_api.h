#pragma once
// Thin POSIX socket calls for IPv4 TCP: every call is retried when a signal
// interrupts it, sends never raise SIGPIPE, and results keep the system's
// shape (-1 and errno on failure) so that callers decide what is final.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

constexpr int InvalidSocket = -1;

// An IPv4 address in host byte order (127.0.0.1 is 0x7F000001).
using IPv4Address = std::uint32_t;

// Strict dotted form a.b.c.d; no name lookup.
std::optional<IPv4Address> ParseIPv4(std::string_view text);
std::string FormatIPv4(IPv4Address address);
// First IPv4 address of a host name (files, then DNS as the system is set up).
std::optional<IPv4Address> ResolveHostIPv4(const std::string& name);
// Port of a TCP service name ("ftp" gives 21).
std::optional<std::uint16_t> ServicePort(const std::string& name);
// First IPv4 address of an interface that is up and not a loopback one.
std::optional<IPv4Address> FirstNonLoopbackIPv4();

// An IPv4 stream socket; InvalidSocket on failure.
int CreateTcpSocket();
int CloseSocket(int fd);
// Shuts both directions down.
int ShutdownSocket(int fd);
int SetNonBlocking(int fd, bool on);
// A blocking receive waits at most timeoutMs, then fails with EAGAIN.
int SetReceiveTimeout(int fd, int timeoutMs);
// Blocking connect; an interrupted connect is waited for to its end.
int ConnectIPv4(int fd, IPv4Address address, std::uint16_t port);

// flags are OR-ed with MSG_NOSIGNAL on send.
long SendBytes(int fd, const void* buffer, std::size_t count, int flags);
long ReceiveBytes(int fd, void* buffer, std::size_t count, int flags);

struct Readiness {
    bool waited = false;      // the wait itself succeeded and did not time out
    bool readable = false;    // data, end of stream or an error is pending
    bool exceptional = false; // urgent data is pending
};
// Waits at most timeoutMs (negative: without limit) for the socket to become
// readable or report an exceptional condition.
Readiness WaitReadable(int fd, int timeoutMs);

// A listening socket on address:port with SO_REUSEADDR; InvalidSocket on failure.
int ListenTcp(IPv4Address address, std::uint16_t port, int backlog);
// Accepted connection or InvalidSocket (errno tells why).
int AcceptConnection(int listenFd);

int LastSocketError();

} // namespace net
