#include "tests/support/private_network.h"

#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

constexpr int NoNamespace = 100;

} // namespace

std::optional<int> RunInPrivateNetwork(const std::function<int()>& body)
{
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (::unshare(CLONE_NEWNET) != 0)
            ::_exit(NoNamespace);
        int code = 63;
        try {
            code = body();
        } catch (...) {
            code = 62;
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) == NoNamespace)
        return std::nullopt;
    return WEXITSTATUS(status);
}

std::string PrivateNetworkUnavailableReason()
{
    return "no private network namespace can be made here (unshare(CLONE_NEWNET) needs root or user namespaces)";
}

void ExpectChecksPassInPrivateNetwork(const std::function<int()>& body, std::initializer_list<const char*> checks)
{
    auto code = RunInPrivateNetwork(body);
    if (!code)
        GTEST_SKIP() << PrivateNetworkUnavailableReason();
    ASSERT_GE(*code, 0);
    EXPECT_EQ(*code, 0) << "failed check " << *code << ": "
                        << (*code < static_cast<int>(checks.size()) ? checks.begin()[*code] : "the child crashed");
}

bool SetLoopbackUp(bool up)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok) {
        if (up)
            request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        else
            request.ifr_flags = static_cast<short>(request.ifr_flags & ~IFF_UP);
        ok = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    ::close(fd);
    return ok;
}

bool WriteNetworkSetting(const std::string& procPath, const std::string& value)
{
    int fd = ::open(procPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, value.data(), value.size()) == static_cast<ssize_t>(value.size());
    ::close(fd);
    return ok;
}

bool DropToNobody()
{
    const gid_t nobodyGroup = 65534;
    const uid_t nobodyUser = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobodyGroup) == 0 && ::setuid(nobodyUser) == 0;
}
