#pragma once
// ICMP echo ("ping") for one IPv4 address. Uses an unprivileged ICMP datagram
// socket where net.ipv4.ping_group_range allows it, else a raw socket. Every
// call has its own socket, identifier and sequence number, and only an echo
// reply from the target carrying both counts, so concurrent pings on several
// threads never take each other's replies and an error reply is not success.
#include <cstddef>
#include <cstdint>

#include "platform/net/socket_api.h"

namespace net {

constexpr std::size_t EchoPayloadSize = 40;
constexpr std::uint8_t EchoPayloadByte = 0xAA;
constexpr int EchoTimeToLive = 64;

// True when an echo reply from address came within timeoutMs.
bool IcmpEcho(IPv4Address address, int timeoutMs);

struct EchoExpectation {
    IPv4Address source = 0;
    std::uint16_t identifier = 0;
    std::uint16_t sequence = 0;
    bool checkIdentifier = true; // datagram sockets: the system owns the identifier
};

// True when packet (received from packetSource; with its IPv4 header first
// when withIpHeader) is the echo reply expected.
bool IsExpectedEchoReply(const std::uint8_t* packet, std::size_t length, bool withIpHeader, IPv4Address packetSource,
                         const EchoExpectation& expected);

// The Internet checksum (RFC 1071) of the bytes.
std::uint16_t InternetChecksum(const std::uint8_t* bytes, std::size_t length);

} // namespace net
