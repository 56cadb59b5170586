#include "platform/net/icmp_echo.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

namespace {

constexpr std::uint8_t IcmpEchoReply = 0;
constexpr std::uint8_t IcmpEchoRequest = 8;
constexpr std::size_t IcmpHeaderSize = 8;

class SocketHandle {
public:
    explicit SocketHandle(int fd) : FFd(fd) {}
    ~SocketHandle()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

std::atomic<std::uint32_t> EchoCallCounter{0};

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

} // namespace

std::uint16_t InternetChecksum(const std::uint8_t* bytes, std::size_t length)
{
    std::uint32_t sum = 0;
    std::size_t i = 0;
    for (; i + 1 < length; i += 2)
        sum += Read16(bytes + i);
    if (i < length)
        sum += static_cast<std::uint32_t>(bytes[i]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

bool IsExpectedEchoReply(const std::uint8_t* packet, std::size_t length, bool withIpHeader, IPv4Address packetSource,
                         const EchoExpectation& expected)
{
    if (packetSource != expected.source)
        return false;
    if (withIpHeader) {
        if (length < 20 || (packet[0] >> 4) != 4 || packet[9] != IPPROTO_ICMP)
            return false;
        std::size_t headerLength = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
        if (headerLength < 20 || headerLength > length)
            return false;
        packet += headerLength;
        length -= headerLength;
    }
    if (length < IcmpHeaderSize + EchoPayloadSize)
        return false;
    // Only an echo reply counts: our own request seen on a raw socket, or an
    // error report (unreachable, time exceeded) is no answer.
    if (packet[0] != IcmpEchoReply || packet[1] != 0)
        return false;
    if (expected.checkIdentifier && Read16(packet + 4) != expected.identifier)
        return false;
    if (Read16(packet + 6) != expected.sequence)
        return false;
    for (std::size_t i = 0; i < EchoPayloadSize; ++i)
        if (packet[IcmpHeaderSize + i] != EchoPayloadByte)
            return false;
    return true;
}

bool IcmpEcho(IPv4Address address, int timeoutMs)
{
    // A datagram socket needs no privilege where ping_group_range admits us;
    // otherwise a raw socket (root or CAP_NET_RAW).
    bool raw = false;
    SocketHandle sock(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
    SocketHandle rawSock(sock.Get() < 0 ? ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP) : -1);
    int fd = sock.Get();
    if (fd < 0) {
        fd = rawSock.Get();
        raw = true;
    }
    if (fd < 0)
        return false;

    int ttl = EchoTimeToLive;
    ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    const std::uint32_t call = EchoCallCounter.fetch_add(1) + 1;
    EchoExpectation expected;
    expected.source = address;
    // Spread pid and call number over the identifier so that parallel
    // processes and threads rarely share one; the sequence tells them apart too.
    expected.identifier =
        static_cast<std::uint16_t>((static_cast<std::uint32_t>(::getpid()) * 40503u + call * 2654435761u) >> 16);
    expected.sequence = static_cast<std::uint16_t>(call);
    expected.checkIdentifier = raw; // a datagram socket's identifier is set and matched by the system

    std::uint8_t request[IcmpHeaderSize + EchoPayloadSize] = {};
    request[0] = IcmpEchoRequest;
    request[4] = static_cast<std::uint8_t>(expected.identifier >> 8);
    request[5] = static_cast<std::uint8_t>(expected.identifier);
    request[6] = static_cast<std::uint8_t>(expected.sequence >> 8);
    request[7] = static_cast<std::uint8_t>(expected.sequence);
    for (std::size_t i = 0; i < EchoPayloadSize; ++i)
        request[IcmpHeaderSize + i] = EchoPayloadByte;
    std::uint16_t sum = InternetChecksum(request, sizeof request);
    request[2] = static_cast<std::uint8_t>(sum >> 8);
    request[3] = static_cast<std::uint8_t>(sum);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(address);
    ssize_t sent;
    do {
        sent = ::sendto(fd, request, sizeof request, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&target),
                        sizeof target);
    } while (sent < 0 && errno == EINTR);
    if (sent != static_cast<ssize_t>(sizeof request))
        return false;

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    std::uint8_t reply[2048];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        int rc = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc <= 0)
            return false;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        ssize_t n = ::recvfrom(fd, reply, sizeof reply, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return false; // a reported error (unreachable) is no reply
        }
        if (IsExpectedEchoReply(reply, static_cast<std::size_t>(n), raw, ntohl(from.sin_addr.s_addr), expected))
            return true;
    }
}

} // namespace net
