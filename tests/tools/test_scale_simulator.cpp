#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "tests/support/plain_client.h"
#include "tests/support/test_bytes.h"
#include "tools/scale-simulator/scale_fixtures.h"
#include "tools/scale-simulator/scale_simulator.h"
#include "tools/scale-simulator/scale_store.h"

namespace {

const std::string Rec1 = Bytes({0x01, 0, 0, 0, 0x08, 0, 'a', 'b'});
const std::string Rec5 = Bytes({0x05, 0, 0, 0, 0x07, 0, 'c'});

void ExpectDialogue(PlainClient& client, const char* what, const std::string& request, const std::string& reply,
                    bool silenceAfter)
{
    SCOPED_TRACE(what);
    client.Send(request);
    EXPECT_EQ(client.Receive(reply.size()), reply);
    if (silenceAfter) {
        EXPECT_TRUE(client.Silent()) << "a status byte is followed by silence";
    }
}

struct Step {
    const char* what;
    std::string request;
    std::string reply;
    bool silenceAfter;
};

// The five commands as the record protocol defines them, on one connection.
const std::vector<Step>& ProtocolSteps()
{
    static const std::vector<Step> steps = {
        {"walk of an empty file: E0", Bytes({0xF7, 0x25, 0, 0, 0, 0}), Bytes({0xE0}), true},
        {"write key 5: 06", Bytes({0xF1, 0x25}) + Rec5, Bytes({0x06}), false},
        {"write key 1: 06", Bytes({0xF1, 0x25}) + Rec1, Bytes({0x06}), false},
        {"walk from 0: the lowest key first", Bytes({0xF7, 0x25, 0, 0, 0, 0}), Rec1, false},
        {"next after key 1", Bytes({0xF7, 0x25, 1, 0, 0, 0}), Rec5, false},
        {"next after key 5: none", Bytes({0xF7, 0x25, 5, 0, 0, 0}), Bytes({0xE0}), true},
        {"read key 5", Bytes({0xF0, 0x25, 5, 0, 0, 0}), Rec5, false},
        {"read key 7: none", Bytes({0xF0, 0x25, 7, 0, 0, 0}), Bytes({0xE0}), true},
        {"read key 5 of another file: none", Bytes({0xF0, 0x38, 5, 0, 0, 0}), Bytes({0xE0}), true},
        {"delete key 5: 06", Bytes({0xF3, 0x25, 5, 0, 0, 0}), Bytes({0x06}), false},
        {"delete key 5 again: no such record", Bytes({0xF3, 0x25, 5, 0, 0, 0}), Bytes({0xE0}), false},
        {"clear: 06", Bytes({0xF2, 0x25}), Bytes({0x06}), false},
        {"walk after the clear: none", Bytes({0xF7, 0x25, 0, 0, 0, 0}), Bytes({0xE0}), true},
    };
    return steps;
}

TEST(ScaleSimulator, AnswersThePlainProtocol)
{
    ScaleSimulator sim(29);
    sim.Start();
    PlainClient client("127.0.0.29", 2029);
    ASSERT_TRUE(client.Connected());
    for (const auto& s : ProtocolSteps())
        ExpectDialogue(client, s.what, s.request, s.reply, s.silenceAfter);

    // A request that arrives in pieces is taken whole.
    client.Send(Bytes({0xF1, 0x25, 0x05, 0}));
    client.Send(Rec5.substr(2));
    EXPECT_EQ(client.Receive(1), Bytes({0x06}));
    EXPECT_EQ(sim.Record(0x25, 5), Rec5);

    auto log = sim.RequestLog();
    ASSERT_EQ(log.size(), ProtocolSteps().size() + 1);
    EXPECT_EQ(log[1].command, 0xF1);
    EXPECT_EQ(log[1].key, 5u);
    EXPECT_EQ(log[1].record, Rec5);
    EXPECT_EQ(log[1].connection, 1);

    // An unknown command ends the conversation.
    client.Send(Bytes({0x99, 0x25}));
    EXPECT_TRUE(client.ClosedByPeer());
}

TEST(ScaleSimulator, FilesAreKeptInKeyOrder)
{
    ScaleSimulator sim(30);
    sim.LoadFile(0x41, Rec5 + Rec1);
    sim.PutRecord(0x25, Rec5);
    EXPECT_EQ(sim.FileBytes(0x41), Rec1 + Rec5);
    EXPECT_EQ(sim.Records(0x41), (std::vector<std::string>{Rec1, Rec5}));
    EXPECT_EQ(sim.RecordCount(0x41), 2u);
    EXPECT_EQ(sim.FileNumbers(), (std::vector<std::uint8_t>{0x25, 0x41}));
    EXPECT_FALSE(sim.Record(0x41, 2).has_value());
    // A record file whose last length runs past its end is refused whole.
    EXPECT_THROW(sim.LoadFile(0x41, Rec1 + Rec5.substr(0, 6)), Exception);
    EXPECT_THROW(sim.LoadFile(0x41, Bytes({1, 0, 0, 0, 0, 0})), Exception) << "length 0 would never advance";
    EXPECT_EQ(sim.RecordCount(0x41), 2u);
    EXPECT_THROW(sim.PutRecord(0x41, "short"), Exception);
    sim.LoadFile(0x41, "");
    EXPECT_EQ(sim.RecordCount(0x41), 0u);
    sim.ClearFiles();
    EXPECT_TRUE(sim.FileNumbers().empty());
}

TEST(ScaleSimulator, ConnectionFaultsAndConcurrency)
{
    ScaleSimulator sim(31);
    sim.PutRecord(0x25, Rec1);
    ScaleFaults faults;
    faults.closeFirstConnections = 2;
    sim.SetFaults(faults);
    sim.Start();
    for (int i = 1; i <= 2; ++i) {
        PlainClient refused("127.0.0.31", 2031);
        ASSERT_TRUE(refused.Connected());
        EXPECT_TRUE(refused.ClosedByPeer()) << "connection " << i;
    }
    // One connection that sends nothing stays open beside busy ones.
    PlainClient idle("127.0.0.31", 2031);
    std::vector<std::thread> threads;
    std::vector<std::string> replies(4);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&replies, i] {
            PlainClient c("127.0.0.31", 2031);
            for (int k = 0; k < 20; ++k) {
                c.Send(Bytes({0xF0, 0x25, 1, 0, 0, 0}));
                replies[i] += c.Receive(Rec1.size());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const auto& r : replies) {
        std::string expected;
        for (int k = 0; k < 20; ++k)
            expected += Rec1;
        EXPECT_EQ(r, expected);
    }
    EXPECT_TRUE(sim.WaitForConnections(7, 2000));
    EXPECT_EQ(sim.ConnectionCount(), 7);
    EXPECT_TRUE(idle.Silent()) << "the idle connection is still open";
    idle.Send(Bytes({0xF0, 0x25, 1, 0, 0, 0}));
    EXPECT_EQ(idle.Receive(Rec1.size()), Rec1);
    EXPECT_TRUE(sim.WaitForRequests(81, 1000));
    sim.Stop();
    EXPECT_TRUE(idle.ClosedByPeer()) << "stopping closes every connection";
}

TEST(ScaleSimulator, ReplyFaults)
{
    struct Case {
        const char* what;
        ScaleFaults faults;
        std::string request;
        std::string reply; // what arrives before silence or close
        bool closes;
        std::size_t storedAfter; // records of file 25 after the request
    };
    auto with = [](auto change) {
        ScaleFaults f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"silent", with([](ScaleFaults& f) { f.silent = true; }), Bytes({0xF0, 0x25, 1, 0, 0, 0}), "", false, 1},
        {"E2 as no-record byte", with([](ScaleFaults& f) { f.noRecordByte = 0xE2; }), Bytes({0xF0, 0x25, 9, 0, 0, 0}),
         Bytes({0xE2}), false, 1},
        {"close in the middle of a record", with([](ScaleFaults& f) { f.closeMidReply = true; }),
         Bytes({0xF0, 0x25, 1, 0, 0, 0}), Rec1.substr(0, 3), true, 1},
        {"late and in pieces", with([](ScaleFaults& f) {
             f.replyDelayMs = 100;
             f.fragmentSize = 3;
             f.fragmentDelayMs = 50;
         }),
         Bytes({0xF0, 0x25, 1, 0, 0, 0}), Rec1, false, 1},
        {"the first write refused with E3", with([](ScaleFaults& f) {
             f.refuseWriteNumber = 1;
             f.refuseWriteByte = 0xE3;
         }),
         Bytes({0xF1, 0x25}) + Rec5, Bytes({0xE3}), false, 1},
        {"a write accepted with 00", with([](ScaleFaults& f) { f.writeAcceptByte = 0x00; }), Bytes({0xF1, 0x25}) + Rec5,
         Bytes({0x00}), false, 2},
        {"a failing delete", with([](ScaleFaults& f) { f.deleteFailByte = 0x15; }), Bytes({0xF3, 0x25, 1, 0, 0, 0}),
         Bytes({0x15}), false, 1},
        {"a failing clear", with([](ScaleFaults& f) { f.clearFailByte = 0xEE; }), Bytes({0xF2, 0x25}), Bytes({0xEE}),
         false, 1},
        {"a walk that repeats key 1", with([](ScaleFaults& f) { f.repeatKeyInWalk = 1; }),
         Bytes({0xF7, 0x25, 1, 0, 0, 0}), Rec1, false, 1},
    };
    ScaleSimulator sim(32);
    sim.Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.ClearFiles();
        sim.PutRecord(0x25, Rec1);
        sim.SetFaults(c.faults);
        PlainClient client("127.0.0.32", 2032);
        client.Send(c.request);
        EXPECT_EQ(client.Receive(c.reply.size() + 1, 500), c.reply);
        if (c.closes) {
            EXPECT_TRUE(client.ClosedByPeer());
        } else {
            EXPECT_TRUE(client.Silent());
        }
        EXPECT_EQ(sim.RecordCount(0x25), c.storedAfter);
    }
    // The refusal counts writes from the moment it is set: the second write passes.
    ScaleFaults second;
    second.refuseWriteNumber = 2;
    sim.SetFaults(second);
    PlainClient client("127.0.0.32", 2032);
    client.Send(Bytes({0xF1, 0x25}) + Rec5);
    EXPECT_EQ(client.Receive(1), Bytes({0x06}));
    client.Send(Bytes({0xF1, 0x25}) + Rec5);
    EXPECT_EQ(client.Receive(1), Bytes({0xE1}));
}

