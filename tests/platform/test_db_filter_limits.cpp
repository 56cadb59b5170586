// Filter texts a hostile user might type: nesting deep enough to exhaust
// the stack, very long chains, numbers beyond the range of money.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/filter_expression.h"

namespace {

TFieldDefs PriceColumns()
{
    TFieldDefs defs;
    TFieldDef price;
    price.Name = "SLPRC";
    price.DataType = TFieldType::ftCurrency;
    defs.Add(price);
    TFieldDef plu;
    plu.Name = "PLU";
    plu.DataType = TFieldType::ftInteger;
    defs.Add(plu);
    return defs;
}

// A row of those columns as the dataset reads it: SLPRC 1.50, PLU 1.
struct PricedRow {
    TRowPtr Packed = TRowPacker::Pack(1, {TFieldValue::Money(Currency::FromString("1.50")), TFieldValue::Integer(1)});
    TRowReader Reader;
    PricedRow() { Reader.Reset(Packed.get()); }
};

std::string Repeat(const std::string& part, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += part;
    return s;
}

TEST(DbFilterLimits, DeepNestingIsRefusedAsMalformed)
{
    const TFieldDefs defs = PriceColumns();
    const std::string deep[] = {
        Repeat("(", 100000) + "PLU = 1" + Repeat(")", 100000),
        Repeat("not ", 100000) + "PLU = 1",
        Repeat("(", 100000),
    };
    for (const std::string& text : deep) {
        try {
            TFilterExpression::Parse(text, defs);
            ADD_FAILURE() << "parsed " << text.substr(0, 20);
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find("Filter expression incorrectly formed"), std::string::npos) << e.Message();
        }
    }
    // Nesting as people write it still works.
    const PricedRow priced;
    const TRowReader& row = priced.Reader;
    EXPECT_TRUE(TFilterExpression::Parse(Repeat("(", 50) + "PLU = 1" + Repeat(")", 50), defs)->Matches(row));
    EXPECT_FALSE(TFilterExpression::Parse(Repeat("not ", 51) + "PLU = 1", defs)->Matches(row));
}

TEST(DbFilterLimits, LongChainsAreNoDeeperThanTheirOperands)
{
    const TFieldDefs defs = PriceColumns();
    const PricedRow priced;
    const TRowReader& row = priced.Reader;
    const std::string ors = Repeat("PLU = 2 or ", 100000) + "PLU = 1";
    EXPECT_TRUE(TFilterExpression::Parse(ors, defs)->Matches(row));
    const std::string ands = Repeat("PLU = 1 and ", 100000) + "PLU = 2";
    EXPECT_FALSE(TFilterExpression::Parse(ands, defs)->Matches(row));
    EXPECT_TRUE(TFilterExpression::Parse("PLU = 2 or PLU = 1 and SLPRC = 1.5", defs)->Matches(row));
    EXPECT_FALSE(TFilterExpression::Parse("(PLU = 2 or PLU = 1) and SLPRC = 2", defs)->Matches(row));
}

TEST(DbFilterLimits, NumbersBeyondMoneyAreRefused)
{
    const TFieldDefs defs = PriceColumns();
    for (const char* text : {"SLPRC > 1e20", "SLPRC < -1e20", "SLPRC = 1e300", "SLPRC = 922337203685478"}) {
        try {
            TFilterExpression::Parse(text, defs);
            ADD_FAILURE() << "parsed " << text;
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find("value does not fit field 'SLPRC'"), std::string::npos) << e.Message();
        }
    }
    const PricedRow priced;
    const TRowReader& row = priced.Reader;
    EXPECT_TRUE(TFilterExpression::Parse("SLPRC < 1e14", defs)->Matches(row));
}

} // namespace
