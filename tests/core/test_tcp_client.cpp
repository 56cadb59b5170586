#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/tcp_client.h"
#include "tests/support/simulated_scale.h"

namespace {

TEST(TcpClient, SetRemoteKeepsHostAndDecimalPort)
{
    struct Case {
        const char* host;
        std::uint16_t port;
        const char* expectedPort;
        const char* source;
    };
    const Case cases[] = {
        {"10.0.0.23", 2023, "2023", "the port rule's example scale"},
        {"127.0.0.12", 2012, "2012", "a simulated scale"},
        {"scale-host", 0, "0", "port 0 is still written out"},
        {"", 65535, "65535", "largest port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        TTCPClient client;
        SetRemote(client, c.host, c.port);
        EXPECT_EQ(client.RemoteHost(), c.host);
        EXPECT_EQ(client.RemotePort(), c.expectedPort);
        EXPECT_FALSE(client.Connected());
        EXPECT_FALSE(client.Active());
        EXPECT_EQ(client.Handle(), -1);
    }
}

TEST(TcpClient, ConnectAndCloseRunTheirEventsInOrder)
{
    SimulatedScale scale(10);
    std::vector<std::string> events; // outlives the client, whose end closes it again
    TTCPClient client;
    client.OnCreateHandle = [&](TBaseSocket*) { events.push_back("create"); };
    client.OnConnect = [&](TBaseSocket*) { events.push_back("connect"); };
    client.OnDisconnect = [&](TBaseSocket*) { events.push_back("disconnect"); };
    client.OnDestroyHandle = [&](TBaseSocket*) { events.push_back("destroy"); };
    SetRemote(client, scale.Host(), scale.Port());

    ASSERT_TRUE(client.Connect());
    EXPECT_TRUE(client.Connected());
    EXPECT_TRUE(client.Active());
    EXPECT_GE(client.Handle(), 0);
    client.Close();
    EXPECT_FALSE(client.Connected());
    EXPECT_FALSE(client.Active());
    EXPECT_EQ(client.Handle(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"create", "connect", "disconnect", "destroy"}));

    // A closed client connects again.
    EXPECT_TRUE(client.Connect());
}

TEST(TcpClient, ChangingTheRemoteClosesAnOpenSocket)
{
    SimulatedScale scale(11);
    auto client = scale.ConnectedClient();
    client->SetRemotePort("2011");
    EXPECT_TRUE(client->Connected()) << "the same value changes nothing";
    client->SetRemotePort("2099");
    EXPECT_FALSE(client->Connected());
    EXPECT_FALSE(client->Active());
}

TEST(TcpClient, RefusedConnectFailsAndReportsTheError)
{
    // Nothing listens on 127.0.0.13:2013.
    TTCPClient client;
    std::vector<int> errors;
    client.OnError = [&](TBaseSocket*, int code) { errors.push_back(code); };
    SetRemote(client, "127.0.0.13", 2013);
    EXPECT_FALSE(client.Connect());
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(errors, std::vector<int>{ECONNREFUSED});

    // A digit-first host that is not a dotted address is never connected.
    SetRemote(client, "127.0.13", 2013);
    EXPECT_FALSE(client.Connect());
}

TEST(TcpClient, PingTakesOnlyDottedAddresses)
{
    struct Case {
        const char* host;
        bool expected;
        const char* source;
    };
    const Case cases[] = {
        {"127.0.0.14", true, "loopback answers"},
        {"localhost", false, "a host name gives no address: no lookup in the echo"},
        {"", false, "empty"},
        {"127.0.14", false, "not four parts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Ping(c.host, 1000), c.expected);
    }
}

TEST(TcpClient, ConnectScaleNeedsEchoAndConnection)
{
    SimulatedScale scale(1); // 127.0.0.1:2001, which "localhost" names too
    const std::string failure = LanguageTexts.SocketConnectErrorCaption;
    ASSERT_EQ(failure, "网络连接失败");

    auto client = scale.NewClient();
    EXPECT_TRUE(ConnectScale(*client));
    EXPECT_TRUE(client->Connected());

    // The name resolves for the TCP connect, but the echo fails first.
    TTCPClient byName;
    SetRemote(byName, "localhost", scale.Port());
    try {
        ConnectScale(byName);
        ADD_FAILURE() << "ConnectScale by host name succeeded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), failure);
    }
    EXPECT_FALSE(byName.Connected()) << "a scale without echo is never connected to";
    EXPECT_TRUE(byName.Connect()) << "the plain connect resolves the name";

    // Echo answered, connection refused (nothing on 127.0.0.15:2015).
    TTCPClient refused;
    SetRemote(refused, "127.0.0.15", 2015);
    try {
        ConnectScale(refused);
        ADD_FAILURE() << "ConnectScale without listener succeeded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), failure);
    }
}

TEST(TcpClient, WaitForDataTellsBytesFromSilenceAndClosedPeer)
{
    SimulatedScale scale(12);
    scale.Sim().PutRecord(0x25, MakeRecord(7, "ab"));
    auto client = scale.ConnectedClient();

    EXPECT_FALSE(client->WaitForData(100)) << "nothing sent yet";
    const std::uint8_t request[] = {0xF0, 0x25, 7, 0, 0, 0};
    client->WriteBuffer(request, sizeof request);
    EXPECT_TRUE(client->WaitForData(2000));
    std::uint8_t reply[8] = {};
    client->ReadBuffer(reply, 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reply), 8), std::string("\x07\0\0\0\x08\0ab", 8));
    EXPECT_EQ(client->BytesReceived(), 8);
    EXPECT_EQ(client->BytesSent(), 6);

