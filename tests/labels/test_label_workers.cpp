// The label workers against the scale simulator on 127.0.0.100-109: the
// block in file 0x34, the shop-name and text records, progress and status.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/config.h"
#include "core/language_texts.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_workers.h"
#include "platform/thread/thread.h"
#include "tests/labels/hex_fixture.h"
#include "tests/support/simulated_scale.h"

namespace {

using TestLabel = std::unique_ptr<TQnPrintLabelComponent>;

TestLabel MakeLabel(int labelNo = 17, int pluX = 0)
{
    auto label = std::make_unique<TQnPrintLabelComponent>();
    label->SetLabelNo(labelNo);
    label->GetElement(1)->SetXCoord(static_cast<std::uint8_t>(pluX));
    return label;
}

std::string Record(std::uint32_t key, const std::string& body)
{
    std::string r;
    for (int i = 0; i < 4; ++i)
        r += static_cast<char>((key >> (8 * i)) & 0xFF);
    const std::size_t len = body.size() + 6;
    r += static_cast<char>(len & 0xFF);
    r += static_cast<char>(len >> 8);
    return r + body;
}

struct WorkerLog {
    std::vector<int> Progress;
    std::vector<std::string> Status;
    std::vector<std::string> Errors;
    bool Done = false;
};

class LabelWorkers : public ::testing::Test {
protected:
    void SetUp() override
    {
        FConfig.SetPluDownErrCount(2);
        FConfig.SetErrTimeOut(0);
        Config = &FConfig;
    }
    void TearDown() override { Config = nullptr; }

    // Logs the worker's events and starts it.
    static std::shared_ptr<WorkerLog> Start(TDownloadThread* worker)
    {
        auto log = std::make_shared<WorkerLog>();
        worker->OnProgress = [log](TDownloadThread*, const std::string&, std::uint16_t, std::uint8_t p) {
            log->Progress.push_back(p);
        };
        worker->OnStatus = [log](TDownloadThread* sender, const std::string&, std::uint16_t) {
            log->Status.push_back(sender->GetCaption());
        };
        worker->OnError = [log](TDownloadThread*, const std::string&, std::uint16_t, const std::string& e) {
            log->Errors.push_back(e);
        };
        worker->OnTerminate = [log](TThread*) { log->Done = true; };
        worker->Resume();
        return log;
    }

    // Runs a worker to its end; the label may be gone by then.
    template <class Worker>
    WorkerLog Run(SimulatedScale& scale, TestLabel label)
    {
        auto* worker = new Worker(scale.Host(), scale.Port(), nullptr, TThreadParam(label.get()));
        label.reset(); // the designer may free its label at once
        const auto log = Start(worker);
        EXPECT_TRUE(WaitUntil([&] { return log->Done; }, 20000));
        return *log;
    }

    TQuendraConfig FConfig;
};

TEST_F(LabelWorkers, LabelBlockGoesToFile34)
{
    SimulatedScale scale(100);
    // Label number 30, the PluNo element at x 5.
    const WorkerLog log = Run<TDownloadPrintLabelThread>(scale, MakeLabel(30, 5));

    // The new-label fixture with LabelNo and LabelFmt 30 and PluNo at x 5.
    std::string expected = NewLabelFixture();
    expected[0] = 0x1E;
    expected[6] = 0x1E;
    expected[6 + 8 + 1] = 5;
    ASSERT_EQ(scale.Sim().Records(LabelFileNo).size(), 1u);
    EXPECT_EQ(scale.Sim().Records(LabelFileNo)[0], expected);
    EXPECT_EQ(log.Progress, (std::vector<int>{50, 100}));
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(LabelWorkers, RefusedWriteIsRetriedWhole)
{
    SimulatedScale scale(101);
    ScaleFaults faults;
    faults.refuseWriteNumber = 1;
    scale.Sim().SetFaults(faults);
    const WorkerLog log = Run<TDownloadPrintLabelThread>(scale, MakeLabel());
    EXPECT_EQ(log.Errors.size(), 1u);
    EXPECT_EQ(scale.Sim().Records(LabelFileNo).size(), 1u) << "the second attempt sends the label";
    EXPECT_EQ(log.Progress, (std::vector<int>{50, 50, 100}));
}

TEST_F(LabelWorkers, ShopTextsReplaceTheirRecordsOnly)
{
    SimulatedScale scale(102);
    // Records already on the scale stay: the files are not cleared.
    scale.Sim().PutRecord(ShopNameFileNo, Record(2, "\xFF\x03old"));
    scale.Sim().PutRecord(TextFileNo, Record(20, "\xFF\x03old"));
    // The configuration's built-in texts are replaced by a few of our own.
    for (int i = 0; i < TTextConfigBasic::Count; ++i)
        FConfig.TextConfig()->GetItem(i)->Context()->Clear();
    FConfig.ShopNameConfig()->GetItem(0)->Context()->Clear();
    FConfig.ShopNameConfig()->GetItem(0)->Context()->Add("Shop A");
    FConfig.ShopNameConfig()->GetItem(0)->SetCharSize(TFontSize::fsG04);
    FConfig.TextConfig()->GetItem(0)->Context()->Add("T1");
    FConfig.TextConfig()->GetItem(3)->Context()->Add("L1");
    FConfig.TextConfig()->GetItem(3)->Context()->Add("L2");
    FConfig.TextConfig()->GetItem(20)->Context()->Add("beyond the 16 text elements");

    TestLabel label = MakeLabel();
    auto* worker =
        new TDownloadPrintLabelShopTextThread(scale.Host(), scale.Port(), nullptr, TThreadParam(label.get()));
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadPrintLabelShopTextThreadCaption);
    label.reset();
    // Changed after the worker was made: not sent.
    FConfig.TextConfig()->GetItem(5)->Context()->Add("too late");
    const auto log = Start(worker);
    ASSERT_TRUE(WaitUntil([&] { return log->Done; }, 20000));

    EXPECT_TRUE(log->Errors.empty());
    EXPECT_EQ(scale.Sim().Records(LabelFileNo), std::vector<std::string>{NewLabelFixture()});
    // Text records: number, length 6 + text, 0xFF, then the font before each line.
    EXPECT_EQ(scale.Sim().Records(ShopNameFileNo),
              (std::vector<std::string>{Record(1, "\xFF\x04Shop A"), Record(2, "\xFF\x03old")}));
    EXPECT_EQ(
        scale.Sim().Records(TextFileNo),
        (std::vector<std::string>{Record(1, "\xFF\x03T1"), Record(4, "\xFF\x03L1\x03L2"), Record(20, "\xFF\x03old")}));
    for (const auto& request : scale.Sim().RequestLog())
        EXPECT_NE(request.command, 0xF2) << "no file is cleared";
    // 25, 50, 55, then 55 + (i + 1) * 45 div 16 for i = 0 to 15.
    EXPECT_EQ(log->Progress,
              (std::vector<int>{25, 50, 55, 57, 60, 63, 66, 69, 71, 74, 77, 80, 83, 85, 88, 91, 94, 97, 100}));
    EXPECT_EQ(log->Status, (std::vector<std::string>{LanguageTexts.DownloadPrintLabelShopTextThreadSendLabelCaption,
                                                     LanguageTexts.DownloadPrintLabelShopTextThreadSendShopNameCaption,
                                                     LanguageTexts.DownloadPrintLabelShopTextThreadSendTextCaption}));
}

} // namespace
