// A column on a lookup field: its type, its display field, and stepping
// through the lookup dataset's records.
#include <gtest/gtest.h>

#include "tests/grid/grid_test_support.h"

namespace {

// Words 1 "one", 2 "two", 3 "three" looked up by QTY.
struct LookupColumnFixture : GridFixture {
    TDataSet Words;
    TXColumn* Column = nullptr;

    LookupColumnFixture()
    {
        TFieldDefs defs;
        defs.Add({"N", TFieldType::ftInteger});
        defs.Add({"WORD", TFieldType::ftString, 10});
        Words.CreateDataSet(defs);
        for (auto [n, word] : {std::pair{1, "one"}, std::pair{2, "two"}, std::pair{3, "three"}}) {
            Words.Append();
            Words.FieldByName("N").SetAsInteger(n);
            Words.FieldByName("WORD").SetAsString(word);
            Words.Post();
        }
        Data->AddLookupField({"QTYWORD", TFieldType::ftString, 10, "QTY", &Words, "N", "WORD"});
        Data->First();
        Data->Edit();
        Data->FieldByName("QTY").SetAsInteger(1);
        Data->Post();
        AddColumn("ID");
        Column = AddColumn("QTYWORD");
        Link();
    }
};

TEST(XLookupColumn, TypeDisplayAndStepping)
{
    LookupColumnFixture f;
    EXPECT_EQ(f.Column->GetColumnType(), ctLookupField);
    EXPECT_EQ(f.Column->LookupDisplayFields(), "WORD");
    EXPECT_EQ(f.Column->GetDisplayText(), "one");
    EXPECT_TRUE(f.Column->CanModify(false)) << "through its key field QTY";
    EXPECT_FALSE(f.Grid->DataLink().DefaultFields());

    // Each row: the increment, then the word shown (from "one").
    struct Step {
        double Increment;
        const char* Word;
    } steps[] = {{1.0, "two"}, {1.0, "three"}, {1.0, "one"}, {-1.0, "three"}, {-1.0, "two"}};
    for (const Step& s : steps) {
        f.Column->SetNextFieldValue(s.Increment);
        EXPECT_EQ(f.Column->GetDisplayText(), s.Word) << s.Increment;
    }
    f.Data->Post();
    EXPECT_EQ(f.Data->FieldByName("QTY").AsInteger(), 2);

    // A null key starts at the first record.
    f.Data->Next();
    f.Column->SetNextFieldValue(-1.0);
    EXPECT_EQ(f.Column->GetDisplayText(), "one");
}

} // namespace
