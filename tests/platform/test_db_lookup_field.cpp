// Lookup fields: values shown from another dataset's record, found by this
// dataset's key fields, and set through those keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/field.h"

namespace {

// Departments 1 "fruit", 2 "veg"; commodities with department 1, 2, 9, null.
struct LookupFixture {
    TDataSet Departments;
    TDataSet Goods;
    TField* DeptName = nullptr;

    LookupFixture()
    {
        TFieldDefs d;
        d.Add({"DPTID", TFieldType::ftInteger});
        d.Add({"DPTNAME", TFieldType::ftString, 10});
        Departments.CreateDataSet(d);
        for (auto [id, name] : {std::pair{1, "fruit"}, std::pair{2, "veg"}}) {
            Departments.Append();
            Departments.FieldByName("DPTID").SetAsInteger(id);
            Departments.FieldByName("DPTNAME").SetAsString(name);
            Departments.Post();
        }
        TFieldDefs g;
        g.Add({"PLU", TFieldType::ftInteger});
        g.Add({"DPTID", TFieldType::ftInteger});
        Goods.CreateDataSet(g);
        DeptName = &Goods.AddLookupField({"DEPT", TFieldType::ftString, 10, "DPTID", &Departments, "DPTID", "DPTNAME"});
        int plu = 10;
        for (int dept : {1, 2, 9, 0}) {
            Goods.Append();
            Goods.FieldByName("PLU").SetAsInteger(plu++);
            if (dept)
                Goods.FieldByName("DPTID").SetAsInteger(dept);
            Goods.Post();
        }
        Goods.First();
        Departments.First();
    }
};

TEST(DbLookupField, ShowsTheLookupRecordsValueWithoutMovingIt)
{
    LookupFixture f;
    EXPECT_TRUE(f.DeptName->Lookup());
    EXPECT_EQ(f.DeptName->LookupResultField(), "DPTNAME");
    EXPECT_FALSE(f.Goods.DefaultFields());
    EXPECT_TRUE(f.Departments.DefaultFields());
    EXPECT_EQ(&f.Goods.FieldByName("dept"), f.DeptName);
    std::vector<std::string> shown;
    for (f.Goods.First(); !f.Goods.Eof(); f.Goods.Next())
        shown.push_back(f.DeptName->IsNull() ? "<null>" : f.DeptName->AsString());
    EXPECT_EQ(shown, (std::vector<std::string>{"fruit", "veg", "<null>", "<null>"})) << "9 has no department";
    EXPECT_EQ(f.Departments.RecNo(), 1) << "the lookup dataset stays where it was";
    EXPECT_EQ(f.Departments.Lookup("DPTNAME", {TFieldValue::Text("veg")}, "DPTID;DPTNAME").size(), 2u);
    EXPECT_TRUE(f.Departments.Lookup("DPTID", {TFieldValue::Integer(7)}, "DPTNAME").empty());

    // A new opening keeps the lookup field after the fields it makes.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("scalemgr-lookup-" + std::to_string(getpid()))).string();
    f.Goods.SaveToFile(file);
    f.Goods.LoadFromFile(file);
    std::filesystem::remove(file);
    ASSERT_EQ(f.Goods.FieldCount(), 3);
    EXPECT_EQ(&f.Goods.Fields()[2], f.DeptName);
    f.Goods.Last();
    f.Goods.Prior();
    f.Goods.Prior();
    EXPECT_EQ(f.DeptName->AsString(), "veg");
}

TEST(DbLookupField, SettingItWritesTheKey)
{
    LookupFixture f;
    f.Goods.Edit();
    f.DeptName->SetAsString("veg");
    EXPECT_EQ(f.Goods.FieldByName("DPTID").AsInteger(), 2);
    EXPECT_EQ(f.DeptName->AsString(), "veg");
    EXPECT_THROW(f.DeptName->SetAsString("meat"), EDatabaseError);
    EXPECT_EQ(f.Goods.FieldByName("DPTID").AsInteger(), 2) << "a failed set changes nothing";
    f.DeptName->Clear();
    EXPECT_TRUE(f.Goods.FieldByName("DPTID").IsNull());
    f.Goods.Cancel();
    EXPECT_EQ(f.DeptName->AsString(), "fruit");
}

} // namespace
