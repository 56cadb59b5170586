// Rows in packed form: every value kind comes back as it went in, through
// the packer, the dataset's fields and its file; clones and bookmarks keep
// to their rows across edits; texts sort in the GBK order without being
// converted, as converting them would order them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/db/ado_dataset.h"
#include "platform/db/dataset.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/platform/db_test_support.h"

namespace {

std::vector<TFieldValue> EveryKind()
{
    const std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
    return {
        TFieldValue::Null(),
        TFieldValue::Integer(0), // no bytes at all
        TFieldValue::Integer(-1),
        TFieldValue::Integer(127), // one byte
        TFieldValue::Integer(128), // two: the sign bit of one byte
        TFieldValue::Integer(-129),
        TFieldValue::Integer(2147483648LL), // five
        TFieldValue::Integer(int64Min),
        TFieldValue::Integer(int64Max),
        TFieldValue::Money(Currency::FromString("4.35")),
        TFieldValue::Money(Currency::FromString("-0.0001")),
        TFieldValue::Money(Currency::FromRaw(int64Max)),
        TFieldValue::Float(1.5),
        TFieldValue::Float(50123), // whole: kept as an integer
        TFieldValue::Float(-3),
        TFieldValue::Float(140737488355327.0), // 2^47 - 1: the largest whole number kept short
        TFieldValue::Float(140737488355328.0), // 2^47: the full double
        TFieldValue::Float(1e300),
        TFieldValue::Float(std::numeric_limits<double>::infinity()),
        TFieldValue::Text(""),
        TFieldValue::Text("fourteen chars"),        // the longest length in the tag
        TFieldValue::Text("fifteen chars!!"),       // the first with a length of its own
        TFieldValue::Text(std::string(200, 'x')),   // a two-byte length
        TFieldValue::Text(std::string(20000, 'y')), // a three-byte length
        TFieldValue::Text("苹果;红富士 Fuji"),
        TFieldValue::Boolean(true),
        TFieldValue::Boolean(false),
        TFieldValue::DateTime(0),
        TFieldValue::DateTime(46012.75), // 2025-12-22 18:00
        TFieldValue::DateTime(-1.25),
        TFieldValue::Blob(std::string("\0\xFF\x01 bytes", 9)),
        TFieldValue::Blob(""),
    };
}

// The order texts had when both were converted: GBK bytes with single-byte
// ASCII letters upper-cased, ties broken on the UTF-8 bytes, letters folded.
int ConvertedOrder(const std::string& a, const std::string& b)
{
    auto key = [](const std::string& utf8) {
        std::string g = Utf8ToGbk(utf8);
        for (std::size_t i = 0; i < g.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(g[i]);
            if (IsGbkLeadByte(c) && i + 1 < g.size())
                ++i;
            else if (c >= 'a' && c <= 'z')
                g[i] = static_cast<char>(c - 32);
        }
        return g;
    };
    auto folded = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
        return s;
    };
    int c = key(a).compare(key(b));
    if (c == 0)
        c = folded(a).compare(folded(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TFieldDefs Columns(std::initializer_list<std::pair<const char*, TFieldType>> columns)
{
    TFieldDefs defs;
    for (const auto& [name, type] : columns) {
        TFieldDef d;
        d.Name = name;
        d.DataType = type;
        defs.Add(d);
    }
    return defs;
}

std::vector<std::string> Column(TDataSet& ds, const char* name)
{
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName(name).AsString());
    return out;
}

} // namespace

TEST(DbPackedRows, EveryValueKindComesBackAsItWentIn)
{
    const std::vector<TFieldValue> values = EveryKind();
    TRowPtr row = TRowPacker::Pack(42, values);
    EXPECT_EQ(row->Key(), 42);
    ASSERT_EQ(row->ColumnCount(), static_cast<int>(values.size()));
    TRowReader reader;
    reader.Reset(row.get());
    // Read from the last column back, so that no value leans on one decoded before it.
    for (std::size_t i = values.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader[i], values[i]);
        EXPECT_EQ(reader.KindAt(static_cast<int>(i)), values[i].Kind());
        if (values[i].Kind() == TValueKind::Text || values[i].Kind() == TValueKind::Blob) {
            EXPECT_EQ(reader.BytesAt(static_cast<int>(i)), values[i].BlobBytes());
        }
    }
    EXPECT_EQ(row->Unpack().Values, values);

