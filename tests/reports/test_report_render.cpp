// The report-render command: each stored report over a sample database,
// and its error exits.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include "tests/report/report_tools.h"
#include "tests/reports/sample_database.h"

namespace {

struct Outcome {
    int ExitCode = -1;
    std::string Errors;
};

Outcome Render(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(REPORT_RENDER_COMMAND), args);
    Outcome o;
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
        o.ExitCode = p.exitCode();
    o.Errors = p.readAllStandardError().toStdString();
    return o;
}

std::string Packed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

class ReportRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FDatabase = Path("sample.db");
        sample_database::Create(FDatabase, 12, 30);
    }
    std::string Path(const char* name) const { return FDir.filePath(name).toStdString(); }
    QString Q(const std::string& s) const { return QString::fromStdString(s); }

    QTemporaryDir FDir;
    std::string FDatabase;
};

} // namespace

TEST_F(ReportRender, EachStoredReportFromTheSampleData)
{
    struct Case {
        const char* Guid;
        std::vector<std::string> Texts; // blanks removed
        const char* Why;
    };
    const Case cases[] = {
        {"{8C9775AF-87C6-4825-8D04-741D6C98D7BD}",
         {"交易流水报表", "交易日期", "更正", "2024-03-0514:00", "2024-03-0514:11", "P0004", "15.63", "1.25", "12.50",
          "0.50"},
         "every sale, its time in minutes"},
        {"{DDD96E9A-4109-4C82-805B-DBF12119BEC7}",
         {"按电子秤销售汇总表", "秤号", "62.52", "2.00"},
         "four sales a scale: 4 x 15.63, 4 x 0.5"},
        {"{C6DFDE5A-6BCD-4CF0-82B7-4EC7F32682AE}",
         {"按收银员销售汇总表", "收银员", "7.5", "93.78", "3.00"},
         "six sales a cashier: 6 x 1.25, 6 x 15.63"},
        {"{52D4C277-044C-4986-810F-E56F7E3AECC4}",
         {"按商品销售汇总表", "商品名称", "P0003", "商品3", "3.75", "46.89"},
         "three sales a commodity"},
        {"{54AA01B8-9C8E-4489-8195-4B4119138A2C}",
         {"商品清单", "零售单价", "商品30", "30.50", "第1页共1页"},
         "the commodity list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const std::string out = Path("out.pdf");
        const Outcome o = Render({c.Guid, Q(FDatabase), Q(out)});
        ASSERT_EQ(o.ExitCode, 0) << o.Errors;
        const std::string text = Packed(report_tools::PdfText(out));
        for (const std::string& t : c.Texts)
            EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
}

TEST_F(ReportRender, LowerCaseGuidFindsTheReport)
{
    EXPECT_EQ(Render({"{54aa01b8-9c8e-4489-8195-4b4119138a2c}", Q(FDatabase), Q(Path("a.pdf"))}).ExitCode, 0);
}

TEST_F(ReportRender, ErrorsExitWithAMessage)
{
    const std::string salesOnly = Path("sales.db");
    sample_database::Create(salesOnly, 3, 0, true, false);
    const std::string list = "{54AA01B8-9C8E-4489-8195-4B4119138A2C}";
    struct Case {
        QStringList Args;
        int ExitCode;
        std::string Message;
    };
    const Case cases[] = {
        {{}, 2, "usage: report-render GUID DATABASE OUT.pdf"},
        {{"{00000000-0000-0000-0000-000000000000}", Q(FDatabase), Q(Path("x.pdf"))},
         1,
         "No stored report has the GUID {00000000-0000-0000-0000-000000000000}"},
        {{Q(list), Q(Path("missing.db")), Q(Path("x.pdf"))}, 1, "does not exist"},
        {{Q(list), Q(salesOnly), Q(Path("x.pdf"))}, 1, "has no table BAS_PLU_MAIN"},
        {{Q(list), Q(FDatabase), "/nonexistent-folder/x.pdf"}, 1, "Cannot write the file /nonexistent-folder/x.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const Outcome o = Render(c.Args);
        EXPECT_EQ(o.ExitCode, c.ExitCode);
        EXPECT_NE(o.Errors.find(c.Message), std::string::npos) << o.Errors;
    }
    EXPECT_FALSE(QFile::exists(Q(Path("missing.db")))) << "a missing database is not created";
}
