#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/rtl/file_utils.h"
#include "tests/support/plain_client.h"
#include "tests/support/test_bytes.h"

#ifndef SCALE_SIMULATOR_EXE
#    error "SCALE_SIMULATOR_EXE names the built scale-simulator command"
#endif

namespace {

// The command as a child process with its standard output on a pipe.
class SimulatorProcess {
public:
    explicit SimulatorProcess(const std::vector<std::string>& args)
    {
        int out[2];
        if (::pipe(out) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(SCALE_SIMULATOR_EXE));
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(SCALE_SIMULATOR_EXE, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        FOut = out[0];
    }
    ~SimulatorProcess()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        if (FOut >= 0)
            ::close(FOut);
    }
    // Output read until it holds marker or the command ends.
    std::string ReadUntil(const std::string& marker)
    {
        char buffer[512];
        while (FOutput.find(marker) == std::string::npos) {
            pollfd p{FOut, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                break;
            ssize_t n = ::read(FOut, buffer, sizeof buffer);
            if (n <= 0)
                break;
            FOutput.append(buffer, static_cast<std::size_t>(n));
        }
        return FOutput;
    }
    // Ctrl-C, then the exit status.
    int Interrupt()
    {
        ::kill(FPid, SIGINT);
        return Wait();
    }
    int Wait()
    {
        int status = 0;
        ::waitpid(FPid, &status, 0);
        FPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t FPid = -1;
    int FOut = -1;
    std::string FOutput;
};

TEST(ScaleSimulatorCommand, ServesLoadedFilesAndSavesOnCtrlC)
{
    const std::string folder = "/tmp/scalemgr-net-command-" + std::to_string(::getpid());
    ASSERT_TRUE(ForceDirectories(folder));
    const std::string rec1 = Bytes({0x01, 0, 0, 0, 0x08, 0, 'a', 'b'});
    const std::string rec5 = Bytes({0x05, 0, 0, 0, 0x07, 0, 'c'});
    const std::string text = Bytes({0x02, 0, 0, 0, 0x09, 0, 0xFF, 0x03, 'T'});
    WriteFileAtomic(folder + "/plu.bin", rec5 + rec1);
    WriteFileAtomic(folder + "/version.bin", Bytes({0x01, 0, 0, 0, 0x0A, 0, 0xE0, 0x89, 0x01, 0}));

    SimulatorProcess command({"--scale", "37", "--scale", "38", "--load", "37:0x25:" + folder + "/plu.bin", "--load",
                              "37:253:" + folder + "/version.bin", "--save-dir", folder + "/saved"});
    std::string output = command.ReadUntil("ready");
    ASSERT_NE(output.find("ready"), std::string::npos) << output;
    EXPECT_NE(output.find("127.0.0.37 port 2037"), std::string::npos) << output;
    EXPECT_NE(output.find("127.0.0.38 port 2038"), std::string::npos) << output;

    {
        PlainClient client("127.0.0.37", 2037);
        ASSERT_TRUE(client.Connected());
        struct Step {
            const char* what;
            std::string request;
            std::string reply;
        };
        const Step steps[] = {
            {"walk: first record", Bytes({0xF7, 0x25, 0, 0, 0, 0}), rec1},
            {"walk: after key 1", Bytes({0xF7, 0x25, 1, 0, 0, 0}), rec5},
            {"walk: after key 5, none", Bytes({0xF7, 0x25, 5, 0, 0, 0}), Bytes({0xE0})},
            {"version record", Bytes({0xF0, 0xFD, 1, 0, 0, 0}), Bytes({0x01, 0, 0, 0, 0x0A, 0, 0xE0, 0x89, 0x01, 0})},
            {"write a text record", Bytes({0xF1, 0x38}) + text, Bytes({0x06})},
            {"delete PLU 1", Bytes({0xF3, 0x25, 1, 0, 0, 0}), Bytes({0x06})},
            {"clear the version file", Bytes({0xF2, 0xFD}), Bytes({0x06})},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.what);
            client.Send(s.request);
            EXPECT_EQ(client.Receive(s.reply.size()), s.reply);
        }
    } // closed before the command saves

    EXPECT_EQ(command.Interrupt(), 0);
    EXPECT_EQ(ReadFileBytes(folder + "/saved/scale-37/file-25.bin"), rec5);
    EXPECT_EQ(ReadFileBytes(folder + "/saved/scale-37/file-38.bin"), text);
    EXPECT_FALSE(FileExists(folder + "/saved/scale-37/file-FD.bin")) << "cleared: nothing saved";
    EXPECT_TRUE(DirectoryExists(folder + "/saved/scale-38"));

    for (const char* f : {"/saved/scale-37/file-25.bin", "/saved/scale-37/file-38.bin", "/plu.bin", "/version.bin"})
        DeleteFile(folder + f);
    for (const char* d : {"/saved/scale-37", "/saved/scale-38", "/saved", ""})
        ::rmdir((folder + d).c_str());
}

TEST(ScaleSimulatorCommand, RefusesBadArguments)
{
    SimulatorProcess command({"--scale", "0"});
    EXPECT_EQ(command.ReadUntil("ready").find("ready"), std::string::npos) << "no scale started";
    EXPECT_EQ(command.Wait(), 2);
}

} // namespace