    // Minus zero keeps its sign; not-a-number stays one.
    TRowPtr odd = TRowPacker::Pack(1, {TFieldValue::Float(-0.0), TFieldValue::Float(std::nan(""))});
    reader.Reset(odd.get());
    EXPECT_TRUE(std::signbit(reader[0].AsFloat()));
    EXPECT_TRUE(std::isnan(reader[1].AsFloat()));
}

TEST(DbPackedRows, WholeNumbersReadInPlaceAreTheirValues)
{
    const std::vector<TFieldValue> values = EveryKind();
    TRowPtr row = TRowPacker::Pack(1, values);
    TRowReader reader;
    reader.Reset(row.get());
    for (std::size_t i = values.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        const std::optional<std::int64_t> whole = reader.WholeAt(static_cast<int>(i));
        const bool isWhole = values[i].Kind() == TValueKind::Integer || values[i].Kind() == TValueKind::Boolean;
        ASSERT_EQ(whole.has_value(), isWhole);
        if (isWhole)
            EXPECT_EQ(*whole, values[i].AsInt64());
    }
}

TEST(DbPackedRows, TheActiveRowReaderFollowsTheCursorAndStepsAsideWhileEditing)
{
    TDataSet ds;
    ds.CreateDataSet(Columns({{"N", TFieldType::ftLargeint}, {"T", TFieldType::ftString}}));
    EXPECT_EQ(ds.ActiveRowReader(), nullptr); // no row
    for (int i = 1; i <= 3; ++i) {
        ds.Append();
        ds.FieldByName("N").SetAsInteger(i);
        ds.FieldByName("T").SetAsString("row " + std::to_string(i));
        ds.Post();
    }
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const TRowReader* reader = ds.ActiveRowReader();
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ((*reader)[0], ds.FieldByName("N").Value());
        EXPECT_EQ(reader->BytesAt(1), ds.FieldByName("T").AsString());
    }
    // The edited values live in the edit buffer, not in the stored row.
    ds.First();
    ds.Edit();
    ds.FieldByName("N").SetAsInteger(10);
    EXPECT_EQ(ds.ActiveRowReader(), nullptr);
    ds.Post();
    ASSERT_NE(ds.ActiveRowReader(), nullptr);
    EXPECT_EQ(ds.ActiveRowReader()->WholeAt(0), 10);
    ds.Append();
    EXPECT_EQ(ds.ActiveRowReader(), nullptr);
    ds.Cancel();
    ds.Close();
    EXPECT_EQ(ds.ActiveRowReader(), nullptr);
}

