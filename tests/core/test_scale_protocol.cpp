#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/scale_protocol.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/test_bytes.h"

namespace {

// Records written out by hand: key (u32), total length (u16), body.
const std::string Rec1 = Bytes({0x01, 0, 0, 0, 0x08, 0, 'a', 'b'});
const std::string Rec5 = Bytes({0x05, 0, 0, 0, 0x07, 0, 'c'});
const std::string Rec9 = Bytes({0x09, 0, 0, 0, 0x06, 0});
// Keys whose low byte looks like a no-record status.
const std::string RecE0 = Bytes({0xE0, 0x01, 0, 0, 0x09, 0, 'x', 'y', 'z'});
const std::string RecE2 = Bytes({0xE2, 0x02, 0, 0, 0x07, 0, 'q'});

std::vector<std::uint32_t> RequestedKeys(const ScaleSimulator& sim)
{
    std::vector<std::uint32_t> keys;
    for (const auto& r : sim.RequestLog())
        keys.push_back(r.key);
    return keys;
}

TEST(ScaleProtocol, FileWalk)
{
    struct Case {
        const char* what; // and where the expectation comes from
        std::vector<std::string> records;
        ScaleFaults faults;
        std::string expectedStream;
        int expectedCount;
        std::vector<std::uint32_t> expectedRequests;
    };
    ScaleFaults plain;
    ScaleFaults e2;
    e2.noRecordByte = 0xE2;
    ScaleFaults slowFirstByte; // the status-looking byte, then the rest after a pause
    slowFirstByte.fragmentSize = 1;
    slowFirstByte.fragmentDelayMs = 300;
    ScaleFaults pieces;
    pieces.fragmentSize = 2;
    ScaleFaults repeat5;
    repeat5.repeatKeyInWalk = 5;
    const Case cases[] = {
        {"empty file: E0 then silence", {}, plain, "", 0, {0}},
        {"empty file: E2 then silence ends it alike", {}, e2, "", 0, {0}},
        {"three records in key order, each next request names the last key",
         {Rec9, Rec1, Rec5},
         plain,
         Rec1 + Rec5 + Rec9,
         3,
         {0, 1, 5, 9}},
        {"key 1E0 and 2E2: the reader waits and reads on",
         {RecE0, RecE2},
         slowFirstByte,
         RecE0 + RecE2,
         2,
         {0, 0x1E0, 0x2E2}},
        {"replies in 2-byte pieces", {Rec1, Rec5}, pieces, Rec1 + Rec5, 2, {0, 1, 5}},
        {"record 5 repeated: dropped, then 1FFFFFFF ends the walk",
         {Rec1, Rec5, Rec9},
         repeat5,
         Rec1 + Rec5,
         2,
         {0, 1, 5, 0x1FFFFFFF}},
    };
    SimulatedScale scale(17);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scale.Sim().ClearFiles();
        for (const auto& r : c.records)
            scale.Sim().PutRecord(0x25, r);
        scale.Sim().SetFaults(c.faults);
        scale.Sim().ClearRequestLog();
        auto client = scale.ConnectedClient();
        TMemoryStream stream;
        int count = -1;
        std::int32_t result = ReadAllRecords(*client, 0x25, stream, count, false);
        EXPECT_EQ(result, static_cast<std::int32_t>(c.expectedStream.size()));
        EXPECT_EQ(count, c.expectedCount);
        EXPECT_EQ(stream.Bytes(), c.expectedStream);
        EXPECT_EQ(stream.Position(), 0) << "rewound";
        EXPECT_EQ(RequestedKeys(scale.Sim()), c.expectedRequests);
        EXPECT_EQ(GetLastErrorText(), "");
        for (const auto& r : scale.Sim().RequestLog()) {
            EXPECT_EQ(r.command, 0xF7);
            EXPECT_EQ(r.file, 0x25);
        }
    }
}

