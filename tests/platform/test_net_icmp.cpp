#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/icmp_echo.h"
#include "tests/support/private_network.h"

namespace {

constexpr net::IPv4Address Target = 0x7F000005; // 127.0.0.5

// An ICMP packet built by hand: type, code, checksum 0 (not checked on
// receipt), identifier, sequence, then the payload.
std::vector<std::uint8_t> Icmp(std::uint8_t type, std::uint16_t id, std::uint16_t seq, std::size_t payload = 40,
                               std::uint8_t fill = 0xAA)
{
    std::vector<std::uint8_t> p = {type,
                                   0,
                                   0,
                                   0,
                                   static_cast<std::uint8_t>(id >> 8),
                                   static_cast<std::uint8_t>(id),
                                   static_cast<std::uint8_t>(seq >> 8),
                                   static_cast<std::uint8_t>(seq)};
    p.insert(p.end(), payload, fill);
    return p;
}

// The same behind a 20-byte IPv4 header (version 4, length 5 words, protocol 1).
std::vector<std::uint8_t> WithIpHeader(std::vector<std::uint8_t> icmp)
{
    static const std::uint8_t header[] = {0x45, 0, 0, 0, 0, 0, 0, 0, 64, 1, 0, 0, 127, 0, 0, 5, 127, 0, 0, 1};
    std::vector<std::uint8_t> p(sizeof header + icmp.size());
    std::copy(std::begin(header), std::end(header), p.begin());
    std::copy(icmp.begin(), icmp.end(), p.begin() + sizeof header);
    return p;
}

TEST(NetIcmp, OnlyTheExpectedEchoReplyCounts)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> packet;
        bool withIpHeader;
        net::IPv4Address source;
        bool checkIdentifier;
        bool expected;
    };
    const Case cases[] = {
        {"raw socket: our echo reply", WithIpHeader(Icmp(0, 0x1234, 7)), true, Target, true, true},
        {"datagram socket: our echo reply", Icmp(0, 0x1234, 7), false, Target, false, true},
        {"datagram socket: the system owns the identifier", Icmp(0, 0x9999, 7), false, Target, false, true},
        {"reply from another address", WithIpHeader(Icmp(0, 0x1234, 7)), true, 0x7F000006, true, false},
        {"another thread's identifier", WithIpHeader(Icmp(0, 0x1235, 7)), true, Target, true, false},
        {"another sequence number", WithIpHeader(Icmp(0, 0x1234, 8)), true, Target, true, false},
        {"our own request seen on loopback", WithIpHeader(Icmp(8, 0x1234, 7)), true, Target, true, false},
        {"destination unreachable", WithIpHeader(Icmp(3, 0x1234, 7)), true, Target, true, false},
        {"time exceeded", WithIpHeader(Icmp(11, 0x1234, 7)), true, Target, true, false},
        {"payload cut short", WithIpHeader(Icmp(0, 0x1234, 7, 20)), true, Target, true, false},
        {"payload not ours", WithIpHeader(Icmp(0, 0x1234, 7, 40, 0x55)), true, Target, true, false},
        {"header only", {0x45, 0, 0, 0}, true, Target, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        net::EchoExpectation expected{Target, 0x1234, 7, c.checkIdentifier};
        EXPECT_EQ(net::IsExpectedEchoReply(c.packet.data(), c.packet.size(), c.withIpHeader, c.source, expected),
                  c.expected);
    }
}

TEST(NetIcmp, InternetChecksumFollowsRfc1071)
{
    // RFC 1071 section 3: the bytes 00 01 F2 03 F4 F5 F6 F7 sum to DDF2,
    // whose complement is the checksum.
    const std::uint8_t example[] = {0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7};
    EXPECT_EQ(net::InternetChecksum(example, sizeof example), 0x220D);
    // An odd length pads the last byte with a zero: 01 is 0100, complement FEFF.
    const std::uint8_t odd[] = {0x01};
    EXPECT_EQ(net::InternetChecksum(odd, 1), 0xFEFF);
}

TEST(NetIcmp, LoopbackAddressesAnswer)
{
    for (net::IPv4Address a : {0x7F000003u, 0x7F000004u}) {
        SCOPED_TRACE(net::FormatIPv4(a));
        EXPECT_TRUE(net::IcmpEcho(a, 1000));
    }
}

// Echoes to first and the four addresses after it, each on its own thread
// and all at once, as the LAN scan sends them; waits 2 s for each.
std::array<bool, 5> FiveEchoesAtOnce(net::IPv4Address first)
{
    std::array<bool, 5> results{};
    std::vector<std::thread> threads;
    for (int i = 0; i < 5; ++i)
        threads.emplace_back([&results, first, i] { results[i] = net::IcmpEcho(first + i, 2000); });
    for (auto& t : threads)
        t.join();
    return results;
}

TEST(NetIcmp, FivePingsOnFiveThreadsEachGetTheirReply)
{
    // Five probes at once, as the LAN scan runs them; each must see its
    // own reply although every raw socket receives all of them.
    for (int round = 0; round < 3; ++round) {
        const std::array<bool, 5> results = FiveEchoesAtOnce(0x7F000005u);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(results[i]) << "round " << round << ", 127.0.0." << 5 + i;
    }
}

TEST(NetIcmp, UnansweredEchoGivesFalse)
{
    auto code = RunInPrivateNetwork([] {
        // Loopback down: nothing can be sent.
        if (net::IcmpEcho(0x7F000001, 200))
            return 1;
        // Loopback up but echo requests ignored: the wait runs out.
        if (!SetLoopbackUp(true))
            return 10;
        if (!net::IcmpEcho(0x7F000001, 1000))
            return 2;
        if (!WriteNetworkSetting("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1"))
            return 11;
        if (net::IcmpEcho(0x7F000001, 300))
            return 3;
        return 0;
    });
    if (!code)
        GTEST_SKIP() << PrivateNetworkUnavailableReason();
    ASSERT_NE(*code, 10) << "cannot bring the namespace's loopback up";
    ASSERT_NE(*code, 11) << "cannot change icmp_echo_ignore_all in the namespace";
    EXPECT_EQ(*code, 0) << "1: answered with loopback down, 2: no answer with loopback up, "
                           "3: answered although echoes are ignored";
}

TEST(NetIcmp, UnprivilegedDatagramSocketPings)
{
    auto code = RunInPrivateNetwork([] {
        if (!SetLoopbackUp(true))
            return 10;
        if (!WriteNetworkSetting("/proc/sys/net/ipv4/ping_group_range", "0 2147483647"))
            return 11;
        // Without root only the datagram socket is left.
        if (!DropToNobody())
            return 12;
        if (!net::IcmpEcho(0x7F000001, 1000))
            return 1;
        for (bool r : FiveEchoesAtOnce(0x7F000002u))
            if (!r)
                return 2;
        return 0;
    });
    if (!code)
        GTEST_SKIP() << PrivateNetworkUnavailableReason();
    if (*code >= 10)
        GTEST_SKIP() << "the namespace could not be prepared (step " << *code << ")";
    EXPECT_EQ(*code, 0) << "1: single ping failed, 2: a concurrent ping failed";
}

} // namespace
