// What a field lets the grid's editor type into it.
#include <gtest/gtest.h>

#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace {

TEST(DbFieldInput, ValidCharactersByType)
{
    TFieldDefs defs;
    defs.Add({"N", TFieldType::ftInteger});
    defs.Add({"P", TFieldType::ftCurrency});
    defs.Add({"F", TFieldType::ftFloat});
    defs.Add({"S", TFieldType::ftString, 10});
    TDataSet ds;
    ds.CreateDataSet(defs);
    struct Case {
        const char* Field;
        char32_t Ch;
        bool Valid;
    } cases[] = {
        {"N", U'7', true},  {"N", U'-', true}, {"N", U'.', false}, {"N", U'a', false}, {"P", U'.', true},
        {"P", U'x', false}, {"F", U'E', true}, {"F", U'+', true},  {"S", U'x', true},  {"S", U'价', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ds.FieldByName(c.Field).IsValidChar(c.Ch), c.Valid) << c.Field << " " << static_cast<int>(c.Ch);
    ds.FieldByName("S").SetEditMask("000;0;_");
    EXPECT_EQ(ds.FieldByName("S").EditMask(), "000;0;_");
}

} // namespace