    scale.Sim().Stop(); // the scale closes the connection
    EXPECT_FALSE(client->WaitForData(2000));
}

TEST(TcpClient, ReadLimits)
{
    // Zero bytes: returns at once without touching the (absent) socket.
    TTCPClient unconnected;
    std::uint8_t buffer[16];
    EXPECT_NO_THROW(unconnected.ReadBuffer(buffer, 0));
    EXPECT_EQ(unconnected.BytesReceived(), 0);
    // No socket: every try fails at once.
    try {
        unconnected.ReadBuffer(buffer, 1);
        ADD_FAILURE() << "read without socket succeeded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Read Error.");
    }

    // A peer that closes in the middle of a reply.
    SimulatedScale scale(16);
    scale.Sim().PutRecord(0x25, MakeRecord(9, "0123456789"));
    ScaleFaults faults;
    faults.closeMidReply = true;
    scale.Sim().SetFaults(faults);
    auto client = scale.ConnectedClient();
    const std::uint8_t request[] = {0xF0, 0x25, 9, 0, 0, 0};
    client->WriteBuffer(request, sizeof request);
    try {
        client->ReadBuffer(buffer, 16);
        ADD_FAILURE() << "read past the peer's close succeeded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Read Error.");
    }
    EXPECT_EQ(client->BytesReceived(), 3) << "the bytes before the close were received";
}

TEST(TcpClient, WritingToAClosedPeerRaisesWriteError)
{
    SimulatedScale scale(35);
    auto client = scale.ConnectedClient();
    scale.Sim().Stop();
    const std::string bytes(1024, 'x');
    std::string message;
    for (int i = 0; i < 100 && message.empty(); ++i) {
        try {
            client->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
        } catch (const Exception& e) {
            message = e.Message();
        }
    }
    EXPECT_EQ(message, "Write Error.");
}

TEST(TcpClient, OwnerFreesItsClient)
{
    bool destroyed = false;
    {
        TComponent owner(nullptr);
        auto* client = TComponent::Create<TTCPClient>(&owner);
        client->OnDestroyHandle = [&](TBaseSocket*) { destroyed = true; };
        SimulatedScale scale(14);
        SetRemote(*client, scale.Host(), scale.Port());
        ASSERT_TRUE(client->Connect());
        EXPECT_EQ(owner.ComponentCount(), 1);
    }
    EXPECT_TRUE(destroyed) << "freeing the owner closed the client's socket";
}

} // namespace
