#pragma once
// Runs a test body in a child process inside a network namespace of its own
// (an empty one: only a loopback interface, down), so that a test can take
// the loopback interface down or change the namespace's ICMP settings
// without touching the machine's network. Needs root (or user namespaces).
//
//   auto code = RunInPrivateNetwork([] { return Ping("127.0.0.1", 300) ? 1 : 0; });
//   if (!code) GTEST_SKIP() << PrivateNetworkUnavailableReason();
//   EXPECT_EQ(*code, 0);
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

// The body's result (0 to 63) from the child, or nothing when no private
// namespace could be made.
std::optional<int> RunInPrivateNetwork(const std::function<int()>& body);
std::string PrivateNetworkUnavailableReason();

// Runs body in a private namespace and expects 0; any other result n
// names checks[n] as the check that failed (checks[0]: "all passed").
// Skips the test when no namespace can be made.
void ExpectChecksPassInPrivateNetwork(const std::function<int()>& body, std::initializer_list<const char*> checks);

// Helpers for the body (inside the namespace only): true on success.
bool SetLoopbackUp(bool up);
bool WriteNetworkSetting(const std::string& procPath, const std::string& value);
// Gives up root for the nobody user, so only unprivileged sockets remain.
bool DropToNobody();