TEST(ScaleFixtures, BuildTheRecordLayouts)
{
    struct Case {
        const char* what;
        std::string built;
        std::string expected;
    };
    SalesRecordFields sale;
    sale.duid = 2;
    sale.huid = 7;
    sale.totalLength = 116;
    sale.name = "AB";
    const std::string sales = MakeSalesRecord(sale);
    const Case cases[] = {
        {"plain record: key, 6 + body, body", MakeRecord(0x1E0, "xyz"),
         Bytes({0xE0, 0x01, 0, 0, 0x09, 0, 'x', 'y', 'z'})},
        {"version 100832 = 0x0189E0: a new scale", MakeVersionRecord(100832),
         Bytes({0x01, 0, 0, 0, 0x0A, 0, 0xE0, 0x89, 0x01, 0})},
        {"version 100831 = 0x0189DF in a 9-byte record", MakeVersionRecord(100831, 9),
         Bytes({0x01, 0, 0, 0, 0x09, 0, 0xDF, 0x89, 0x01})},
        {"text record 1: FF, font 3, A", MakeTextRecord(1, Bytes({0xFF, 0x03, 'A'})),
         Bytes({0x01, 0, 0, 0, 0x09, 0, 0xFF, 0x03, 'A'})},
        {"font piece 3 of 3 bytes: length 9", MakeFontPieceRecord(3, "abc"),
         Bytes({0x03, 0, 0, 0, 0x09, 0, 'a', 'b', 'c'})},
        {"preset page 2 head: page, 518, u32 0", MakePresetKeyRecord(2, {1, 999999}).substr(0, 18),
         Bytes({0x02, 0, 0, 0, 0x06, 0x02, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x3F, 0x42, 0x0F, 0})},
        {"preset page: 0xFF after the keys", MakePresetKeyRecord(2, {1, 999999}).substr(18), std::string(500, '\xFF')},
        {"sales head: DUID 2, HUID 7 (key 7 x 65536 + 2), length 116", sales.substr(0, 6),
         Bytes({0x02, 0, 0x07, 0, 0x74, 0})},
        {"sales name: GBK bytes, then 0xFF fill to 48", sales.substr(68), "AB" + std::string(46, '\xFF')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.built, c.expected);
    }
    EXPECT_EQ(MakePresetKeyRecord(3, std::vector<std::uint32_t>(56, 7)).size(), 518u);
    EXPECT_THROW(MakePresetKeyRecord(2, std::vector<std::uint32_t>(128, 7)), Exception) << "at most 127 keys fit";
}

