// A filter the user types, on any text: parsed against the commodity-like
// columns below, then evaluated on a few rows (nulls, extremes, texts).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/db/filter_expression.h"
#include "platform/db/record_store.h"
#include "platform/rtl/exception.h"

namespace {

TFieldDefs Columns()
{
    struct Column {
        const char* Name;
        TFieldType Type;
        int Size;
    };
    static const Column columns[] = {
        {"PLU", TFieldType::ftInteger, 0},          {"PLUNAME", TFieldType::ftString, 40},
        {"SLPRC", TFieldType::ftCurrency, 0},       {"RVER", TFieldType::ftFloat, 0},
        {"IS_OPENPRC", TFieldType::ftBoolean, 0},   {"DAT", TFieldType::ftDateTime, 0},
        {"DPTID", TFieldType::ftSmallint, 0},       {"MARK", TFieldType::ftByte, 0},
        {"PLU NAME", TFieldType::ftWideString, 20}, {"QTY", TFieldType::ftLargeint, 0},
    };
    TFieldDefs defs;
    for (const Column& c : columns) {
        TFieldDef d;
        d.Name = c.Name;
        d.DataType = c.Type;
        d.Size = c.Size;
        defs.Add(d);
    }
    return defs;
}

std::vector<std::vector<TFieldValue>> Rows()
{
    using V = TFieldValue;
    return {
        {V::Integer(1), V::Text("Apple"), V::Money(Currency::FromString("1.50")), V::Float(0.25), V::Boolean(true),
         V::DateTime(46000.5), V::Integer(3), V::Integer(0), V::Text("苹果"), V::Integer(7)},
        std::vector<TFieldValue>(10, V::Null()),
        {V::Integer(std::numeric_limits<std::int32_t>::min()), V::Text(""),
         V::Money(Currency::FromRaw(std::numeric_limits<std::int64_t>::max())),
         V::Float(-std::numeric_limits<double>::max()), V::Boolean(false), V::DateTime(-700000), V::Integer(-32768),
         V::Integer(255), V::Text("%_*"), V::Integer(std::numeric_limits<std::int64_t>::min())},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TFieldDefs defs = Columns();
    // The rows packed once, as the dataset holds them; the filter reads them
    // through a row reader.
    static const std::vector<TRowPtr> rows = [] {
        std::vector<TRowPtr> packed;
        std::int64_t key = 0;
        for (const auto& values : Rows())
            packed.push_back(TRowPacker::Pack(++key, values));
        return packed;
    }();
    std::unique_ptr<TFilterExpression> filter;
    try {
        filter = TFilterExpression::Parse(std::string(reinterpret_cast<const char*>(data), size), defs);
    } catch (const Exception&) {
        return 0; // refused with the parser's message
    }
    for (const auto& row : rows) {
        TRowReader reader;
        reader.Reset(row.get());
        try {
            filter->Matches(reader);
        } catch (const Exception&) {
        }
    }
    return 0;
}
