// The report owner protocol: what a report asks of the window that owns
// it, in which order, and how it uses the answers.
#include <gtest/gtest.h>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/report/report_error.h"
#include "platform/rtl/component.h"
#include "reports/report_owner.h"
#include "tests/report/report_fixture.h"

namespace {

// A window that offers named data sets with one data source each and
// records every message it gets.
class TFakeOwner : public TComponent, public TReportOwner {
public:
    TFakeOwner(const std::string& name, std::vector<std::string> dataSets, std::vector<std::string> variables = {})
        : TComponent(nullptr), FVariables(std::move(variables))
    {
        SetName(name);
        TFieldDefs defs;
        defs.Add(TFieldDef{"PLU", TFieldType::ftInteger});
        for (const std::string& n : dataSets) {
            auto& d = FDataSets.emplace_back(std::make_unique<TDataSet>());
            d->SetName(n);
            d->CreateDataSet(defs);
            for (int plu : {7, 8}) {
                d->Append();
                d->FieldByName("PLU").SetAsInteger(plu);
                d->Post();
            }
            FSources.emplace_back(std::make_unique<TDataSource>(d.get()));
        }
    }

    TComponent& ReportComponentOwner() override { return *this; }
    void ReportDispatch(TReportOwnerMessage& Message) override
    {
        Messages.push_back(Message.Msg);
        if (!Answering)
            return;
        std::vector<TDataSet*> sets;
        std::vector<TDataSource*> sources;
        for (auto& d : FDataSets)
            sets.push_back(d.get());
        for (auto& s : FSources)
            sources.push_back(s.get());
        if (AnswerReportDataSets(Message, sets, sources))
            return;
        if (Message.Msg == FRM_VARIABLENAMES)
            ReportNameList(Message) = FVariables;
        if (Message.Msg == FRM_VARIABLEVALUE) {
            AskedValues.push_back(ReportVariableName(Message));
            ReportVariableSlot(Message) = "本店";
        }
    }

    TDataSet& DataSet(int i) { return *FDataSets[std::size_t(i)]; }
    TDataSource& Source(int i) { return *FSources[std::size_t(i)]; }

    std::vector<unsigned> Messages;
    std::vector<std::string> AskedValues;
    bool Answering = true;

private:
    std::vector<std::unique_ptr<TDataSet>> FDataSets;
    std::vector<std::unique_ptr<TDataSource>> FSources;
    std::vector<std::string> FVariables;
};

const std::vector<unsigned> DataRequests = {FRM_FIELDDATASETS, FRM_BANDDATASETS, FRM_DATASOURCES, FRM_VARIABLENAMES};

} // namespace

