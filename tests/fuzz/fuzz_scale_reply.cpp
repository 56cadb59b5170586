// The protocol reader on whatever a scale might answer: the first byte picks
// the command, the rest is the reply stream. The reply is written into a
// socket pair and its end closed beforehand, so a short reply ends at once
// instead of after a second's wait per missing byte; a thread of the
// harness takes the requests off the pair so that a long walk never fills it.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "core/scale_protocol.h"

namespace {

// A client over one end of a socket pair, with no connect.
class TPairClient : public TTCPClient {
public:
    explicit TPairClient(int fd) { FSocket = fd; }
};

const std::uint8_t Files[] = {ScaleFilePLU,       ScaleFileLabel, ScaleFileText, ScaleFileShopName,
                              ScaleFilePresetKey, ScaleFileSales, ScaleFileFont, ScaleFileVersion};

// Reads and drops whatever the client sends on the scale's end.
class TRequestDrain {
public:
    TRequestDrain() : FThread([this] { Run(); }) { FThread.detach(); }
    void Watch(int fd)
    {
        std::lock_guard lock(FMutex);
        FFd = fd;
    }

private:
    void Run()
    {
        char buffer[4096];
        for (;;) {
            {
                std::lock_guard lock(FMutex);
                if (FFd >= 0) {
                    pollfd p{FFd, POLLIN, 0};
                    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN) &&
                           recv(FFd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
                    }
                }
            }
            usleep(200);
        }
    }

    std::mutex FMutex;
    int FFd = -1;
    std::thread FThread;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        std::abort();
    // Room for the longest reply and for every request of a walk.
    int room = 1 << 20;
    setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    for (std::size_t sent = 1; sent < size;) {
        ssize_t n = send(fds[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            std::abort();
        sent += static_cast<std::size_t>(n);
    }
    shutdown(fds[1], SHUT_WR);
    // Never destroyed: its thread runs until the process ends.
    static TRequestDrain& drain = *new TRequestDrain;
    drain.Watch(fds[1]);

    const std::uint8_t op = data[0];
    const std::uint8_t file = Files[(op >> 3) % sizeof Files];
    const bool raise = (op & 0x80) != 0;
    {
        TPairClient client(fds[0]);
        try {
            switch (op & 7) {
            case 0: {
                TMemoryStream stream;
                std::int32_t length = ReadRecordToStream(client, file, 1, stream, raise);
                if (length > 0 &&
                    (length < ScaleRecordHeadSize || length > ScaleReplyBufferSize || stream.Size() != length))
                    std::abort();
                break;
            }
            case 1: {
                TMemoryStream stream;
                int count = 0;
                std::int32_t total = ReadAllRecords(client, file, stream, count, raise);
                if (total >= 0 && total != stream.Size())
                    std::abort();
                break;
            }
            case 2: {
                const std::uint8_t record[] = {1, 0, 0, 0, 8, 0, 'a', 'b'};
                WriteRecord(client, file, sizeof record, record, raise);
                break;
            }
            case 3: DeleteRecord(client, file, 1, raise); break;
            case 4: ClearScaleFile(client, file, raise); break;
            default: {
                std::uint8_t buffer[ScaleReplyBufferSize];
                std::int32_t length = ReadRecord(client, file, 0x1E0, buffer, raise);
                if (length > ScaleReplyBufferSize)
                    std::abort();
                break;
            }
            }
        } catch (const Exception&) {
            // A refused reply: the failure a caller reports.
        }
    } // the client closes its end
    drain.Watch(-1);
    close(fds[1]);
    return 0;
}