TEST(ScaleProtocol, WalkFailingPartWayKeepsWhatItRead)
{
    SimulatedScale scale(18);
    scale.Sim().PutRecord(0x38, Rec1);
    // Record 5 claims 5000 bytes, above the 4097-byte reply buffer.
    scale.Sim().PutRecord(0x38, Bytes({0x05, 0, 0, 0, 0x88, 0x13, 'c', 'd'}));
    auto client = scale.ConnectedClient();
    TMemoryStream stream;
    stream.WriteBytes("old");
    int count = -1;
    EXPECT_EQ(ReadAllRecords(*client, 0x38, stream, count, false), -1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(stream.Bytes(), "old" + Rec1) << "appended after what the stream held";
    EXPECT_EQ(stream.Position(), 3 + 8) << "not rewound";
    EXPECT_EQ(GetLastErrorText(), "Read 38H Record Error: length 5000");
}

TEST(ScaleProtocol, ReadRecord)
{
    struct Case {
        const char* what;
        std::optional<std::string> stored; // the record of key 7 (or of the key in its head)
        std::uint32_t key;
        ScaleFaults faults;
        std::int32_t expected;
        std::string expectedError;
    };
    ScaleFaults plain;
    ScaleFaults e2;
    e2.noRecordByte = 0xE2;
    ScaleFaults slowFirstByte;
    slowFirstByte.fragmentSize = 1;
    slowFirstByte.fragmentDelayMs = 300;
    const std::string rec7 = Bytes({0x07, 0, 0, 0, 0x0A, 0, 1, 2, 3, 4});
    std::string longest = Bytes({0x07, 0, 0, 0, 0x01, 0x10}); // 4097 bytes: the reply buffer
    longest.resize(4097, '\x5A');
    const Case cases[] = {
        {"a stored record", rec7, 7, plain, 10, ""},
        {"no record: E0", std::nullopt, 7, plain, -1, "no record"},
        {"no record: E2", std::nullopt, 7, e2, -1, "no record"},
        {"key 1E0 read after the wait", RecE0, 0x1E0, slowFirstByte, 9, ""},
        {"the largest reply, 4097 bytes", longest, 7, plain, 4097, ""},
        {"length field 5, below the head", Bytes({0x07, 0, 0, 0, 0x05, 0}), 7, plain, -1,
         "Read 25H Record Error: length 5"},
        {"length field 4098, above the reply buffer", Bytes({0x07, 0, 0, 0, 0x02, 0x10, 0, 0}), 7, plain, -1,
         "Read 25H Record Error: length 4098"},
    };
    SimulatedScale scale(19);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scale.Sim().ClearFiles();
        if (c.stored)
            scale.Sim().PutRecord(0x25, *c.stored);
        scale.Sim().SetFaults(c.faults);
        scale.Sim().ClearRequestLog();
        auto client = scale.ConnectedClient();
        std::vector<std::uint8_t> buffer(ScaleReplyBufferSize, 0);
        EXPECT_EQ(ReadRecord(*client, 0x25, c.key, buffer.data(), false), c.expected);
        EXPECT_EQ(GetLastErrorText(), c.expectedError);
        if (c.expected > 0) {
            EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + c.expected), *c.stored);
        }
        auto log = scale.Sim().RequestLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].command, 0xF0);
        EXPECT_EQ(log[0].key, c.key);
    }
}

TEST(ScaleProtocol, ReadRecordToStreamAppendsOnlyARecord)
{
    SimulatedScale scale(20);
    scale.Sim().PutRecord(0xFD, MakeVersionRecord(100832));
    auto client = scale.ConnectedClient();
    TMemoryStream stream;
    stream.WriteBytes("ab");
    // 100832 is 0x0189E0: bytes E0 89 01 at offset 6, zero-filled to 10.
    EXPECT_EQ(ReadRecordToStream(*client, 0xFD, 1, stream, false), 10);
    EXPECT_EQ(stream.Bytes(), "ab" + Bytes({0x01, 0, 0, 0, 0x0A, 0, 0xE0, 0x89, 0x01, 0}));
    EXPECT_EQ(ReadRecordToStream(*client, 0xFD, 2, stream, false), -1);
    EXPECT_EQ(stream.Size(), 12) << "nothing appended without a record";
    EXPECT_EQ(GetLastErrorText(), "no record");

    TMemoryStream all;
    EXPECT_EQ(ReadFileRecords(*client, 0xFD, all, false), 10);
    EXPECT_EQ(GetLastErrorText(), "");
}

