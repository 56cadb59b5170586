// The about box: the third double-click on its background shows the
// download hint and its link, a new window starts hidden again, and the
// texts follow the language.
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>

#include "app/about_box.h"
#include "controls/x_buttons.h"
#include "controls/x_panels.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "platform/ui/messages.h"
#include "platform/ui/std_controls.h"
#include "tests/app/app_fixture.h"

namespace {
using AboutBoxTest = AppFixture;

TEST_F(AboutBoxTest, TheThirdDoubleClickShowsTheLinkAndANewWindowHidesItAgain)
{
    for (int clicks : {0, 1, 2, 3, 4}) {
        Tfrm_About about(nullptr);
        about.Show();
        for (int i = 0; i < clicks; ++i)
            about.Perform(MouseMessage(WM_LBUTTONDBLCLK, {ssLeft, ssDouble}, {300, 380}));
        EXPECT_EQ(about.lbl_Title->Visible(), clicks >= 3) << clicks << " double-clicks";
        EXPECT_EQ(about.lbl_BBS->Visible(), clicks >= 3) << clicks << " double-clicks";
    }
}

TEST_F(AboutBoxTest, TheLinkOpensTheForum)
{
    Tfrm_About about(nullptr);
    std::string opened;
    const auto previous = TXURLLabel::Opener;
    TXURLLabel::Opener = [&](const std::string& url) {
        opened = url;
        return true;
    };
    about.lbl_BBS->Click();
    TXURLLabel::Opener = previous;
    EXPECT_EQ(opened, SupportForumAddress);
}

TEST_F(AboutBoxTest, TextsFollowTheLanguage)
{
    {
        Tfrm_About about(nullptr);
        EXPECT_EQ(about.Caption(), "关于");
        EXPECT_EQ(about.Label3->Caption(), "沛岳电子秤管理系统");
        EXPECT_EQ(about.txt_Readme->Caption(), LanguageTexts.ReadmeCaption);
        EXPECT_EQ(about.Button1->Caption(), "关闭(&C)");
    }
    LoadLanguage("English");
    {
        Tfrm_About about(nullptr);
        EXPECT_EQ(about.Caption(), "About");
        EXPECT_EQ(about.lbl_Title->Caption(), "Newer versions are offered at:");
        EXPECT_EQ(about.Button1->Caption(), "&Close");
        EXPECT_EQ(about.txt_Readme->Caption().rfind("This program manages networked", 0), 0u)
            << about.txt_Readme->Caption();
    }
    LoadLanguage("Chiness");
}

TEST_F(AboutBoxTest, TheMainWindowsCommandShowsItModallyAndItsButtonCloses)
{
    Tfrm_Main& window = OpenMainWindow();
    TAction* about = window.ActionByName("act_About");
    ASSERT_TRUE(about->Enabled());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "关于") {
                seen = true;
                const QImage image = w->grab().toImage();
                EXPECT_EQ(image.width(), 494);
                if (const char* shots = std::getenv("SCALEMGR_SHOTS"))
                    image.save(QString("%1/about.png").arg(shots));
            }
        for (TForm* form : Screen->Forms())
            if (auto* box = dynamic_cast<Tfrm_About*>(form))
                box->Button1->Click();
    });
    EXPECT_TRUE(about->Execute());
    EXPECT_TRUE(seen);
}
} // namespace
