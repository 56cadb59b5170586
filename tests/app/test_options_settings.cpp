// The options window's basic settings and the Toledo-file page: stored with
// their limits on OK, kept in "config.dat", shown again; settings the user
// empties stay empty; the hidden pages' double-click rules.
#include "app/options_controls.h"
#include "app/options_import_page.h"
#include "app/options_settings_page.h"
#include "app/options_texts_page.h"
#include "app/options_toledo_page.h"
#include "controls/x_buttons.h"
#include "controls/x_check_boxes.h"
#include "controls/x_check_groups.h"
#include "controls/x_label_controls.h"
#include "controls/x_list_boxes.h"
#include "controls/x_page_group.h"
#include "controls/x_panels.h"
#include "core/resource_routines.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/options_fixture.h"
#include "tests/support/ui_test_support.h"

#include <QApplication>

namespace {
using OptionsSettingsTest = OptionsFixture;

TEST_F(OptionsSettingsTest, LimitsApplyWhenStored)
{
    struct Case {
        const char* why;
        TXLabelIntEdit* TSetupSettingsPage::*settingsEdit;
        TXLabelIntEdit* TSetupToledoPage::*toledoEdit;
        int typed;
        int stored;
        int (*read)(const TQuendraConfig&);
    } const cases[] = {
        {"thread count 0 becomes 1", &TSetupSettingsPage::edt_ThreadCount, nullptr, 0, 1,
         [](const TQuendraConfig& c) { return int(c.ThreadCount()); }},
        {"thread count 30 becomes 20", &TSetupSettingsPage::edt_ThreadCount, nullptr, 30, 20,
         [](const TQuendraConfig& c) { return int(c.ThreadCount()); }},
        {"retry delay 0 becomes 1", &TSetupSettingsPage::edt_ErrorTimeOut, nullptr, 0, 1,
         [](const TQuendraConfig& c) { return c.ErrTimeOut(); }},
        {"error count -3 becomes 0", &TSetupSettingsPage::edt_PluDownErrorCount, nullptr, -3, 0,
         [](const TQuendraConfig& c) { return c.PluDownErrCount(); }},
        {"progress columns 9 become 5", &TSetupSettingsPage::edt_ProgressBarColumns, nullptr, 9, 5,
         [](const TQuendraConfig& c) { return int(c.ProgressBarColumns()); }},
        {"progress columns 0 become 1", &TSetupSettingsPage::edt_ProgressBarColumns, nullptr, 0, 1,
         [](const TQuendraConfig& c) { return int(c.ProgressBarColumns()); }},
        {"import interval 0 becomes 1", &TSetupSettingsPage::edt_PluDownInterval, nullptr, 0, 1,
         [](const TQuendraConfig& c) { return c.PluDownInterval(); }},
        {"import interval 30 becomes 24", &TSetupSettingsPage::edt_PluDownInterval, nullptr, 30, 24,
         [](const TQuendraConfig& c) { return c.PluDownInterval(); }},
        {"Toledo interval 0 becomes 1", nullptr, &TSetupToledoPage::edt_TLDPluDownInterval, 0, 1,
         [](const TQuendraConfig& c) { return c.TLDPluDownInterval(); }},
        {"Toledo interval 30 becomes 24", nullptr, &TSetupToledoPage::edt_TLDPluDownInterval, 30, 24,
         [](const TQuendraConfig& c) { return c.TLDPluDownInterval(); }},
        {"a value inside the limits stays", &TSetupSettingsPage::edt_ThreadCount, nullptr, 7, 7,
         [](const TQuendraConfig& c) { return int(c.ThreadCount()); }},
    };
    for (const Case& c : cases) {
        Tfrm_Setup& setup = OpenSetup();
        TXLabelIntEdit* edit = c.settingsEdit ? setup.Settings().*c.settingsEdit : setup.Toledo().*c.toledoEdit;
        edit->SetValue(c.typed);
        setup.btn_OKClick();
        EXPECT_EQ(setup.ModalResult(), mrOk) << c.why;
        EXPECT_EQ(c.read(*Config), c.stored) << c.why;
        EXPECT_EQ(c.read(*SavedConfig()), c.stored) << c.why << " (in config.dat)";
    }
}

// A number box holding no number stops OK and immediate save before any
// setting is taken: the message names the box, its page comes forward with
// the focus in it, and the configuration (in memory and in "config.dat")
// stays as it was until the box is put right.
TEST_F(OptionsSettingsTest, ANonNumberStopsOkBeforeAnySettingIsTaken)
{
    struct Case {
        const char* why;
        TXLabelIntEdit* TSetupSettingsPage::*settingsEdit;
        TXLabelIntEdit* TSetupToledoPage::*toledoEdit;
        const char* button;
        Tfrm_Setup::TPage page;
    } const cases[] = {
        {"the last box the basic settings store", &TSetupSettingsPage::edt_ProgressBarColumns, nullptr, "btn_OK",
         Tfrm_Setup::pgSettings},
        {"a box of the Toledo page, after every basic setting", nullptr, &TSetupToledoPage::edt_TLDPluDownInterval,
         "btn_OK", Tfrm_Setup::pgToledo},
        {"immediate save checks the same", &TSetupSettingsPage::edt_ThreadCount, nullptr, "btn_Apply",
         Tfrm_Setup::pgSettings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto saved = [this] { return FileExists(ConfigFile) ? ReadFileBytes(ConfigFile) : "(none)"; };
        const std::string savedBefore = saved();
        const int labelFmt = Config->LabelFmt();
        const std::string prefix = Config->LocalIPBase();
        const std::string toledoFile = Config->TLDFileName();
        const std::string importFile = Config->ImportSetting()->ImportFileName();
        Tfrm_Setup& setup = OpenSetup();
        const bool focusable = ShowAndFocus(setup, &setup.Settings().edt_LocalIPBase->Edit());
        setup.pgp_Main->SetPageIndex(Tfrm_Setup::pgColumns);
        setup.Settings().edt_LabelFmt->SetValue(labelFmt + 1);
        setup.Settings().edt_LocalIPBase->SetText(prefix + "1.");
        setup.Toledo().edt_TLDFileName->SetText(toledoFile + "x.csv");
        setup.Import().edt_FileName->SetText(importFile + "x.csv");
        TXLabelIntEdit* box = c.settingsEdit ? setup.Settings().*c.settingsEdit : setup.Toledo().*c.toledoEdit;
        box->SetText("4x");
        std::string message;
        try {
            if (std::string(c.button) == "btn_OK")
                setup.btn_OKClick();
            else
                setup.btn_ApplyClick();
        } catch (const Exception& E) {
            message = E.what();
        }
        EXPECT_EQ(message, box->Caption() + ": '4x' is not a valid integer value");
        EXPECT_NE(setup.ModalResult(), mrOk);
        EXPECT_EQ(Config->LabelFmt(), labelFmt) << "stored before the bad box";
        EXPECT_EQ(Config->LocalIPBase(), prefix);
        EXPECT_EQ(Config->TLDFileName(), toledoFile);
        EXPECT_EQ(Config->ImportSetting()->ImportFileName(), importFile);
        EXPECT_EQ(saved(), savedBefore) << "config.dat untouched";
        EXPECT_EQ(setup.pgp_Main->ActivePage(), setup.Page(c.page));
        QApplication::processEvents();
        if (focusable) {
            EXPECT_TRUE(box->Edit().Focused()) << "the focus is in the box";
        }

        box->SetText("3");
        setup.btn_OKClick();
        EXPECT_EQ(setup.ModalResult(), mrOk);
        EXPECT_EQ(Config->LabelFmt(), labelFmt + 1);
        EXPECT_EQ(SavedConfig()->LocalIPBase(), prefix + "1.");
    }
}

TEST_F(OptionsSettingsTest, EverySettingIsStoredReloadedAndShownAgain)
{
    Tfrm_Setup& setup = OpenSetup();
    TSetupSettingsPage& s = setup.Settings();
    s.edt_LabelFmt->SetValue(23);
    s.edt_WeightFlag->SetValue(2);
    s.edt_F1->SetText("7");
    s.edt_F2->SetText("9z");
    s.edt_PluNameFont->SetItemIndex(6);
    s.edt_DscFont->SetItemIndex(1);
    s.edt_IngreFont->SetItemIndex(7);
    s.edt_BCDFormat->SetItemIndex(8);
    s.edt_BCDTYP1->SetItemIndex(1);
    s.edt_BCDTYP2->SetItemIndex(1);
    s.cbg_PrintDefault->SetChecked(0, false);
    s.cbg_PrintDefault->SetChecked(2, false);
    s.chk_AutoPluDown->SetChecked(true);
    s.edt_PluDownInterval->SetValue(6);
    s.edt_PluDownErrorCount->SetValue(4);
    s.edt_ErrorTimeOut->SetValue(9);
    s.edt_ThreadCount->SetValue(3);
    s.edt_LocalIPBase->SetText("10.0.0.");
    s.edt_ProgressBarColumns->SetValue(4);
    s.chk_ShowLogTime->SetChecked(false);
    setup.Toledo().chk_TLDAutoPluDown->SetChecked(true);
    setup.Toledo().edt_TLDPluDownInterval->SetValue(12);
    setup.Toledo().edt_TLDFileName->SetText("/data/plu 文件.csv");
    setup.btn_ApplyClick();
    EXPECT_EQ(setup.ModalResult(), mrNone) << "immediate save keeps the window open";

    const auto saved = SavedConfig();
    for (const TQuendraConfig* c : std::initializer_list<const TQuendraConfig*>{Config, saved.get()}) {
        EXPECT_EQ(c->LabelFmt(), 23);
        EXPECT_EQ(c->WeightFlag(), 2);
        EXPECT_EQ(c->F1(), '7');
        EXPECT_EQ(c->F2(), '9') << "only the first character";
        EXPECT_EQ(c->PluNameFont(), TFontSize::fsG06);
        EXPECT_EQ(c->DscFont(), TFontSize::fsG01);
        EXPECT_EQ(c->IngreFont(), TFontSize::fsG07);
        EXPECT_EQ(c->BCDFormat(), TBCDFormat(8));
        EXPECT_EQ(c->BCDTYP(), 1);
        EXPECT_EQ(c->BCDTYP2(), 1);
        EXPECT_FALSE(c->IsPrintPDate());
        EXPECT_TRUE(c->IsPrintPTime());
        EXPECT_FALSE(c->IsPrintVDate());
        EXPECT_TRUE(c->AutoPluDown());
        EXPECT_EQ(c->PluDownInterval(), 6);
        EXPECT_EQ(c->PluDownErrCount(), 4);
        EXPECT_EQ(c->ErrTimeOut(), 9);
        EXPECT_EQ(c->ThreadCount(), 3);
        EXPECT_EQ(c->LocalIPBase(), "10.0.0.");
        EXPECT_EQ(c->ProgressBarColumns(), 4);
        EXPECT_FALSE(c->ShowLogTime());
        EXPECT_TRUE(c->TLDAutoPluDown());
        EXPECT_EQ(c->TLDPluDownInterval(), 12);
        EXPECT_EQ(c->TLDFileName(), "/data/plu 文件.csv");
    }

    Tfrm_Setup& again = OpenSetup();
    TSetupSettingsPage& a = again.Settings();
    EXPECT_EQ(a.edt_LabelFmt->Value(), 23);
    EXPECT_EQ(a.edt_F2->Text(), "9");
    EXPECT_EQ(a.edt_PluNameFont->ItemIndex(), 6);
    EXPECT_EQ(a.edt_BCDFormat->ItemIndex(), 8);
    EXPECT_EQ(a.edt_BCDTYP2->ItemIndex(), 1);
    EXPECT_FALSE(a.cbg_PrintDefault->Checked(0));
    EXPECT_TRUE(a.cbg_PrintDefault->Checked(1));
    EXPECT_EQ(a.edt_LocalIPBase->Text(), "10.0.0.");
    EXPECT_FALSE(a.chk_ShowLogTime->Checked());
    EXPECT_EQ(again.Toledo().edt_TLDFileName->Text(), "/data/plu 文件.csv");
    EXPECT_FALSE(a.edt_QTY->Enabled()) << "the pre-pack count is shown, not edited";
}

TEST_F(OptionsSettingsTest, F1AndF2TakeTheFirstCharacterOfANonBlankText)
{
    struct Case {
        const char* typed;
        char stored;
    } const cases[] = {{"   ", '2'}, {"", '2'}, {"3x", '3'}, {"A", 'A'}};
    for (const Case& c : cases) {
        Config->SetF1('2');
        Tfrm_Setup& setup = OpenSetup();
        setup.Settings().edt_F1->SetText(c.typed);
        setup.btn_OKClick();
        EXPECT_EQ(Config->F1(), c.stored) << "typed '" << c.typed << "'";
    }
}

TEST_F(OptionsSettingsTest, CloseStoresNothing)
{
    Tfrm_Setup& setup = OpenSetup();
    setup.Settings().edt_ThreadCount->SetValue(5);
    setup.Settings().edt_LocalIPBase->SetText("192.168.9.");
    setup.btn_CloseClick();
    EXPECT_EQ(Config->ThreadCount(), 20);
    EXPECT_EQ(Config->LocalIPBase(), "127.0.0.");
}

// Texts emptied on the window are written as empty, read back as empty and
// sent as nothing: the defaults of a new configuration never come back.
TEST_F(OptionsSettingsTest, SettingsTheUserEmptiesStayEmptyAfterOkRestartAndSend)
{
    Config->SetTLDFileName("/data/tld.csv");
    Config->ShopNameConfig()->GetItem(0)->Context()->Add("沛岳超市");
    SimulatedScale scale(221);
    scale.Sim().PutRecord(ScaleFileShopName, MakeTextRecord(1, "OLD SHOP"));
    Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (221, '127.0.0.221')");

    Tfrm_Setup& setup = OpenSetup();
    setup.Settings().edt_LocalIPBase->SetText("");
    setup.Toledo().edt_TLDFileName->SetText("");
    TSetupImportPage& import = setup.Import();
    import.edt_FileName->SetText("");
    import.edt_IngreSplitter->SetText("");
    import.edt_DSCSplitter->SetText("");
    import.edt_IngreStart->SetText("");
    import.edt_DSCStart->SetText("");
    setup.pgp_Main->SetPageIndex(Tfrm_Setup::pgTexts);
    TTextSetEditor& shop = setup.Texts().Shop;
    UserSelects(shop.List, 0);
    EXPECT_EQ(shop.Memo->Lines().Count(), 2) << "the slot's lines are shown";
    shop.Memo->SetText("");
    setup.btn_OKClick();

    const auto saved = SavedConfig();
    for (const TQuendraConfig* c : std::initializer_list<const TQuendraConfig*>{Config, saved.get()}) {
        EXPECT_EQ(c->LocalIPBase(), "");
        EXPECT_EQ(c->TLDFileName(), "");
        EXPECT_EQ(c->ImportSetting()->ImportFileName(), "");
        EXPECT_EQ(c->ImportSetting()->IngreSplitter(), "") << "not the default ';'";
        EXPECT_EQ(c->ImportSetting()->DscSplitter(), "");
        EXPECT_EQ(c->ImportSetting()->IngreStart(), "") << "not the default '@'";
        EXPECT_EQ(c->ImportSetting()->DscStart(), "");
        EXPECT_EQ(c->ShopNameConfig()->GetItem(0)->Context()->Count(), 0);
    }

    FRequests->ChooseScales({"221=127.0.0.221"});
    FRequests->DownloadShopName();
    ASSERT_TRUE(WaitForJobs());
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileShopName), 0u) << "the emptied shop name replaced the scale's";
}
} // namespace

