#include "platform/net/socket_api.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

namespace {

sockaddr_in MakeAddress(IPv4Address address, std::uint16_t port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(address);
    return sa;
}

// poll with the time still left after an interruption.
int PollRetrying(pollfd* fds, nfds_t count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        int left = timeoutMs;
        if (timeoutMs >= 0) {
            auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            left = rest > 0 ? static_cast<int>(rest) : 0;
        }
        int rc = ::poll(fds, count, left);
        if (rc >= 0 || errno != EINTR)
            return rc;
    }
}

} // namespace

std::optional<IPv4Address> ParseIPv4(std::string_view text)
{
    std::string s(text);
    in_addr addr{};
    if (::inet_pton(AF_INET, s.c_str(), &addr) != 1)
        return std::nullopt;
    return ntohl(addr.s_addr);
}

std::string FormatIPv4(IPv4Address address)
{
    return std::to_string((address >> 24) & 0xFF) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::optional<IPv4Address> ResolveHostIPv4(const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &result) != 0 || !result)
        return std::nullopt;
    std::optional<IPv4Address> found;
    for (addrinfo* ai = result; ai; ai = ai->ai_next) {
        if (ai->ai_family == AF_INET && ai->ai_addr) {
            found = ntohl(reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr.s_addr);
            break;
        }
    }
    ::freeaddrinfo(result);
    return found;
}

std::optional<std::uint16_t> ServicePort(const std::string& name)
{
    servent entry{};
    servent* found = nullptr;
    char buffer[1024];
    if (::getservbyname_r(name.c_str(), "tcp", &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return std::nullopt;
    return ntohs(static_cast<std::uint16_t>(found->s_port));
}

std::optional<IPv4Address> FirstNonLoopbackIPv4()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return std::nullopt;
    std::optional<IPv4Address> found;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET)
            continue;
        if ((it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        IPv4Address a = ntohl(reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr.s_addr);
        if ((a >> 24) == 127)
            continue;
        found = a;
        break;
    }
    ::freeifaddrs(list);
    return found;
}

int CreateTcpSocket() { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

int CloseSocket(int fd)
{
    // close is not retried on EINTR: the descriptor is gone either way.
    return ::close(fd);
}

int ShutdownSocket(int fd) { return ::shutdown(fd, SHUT_RDWR); }

int SetNonBlocking(int fd, bool on)
{
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return -1;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return ::fcntl(fd, F_SETFL, flags);
}

int SetReceiveTimeout(int fd, int timeoutMs)
{
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

int ConnectIPv4(int fd, IPv4Address address, std::uint16_t port)
{
    sockaddr_in sa = MakeAddress(address, port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0)
        return 0;
    if (errno != EINTR)
        return -1;
    // The connection goes on in the background: wait for its outcome.
    pollfd p{fd, POLLOUT, 0};
    if (PollRetrying(&p, 1, -1) < 0)
        return -1;
    int error = 0;
    socklen_t len = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0)
        return -1;
    if (error != 0) {
        errno = error;
        return -1;
    }
    return 0;
}

long SendBytes(int fd, const void* buffer, std::size_t count, int flags)
{
    for (;;) {
        ssize_t n = ::send(fd, buffer, count, flags | MSG_NOSIGNAL);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

long ReceiveBytes(int fd, void* buffer, std::size_t count, int flags)
{
    for (;;) {
        ssize_t n = ::recv(fd, buffer, count, flags);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

Readiness WaitReadable(int fd, int timeoutMs)
{
    Readiness r;
    if (fd < 0) {
        errno = EBADF;
        return r;
    }
    pollfd p{fd, static_cast<short>(POLLIN | POLLPRI), 0};
    int rc = PollRetrying(&p, 1, timeoutMs);
    if (rc <= 0)
        return r;
    r.waited = true;
    r.readable = (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    r.exceptional = (p.revents & (POLLPRI | POLLNVAL)) != 0;
    return r;
}

int ListenTcp(IPv4Address address, std::uint16_t port, int backlog)
{
    int fd = CreateTcpSocket();
    if (fd < 0)
        return InvalidSocket;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa = MakeAddress(address, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, backlog) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return InvalidSocket;
    }
    return fd;
}

int AcceptConnection(int listenFd)
{
    for (;;) {
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0 || errno != EINTR)
            return fd;
    }
}

int LastSocketError() { return errno; }

} // namespace net
