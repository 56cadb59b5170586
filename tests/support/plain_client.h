#pragma once
// A TCP client on plain POSIX sockets, independent of the program's own
// client, for talking to a scale simulator byte by byte.
//
//   PlainClient client("127.0.0.29", 2029);
//   ASSERT_TRUE(client.Connected());
//   client.Send(Bytes({0xF0, 0xFD, 1, 0, 0, 0}));
//   EXPECT_EQ(client.Receive(10), versionRecord);
#include <cstddef>
#include <string>

class PlainClient {
public:
    PlainClient(const char* host, int port);
    ~PlainClient();
    PlainClient(const PlainClient&) = delete;
    PlainClient& operator=(const PlainClient&) = delete;

    bool Connected() const { return FConnected; }
    // A failed or partial send fails the test.
    void Send(const std::string& bytes);
    // Up to count bytes, waiting at most waitMs for each piece; fewer when
    // the peer falls silent or closes.
    std::string Receive(std::size_t count, int waitMs = 3000);
    // True when nothing arrives for a while (the scale's silence after a status byte).
    bool Silent();
    bool ClosedByPeer();

private:
    int FFd = -1;
    bool FConnected = false;
    bool FClosed = false;
};