namespace {
TEST_F(OptionsSettingsTest, HiddenPagesFollowTheDoubleClickRules)
{
    const TShiftState all{ssCtrl, ssAlt, ssShift};
    struct Case {
        const char* why;
        std::vector<TShiftState> clicks;
        bool historyShown;
        bool fontShown;
    } const cases[] = {
        {"four plain double-clicks show nothing", {{}, {}, {}, {}}, false, false},
        {"the fifth shows the change history", {{}, {}, {}, {}, {}}, true, false},
        {"five with Ctrl, Alt and Shift show both", {all, all, all, all, all}, true, true},
        {"four with the keys then one without leave the font group hidden", {all, all, all, all, {}}, true, false},
        {"a plain one starts the keyed count again", {all, all, {}, all, all, all, all}, true, false},
        {"Ctrl and Alt without Shift do not count", {{ssCtrl, ssAlt}, all, all, all, all}, true, false},
        {"keyed after a reset: five more show the group", {all, {}, all, all, all, all, all}, true, true},
    };
    for (const Case& c : cases) {
        Tfrm_Setup& setup = OpenSetup();
        TXGrpPage* history = setup.Page(Tfrm_Setup::pgUpgrade);
        EXPECT_FALSE(history->TabVisible()) << "hidden at creation";
        for (const TShiftState& shift : c.clicks)
            setup.FormDblClick(shift);
        EXPECT_EQ(history->TabVisible(), c.historyShown) << c.why;
        EXPECT_EQ(setup.Settings().box_FontData->Visible(), c.fontShown) << c.why;
    }
}

TEST_F(OptionsSettingsTest, ADoubleClickOnTheWindowSurfaceCounts)
{
    Tfrm_Setup& setup = OpenSetup();
    setup.Show();
    for (int i = 0; i < 5; ++i) {
        setup.Perform(MouseMessage(WM_LBUTTONDBLCLK, {ssLeft, ssDouble}, {600, 600}));
    }
    EXPECT_TRUE(setup.Page(Tfrm_Setup::pgUpgrade)->TabVisible());
    EXPECT_FALSE(setup.Settings().box_FontData->Visible());
}

// There is no download forum: the change history's link shows and opens
// no address, rather than one that looks real.
TEST_F(OptionsSettingsTest, TheChangeHistoryLinkPretendsNoAddress)
{
    Tfrm_Setup& setup = OpenSetup();
    auto* link = dynamic_cast<TXURLLabel*>(setup.FindComponent("lbl_Forum"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Parent(), setup.Page(Tfrm_Setup::pgUpgrade));
    EXPECT_EQ(link->Caption(), "");
    std::vector<std::string> opened;
    auto previous = TXURLLabel::Opener;
    TXURLLabel::Opener = [&opened](const std::string& Url) {
        opened.push_back(Url);
        return true;
    };
    link->Click();
    TXURLLabel::Opener = previous;
    EXPECT_TRUE(opened.empty()) << opened.front();
}

TEST_F(OptionsSettingsTest, FontButtonsAskTheMainWindow)
{
    Tfrm_Setup& setup = OpenSetup();
    TComponent* send = setup.FindComponent("btn_SendFont");
    TComponent* recv = setup.FindComponent("btn_RecvFont");
    ASSERT_TRUE(send && recv);
    FRequests->Calls.clear();
    dynamic_cast<TXButton&>(*send).Click();
    dynamic_cast<TXButton&>(*recv).Click();
    EXPECT_EQ(FRequests->Calls, (std::vector<std::string>{"DownloadFont", "RecvFont"}));
}

TEST_F(OptionsSettingsTest, TheEmbeddedTextsAreShown)
{
    Tfrm_Setup& setup = OpenSetup();
    TStringList history;
    ASSERT_TRUE(LoadResourceStrings("Upgrade", history));
    EXPECT_GT(history.Count(), 3);
    EXPECT_EQ(setup.mem_Upgrade->Lines().Text(), history.Text());
    EXPECT_EQ(setup.Toledo().mem_Desc->Lines().Count(), 0) << "the description waits for its button";
    setup.Toledo().btn_DescClick();
    const std::string desc = setup.Toledo().mem_Desc->Lines().Text();
    EXPECT_NE(desc.find("14"), std::string::npos);
    EXPECT_NE(desc.find("PLU"), std::string::npos);
}

TEST_F(OptionsSettingsTest, TheFileButtonsUseTheDialogAndKeepACancel)
{
    Tfrm_Setup& setup = OpenSetup();
    setup.Toledo().edt_TLDFileName->SetText("/old.csv");
    FDialogAnswer = "";
    setup.Toledo().edt_TLDFileName->OnButtonClick()(nullptr);
    EXPECT_EQ(setup.Toledo().edt_TLDFileName->Text(), "/old.csv") << "a cancelled dialog changes nothing";
    FDialogAnswer = "/new.csv";
    setup.Toledo().edt_TLDFileName->OnButtonClick()(nullptr);
    EXPECT_EQ(setup.Toledo().edt_TLDFileName->Text(), "/new.csv");
    ASSERT_EQ(FDialogs.size(), 2u);
    EXPECT_FALSE(FDialogs[0].Save);
    EXPECT_EQ(FDialogs[0].DefaultExt, "CSV");
    EXPECT_EQ(FDialogs[0].Filter, CsvTxtFilter);
}
} // namespace
