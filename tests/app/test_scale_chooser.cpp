// The scale chooser: departments check their scales, the last confirmed
// choice comes back checked, nothing checked is refused.
#include "app/scale_chooser.h"
#include "controls/x_list_boxes.h"
#include "tests/app/app_fixture.h"

namespace {
class ScaleChooserTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindow();
        LastSelection().Clear();
        Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (1, '127.0.0.1'), (3, '127.0.0.3'), (5, '127.0.0.5'), "
            "(12, '10.0.0.12')");
        // Scale 5 is in departments 1 and 2; scale 12 in none.
        Sql("insert into BAS_DPT_PORT (DPTID, PORT) values (1, 1), (1, 5), (2, 3), (2, 5)");
    }
    void TearDown() override
    {
        LastSelection().Clear();
        AppFixture::TearDown();
    }
    static std::vector<std::string> Checked(const Tfrm_QnSelect& chooser)
    {
        std::vector<std::string> out;
        TXCheckListBox* list = chooser.ScaleList();
        for (int i = 0; i < list->Items().Count(); ++i)
            if (list->Checked(i))
                out.push_back(list->Items()[i]);
        return out;
    }
    static void SetDepartment(Tfrm_QnSelect& chooser, const std::string& department, bool checked)
    {
        TXCheckListBox* list = chooser.DepartmentList();
        list->SetChecked(list->Items().IndexOf(department), checked);
        chooser.lst_AllDptClickCheck(list);
    }
};
using Lines = std::vector<std::string>;
} // namespace

TEST_F(ScaleChooserTest, ListsEveryDepartmentAndScaleInOrder)
{
    Tfrm_QnSelect chooser(nullptr);
    EXPECT_EQ(chooser.DepartmentList()->ItemList(), (Lines{"1", "2"}));
    EXPECT_EQ(chooser.ScaleList()->ItemList(), (Lines{"1=127.0.0.1", "3=127.0.0.3", "5=127.0.0.5", "12=10.0.0.12"}));
    EXPECT_TRUE(Checked(chooser).empty()) << "nothing is checked at first use";
}

TEST_F(ScaleChooserTest, DepartmentsApplyTheirStatesInListOrder)
{
    struct Case {
        const char* why;
        bool dept1, dept2;
        Lines handChecked;
        Lines expected;
    } cases[] = {
        {"department 1 checks 1 and 5; 2 unchecked comes after and clears 5", true, false, {}, {"1=127.0.0.1"}},
        {"department 2 checks 3 and 5", false, true, {}, {"3=127.0.0.3", "5=127.0.0.5"}},
        {"both", true, true, {}, {"1=127.0.0.1", "3=127.0.0.3", "5=127.0.0.5"}},
        {"a scale in no department keeps its own state",
         true,
         false,
         {"12=10.0.0.12"},
         {"1=127.0.0.1", "12=10.0.0.12"}},
        {"a scale checked by hand is cleared by its unchecked department", false, false, {"3=127.0.0.3"}, {}},
    };
    for (const Case& c : cases) {
        Tfrm_QnSelect chooser(nullptr);
        for (const std::string& line : c.handChecked)
            chooser.ScaleList()->SetChecked(chooser.ScaleList()->Items().IndexOf(line), true);
        SetDepartment(chooser, "1", c.dept1);
        SetDepartment(chooser, "2", c.dept2);
        EXPECT_EQ(Checked(chooser), c.expected) << c.why;
    }
}

TEST_F(ScaleChooserTest, TheConfirmedChoiceIsOfferedAgainForScalesThatStillExist)
{
    {
        Tfrm_QnSelect chooser(nullptr);
        chooser.ScaleList()->SetChecked(0, true);
        chooser.ScaleList()->SetChecked(1, true);
        TStringList chosen;
        chosen.Add("left from before");
        chooser.TakeChoice(chosen);
        EXPECT_EQ(chosen.Count(), 2);
        EXPECT_EQ(chosen[0], "1=127.0.0.1");
        EXPECT_EQ(chosen[1], "3=127.0.0.3");
    }
    Sql("delete from BAS_PORT_ADDR where PORT = 3");
    Tfrm_QnSelect chooser(nullptr);
    EXPECT_EQ(Checked(chooser), (Lines{"1=127.0.0.1"}));
    TStringList chosen;
    chooser.TakeChoice(chosen);
    EXPECT_EQ(chosen.Count(), 1);
}

TEST_F(ScaleChooserTest, ConfirmingNothingIsRefusedAndKeepsTheLastChoice)
{
    LastSelection().Add("5=127.0.0.5");
    Tfrm_QnSelect chooser(nullptr);
    chooser.ScaleList()->SetChecked(2, false);
    TStringList chosen;
    try {
        chooser.TakeChoice(chosen);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "没有选中任何一台电子秤。");
    }
    ASSERT_EQ(LastSelection().Count(), 1);
    EXPECT_EQ(LastSelection()[0], "5=127.0.0.5");
}