TEST(ScaleStore, SavedFilesLoadBack)
{
    const std::string folder = "/tmp/scalemgr-net-store-" + std::to_string(::getpid());
    ScaleSimulator sim(33);
    sim.PutRecord(0x25, Rec5);
    sim.PutRecord(0x25, Rec1);
    sim.PutRecord(0xFD, MakeVersionRecord(100832));
    SaveScaleFiles(sim, folder);
    EXPECT_EQ(ScaleFileName(0x25), "file-25.bin");
    EXPECT_EQ(ScaleFileName(0xFD), "file-FD.bin");
    EXPECT_EQ(ReadFileBytes(folder + "/file-25.bin"), Rec1 + Rec5) << "records concatenated in key order";

    ScaleSimulator copy(34);
    LoadScaleFileFrom(copy, 0x25, folder + "/file-25.bin");
    LoadScaleFileFrom(copy, 0xFD, folder + "/file-FD.bin");
    EXPECT_EQ(copy.FileBytes(0x25), sim.FileBytes(0x25));
    EXPECT_EQ(copy.FileBytes(0xFD), sim.FileBytes(0xFD));

    // A file emptied since the last save loses its saved copy.
    sim.LoadFile(0xFD, "");
    SaveScaleFiles(sim, folder);
    EXPECT_FALSE(FileExists(folder + "/file-FD.bin"));
    EXPECT_THROW(LoadScaleFileFrom(copy, 0x38, folder + "/file-38.bin"), Exception);
    DeleteFile(folder + "/file-25.bin");
    ::rmdir(folder.c_str());
}

