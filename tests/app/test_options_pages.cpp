// The options window's scale table and departments, shop names and texts
// (sent to and read back from a simulated scale), import map, column
// visibility and language.
#include "app/main_window.h"
#include "app/options_columns_page.h"
#include "app/options_import_page.h"
#include "app/options_language_page.h"
#include "app/options_scales_page.h"
#include "app/options_texts_page.h"
#include "controls/x_button_edits.h"
#include "controls/x_check_boxes.h"
#include "controls/x_combo_box.h"
#include "controls/x_label_controls.h"
#include "controls/x_list_boxes.h"
#include "core/data_module.h"
#include "core/language_texts.h"
#include "core/text_records.h"
#include "core/xado_dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/options_fixture.h"

namespace {
class OptionsPagesTest : public OptionsFixture {
protected:
    // The rows of a query, each as its fields joined by "|".
    std::vector<std::string> Rows(const std::string& sql)
    {
        TXADODataSet query;
        query.SetConnection(&dm_Main->adc_Main);
        query.SetCommandText(sql);
        query.Open();
        std::vector<std::string> out;
        for (; !query.Eof(); query.Next()) {
            std::string row;
            for (int i = 0; i < query.FieldCount(); ++i)
                row += (i ? "|" : "") + query.Fields()[i].AsString();
            out.push_back(row);
        }
        return out;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(OptionsPagesTest, ScalesAreAddedChangedAndDeletedWithTheProposedAddress)
{
    Config->SetLocalIPBase("10.0.0.");
    Tfrm_Setup& setup = OpenSetup();
    TSetupScalesPage& scales = setup.Scales();
    TXADODataSet& ports = scales.PortList();
    scales.btn_AddPortClick();
    ports.FieldByName("PORT").SetAsInteger(12);
    EXPECT_EQ(ports.FieldByName("ADDR").AsString(), "10.0.0.12") << "the prefix and the number";
    ports.FieldByName("PORT").SetAsInteger(13);
    EXPECT_EQ(ports.FieldByName("ADDR").AsString(), "10.0.0.12") << "an address once there stays";
    scales.btn_AddPortClick(); // posts the first, appends a second
    ports.FieldByName("PORT").SetAsInteger(5);
    ports.FieldByName("ADDR").SetAsString("192.168.1.50");
    ports.FieldByName("DSC").SetAsString("熟食");
    scales.btn_AddDptClick();
    setup.Scales().DptPort().FieldByName("DPTID").SetAsInteger(3);
    setup.Scales().DptPort().FieldByName("PORT").SetAsInteger(13);
    scales.btn_AddDptClick();
    setup.Scales().DptPort().FieldByName("DPTID").SetAsInteger(4);
    setup.Scales().DptPort().FieldByName("PORT").SetAsInteger(5);
    setup.Scales().DptPort().Post();
    scales.btn_AddPortClick();
    ports.Cancel();
    setup.btn_CloseClick();
    EXPECT_EQ(Rows("select PORT, ADDR, DSC from BAS_PORT_ADDR order by PORT"),
              (Lines{"5|192.168.1.50|熟食", "13|10.0.0.12|"}))
        << "posted rows are written at once and stay after 关闭";
    EXPECT_EQ(Rows("select DPTID, PORT from BAS_DPT_PORT order by DPTID"), (Lines{"3|13", "4|5"}));

    Tfrm_Setup& again = OpenSetup();
    TXADODataSet& ports2 = again.Scales().PortList();
    ASSERT_TRUE(ports2.Locate("PORT", TFieldValue::Integer(13)));
    ports2.Edit();
    ports2.FieldByName("ADDR").SetAsString("127.0.0.13");
    again.Scales().btn_DeletePortClick(); // posts the edit, then deletes the row
    TXADODataSet& depts = again.Scales().DptPort();
    ASSERT_TRUE(depts.Locate("DPTID", TFieldValue::Integer(4)));
    depts.Edit();
    depts.FieldByName("DPTID").SetAsInteger(7);
    again.btn_OKClick();
    EXPECT_EQ(Rows("select PORT, ADDR from BAS_PORT_ADDR order by PORT"), (Lines{"5|192.168.1.50"}));
    EXPECT_EQ(Rows("select DPTID, PORT from BAS_DPT_PORT order by DPTID"), (Lines{"3|13", "7|5"}))
        << "OK posts the pending department edit";

    Tfrm_Setup& third = OpenSetup();
    third.Scales().PortList().Last();
    third.Scales().btn_DeletePortClick();
    third.Scales().btn_DeletePortClick();
    third.Scales().btn_DeletePortClick();
    EXPECT_EQ(Rows("select PORT from BAS_PORT_ADDR"), Lines{}) << "deleting from an empty table does nothing";
}

TEST_F(OptionsPagesTest, ANewScaleIsProposedOnTheLocalNetwork)
{
    Tfrm_Setup& setup = OpenSetup();
    setup.Scales().btn_AddPortClick();
    setup.Scales().PortList().FieldByName("PORT").SetAsInteger(222);
    EXPECT_EQ(setup.Scales().PortList().FieldByName("ADDR").AsString(), "127.0.0.222");
}

TEST_F(OptionsPagesTest, ScaleButtonsAskTheMainWindow)
{
    Tfrm_Setup& setup = OpenSetup();
    EXPECT_EQ(FRequests->Calls, (Lines{"GetScaleList", "GetColumnTitles"})) << "what loading the pages asks";
    FRequests->Calls.clear();
    for (const char* name : {"btn_Detect", "btn_Test"})
        Click(setup, name);
    EXPECT_EQ(FRequests->Calls, (Lines{"Detect", "Test"}));
}

TEST_F(OptionsPagesTest, ShopNamesAndTextsAreEditedInPlace)
{
    const std::string first = Config->TextConfig()->GetItem(0)->Context()->Text();
    Tfrm_Setup& setup = OpenSetup();
    setup.pgp_Main->SetPageIndex(Tfrm_Setup::pgTexts);
    TTextSetEditor& texts = setup.Texts().Texts;
    EXPECT_EQ(texts.List->ItemList().front(), "Text01");
    EXPECT_EQ(setup.Texts().Shop.List->ItemList().front(), "ShopName01(default)");
    EXPECT_EQ(texts.List->ItemIndex(), -1) << "no entry selected";
    texts.Memo->SetText("not kept");
    texts.Font->SetItemIndex(5);
    EXPECT_EQ(Config->TextConfig()->GetItem(0)->Context()->Text(), first) << "nothing is written without a selection";

    UserSelects(texts.List, 2);
    texts.Font->Combo().SetItemIndex(6);
    texts.Font->OnChange()(nullptr);
    texts.Memo->SetText("第一行\r\n第二行");
    TTextItem* slot = Config->TextConfig()->GetItem(2);
    EXPECT_EQ(slot->CharSize(), TFontSize::fsG06);
    EXPECT_EQ(slot->Context()->Text(), "第一行\r\n第二行\r\n");
    UserSelects(texts.List, 3);
    EXPECT_TRUE(texts.Memo->Lines().Count() == 0 || texts.Memo->Lines().Text() != "第一行\r\n第二行\r\n");
    UserSelects(texts.List, 2);
    EXPECT_EQ(texts.Memo->Lines().Text(), "第一行\r\n第二行\r\n");
    EXPECT_EQ(texts.Font->ItemIndex(), 6);
    setup.btn_CloseClick();
    EXPECT_EQ(slot->Context()->Count(), 2) << "关闭 does not undo the edits in memory";
}

TEST_F(OptionsPagesTest, ShopNamesAndTextsGoToAScaleAndComeBack)
{
    SimulatedScale scale(223);
    Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (223, '127.0.0.223')");
    FRequests->ChooseScales({"223=127.0.0.223"});
    FRequests->ReadFrom = &scale;
    Config->ShopNameConfig()->GetItem(0)->Context()->Clear();
    Config->ShopNameConfig()->GetItem(0)->Context()->Add("沛岳超市");
    Config->ShopNameConfig()->GetItem(0)->SetCharSize(TFontSize::fsG05);
    Config->TextConfig()->GetItem(4)->Context()->Clear();
    Config->TextConfig()->GetItem(4)->Context()->Add("冷藏保存");

    Tfrm_Setup& setup = OpenSetup();
    Click(setup, "btn_SendShop");
    Click(setup, "btn_SendText");
    ASSERT_TRUE(WaitForJobs());
    ASSERT_TRUE(scale.Sim().Record(ScaleFileShopName, 1).has_value());
    ASSERT_TRUE(scale.Sim().Record(ScaleFileText, 5).has_value());

    // What comes back replaces what the configuration holds.
    Config->ShopNameConfig()->GetItem(0)->Context()->Clear();
    Config->ShopNameConfig()->GetItem(0)->SetCharSize(TFontSize::fsG00);
    Config->TextConfig()->GetItem(4)->Context()->Clear();
    FPrompter->AnswerMessage(mrOk).AnswerMessage(mrOk);
    Click(setup, "btn_RecvShop");
    Click(setup, "btn_RecvText");
    EXPECT_EQ(Config->ShopNameConfig()->GetItem(0)->Context()->Text(), "沛岳超市\r\n");
    EXPECT_EQ(Config->ShopNameConfig()->GetItem(0)->CharSize(), TFontSize::fsG05);
    EXPECT_EQ(Config->TextConfig()->GetItem(4)->Context()->Text(), "冷藏保存\r\n");
    ASSERT_EQ(FPrompter->Asked().size(), 2u);
    EXPECT_EQ(FPrompter->Asked()[0].Text, LanguageTexts.RecvShopNameCompleteCaption);
    EXPECT_EQ(FPrompter->Asked()[1].Text, LanguageTexts.RecvTextFileCompleteCaption);
}

TEST_F(OptionsPagesTest, AFailedReceiveChangesNoTextAndSaysNothingDone)
{
    SimulatedScale scale(224);
    scale.Sim().Stop();
    FRequests->ReadFrom = &scale;
    Config->ShopNameConfig()->GetItem(0)->Context()->Add("keep");
    Tfrm_Setup& setup = OpenSetup();
    EXPECT_THROW(setup.Texts().btn_RecvShopClick(), Exception);
    EXPECT_EQ(Config->ShopNameConfig()->GetItem(0)->Context()->IndexOf("keep") >= 0, true);
    EXPECT_TRUE(FPrompter->Asked().empty()) << "no completion message";
}

TEST_F(OptionsPagesTest, TheImportMapRowsWriteTheirItemsAtOnce)
{
    Tfrm_Setup& setup = OpenSetup();
    TSetupImportPage& import = setup.Import();
    ASSERT_EQ(import.Rows().size(), 29u);
    const auto& rows = import.Rows();
    EXPECT_EQ(rows[0].Used->Left(), 5);
    EXPECT_EQ(rows[0].Sequence->Left(), 135);
    EXPECT_EQ(rows[0].Start->Left(), 185);
    EXPECT_EQ(rows[0].Width->Left(), 235);
    EXPECT_EQ(rows[1].Used->Left(), 290);
    EXPECT_EQ(rows[1].Sequence->Left(), 420);
    EXPECT_EQ(rows[1].Start->Left(), 470);
    EXPECT_EQ(rows[1].Width->Left(), 520);
    EXPECT_EQ(rows[0].Used->Top(), rows[1].Used->Top()) << "items 0 and 1 share a row";
    EXPECT_EQ(rows[2].Used->Top(), rows[0].Used->Top() + 30);
    EXPECT_EQ(rows[28].Used->Left(), 5) << "the last item stands alone on the left";
    EXPECT_EQ(rows[0].Sequence->Items().Count(), 29);

    TImportSetting& s = *Config->ImportSetting();
    const auto& plu = rows[static_cast<std::size_t>(s.PLU()->Index())];
    EXPECT_TRUE(plu.Used->Checked());
    EXPECT_FALSE(plu.Used->Enabled()) << "a required column cannot be unticked";

    const auto& bm = rows[static_cast<std::size_t>(s.BM()->Index())];
    bm.Used->SetChecked(true);
    bm.Used->Click();
    EXPECT_EQ(s.BM()->Enabled(), bm.Used->Checked());
    bm.Used->SetChecked(true);
    bm.Used->Click(); // ticks it off again
    EXPECT_FALSE(bm.Used->Checked());
    EXPECT_FALSE(s.BM()->Enabled());
    bm.Sequence->SetItemIndex(7);
    bm.Sequence->OnChange(nullptr);
    bm.Start->SetText("12");
    bm.Width->SetText("4");
    bm.Width->SetText("-");
    EXPECT_EQ(s.BM()->Sequence(), 7);
    EXPECT_EQ(s.BM()->Start(), 12);
    EXPECT_EQ(s.BM()->Width(), 4) << "a half-typed number writes nothing";
    setup.btn_CloseClick();
    EXPECT_FALSE(s.BM()->Enabled()) << "关闭 keeps the column edits in memory";
    EXPECT_FALSE(SavedConfig()->ImportSetting()->BM()->Sequence() == 7) << "and saves them only later";
    Config->SaveToFile("", true);
    EXPECT_EQ(SavedConfig()->ImportSetting()->BM()->Sequence(), 7);
}

TEST_F(OptionsPagesTest, TheFileKindEnablesItsControls)
{
    Tfrm_Setup& setup = OpenSetup();
    TSetupImportPage& import = setup.Import();
    for (bool widthed : {true, false}) {
        import.chk_SourceWidthed->SetChecked(widthed);
        import.ApplyFileKind();
        int enabledEdits = 0;
        for (const auto& row : import.Rows())
            enabledEdits += row.Start->Enabled() + row.Width->Enabled();
        EXPECT_EQ(enabledEdits, widthed ? 58 : 0);
        EXPECT_EQ(import.edt_SplitterIndex->Enabled(), !widthed);
        EXPECT_EQ(import.edt_IngreStart->Enabled(), widthed);
        EXPECT_EQ(import.edt_DSCStart->Enabled(), widthed);
        EXPECT_TRUE(import.edt_IngreSplitter->Enabled());
        EXPECT_TRUE(import.edt_DSCSplitter->Enabled());
    }
}

TEST_F(OptionsPagesTest, ImportSettingsAreStoredOnOk)
{
    Tfrm_Setup& setup = OpenSetup();
    TSetupImportPage& import = setup.Import();
    const int tab = import.edt_SplitterIndex->Items().IndexOf("TAB");
    ASSERT_GE(tab, 0);
    import.edt_SplitterIndex->SetItemIndex(tab);
    import.chk_Price100->SetChecked(true);
    import.chk_SourceWidthed->SetChecked(true);
    import.edt_FileName->SetText("/data/plu.txt");
    import.edt_IngreSplitter->SetText("|");
    import.edt_DSCStart->SetText("#");
    setup.btn_OKClick();
    const auto saved = SavedConfig();
    const TImportSetting& s = *saved->ImportSetting();
    EXPECT_EQ(s.SplitterIndex(), 13);
    EXPECT_TRUE(s.PriceM100());
    EXPECT_TRUE(s.SourceIsWidthed());
    EXPECT_EQ(s.ImportFileName(), "/data/plu.txt");
    EXPECT_EQ(s.IngreSplitter(), "|");
    EXPECT_EQ(s.DscStart(), "#");
}

TEST_F(OptionsPagesTest, ThePreviewShowsTheFileAndAMissingFileIsAnError)
{
    const std::string file = Home() + "/import.txt";
    WriteFileAtomic(file, Utf8ToGbk("1,苹果,3.50\r\n2,香蕉,2.00\r\n"));
    Tfrm_Setup& setup = OpenSetup();
    setup.Import().edt_FileName->SetText(file);
    setup.Import().btn_PreviewClick();
    EXPECT_EQ(setup.Import().mem_Preview->ItemList(), (Lines{"1,苹果,3.50", "2,香蕉,2.00"}));
    setup.Import().edt_FileName->SetText(Home() + "/missing.txt");
    EXPECT_THROW(setup.Import().btn_PreviewClick(), std::exception);
}

TEST_F(OptionsPagesTest, ColumnVisibilityFollowsTheGridsTitles)
{
    Config->InVisibleColumns()->Add("品名");
    Config->InVisibleColumns()->Add("旧栏位");
    Tfrm_Setup& setup = OpenSetup();
    TXCheckListBox* list = setup.Columns().lst_Columns;
    EXPECT_EQ(list->ItemList(), FRequests->ColumnTitles);
    std::vector<bool> ticked;
    for (int i = 0; i < list->Items().Count(); ++i)
        ticked.push_back(list->Checked(i));
    EXPECT_EQ(ticked, (std::vector<bool>{false, false, true, false, false}));
    list->SetChecked(4, true);
    FRequests->Calls.clear();
    setup.btn_OKClick();
    EXPECT_EQ(Config->InVisibleColumns()->Text(), "品名\r\n部门\r\n") << "a title no longer in the grid drops out";
    EXPECT_EQ(FRequests->Calls, (Lines{"ApplyColumnVisibility"}));
    EXPECT_EQ(SavedConfig()->InVisibleColumns()->Text(), "品名\r\n部门\r\n");
}

TEST_F(OptionsPagesTest, TheLanguageTakesEffectAtTheNextStart)
{
    Config->SetLanguage("chiness");
    Tfrm_Setup& setup = OpenSetup();
    TXLabelComboBox* language = setup.Language().edt_Language;
    EXPECT_EQ(language->Items().Count(), 2);
    ASSERT_EQ(language->ItemIndex(), 0) << "selected ignoring case";
    language->SetItemIndex(-1);
    setup.btn_ApplyClick();
    EXPECT_EQ(Config->Language(), "chiness") << "no selection keeps the language";
    language->SetItemIndex(1);
    setup.btn_OKClick();
    EXPECT_EQ(Config->Language(), "English");
    EXPECT_EQ(FWindow->ActionByName("act_Setup")->Caption(), "系统选项") << "the running program keeps its language";
    FSetup.reset();

    CloseMainWindow();
    OpenMainWindow();
    EXPECT_EQ(Config->Language(), "English");
    EXPECT_EQ(FWindow->ActionByName("act_Setup")->Caption(), "Options") << "the next start speaks English";
    FRequests = std::make_unique<TRecordingRequests>(*FWindow);
    Tfrm_Setup& english = OpenSetup();
    EXPECT_EQ(english.Caption(), "Options");
    EXPECT_EQ(english.btn_OK->Caption(), "OK");
}
} // namespace