TEST(ReportOwner, MainWindowOffersItsCommodities)
{
    TFakeOwner owner("frm_Main", {"ads_Main"});
    {
        std::unique_ptr<TfrReport> report = CreateOwnedReport(&owner);
        EXPECT_EQ(owner.Messages, DataRequests) << "asked in this order";
        ASSERT_EQ(report->BandDataSetCount(), 1);
        EXPECT_EQ(report->BandDataSets(0), &owner.DataSet(0));
        EXPECT_EQ(report->FieldDataSets(0), &owner.DataSet(0));
        ASSERT_EQ(report->ReportDataSetCount(), 1);
        TfrDBDataSet* source = report->ReportDataSets(0);
        EXPECT_EQ(source->Name(), "frads_Main");
        EXPECT_EQ(source->Owner(), &owner);
        EXPECT_EQ(owner.FindComponent("frads_Main"), source);
        EXPECT_EQ(source->DataSource(), &owner.Source(0));
    }
    EXPECT_EQ(owner.FindComponent("frads_Main"), nullptr) << "gone with the report";
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(ReportOwner, TransactionManagerOffersFourViewsByPosition)
{
    TFakeOwner owner("frm_QnTranMGR", {"ads_Serial", "ads_PID", "ads_CID", "ads_PLU"});
    std::unique_ptr<TfrReport> report = CreateOwnedReport(&owner);
    ASSERT_EQ(report->ReportDataSetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(report->ReportDataSets(i)->Name(), "fr" + owner.DataSet(i).Name());
        EXPECT_EQ(report->ReportDataSets(i)->DataSet(), &owner.DataSet(i));
    }
    EXPECT_EQ(report->IndexOfBandDataSet("ADS_PLU"), 3);
    EXPECT_EQ(report->IndexOfBandDataSet("ads_Serial"), 0);
    EXPECT_EQ(report->IndexOfBandDataSet("ads_Main"), -1);
}

TEST(ReportOwner, WithoutAnOwnerOrItsAnswersTheListsStayEmpty)
{
    std::unique_ptr<TfrReport> none = CreateOwnedReport(nullptr);
    EXPECT_EQ(none->BandDataSetCount(), 0);
    EXPECT_EQ(none->FieldDataSetCount(), 0);
    EXPECT_EQ(none->ReportDataSetCount(), 0);

    TFakeOwner silent("frm_Silent", {"ads_Main"});
    silent.Answering = false;
    std::unique_ptr<TfrReport> report = CreateOwnedReport(&silent);
    EXPECT_EQ(silent.Messages, DataRequests);
    EXPECT_EQ(report->BandDataSetCount(), 0);
    EXPECT_EQ(report->ReportDataSetCount(), 0);
    report->Template() = report_fixture::ListTemplate("ads_Main");
    const TfrPreparedReport pages = report->PrepareReport();
    ASSERT_EQ(pages.Pages.size(), 1u) << "a band without data prints no rows";
}

TEST(ReportOwner, RowsComeThroughTheOwnersDataSource)
{
    TFakeOwner owner("frm_Main", {"ads_Main"});
    std::unique_ptr<TfrReport> report = CreateOwnedReport(&owner);
    TfrReportTemplate t = report_fixture::ListTemplate("ads_Main");
    t.Pages[0].Bands[2].Objects.resize(1); // the PLU cell only
    report->Template() = t;
    std::vector<std::string> plus;
    const TfrPreparedReport pages = report->PrepareReport();
    for (const TfrPreparedItem& i : pages.Pages[0].Items)
        if (i.X == 20 && i.Y >= 122 && i.Y < 300)
            plus.push_back(i.Text); // the rows, under the column header
    EXPECT_EQ(plus, (std::vector<std::string>{"7", "8"}));
}

TEST(ReportOwner, OwnerVariablesAreListedAndAskedForEachUse)
{
    TFakeOwner owner("frm_Main", {"ads_Main"}, {"SHOPNAME"});
    std::unique_ptr<TfrReport> report = CreateOwnedReport(&owner);
    const std::vector<std::string>& special = frSpecialVariableNames();
    ASSERT_EQ(special.size(), std::size_t(frBuiltInSpecialCount + 1));
    EXPECT_EQ(special[0], "PAGE#");
    EXPECT_EQ(special[frBuiltInSpecialCount], "SHOPNAME");

    TfrReportTemplate t = report_fixture::ListTemplate("ads_Main");
    t.DoublePass = false;
    t.Pages[0].Bands[2].Objects.resize(1); // the owner's data sets have PLU only
    t.Pages[0].Bands[0].Objects[0].Text = "[SHOPNAME] [shopname]";
    report->Template() = t;
    const TfrPreparedReport pages = report->PrepareReport();
    EXPECT_EQ(owner.AskedValues, (std::vector<std::string>{"SHOPNAME", "shopname"})) << "one request per use";
    bool shown = false;
    for (const TfrPreparedItem& i : pages.Pages[0].Items)
        shown |= i.Text == "本店 本店";
    EXPECT_TRUE(shown);

    // A name the owner did not list is not asked for.
    t.Pages[0].Bands[0].Objects[0].Text = "[OTHER]";
    report->Template() = t;
    EXPECT_THROW(report->PrepareReport(), EReportError);
    EXPECT_EQ(owner.AskedValues.size(), 2u);

    // The next report's names replace the list.
    TFakeOwner plain("frm_Plain", {"ads_Main"});
    std::unique_ptr<TfrReport> next = CreateOwnedReport(&plain);
    EXPECT_EQ(frSpecialVariableNames().size(), std::size_t(frBuiltInSpecialCount));
}

TEST(ReportOwner, ASecondReportForTheSameOwnerMeetsItsNames)
{
    TFakeOwner owner("frm_Main", {"ads_Main"});
    std::unique_ptr<TfrReport> first = CreateOwnedReport(&owner);
    EXPECT_THROW(CreateOwnedReport(&owner), EComponentError);
    EXPECT_EQ(owner.ComponentCount(), 1) << "the failed report left nothing behind";
}
