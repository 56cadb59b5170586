// The report stream: its first byte, and round trips of templates.
#include <gtest/gtest.h>

#include "platform/report/report_engine.h"
#include "platform/report/report_error.h"
#include "platform/report/report_stream.h"
#include "platform/rtl/streams.h"
#include "tests/report/report_fixture.h"

TEST(ReportStream, FirstByteCarriesVersionAndRotation)
{
    struct Case {
        std::uint8_t Byte;
        int Version;
        bool Rotated;
        std::int64_t PositionAfter;
        const char* Why;
    };
    const Case cases[] = {
        {22, 22, false, 1, "the version written, not rotated"},
        {150, 22, true, 1, "22 + 128: rotated"},
        {21, 21, false, 1, "the first version with the byte"},
        {149, 21, true, 1, "21 rotated"},
        {30, 30, false, 1, "no upper bound on the version"},
        {20, 21, false, 0, "below 21: an old stream, read again from its start"},
        {0x80 | 5, 21, false, 0, "an old stream's byte with bit 7 set is not a rotation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TMemoryStream s(std::string(1, char(c.Byte)) + "rest");
        const TfrStreamHeader h = ReadReportHeader(s);
        EXPECT_EQ(h.Version, c.Version);
        EXPECT_EQ(h.Rotated, c.Rotated);
        EXPECT_EQ(s.Position(), c.PositionAfter);
    }
}

TEST(ReportStream, SavingWritesVersion22WithTheRotationFlag)
{
    for (bool rotated : {false, true}) {
        TfrReport report;
        report.SetRotated(rotated);
        TMemoryStream s;
        report.SaveToStream(s);
        ASSERT_GT(s.Size(), 0);
        EXPECT_EQ(s.Memory()[0], rotated ? 150 : 22);
        TfrReport back;
        back.SetRotated(!rotated);
        s.SetPosition(0);
        back.LoadFromStream(s);
        EXPECT_EQ(back.Rotated(), rotated);
    }
}

TEST(ReportStream, TemplatesRoundTripWithEverySetting)
{
    TfrReportTemplate t = report_fixture::ListTemplate();
    t.PrinterName = "Microsoft XPS Document Writer";
    t.PrintToDefault = false;
    t.DoublePass = false;
    TfrPage& page = t.Pages[0];
    page.PaperCode = 256;
    page.PaperWidth = 1000;
    page.PaperHeight = 1500;
    page.Orientation = TfrOrientation::poLandscape;
    page.Bands[2].NewPageAfter = true;
    TfrObject line;
    line.Type = TfrObjectType::otLine;
    line.X = 40, line.Y = 304, line.DX = 300, line.DY = 0, line.FrameWidth = 2;
    page.Bands[1].Objects.push_back(line);
    TfrObject& o = page.Bands[0].Objects[0];
    o.Font = {"黑体", 12, true, true, true};
    o.VAlign = TfrVAlign::vaBottom;
    o.Format = 0x04030201;
    o.FormatText = "10:2";
    TfrReportTemplate twoPages = t;
    twoPages.Pages.push_back(t.Pages[0]);

    const TfrReportTemplate empty{};
    for (const TfrReportTemplate* original : std::initializer_list<const TfrReportTemplate*>{&t, &twoPages, &empty}) {
        TMemoryStream s;
        WriteReportStream(s, *original, true);
        s.SetPosition(0);
        TfrReportTemplate back = report_fixture::ListTemplate();
        EXPECT_TRUE(ReadReportStream(s, back).Rotated);
        EXPECT_EQ(back, *original);
        EXPECT_EQ(s.Position(), s.Size()) << "nothing left over";
    }
}

TEST(ReportStream, DamagedStreamsAreRefusedWithAMessage)
{
    TMemoryStream good;
    WriteReportStream(good, report_fixture::ListTemplate(), false);
    const std::string bytes = good.Bytes();
    struct Case {
        std::string Bytes;
        const char* Message;
    };
    std::string badBand = bytes;
    // First band kind: after the header byte, the printer name (4 + 15), the
    // options byte, the page count (4), the page's paper (12), orientation
    // (1) and band count (4).
    badBand[1 + 4 + 15 + 1 + 4 + 12 + 1 + 4] = 9;
    std::string hugeCount = bytes.substr(0, 1 + 4 + 15 + 1) + std::string("\xFF\xFF\xFF\x7F", 4);
    const Case cases[] = {
        {bytes.substr(0, bytes.size() / 2), "Report stream damaged: it ends too early"},
        {badBand, "Report stream damaged: unknown band kind 9"},
        {hugeCount, "Report stream damaged: it ends too early"},
    };
    for (const Case& c : cases) {
        TMemoryStream s(c.Bytes);
        TfrReportTemplate t = report_fixture::ListTemplate();
        const TfrReportTemplate before = t;
        try {
            ReadReportStream(s, t);
            ADD_FAILURE() << "read";
        } catch (const EReportError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(t, before) << "a failed read leaves the template alone";
    }
}