TEST(ScaleStore, CommandArguments)
{
    struct Case {
        std::vector<std::string> args;
        bool valid;
        std::vector<int> scales;
        std::size_t loads;
        const char* what;
    };
    const Case cases[] = {
        {{"--scale", "12"}, true, {12}, 0, "one scale"},
        {{"--scale", "12", "--scale", "13", "--load", "12:0x25:/tmp/plu.bin", "--save-dir", "/tmp/s"},
         true,
         {12, 13},
         1,
         "everything"},
        {{"--scale", "12", "--load", "12:37:/tmp/plu.bin"}, true, {12}, 1, "decimal file number"},
        {{}, false, {}, 0, "no scale"},
        {{"--scale"}, false, {}, 0, "value missing"},
        {{"--scale", "0"}, false, {}, 0, "scale 0"},
        {{"--scale", "255"}, false, {}, 0, "scale above 254"},
        {{"--scale", "12", "--scale", "12"}, false, {}, 0, "twice"},
        {{"--scale", "12", "--load", "13:0x25:/tmp/x"}, false, {}, 0, "load for a scale not simulated"},
        {{"--scale", "12", "--load", "12:0x125:/tmp/x"}, false, {}, 0, "file above 255"},
        {{"--scale", "12", "--load", "12:0x25"}, false, {}, 0, "no path"},
        {{"--scale", "12", "--verbose"}, false, {}, 0, "unknown argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.valid) {
            EXPECT_THROW(ParseSimulatorArguments(c.args), Exception);
            continue;
        }
        SimulatorOptions o = ParseSimulatorArguments(c.args);
        EXPECT_EQ(o.scales, c.scales);
        EXPECT_EQ(o.loads.size(), c.loads);
    }
    SimulatorOptions o =
        ParseSimulatorArguments({"--scale", "12", "--load", "12:0x25:/tmp/a:b.bin", "--save-dir", "/tmp/s"});
    ASSERT_EQ(o.loads.size(), 1u);
    EXPECT_EQ(o.loads[0].scale, 12);
    EXPECT_EQ(o.loads[0].file, 0x25);
    EXPECT_EQ(o.loads[0].path, "/tmp/a:b.bin") << "the path is everything after the second colon";
    EXPECT_EQ(o.saveDir, "/tmp/s");
}

} // namespace