TEST(DbPackedRows, FieldsAndTheDatasetFileKeepEveryKind)
{
    TFieldDefs defs = Columns({{"N", TFieldType::ftLargeint},
                               {"M", TFieldType::ftCurrency},
                               {"F", TFieldType::ftFloat},
                               {"T", TFieldType::ftString},
                               {"B", TFieldType::ftBoolean},
                               {"D", TFieldType::ftDateTime},
                               {"L", TFieldType::ftBlob}});
    struct RowCase {
        TFieldValue N, M, F, T, B, D, L;
    } const rows[] = {
        {TFieldValue::Integer(-9000000000LL), TFieldValue::Money(Currency::FromString("12.3456")),
         TFieldValue::Float(0.1), TFieldValue::Text("中文名称"), TFieldValue::Boolean(true),
         TFieldValue::DateTime(45000.5), TFieldValue::Blob(std::string("\0\x01", 2))},
        {TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue()},
        {TFieldValue::Integer(0), TFieldValue::Money(Currency()), TFieldValue::Float(-2), TFieldValue::Text(""),
         TFieldValue::Boolean(false), TFieldValue::DateTime(0), TFieldValue::Blob("")},
    };
    TDataSet ds;
    ds.CreateDataSet(defs);
    for (const RowCase& r : rows) {
        ds.Append();
        for (auto [name, value] :
             {std::pair{"N", &r.N}, {"M", &r.M}, {"F", &r.F}, {"T", &r.T}, {"B", &r.B}, {"D", &r.D}, {"L", &r.L}})
            ds.FieldByName(name).SetValue(*value);
        ds.Post();
    }
    TempFolder folder;
    ds.SaveToFile(folder.File("rows.dat"));
    TDataSet loaded;
    loaded.LoadFromFile(folder.File("rows.dat"));
    for (TDataSet* d : {&ds, &loaded}) {
        d->First();
        for (const RowCase& r : rows) {
            SCOPED_TRACE(d->RecNo());
            EXPECT_EQ(d->FieldByName("N").Value(), r.N);
            EXPECT_EQ(d->FieldByName("M").Value(), r.M);
            EXPECT_EQ(d->FieldByName("F").Value(), r.F);
            EXPECT_EQ(d->FieldByName("T").Value(), r.T);
            EXPECT_EQ(d->FieldByName("B").Value(), r.B);
            EXPECT_EQ(d->FieldByName("D").Value(), r.D);
            EXPECT_EQ(d->FieldByName("L").Value(), r.L);
            d->Next();
        }
    }
}

TEST(DbPackedRows, EngineValuesAndNullsOfEveryKindArePackedAsRead)
{
    TempFolder folder;
    TADOConnection connection;
    connection.SetConnectionString("Provider=SQLite;Data Source=" + folder.File("kinds.db"));
    connection.Execute("create table K (ID INTEGER PRIMARY KEY AUTOINCREMENT, N INTEGER, M CURRENCY, F DOUBLE, "
                       "B BIT, T TEXT(20), D DATETIME, L BLOB)");
    connection.Execute("insert into K (N, M, F, B, T, D, L) values (:N, :M, :F, :B, :T, :D, :L)",
                       {{"N", TFieldValue::Integer(-70000)},
                        {"M", TFieldValue::Money(Currency::FromString("12.34"))},
                        {"F", TFieldValue::Float(0.25)},
                        {"B", TFieldValue::Boolean(true)},
                        {"T", TFieldValue::Text("中文")},
                        {"D", TFieldValue::DateTime(45000.5)},
                        {"L", TFieldValue::Blob(std::string("\0\x7F", 2))}});
    connection.Execute("insert into K (N) values (null)"); // every column null
    TADODataSet ds;
    ds.SetConnection(&connection);
    ds.SetCommandText("select * from K order by ID");
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName("N").Value(), TFieldValue::Integer(-70000));
    EXPECT_EQ(ds.FieldByName("M").Value(), TFieldValue::Money(Currency::FromString("12.34")));
    EXPECT_EQ(ds.FieldByName("F").Value(), TFieldValue::Float(0.25));
    EXPECT_EQ(ds.FieldByName("B").Value(), TFieldValue::Boolean(true));
    EXPECT_EQ(ds.FieldByName("T").Value(), TFieldValue::Text("中文"));
    EXPECT_EQ(ds.FieldByName("D").Value(), TFieldValue::DateTime(45000.5));
    EXPECT_EQ(ds.FieldByName("L").Value(), TFieldValue::Blob(std::string("\0\x7F", 2)));
    ds.Next();
    for (const char* column : {"N", "M", "F", "B", "T", "D", "L"})
        EXPECT_TRUE(ds.FieldByName(column).IsNull()) << column;
}

