// The data-aware memo: it shows the text field of the dataset's current
// record, writes edits to it when the record is posted or the memo is left,
// and wears the flat frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/db/x_db_memo.h"
#include "controls/x_graph_util.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "tests/support/ui_test_support.h"

namespace {
class DBMemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFieldDefs defs;
        defs.Add({"NAME", TFieldType::ftString, 10});
        defs.Add({"NOTE", TFieldType::ftString, 100});
        data.CreateDataSet(defs);
        for (auto [name, note] : {std::pair{"apple", "sweet\r\nred"}, std::pair{"pear", "juicy"}}) {
            data.Append();
            data.FieldByName("NAME").SetAsString(name);
            data.FieldByName("NOTE").SetAsString(note);
            data.Post();
        }
        data.First();
        host = NewHostPanel(260, 200);
        memo = new TXDBMemo(host.get());
        memo->SetParent(host.get());
        memo->SetBounds(10, 10, 120, 60);
        memo->HandleNeeded();
        memo->SetDataField("NOTE");
        memo->SetDataSource(&source);
    }
    // Text as the user types it into the memo's editor.
    void Type(const char* text)
    {
        static_cast<QPlainTextEdit*>(memo->Handle())->insertPlainText(QString::fromUtf8(text));
        QApplication::processEvents();
    }
    std::string Note() const { return data.FieldByName("NOTE").AsString(); }

    TDataSet data;
    TDataSource source{&data};
    std::unique_ptr<TPanel> host;
    TXDBMemo* memo = nullptr;
};

TEST_F(DBMemo, FollowsTheCursorAndTheFieldsState)
{
    EXPECT_EQ(memo->Field(), &data.FieldByName("NOTE"));
    EXPECT_EQ(memo->Text(), "sweet\r\nred");
    data.Next();
    EXPECT_EQ(memo->Text(), "juicy");
    data.Edit();
    data.FieldByName("NOTE").SetAsString("ripe");
    EXPECT_EQ(memo->Text(), "ripe") << "a change of the field by code is shown at once";
    data.Cancel();
    EXPECT_EQ(memo->Text(), "juicy");
    memo->SetDataField("NAME");
    EXPECT_EQ(memo->Text(), "pear");
    memo->SetDataField("MISSING");
    EXPECT_EQ(memo->Field(), nullptr);
    EXPECT_EQ(memo->Text(), "") << "no such field: nothing shown";
    memo->SetDataField("NOTE");
    data.Close();
    EXPECT_EQ(memo->Field(), nullptr);
    EXPECT_EQ(memo->Text(), "") << "a closed dataset: nothing shown";
}

TEST_F(DBMemo, AnEditPutsTheRecordIntoEditModeAndIsPostedToTheField)
{
    data.Next();
    Type("and ");
    EXPECT_EQ(data.State(), TDataSetState::dsEdit);
    EXPECT_EQ(memo->Text(), "and juicy") << "entering edit mode keeps what the user typed";
    EXPECT_EQ(Note(), "juicy") << "written only with the record";
    data.Post();
    EXPECT_EQ(Note(), "and juicy");
    EXPECT_EQ(data.State(), TDataSetState::dsBrowse);
    data.First();
    EXPECT_EQ(memo->Text(), "sweet\r\nred") << "the other record's text, not the edit";
    data.Next();
    EXPECT_EQ(memo->Text(), "and juicy");
}

TEST_F(DBMemo, LeavingTheMemoWritesTheEditIntoTheRecord)
{
    Type("very ");
    EXPECT_EQ(Note(), "sweet\r\nred");
    memo->Perform(WM_KILLFOCUS);
    EXPECT_EQ(Note(), "very sweet\r\nred");
    EXPECT_EQ(data.State(), TDataSetState::dsEdit) << "written into the record, not posted";
}

TEST_F(DBMemo, AnEditOfAReadOnlyFieldIsUndone)
{
    data.FieldByName("NOTE").SetReadOnly(true);
    Type("x");
    EXPECT_EQ(memo->Text(), "sweet\r\nred");
    EXPECT_EQ(data.State(), TDataSetState::dsBrowse);
}

TEST_F(DBMemo, FlatFrameInPlaceOfTheSunkenEdge)
{
    const QImage image = RenderControl(memo);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{119, 59}, std::pair{60, 0}, std::pair{0, 30}})
        EXPECT_EQ(At(image, x, y), FlatFrameColor) << x << "," << y;
    EXPECT_EQ(memo->ClientOffset(), (TPoint{1, 1})) << "a one-pixel frame";
    memo->SetBorderStyle(bsNone);
    EXPECT_NE(At(RenderControl(memo), 0, 0), FlatFrameColor) << "no border, no frame";
}
} // namespace
