// The socket component's life: activation while loading, block mode, the
// send and receive events inside the exact-length loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tcp_client.h"
#include "tests/support/simulated_scale.h"

namespace {

TEST(TcpClientRules, ActiveWhileLoadingIsOnlyStoredAndOpensAfterLoading)
{
    TTCPClient client;
    int created = 0;
    client.OnCreateHandle = [&](TBaseSocket*) { ++created; };
    client.BeginLoading();
    client.SetActive(true);
    EXPECT_TRUE(client.Active());
    EXPECT_EQ(client.Handle(), -1) << "no socket while loading";
    EXPECT_EQ(created, 0);
    client.EndLoading();
    EXPECT_GE(client.Handle(), 0) << "a component loaded as active opens after loading";
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(client.Connected()) << "no remote: nothing to connect to";

    // Changing the block mode closes the open socket first.
    int destroyed = 0;
    client.OnDestroyHandle = [&](TBaseSocket*) { ++destroyed; };
    client.SetBlockMode(TSocketBlockMode::bmNonBlocking);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(client.Active());
    EXPECT_EQ(client.Handle(), -1);
    EXPECT_EQ(client.BlockMode(), TSocketBlockMode::bmNonBlocking);
    client.SetBlockMode(TSocketBlockMode::bmNonBlocking); // the same value: nothing happens
    EXPECT_EQ(destroyed, 1);
}

TEST(TcpClientRules, SendEventMayShortenEachSendAndTheLoopSendsTheRest)
{
    SimulatedScale scale(236);
    scale.Sim().PutRecord(0x25, MakeRecord(7, "ab"));
    auto client = scale.ConnectedClient();
    std::vector<int> offered;
    client->OnSend = [&](TBaseSocket*, const void*, int& length) {
        offered.push_back(length);
        length = 1; // one byte a send
    };
    std::vector<int> received;
    client->OnReceive = [&](TBaseSocket*, const void*, int& length) { received.push_back(length); };

    const std::uint8_t request[] = {0xF0, 0x25, 7, 0, 0, 0};
    client->WriteBuffer(request, sizeof request);
    // Each try offers what is left: 6, 5, ... 1 bytes.
    EXPECT_EQ(offered, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(client->BytesSent(), 6);

    std::uint8_t reply[8] = {};
    client->ReadBuffer(reply, 8);
    // The record of key 7: 07 00 00 00, length 8, "ab" (framing by hand).
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reply), 8), std::string("\x07\0\0\0\x08\0ab", 8));
    int total = 0;
    for (int n : received)
        total += n;
    EXPECT_EQ(total, 8);
    EXPECT_EQ(client->BytesReceived(), 8);
}

TEST(TcpClientRules, OpeningResetsTheByteCounters)
{
    SimulatedScale scale(237);
    auto client = scale.ConnectedClient();
    const std::uint8_t clear[] = {0xF2, 0x25};
    client->WriteBuffer(clear, sizeof clear);
    std::uint8_t ack = 0;
    client->ReadBuffer(&ack, 1);
    EXPECT_EQ(ack, 0x06);
    EXPECT_EQ(client->BytesSent(), 2);
    EXPECT_EQ(client->BytesReceived(), 1);
    client->Close();
    ASSERT_TRUE(client->Connect());
    EXPECT_EQ(client->BytesSent(), 0);
    EXPECT_EQ(client->BytesReceived(), 0);
}

} // namespace
