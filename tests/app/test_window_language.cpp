// Every translated window speaks the language chosen on the options
// window: after a restart in English each caption, hint and display label
// its section of the language file names is shown in English, and after a
// restart in Chinese each is Chinese again. With SCALEMGR_SHOTS set to a
// folder the windows are drawn there to be looked at.
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/label_designer_requests.h"
#include "app/scale_chooser.h"
#include "app/tran_manager.h"
#include "controls/x_label_controls.h"
#include "core/language.h"
#include "core/resource_routines.h"
#include "labels/ui/label_designer.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/published.h"
#include "platform/rtl/string_list.h"
#include "tests/app/options_fixture.h"

namespace {

class WindowLanguageTest : public OptionsFixture {
protected:
    // As a user does it: the language page, OK, and a new start.
    void SwitchTo(const std::string& Language)
    {
        Tfrm_Setup& setup = OpenSetup();
        auto* choice = dynamic_cast<TXLabelComboBox*>(setup.FindComponent("edt_Language"));
        ASSERT_NE(choice, nullptr);
        choice->SetItemIndex(choice->Items().IndexOf(Language));
        ASSERT_GE(choice->ItemIndex(), 0) << Language;
        Click(setup, "btn_OK");
        FSetup.reset();
        FRequests.reset();
        CloseMainWindow();
        OpenMainWindow();
        FRequests = std::make_unique<TRecordingRequests>(*FWindow);
        FLabelRequests = std::make_unique<TMainWindowLabelRequests>(*FWindow);
    }
    void TearDown() override
    {
        FLabelRequests.reset();
        OptionsFixture::TearDown();
        LoadLanguage("Chiness");
    }

    std::unique_ptr<TMainWindowLabelRequests> FLabelRequests;
};

struct TWindowRow {
    const char* Section;
    // The window as its command makes it; nullptr: the main window itself.
    std::function<std::unique_ptr<TForm>(Tfrm_Main&, TMainRequests&, TLabelRequests&)> Create;
};

const TWindowRow Windows[] = {
    {"frm_Main", nullptr},
    {"frm_Setup", [](Tfrm_Main&, TMainRequests& requests,
                     TLabelRequests&) { return std::make_unique<Tfrm_Setup>(nullptr, requests); }},
    {"frm_QnSelect",
     [](Tfrm_Main&, TMainRequests&, TLabelRequests&) { return std::make_unique<Tfrm_QnSelect>(nullptr); }},
    {"frm_About", [](Tfrm_Main&, TMainRequests&, TLabelRequests&) { return std::make_unique<Tfrm_About>(nullptr); }},
    {"frm_QnTranMGR", [](Tfrm_Main& main, TMainRequests&,
                         TLabelRequests&) { return std::make_unique<Tfrm_QnTranMGR>(nullptr, main.Reports(), [] {}); }},
    {"frm_LabelDesigner", [](Tfrm_Main&, TMainRequests&,
                             TLabelRequests& labels) { return std::make_unique<Tfrm_LabelDesigner>(nullptr, labels); }},
};

TMemIniFile LanguageFile(const char* Resource)
{
    InitLanguageResources();
    TStringList lines;
    lines.SetText(GbkToUtf8(ResourceBytes(Resource)));
    TMemIniFile ini;
    ini.SetStrings(lines);
    return ini;
}

// The text the user sees for one property: a composite draws its label's
// caption, every other control its published property.
std::string Shown(TComponent& Component, const std::string& Property)
{
    if (Property == "Caption")
        if (auto* composite = dynamic_cast<TXCustomLabelControl*>(&Component))
            return composite->EditLabel().Caption();
    const TPropInfo* prop = GetPropInfo(Component, Property);
    if (!prop || prop->Kind != TPropKind::String)
        return "<no property " + Property + ">";
    return prop->GetString(Component);
}

// Calls Check for every key of the window's section in the English file
// with the component it names and what the user sees of it.
void ForEachKey(TForm& Window, const char* Section, const TMemIniFile& English,
                const std::function<void(const std::string& Key, const std::string& Shown)>& Check)
{
    TStringList keys;
    English.ReadSection(Section, keys);
    ASSERT_GT(keys.Count(), 0) << Section;
    for (int i = 0; i < keys.Count(); ++i) {
        const std::string key = keys[i];
        const std::size_t dot = key.rfind('.');
        ASSERT_NE(dot, std::string::npos) << Section << " " << key;
        const std::string name = key.substr(0, dot);
        TComponent* component = name == Window.Name() ? &Window : Window.FindComponent(name);
        if (!component) {
            ADD_FAILURE() << Section << ": the window has no component " << name;
            continue;
        }
        Check(key, Shown(*component, key.substr(dot + 1)));
    }
}

void Draw(TForm& Window, const char* Section, const char* Language)
{
    const char* shots = std::getenv("SCALEMGR_SHOTS");
    if (!shots)
        return;
    Window.Show();
    QApplication::processEvents();
    Window.Handle()->grab().toImage().save(QString("%1/%2-%3.png").arg(shots, Section, Language));
}

TEST_F(WindowLanguageTest, AfterARestartInEnglishEveryWindowShowsTheEnglishTexts)
{
    const TMemIniFile english = LanguageFile("English");
    SwitchTo("English");
    for (const TWindowRow& row : Windows) {
        std::unique_ptr<TForm> made = row.Create ? row.Create(*FWindow, *FRequests, *FLabelRequests) : nullptr;
        TForm& window = made ? *made : *FWindow;
        ASSERT_EQ(window.Name(), row.Section);
        ForEachKey(window, row.Section, english, [&](const std::string& key, const std::string& shown) {
            const std::string wanted = english.ReadString(row.Section, key, "");
            if (row.Section == std::string("frm_LabelDesigner") && key == "frm_LabelDesigner.Caption")
                EXPECT_EQ(shown.rfind(wanted, 0), 0u) << key << ": " << shown << " (the file's name follows)";
            else
                EXPECT_EQ(shown, wanted) << row.Section << " " << key;
        });
        Draw(window, row.Section, "English");
    }
}

TEST_F(WindowLanguageTest, AfterARestartInChineseEveryWindowIsChineseAgain)
{
    const TMemIniFile english = LanguageFile("English");
    const TMemIniFile chinese = LanguageFile("Chiness");
    SwitchTo("English");
    SwitchTo("Chiness");
    for (const TWindowRow& row : Windows) {
        std::unique_ptr<TForm> made = row.Create ? row.Create(*FWindow, *FRequests, *FLabelRequests) : nullptr;
        TForm& window = made ? *made : *FWindow;
        ForEachKey(window, row.Section, english, [&](const std::string& key, const std::string& shown) {
            // The Chinese file's text, or the window's own where it has none.
            const std::string own = chinese.ReadString(row.Section, key, "");
            if (row.Section == std::string("frm_LabelDesigner") && key == "frm_LabelDesigner.Caption")
                EXPECT_EQ(shown.rfind(own, 0), 0u) << key << ": " << shown;
            else if (!own.empty())
                EXPECT_EQ(shown, own) << row.Section << " " << key;
            else
                EXPECT_NE(shown, english.ReadString(row.Section, key, "")) << row.Section << " " << key;
        });
        Draw(window, row.Section, "Chinese");
    }
}
} // namespace
