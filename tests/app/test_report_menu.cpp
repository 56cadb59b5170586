// The main window's report commands: the commodity list report over the
// window's commodities as they stand (filter included), previewed and
// printed, the designer entry hidden, and the window's answers.
#include <algorithm>

#include "app/report_menu.h"
#include "controls/x_buttons.h"
#include "controls/x_menus.h"
#include "core/config.h"
#include "core/language.h"
#include "core/xado_dataset.h"
#include "platform/db/data_source.h"
#include "platform/report/report_error.h"
#include "reports/report_data.h"
#include "tests/app/app_fixture.h"
#include "tests/app/pdf_report_viewer.h"

namespace {
class ReportMenuTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Tfrm_Main& window = OpenMainWindow();
        Sql("insert into BAS_PLU_MAIN (PLU, PLUNAME, SLPRC) values (1, '苹果', 3.5), (2, '香蕉', 4.25), "
            "(30, '西瓜', 12)");
        window.CommodityData().Close();
        window.CommodityData().Open();
    }
    bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(ReportMenuTest, PreviewShowsTheCommoditiesAsFiltered)
{
    Tfrm_Main& window = *FWindow;
    TPdfReportViewer viewer(Home() + "/list.pdf");
    window.ReportMenu().men_PreviewClick(nullptr);
    ASSERT_EQ(viewer.Previewed.size(), 1u);
    std::vector<std::string> texts = viewer.PreviewTexts();
    EXPECT_TRUE(Has(texts, "商品清单"));
    for (const char* name : {"苹果", "香蕉", "西瓜"})
        EXPECT_TRUE(Has(texts, name)) << name;
    EXPECT_TRUE(Has(texts, "12.00"));

    window.CommodityData().SetFilterText("PLU < 10");
    window.CommodityData().SetFiltered(true);
    window.ReportMenu().men_PreviewClick(nullptr);
    texts = viewer.PreviewTexts();
    EXPECT_TRUE(Has(texts, "苹果") && Has(texts, "香蕉"));
    EXPECT_FALSE(Has(texts, "西瓜")) << "the find filter holds in the report";
}

TEST_F(ReportMenuTest, PrintWritesTheListAndTheToolButtonPreviews)
{
    Tfrm_Main& window = *FWindow;
    TPdfReportViewer viewer(Home() + "/list.pdf");
    window.ReportMenu().men_PrintClick(nullptr);
    ASSERT_EQ(viewer.Printed, 1);
    const std::string printed = viewer.PrintedText();
    for (const char* text : {"商品清单", "零售单价", "香蕉", "4.25", "西瓜", "12.00"})
        EXPECT_NE(printed.find(text), std::string::npos) << text << " in " << printed;

    TXSpeedButton* button = nullptr;
    for (int i = 0; i < window.ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TXSpeedButton*>(window.Components(i)); b && b->Caption() == "打印预览")
            button = b;
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->Enabled());
    button->Click();
    EXPECT_EQ(viewer.Previewed.size(), 1u) << "the button's click previews";
}

TEST_F(ReportMenuTest, TheMenuOffersPreviewAndPrintOnly)
{
    TMainReportMenu& menu = FWindow->ReportMenu();
    ASSERT_EQ(menu.pop_Main->Items().Count(), 3);
    EXPECT_EQ(menu.men_Preview->Caption(), "预览");
    EXPECT_EQ(menu.men_Print->Caption(), "打印");
    EXPECT_EQ(menu.men_Design->Caption(), "设计");
    EXPECT_TRUE(menu.men_Preview->Visible());
    EXPECT_FALSE(menu.men_Design->Visible()) << "the designer is not offered here";
}

TEST_F(ReportMenuTest, TheEnglishWindowTranslatesTheMenu)
{
    CloseMainWindow();
    {
        TQuendraConfig stored;
        stored.SetLanguage("English");
        stored.SaveToFile(Home() + "config.dat", true);
    }
    TMainReportMenu& menu = OpenMainWindow().ReportMenu();
    EXPECT_EQ(menu.men_Preview->Caption(), "Preview");
    EXPECT_EQ(menu.men_Print->Caption(), "Print");
    LoadLanguage("Chiness");
}

TEST_F(ReportMenuTest, TheWindowAnswersWithItsCommodities)
{
    TMainReportMenu& menu = FWindow->ReportMenu();
    for (unsigned msg : {FRM_FIELDDATASETS, FRM_BANDDATASETS}) {
        TReportDataSetList sets;
        TReportOwnerMessage m{msg, reinterpret_cast<std::intptr_t>(&sets)};
        menu.ReportDispatch(m);
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0], &FWindow->CommodityData());
        EXPECT_EQ(sets[0]->Name(), "ads_Main");
    }
    TReportDataSourceList sources;
    TReportOwnerMessage m{FRM_DATASOURCES, reinterpret_cast<std::intptr_t>(&sources)};
    menu.ReportDispatch(m);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->DataSet(), &FWindow->CommodityData());
}

TEST_F(ReportMenuTest, AStoreWithoutTheListReportSaysSoInsteadOfAnEmptyPreview)
{
    TReportItems& items = *FWindow->Reports().ReportItems();
    for (int i = items.Count() - 1; i >= 0; --i)
        if (items.GetItem(i)->Guid() == CommodityListReportGuid)
            items.Delete(i);
    TPdfReportViewer viewer(Home() + "/list.pdf");
    try {
        FWindow->ReportMenu().men_PreviewClick(nullptr);
        FAIL() << "an empty report was shown";
    } catch (const EReportError& e) {
        EXPECT_NE(std::string(e.what()).find(CommodityListReportGuid), std::string::npos) << e.what();
    }
    EXPECT_TRUE(viewer.Previewed.empty());
}
} // namespace
