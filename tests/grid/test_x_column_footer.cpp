// Column footers: the values computed over the records and the texts they
// show, and the footer thread that computes them from dataset clones.
#include <gtest/gtest.h>

#include "core/xado_dataset.h"
#include "grid/x_footer_calc.h"
#include "platform/rtl/property_stream.h"
#include "platform/rtl/streams.h"
#include "platform/thread/thread.h"
#include "tests/grid/grid_test_support.h"

namespace {

// Three records: PRICE 1.50, 2.25, 0.80; QTY 1, 2, 2 (QTY is set here).
std::unique_ptr<TDataSet> ThreeRecords()
{
    auto ds = MakeGridDataSet(
        {{1, "apple", true, "Y", "1.50"}, {2, "pear", false, "N", "2.25"}, {3, "plum", false, "", "0.80"}});
    int qty[] = {1, 2, 2};
    ds->First();
    for (int q : qty) {
        ds->Edit();
        ds->FieldByName("QTY").SetAsInteger(q);
        ds->Post();
        ds->Next();
    }
    return ds;
}

TFooterColumnSnapshot Col(int index, const char* field, TFooterValueType type, const char* op1 = "",
                          const char* op2 = "")
{
    return {index, field, type, op1, op2};
}

TEST(XFooterCalc, ValuesOverTheRecords)
{
    auto ds = ThreeRecords();
    auto empty = MakeGridDataSet({});
    struct Case {
        const char* Why;
        std::vector<TFooterColumnSnapshot> Columns;
        int Check; // the column whose result is checked
        const char* Expected;
        bool OnEmpty = false;
    } cases[] = {
        {"sum of 1.50, 2.25, 0.80", {Col(0, "PRICE", fvtSum)}, 0, "4.55"},
        {"count of 3 records", {Col(0, "NAME", fvtCount)}, 0, "3"},
        {"average of 1, 2, 2: 5/3 to four places", {Col(0, "QTY", fvtAvg)}, 0, "1.6667"},
        {"average over no records", {Col(0, "QTY", fvtAvg)}, 0, "0", true},
        {"percent: count 3 of sum of ID 6",
         {Col(0, "NAME", fvtCount), Col(1, "ID", fvtSum), Col(2, "X", fvtPercent, "NAME", "ID")},
         2,
         "50"},
        {"percent: count 3 of 4.55 is 65.934065.., four places",
         {Col(0, "NAME", fvtCount), Col(1, "PRICE", fvtSum), Col(2, "X", fvtPercent, "NAME", "PRICE")},
         2,
         "65.9341"},
        {"quotient by zero gives 0",
         {Col(0, "PRICE", fvtSum), Col(1, "QTY", fvtNon), Col(2, "X", fvtDiv, "PRICE", "QTY")},
         2,
         "0"},
        {"quotient 4.55 / 3, halves to even at four places",
         {Col(0, "PRICE", fvtSum), Col(1, "NAME", fvtCount), Col(2, "X", fvtDiv, "PRICE", "NAME")},
         2,
         "1.5167"},
        {"product 4.55 * 5 (QTY sum)",
         {Col(0, "PRICE", fvtSum), Col(1, "QTY", fvtSum), Col(2, "X", fvtMulti, "price", "qty")},
         2,
         "22.75"},
        {"both operands naming one column: no second operand",
         {Col(0, "PRICE", fvtSum), Col(1, "X", fvtMulti, "PRICE", "PRICE")},
         1,
         "0"},
        {"an operand averaged later still counts with its sum: 4.55 / 5",
         {Col(0, "PRICE", fvtSum), Col(1, "X", fvtDiv, "PRICE", "QTY"), Col(2, "QTY", fvtAvg)},
         1,
         "0.91"},
    };
    for (const Case& c : cases) {
        std::vector<TFooterResult> results;
        ASSERT_TRUE(CalculateFooters(
            c.OnEmpty ? *empty : *ds, c.Columns, [] { return false; }, results))
            << c.Why;
        EXPECT_EQ(results[static_cast<std::size_t>(c.Check)].SumValue.ToString(), c.Expected) << c.Why;
        EXPECT_TRUE(results[static_cast<std::size_t>(c.Check)].Calculated) << c.Why;
    }
}

TEST(XFooterCalc, AStoppedOrFailedScanGivesNoResult)
{
    auto ds = ThreeRecords();
    std::vector<TFooterResult> results;
    int asked = 0;
    EXPECT_FALSE(CalculateFooters(
        *ds, {Col(0, "PRICE", fvtSum)}, [&] { return ++asked > 1; }, results));
    EXPECT_FALSE(ds->ControlsDisabled()) << "the controls are enabled again";
    EXPECT_THROW(CalculateFooters(
                     *ds, {Col(0, "NOPE", fvtSum)}, [] { return false; }, results),
                 EDatabaseError);
    EXPECT_THROW(CalculateFooters(
                     *ds, {Col(0, "NAME", fvtSum)}, [] { return false; }, results),
                 Exception)
        << "text is no number";
    EXPECT_FALSE(ds->ControlsDisabled());
}

TEST(XColumnFooter, TextsByTypeAndFormat)
{
    GridFixture f;
    TXColumn* price = f.AddColumn("PRICE");
    f.Link();
    TXColumnFooter* footer = price->Footer();
    EXPECT_EQ(price->GetFooter(0), footer);
    EXPECT_EQ(footer->Alignment(), taRightJustify) << "the field's";
    EXPECT_EQ(footer->Color(), f.Grid->FooterColor());

    footer->SetValueType(fvtStaticText);
    footer->SetValue("合计");
    EXPECT_EQ(footer->GetFooterText(), "合计");
    footer->SetValueType(fvtFieldValue);
    EXPECT_EQ(footer->GetFooterText(), "");
    footer->SetValueType(fvtSum);
    EXPECT_EQ(footer->GetFooterText(), "...");
    footer->SetCalculation(Currency::FromString("3.75"), 0, true);
    EXPECT_EQ(footer->GetFooterText(), "3.75");
    f.Data->FieldByName("PRICE").SetDisplayFormat("#,##0.00");
    footer->SetCalculation(Currency::FromString("1234.5"), 0, true);
    EXPECT_EQ(footer->GetFooterText(), "1,234.50");
    footer->SetValueType(fvtCount);
    EXPECT_EQ(footer->GetFooterText(), "计:1,234.50");

    // A further footer row's footer is never computed.
    TXColumnFooter* second = price->Footers()->Add();
    second->SetValueType(fvtSum);
    EXPECT_EQ(price->GetFooter(0), second);
    EXPECT_EQ(price->GetFooter(1), footer);
    EXPECT_EQ(f.Grid->GetFooterValue(0, price), "...");
}

std::string GridStream(const TXDBGrid& grid)
{
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteRootComponent(grid);
    return stream.Bytes();
}

TEST(XColumnFooter, FootersRoundTripWithTheColumns)
{
    GridFixture f;
    f.AddColumn("NAME"); // no further footers: none stored
    TXColumn* c = f.AddColumn("PRICE");
    c->Footer()->SetValueType(fvtPercent);
    c->Footer()->SetCalFooterFieldName1("PRICE");
    c->Footer()->SetCalFooterFieldName2("QTY");
    c->Footer()->SetColor(clYellow);
    TXColumnFooter* second = c->Footers()->Add();
    second->SetValueType(fvtStaticText);
    second->SetValue("合计");
    f.Grid->SetFooterRowCount(2);
    const std::string bytes = GridStream(*f.Grid);
    EXPECT_EQ(bytes.find("Footers"), bytes.rfind("Footers")) << "written for one column only";

    GridFixture g;
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    reader.ReadRootComponent(*g.Grid);
    ASSERT_EQ(g.Grid->Columns().Count(), 2);
    EXPECT_EQ(g.Grid->Columns().Items(0)->Footers()->Count(), 0);
    const TXColumn* back = g.Grid->Columns().Items(1);
    EXPECT_EQ(back->Footer()->ValueType(), fvtPercent);
    EXPECT_EQ(back->Footer()->CalFooterFieldName2(), "QTY");
    EXPECT_EQ(back->Footer()->Color(), clYellow);
    ASSERT_EQ(back->Footers()->Count(), 1);
    EXPECT_EQ(back->GetFooter(0)->GetFooterText(), "合计");
    EXPECT_EQ(GridStream(*g.Grid), bytes);
}

// A grid whose dataset has the clone interface, with footers on PRICE
// (sum) and NAME (count).
struct FooterFixture : GridFixture {
    explicit FooterFixture(int rows = 3) : GridFixture(MakeGridDataSet<TXADODataSet>(ManyRows(rows)))
    {
        Price = AddColumn("PRICE");
        Name = AddColumn("NAME");
        Price->Footer()->SetValueType(fvtSum);
        Name->Footer()->SetValueType(fvtCount);
        Grid->SetFooterRowCount(1);
    }
    // Serves the hand-overs until both footers hold a value.
    bool WaitForFooters(int timeoutMs = 5000)
    {
        return WaitUntil([&] { return Price->Footer()->Calculated() && Name->Footer()->Calculated(); }, timeoutMs);
    }
    TXColumn* Price = nullptr;
    TXColumn* Name = nullptr;
};

TEST(XFooterThread, NoRequestWithoutFootersToCompute)
{
    FooterFixture f;
    f.Grid->SetFooterRowCount(0);
    f.Link();
    EXPECT_EQ(f.Grid->FooterCalc(), nullptr);
    f.Grid->SetFooterRowCount(1);
    f.Price->Footer()->SetValueType(fvtStaticText);
    f.Name->Footer()->SetValueType(fvtNon);
    f.Data->First();
    EXPECT_EQ(f.Grid->FooterCalc(), nullptr);

    GridFixture plain; // a dataset without the clone interface
    TXColumn* c = plain.AddColumn("PRICE");
    c->Footer()->SetValueType(fvtSum);
    plain.Grid->SetFooterRowCount(1);
    plain.Link();
    EXPECT_EQ(plain.Grid->FooterCalc(), nullptr);
}

TEST(XFooterThread, ResultsReachTheMainThreadAndFollowEdits)
{
    FooterFixture f;
    f.Link();
    ASSERT_NE(f.Grid->FooterCalc(), nullptr);
    ASSERT_TRUE(f.WaitForFooters());
    EXPECT_EQ(f.Grid->GetFooterValue(0, f.Price), "3");
    EXPECT_EQ(f.Grid->GetFooterValue(0, f.Name), "计:3");

    f.Data->Edit();
    f.Data->FieldByName("PRICE").SetAsString("5.25");
    f.Data->Post(); // a change notice: a new request
    ASSERT_TRUE(WaitUntil([&] { return f.Grid->GetFooterValue(0, f.Price) == "7.25"; }, 5000));
}

TEST(XFooterThread, OnlyTheNewestOfABurstIsScanned)
{
    FooterFixture f;
    f.Link();
    ASSERT_TRUE(f.WaitForFooters());
    const int scans = f.Grid->FooterCalc()->ScansStarted();
    f.Grid->RequestFooterRecalc();
    f.Data->DisableControls();
    f.Data->Edit();
    f.Data->FieldByName("PRICE").SetAsString("11");
    f.Data->Post();
    f.Data->EnableControls(); // the second request, over the changed rows
    ASSERT_TRUE(WaitUntil([&] { return f.Grid->GetFooterValue(0, f.Price) == "13"; }, 5000));
    EXPECT_EQ(f.Grid->FooterCalc()->ScansStarted(), scans + 1) << "the older clone is freed unscanned";
}

TEST(XFooterThread, ScanningAnInterruptedOrStoppedRequestShowsNoPartResult)
{
    FooterFixture f(50000);
    f.Link();
    // Stopped at once (the link ends): whatever the scan had is never shown.
    f.Source.SetEnabled(false);
    WaitUntil([] { return false; }, 300);
    EXPECT_FALSE(f.Price->Footer()->Calculated());
    f.Source.SetEnabled(true);
    ASSERT_TRUE(f.WaitForFooters(10000));
    EXPECT_EQ(f.Grid->GetFooterValue(0, f.Name), "计:50000");
}

TEST(XFooterThread, EditsOfTheSourceGoOnWhileItsCloneIsScanned)
{
    FooterFixture f(50000);
    f.Link();
    ASSERT_TRUE(WaitUntil([&] { return f.Grid->FooterCalc()->ScansStarted() >= 1; }, 5000));
    // The scan reads its own snapshot: the source changes meanwhile.
    for (int i = 0; i < 20; ++i) {
        f.Data->Edit();
        f.Data->FieldByName("PRICE").SetAsString("2");
        f.Data->Post();
        f.Data->Next();
    }
    ASSERT_TRUE(WaitUntil([&] { return f.Grid->GetFooterValue(0, f.Price) == "50020"; }, 10000));
}

TEST(XFooterThread, DestroyingTheGridDuringAScanWaitsAndAppliesNothing)
{
    FooterFixture f(50000);
    f.Link();
    ASSERT_TRUE(WaitUntil([&] { return f.Grid->FooterCalc()->ScansStarted() >= 1; }, 5000));
    delete f.Grid; // ends the scan, waits for the thread, drops what it handed over
    f.Grid = nullptr;
    EXPECT_FALSE(WaitUntil([] { return false; }, 200));
}

} // namespace
