#include <gtest/gtest.h>

#include "platform/rtl/gbk_codec.h"

namespace {

TEST(RtlGbkCodec, RoundTripsChineseText)
{
    // 网络连接失败 in GBK, from the GBK code table.
    const std::string gbk = "\xCD\xF8\xC2\xE7\xC1\xAC\xBD\xD3\xCA\xA7\xB0\xDC";
    EXPECT_EQ(Utf8ToGbk("网络连接失败"), gbk);
    EXPECT_EQ(GbkToUtf8(gbk), "网络连接失败");
    EXPECT_EQ(Utf8ToGbk("abc 123"), "abc 123");
    EXPECT_EQ(Utf8ToGbk("；"), "\xA3\xBB");
    EXPECT_EQ(GbkLength("苹果a"), 5u);
}

TEST(RtlGbkCodec, UnconvertibleAndBrokenInput)
{
    EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80"
                        "b"),
              "a?b");                               // an emoji has no GBK form
    EXPECT_EQ(GbkToUtf8("a\xCD"), "a\xEF\xBF\xBD"); // a lead byte cut off at the end
}

TEST(RtlGbkCodec, CutsNeverSplitADoubleByteCharacter)
{
    const std::string gbk = Utf8ToGbk("a网络b");
    struct Case {
        std::size_t max;
        std::size_t expected;
    } const cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {100, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(GbkCutLength(gbk, c.max), c.expected) << "max " << c.max;
    EXPECT_EQ(GbkTruncate(gbk, 4), Utf8ToGbk("a网"));
}

} // namespace
