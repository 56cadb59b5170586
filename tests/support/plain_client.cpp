#include "tests/support/plain_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

PlainClient::PlainClient(const char* host, int port)
{
    FFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, host, &sa.sin_addr);
    FConnected = ::connect(FFd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
}

PlainClient::~PlainClient() { ::close(FFd); }

void PlainClient::Send(const std::string& bytes)
{
    ASSERT_EQ(::send(FFd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

std::string PlainClient::Receive(std::size_t count, int waitMs)
{
    std::string got;
    while (got.size() < count) {
        pollfd p{FFd, POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0)
            break;
        char buffer[8192];
        ssize_t n = ::recv(FFd, buffer, std::min(sizeof buffer, count - got.size()), 0);
        if (n <= 0) {
            FClosed = true;
            break;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

bool PlainClient::Silent() { return Receive(1, 200).empty() && !FClosed; }

bool PlainClient::ClosedByPeer()
{
    Receive(1, 3000);
    return FClosed;
}