TEST(ScaleProtocol, WriteRecord)
{
    struct Case {
        const char* what;
        std::uint8_t file;
        std::uint8_t reply;
        bool refuse;
        bool expected;
        std::string expectedError;
    };
    const Case cases[] = {
        {"06: written", 0x25, 0x06, false, true, ""},
        {"00: any byte but E1 and E3 is written", 0x25, 0x00, false, true, ""},
        {"E2: not a refusal either", 0x25, 0xE2, false, true, ""},
        {"E1 refused", 0x25, 0xE1, true, false, "Write 25H Record Error: E1"},
        {"E3 refused, file and byte in upper-case hex", 0x3D, 0xE3, true, false, "Write 3DH Record Error: E3"},
    };
    const std::string record = Bytes({0x0C, 0, 0, 0, 0x09, 0, 0xFF, 0x03, 'A'});
    SimulatedScale scale(21);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScaleFaults faults;
        if (c.refuse) {
            faults.refuseWriteNumber = 1;
            faults.refuseWriteByte = c.reply;
        } else {
            faults.writeAcceptByte = c.reply;
        }
        scale.Sim().SetFaults(faults);
        scale.Sim().ClearRequestLog();
        auto client = scale.ConnectedClient();
        EXPECT_EQ(WriteRecord(*client, c.file, static_cast<int>(record.size()), record.data(), false), c.expected);
        EXPECT_EQ(GetLastErrorText(), c.expectedError);
        auto log = scale.Sim().RequestLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].command, 0xF1);
        EXPECT_EQ(log[0].file, c.file);
        EXPECT_EQ(log[0].record, record) << "the record goes out whole, head included";
        scale.Sim().SetFaults(faults); // the same reply once more
        try {
            WriteRecord(*client, c.file, static_cast<int>(record.size()), record.data(), true);
            EXPECT_TRUE(c.expected) << "Raise set: a refusal raises";
        } catch (const Exception& e) {
            EXPECT_FALSE(c.expected);
            EXPECT_EQ(e.Message(), c.expectedError);
        }
    }
}

TEST(ScaleProtocol, WriteRecordLengthLimit)
{
    SimulatedScale scale(22);
    auto client = scale.ConnectedClient();
    struct Case {
        int length;
        bool expected;
        std::string expectedError;
    };
    const Case cases[] = {
        {4095, true, ""},                                     // the request buffer's 4095 bytes
        {4096, false, "Write 25H Record Error: length 4096"}, // one more is refused before sending
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string record(static_cast<std::size_t>(c.length), '\x11');
        record[4] = static_cast<char>(c.length & 0xFF);
        record[5] = static_cast<char>(c.length >> 8);
        scale.Sim().ClearRequestLog();
        EXPECT_EQ(WriteRecord(*client, 0x25, c.length, record.data(), false), c.expected);
        EXPECT_EQ(GetLastErrorText(), c.expectedError);
        EXPECT_EQ(scale.Sim().RequestLog().size(), c.expected ? 1u : 0u);
    }
}

