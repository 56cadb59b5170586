#include <gtest/gtest.h>

#include <string>

#include "core/serial_component.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/zlib_utils.h"
#include "tests/support/test_bytes.h"

namespace {

std::string Container(std::string_view content)
{
    TMemoryStream m(content);
    CompressStream(m);
    return m.Bytes();
}

} // namespace

TEST(SerialContainer, EmptyStreamGivesLengthZeroAndAnEmptyZlibStream)
{
    // u32 0, then zlib header 78 DA, the empty fixed block 03 00 and the
    // Adler-32 of nothing (00 00 00 01).
    TMemoryStream m;
    CompressStream(m);
    EXPECT_EQ(m.Bytes(), Bytes({0, 0, 0, 0, 0x78, 0xDA, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(m.Position(), 0);
    DecompressStream(m);
    EXPECT_EQ(m.Size(), 0);
    EXPECT_EQ(m.Position(), 0);
}

TEST(SerialContainer, PacksTheWholeStreamWhateverItsPosition)
{
    const std::string content = "prefix before the part just written" + std::string(1000, 'z');
    TMemoryStream m(content);
    m.SetPosition(10);
    CompressStream(m);
    const std::string packed = m.Bytes();
    ASSERT_GE(packed.size(), 6u);
    EXPECT_EQ(packed.substr(0, 4), Bytes({0x0B, 0x04, 0, 0})); // 35 + 1000 = 1035 = 0x40B
    EXPECT_EQ(packed.substr(4, 2), Bytes({0x78, 0xDA}));       // best compression
    EXPECT_EQ(m.Position(), 0);
    m.SetPosition(7);
    DecompressStream(m);
    EXPECT_EQ(m.Bytes(), content);
    EXPECT_EQ(m.Position(), 0);
}

TEST(SerialContainer, FaultyContainersRaiseAndLeaveTheStreamAlone)
{
    const std::string good = Container(std::string(5000, 'a') + "tail");
    std::string damaged = good;
    damaged[8] = static_cast<char>(damaged[8] ^ 0x55);
    std::string badChecksum = good;
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 1);
    std::string shortStated = good;
    shortStated[0] = static_cast<char>(shortStated[0] - 1);
    std::string longStated = good;
    longStated[0] = static_cast<char>(longStated[0] + 1);
    struct Case {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"no length", Bytes({1, 0})},
        {"damaged deflate data", damaged},
        {"bad checksum", badChecksum},
        {"truncated", good.substr(0, good.size() - 6)},
        {"data after the zlib stream", good + "x"},
        {"stated length smaller than the content", shortStated},
        {"stated length larger than the content", longStated},
        // 4 GB stated for a dozen bytes: refused before anything is allocated.
        {"impossible stated length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0xDA, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01})},
    };
    for (const auto& c : cases) {
        TMemoryStream m(c.bytes);
        EXPECT_THROW(DecompressStream(m), EDecompressionError) << c.what;
        EXPECT_EQ(m.Bytes(), c.bytes) << c.what;
    }
}

TEST(SerialContainer, LengthBoundFollowsTheDeflateRatio)
{
    EXPECT_GE(ZMaxInflatedSize(1000), 1000u * 1032);
    // A container whose content compresses extremely well still loads.
    const std::string content(2'000'000, '\0');
    TMemoryStream m(content);
    CompressStream(m);
    DecompressStream(m);
    EXPECT_EQ(m.Bytes(), content);
}