TEST(DbPackedRows, ClonesAndBookmarksKeepToTheirRowsAcrossEdits)
{
    TDataSet source;
    source.CreateDataSet(Columns({{"NAME", TFieldType::ftString}, {"QTY", TFieldType::ftInteger}}));
    for (const char* name : {"apple", "pear", "plum"}) {
        source.Append();
        source.FieldByName("NAME").SetAsString(name);
        source.FieldByName("QTY").SetAsInteger(1);
        source.Post();
    }
    source.First();
    source.Next();
    const std::string pear = source.GetBookmarkStr();

    TDataSet clone;
    clone.OpenSnapshot(source.TakeSnapshot(), true);
    // The source goes on: an edit, an insert and a delete.
    source.SetBookmarkStr(pear);
    source.Edit();
    source.FieldByName("QTY").SetAsInteger(7);
    source.Post();
    source.Append();
    source.FieldByName("NAME").SetAsString("fig");
    source.Post();
    source.First();
    source.Delete(); // apple

    EXPECT_EQ(Column(clone, "NAME"), (std::vector<std::string>{"apple", "pear", "plum"}));
    clone.SetBookmarkStr(pear);
    EXPECT_EQ(clone.FieldByName("QTY").AsInteger(), 1);
    EXPECT_EQ(Column(source, "NAME"), (std::vector<std::string>{"pear", "plum", "fig"}));
    source.SetBookmarkStr(pear);
    EXPECT_EQ(source.FieldByName("QTY").AsInteger(), 7);

    // A clone of the edited rows, then a sort on it: the bookmark still finds pear.
    TDataSet second;
    second.OpenSnapshot(source.TakeSnapshot(), true);
    second.SetSort("NAME DESC");
    EXPECT_EQ(Column(second, "NAME"), (std::vector<std::string>{"plum", "pear", "fig"}));
    second.SetBookmarkStr(pear);
    EXPECT_EQ(second.FieldByName("QTY").AsInteger(), 7);
}

TEST(DbPackedRows, TextsOrderAsTheirConvertedFormsWould)
{
    // Chinese by GBK codes (阿 B0A2, 李 C0EE, 王 CDF5, 张 D5C5, 中 D6D0), ASCII
    // letters without case, characters GBK cannot hold as '?', broken UTF-8.
    const std::vector<std::string> texts = {
        "",
        "a",
        "A",
        "ab",
        "Ab",
        "aB",
        "b",
        "Z",
        "?",
        "~",
        "1",
        "10",
        "9",
        "阿",
        "李",
        "王",
        "张",
        "中",
        "中国",
        "中文",
        "中a",
        "中A",
        "中b",
        "a中",
        "A中",
        "€",
        "😀",
        "😀a",
        "?a",
        "\xE4\xB8",
        "\xE4"
        "A",
        "\xC0\x80",
        "\xFF",
        "é",
        "É",
        "Ω",
    };
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            EXPECT_EQ(CompareTextValues(a, b), ConvertedOrder(a, b)) << "'" << a << "' against '" << b << "'";

    TDataSet ds;
    ds.CreateDataSet(Columns({{"NAME", TFieldType::ftString}, {"DPT", TFieldType::ftInteger}}));
    const std::pair<const char*, int> rows[] = {{"张三", 1}, {"中", 2},   {"阿姨", 1},
                                                {"王五", 2}, {"李四", 1}, {"apple", 2}};
    for (const auto& [name, dpt] : rows) {
        ds.Append();
        ds.FieldByName("NAME").SetAsString(name);
        ds.FieldByName("DPT").SetAsInteger(dpt);
        ds.Post();
    }
    ds.SetSort("NAME");
    EXPECT_EQ(Column(ds, "NAME"), (std::vector<std::string>{"apple", "阿姨", "李四", "王五", "张三", "中"}));
    ds.SetSort("DPT DESC, NAME DESC");
    EXPECT_EQ(Column(ds, "NAME"), (std::vector<std::string>{"中", "王五", "apple", "张三", "李四", "阿姨"}));
}
