#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/socket.h>

#include "platform/net/socket_api.h"

namespace {

struct ParseCase {
    const char* text;
    bool valid;
    net::IPv4Address value;
    const char* source;
};

TEST(NetSocket, ParseIPv4AcceptsOnlyTheDottedForm)
{
    const ParseCase cases[] = {
        {"127.0.0.1", true, 0x7F000001, "loopback, by hand"},
        {"10.0.0.23", true, 0x0A000017, "the scale of the port rule example (port 2023)"},
        {"192.168.1.35", true, 0xC0A80123, "the LocalIPBase example"},
        {"255.255.255.255", true, 0xFFFFFFFF, "largest bytes"},
        {"256.1.1.1", false, 0, "a byte above 255"},
        {"1.2.3", false, 0, "three parts"},
        {"localhost", false, 0, "a host name is not looked up"},
        {"", false, 0, "empty"},
        {" 1.2.3.4", false, 0, "leading blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ": " + c.source);
        auto parsed = net::ParseIPv4(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*parsed, c.value);
            EXPECT_EQ(net::FormatIPv4(*parsed), c.text);
        }
    }
}

TEST(NetSocket, ResolveHostTakesLocalNamesAndServices)
{
    // "localhost" comes from the hosts file, no name server is asked.
    auto local = net::ResolveHostIPv4("localhost");
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local >> 24, 127u);
    // /etc/services: ftp is 21.
    auto ftp = net::ServicePort("ftp");
    if (ftp) {
        EXPECT_EQ(*ftp, 21);
    }
    EXPECT_FALSE(net::ServicePort("no-such-service-name").has_value());
}

// A connected pair on 127.0.0.N:2000+N; each test its own N, as tests run in parallel.
class NetSocketPair : public ::testing::Test {
protected:
    void Open(int n)
    {
        const net::IPv4Address address = 0x7F000000u + static_cast<net::IPv4Address>(n);
        const auto port = static_cast<std::uint16_t>(2000 + n);
        listener = net::ListenTcp(address, port, 4);
        ASSERT_GE(listener, 0) << net::FormatIPv4(address) << ":" << port << " in use";
        client = net::CreateTcpSocket();
        ASSERT_EQ(net::ConnectIPv4(client, address, port), 0);
        server = net::AcceptConnection(listener);
        ASSERT_GE(server, 0);
    }
    void TearDown() override
    {
        for (int fd : {client, server, listener})
            if (fd >= 0)
                net::CloseSocket(fd);
    }
    int listener = -1, client = -1, server = -1;
};

TEST_F(NetSocketPair, WaitTellsDataFromSilenceFromAClosedPeer)
{
    ASSERT_NO_FATAL_FAILURE(Open(2));
    // Silence: the wait times out.
    EXPECT_FALSE(net::WaitReadable(client, 50).waited);

    // Data: readable, and a peek leaves the byte queued.
    ASSERT_EQ(net::SendBytes(server, "\xE0", 1, 0), 1);
    auto ready = net::WaitReadable(client, 1000);
    EXPECT_TRUE(ready.waited && ready.readable && !ready.exceptional);
    char byte = 0;
    EXPECT_EQ(net::ReceiveBytes(client, &byte, 1, MSG_PEEK), 1);
    EXPECT_EQ(net::ReceiveBytes(client, &byte, 1, 0), 1);
    EXPECT_EQ(static_cast<unsigned char>(byte), 0xE0);

    // Closed peer: readable, but nothing to receive.
    net::CloseSocket(server);
    server = -1;
    ready = net::WaitReadable(client, 1000);
    EXPECT_TRUE(ready.waited && ready.readable);
    EXPECT_EQ(net::ReceiveBytes(client, &byte, 1, MSG_PEEK), 0);

    // No socket at all: no wait.
    EXPECT_FALSE(net::WaitReadable(-1, 1000).waited);
}

TEST_F(NetSocketPair, SendingToAClosedPeerFailsWithoutSignal)
{
    ASSERT_NO_FATAL_FAILURE(Open(36));
    net::CloseSocket(server);
    server = -1;
    // The first send may still be buffered; a later one meets the reset.
    // Without MSG_NOSIGNAL the process would end here with SIGPIPE.
    long result = 0;
    for (int i = 0; i < 100 && result >= 0; ++i)
        result = net::SendBytes(client, "x", 1, 0);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(errno == EPIPE || errno == ECONNRESET);
}

TEST(NetSocket, ConnectToAClosedPortIsRefused)
{
    int fd = net::CreateTcpSocket();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(net::ConnectIPv4(fd, 0x7F000003, 2003), -1);
    EXPECT_EQ(net::LastSocketError(), ECONNREFUSED);
    net::CloseSocket(fd);
}

} // namespace
