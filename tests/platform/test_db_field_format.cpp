// Field display texts: the platform's number patterns, date-time patterns,
// Booleans, and the plain text conversions of each value kind.
#include <gtest/gtest.h>

#include "platform/db/dataset.h"
#include "platform/db/field.h"

TEST(DbFieldFormat, NumberPatternsAsThePlatformFormats)
{
    struct Case {
        const char* Source;
        const char* Pattern;
        const char* Value; // exact decimal
        const char* Text;
    } cases[] = {
        {"price column display format", "0.00", "3.14159", "3.14"},
        {"rounding half away from zero", "0.00", "1.005", "1.01"},
        {"negative rounding", "0.00", "-2.345", "-2.35"},
        {"sales quantity format: optional decimals", "0.###", "1.5", "1.5"},
        {"optional decimals of a whole number", "0.###", "2", "2"},
        {"three decimals kept", "0.###", "0.125", "0.125"},
        {"thousands separators", "#,##0.00", "1234567.5", "1,234,567.50"},
        {"leading zeros", "000", "7", "007"},
        {"# alone shows nothing for zero", "#", "0", ""},
        {"literal text around the number", "0.00元", "4.5", "4.50元"},
        {"negative section", "0.00;(0.00)", "-4.5", "(4.50)"},
        {"zero section", "0.00;-0.00;零", "0", "零"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(FormatCurrencyPattern(c.Pattern, Currency::FromString(c.Value)), c.Text);
        EXPECT_EQ(FormatFloatPattern(c.Pattern, std::stod(c.Value)), c.Text);
    }
}

TEST(DbFieldFormat, DisplayTextFollowsTheFieldsFormat)
{
    TFieldDefs defs;
    defs.Add(TFieldDef{"SLPRC", TFieldType::ftCurrency});
    defs.Add(TFieldDef{"DAT", TFieldType::ftDateTime});
    defs.Add(TFieldDef{"FLAG", TFieldType::ftBoolean});
    defs.Add(TFieldDef{"QTY", TFieldType::ftFloat});
    defs.Add(TFieldDef{"NAME", TFieldType::ftString, 10});
    TDataSet ds;
    ds.CreateDataSet(defs);
    ds.Append();
    ds.FieldByName("SLPRC").SetAsString("4.3");
    ds.FieldByName("DAT").SetAsString("2010-12-01 09:30");
    ds.FieldByName("FLAG").SetAsBoolean(true);
    ds.FieldByName("QTY").SetAsFloat(1.25);
    ds.Post();
    ds.FieldByName("SLPRC").SetDisplayFormat("0.00");
    ds.FieldByName("DAT").SetDisplayFormat("yyyy-mm-dd hh:nn");
    ds.FieldByName("QTY").SetDisplayFormat("0.###");
    EXPECT_EQ(ds.FieldByName("SLPRC").DisplayText(), "4.30");
    EXPECT_EQ(ds.FieldByName("SLPRC").AsString(), "4.3");
    EXPECT_EQ(ds.FieldByName("DAT").DisplayText(), "2010-12-01 09:30");
    EXPECT_EQ(ds.FieldByName("DAT").AsString(), "2010-12-01 09:30:00");
    EXPECT_EQ(ds.FieldByName("FLAG").DisplayText(), "True");
    EXPECT_EQ(ds.FieldByName("QTY").DisplayText(), "1.25");
    EXPECT_EQ(ds.FieldByName("NAME").DisplayText(), "");
    EXPECT_TRUE(ds.FieldByName("NAME").IsNull());
    EXPECT_EQ(ds.FieldByName("SLPRC").Alignment(), taRightJustify);
    EXPECT_EQ(ds.FieldByName("NAME").Alignment(), taLeftJustify);
    EXPECT_EQ(ds.FieldByName("NAME").DisplayWidth(), 10);
    ds.FieldByName("NAME").SetDisplayLabel("品名");
    EXPECT_EQ(ds.FieldByName("NAME").DisplayLabel(), "品名");
    EXPECT_EQ(ds.FieldByName("QTY").DisplayLabel(), "QTY");
}