TEST(ScaleProtocol, DeleteAndClear)
{
    struct Case {
        const char* what;
        bool clear; // ClearScaleFile, else DeleteRecord of key 0x70002
        std::uint8_t file;
        std::optional<std::uint8_t> failByte;
        bool expected;
        std::string expectedError;
    };
    const Case cases[] = {
        {"delete answered 06", false, 0x51, std::nullopt, true, ""},
        {"delete answered 15", false, 0x51, 0x15, false, "Delete 51H Record Error: 15"},
        {"delete answered AB: upper-case hex", false, 0x25, 0xAB, false, "Delete 25H Record Error: AB"},
        {"delete answered 00", false, 0x25, 0x00, false, "Delete 25H Record Error: 00"},
        {"clear answered 06", true, 0x25, std::nullopt, true, ""},
        {"clear answered 00", true, 0x25, 0x00, false, "Delete 25H File Error: 00"},
        {"clear answered EE", true, 0xFC, 0xEE, false, "Delete FCH File Error: EE"},
    };
    SimulatedScale scale(23);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scale.Sim().ClearFiles();
        // Sales record key: DUID 2 + HUID 7 x 65536.
        scale.Sim().PutRecord(c.file, Bytes({0x02, 0, 0x07, 0, 0x06, 0}));
        ScaleFaults faults;
        if (c.clear)
            faults.clearFailByte = c.failByte;
        else
            faults.deleteFailByte = c.failByte;
        scale.Sim().SetFaults(faults);
        scale.Sim().ClearRequestLog();
        auto client = scale.ConnectedClient();
        bool result = c.clear ? ClearScaleFile(*client, c.file, false) : DeleteRecord(*client, c.file, 0x70002, false);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(GetLastErrorText(), c.expectedError);
        EXPECT_EQ(scale.Sim().RecordCount(c.file), c.expected ? 0u : 1u);
        auto log = scale.Sim().RequestLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].command, c.clear ? 0xF2 : 0xF3);
        EXPECT_EQ(log[0].file, c.file);
        if (!c.clear) {
            EXPECT_EQ(log[0].key, 0x70002u);
        }
    }
}

TEST(ScaleProtocol, LastErrorIsKeptPerThread)
{
    SimulatedScale failing(28);
    SimulatedScale working(25);
    working.Sim().PutRecord(0x25, Rec1);
    std::string failingText, workingText;
    auto failClient = failing.ConnectedClient();
    auto workClient = working.ConnectedClient();
    // The main thread's own failure, refused before anything is sent.
    EXPECT_FALSE(WriteRecord(*workClient, 0x25, 5000, nullptr, false));
    const std::string mainText = GetLastErrorText();
    ASSERT_EQ(mainText, "Write 25H Record Error: length 5000");
    std::thread a([&] {
        std::uint8_t buffer[ScaleReplyBufferSize];
        ReadRecord(*failClient, 0x25, 1, buffer, false);
        failingText = GetLastErrorText();
    });
    std::thread b([&] {
        std::uint8_t buffer[ScaleReplyBufferSize];
        // Fail first, then succeed: success clears this thread's text only.
        ReadRecord(*workClient, 0x25, 2, buffer, false);
        ReadRecord(*workClient, 0x25, 1, buffer, false);
        workingText = GetLastErrorText();
    });
    a.join();
    b.join();
    EXPECT_EQ(failingText, "no record");
    EXPECT_EQ(workingText, "");
    EXPECT_EQ(GetLastErrorText(), mainText) << "the workers' calls leave the main thread's text alone";
}

TEST(ScaleProtocol, RaiseCarriesTheLastErrorText)
{
    SimulatedScale scale(26);
    auto client = scale.ConnectedClient();
    std::uint8_t buffer[ScaleReplyBufferSize];
    try {
        ReadRecord(*client, 0x25, 3, buffer, true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "no record");
        EXPECT_EQ(GetLastErrorText(), "no record");
    }
    TMemoryStream stream;
    EXPECT_EQ(ReadFileRecords(*client, 0x25, stream, true), 0) << "an empty file is no failure";
    EXPECT_EQ(GetLastErrorText(), "");
}

TEST(ScaleProtocol, SilentScaleFailsAReadAfterThirtySeconds)
{
    // The one test that waits out the read limit: 30 tries of 1000 ms.
    SimulatedScale scale(27);
    ScaleFaults faults;
    faults.silent = true;
    scale.Sim().SetFaults(faults);
    auto client = scale.ConnectedClient();
    std::uint8_t buffer[ScaleReplyBufferSize];
    EXPECT_EQ(ReadRecord(*client, 0x25, 1, buffer, false), -1);
    EXPECT_EQ(GetLastErrorText(), "Read Error.");
}

} // namespace
