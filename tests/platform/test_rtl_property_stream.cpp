#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/property_stream.h"
#include "platform/rtl/published.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"
#include "tests/support/test_bytes.h"

namespace {

enum class TShade { shRed, shGreen, shBlue };
constexpr std::array<std::string_view, 3> ShadeNames = {"shRed", "shGreen", "shBlue"};
constexpr TEnumTypeInfo ShadeInfo{"TShade", ShadeNames};

class TNested : public TPersistent {
    PUBLISHED_CLASS(TNested, TPersistent)
public:
    std::int32_t Depth = 0;
    std::string Label;
};

class TSampleItem : public TCollectionItem {
    PUBLISHED_CLASS(TSampleItem, TCollectionItem)
public:
    std::int32_t Value = 0; // no declared default: always written
    std::string Tag;
};

class TSampleItems : public TCollection {
    PUBLISHED_CLASS(TSampleItems, TCollection)
public:
    TSampleItems() : TCollection(TSampleItem::StaticClassInfo()) {}
    TSampleItem* Add() { return static_cast<TSampleItem*>(TCollection::Add()); }
    TSampleItem* Item(int i) const { return static_cast<TSampleItem*>(Items(i)); }
};

// One property of every kind, with and without declared defaults.
class TSample : public TComponent {
    PUBLISHED_CLASS(TSample, TComponent)
public:
    explicit TSample(TComponent* owner = nullptr) : TComponent(owner) {}
    std::int32_t Count = 7;         // default 7
    std::uint8_t Small = 0;         // no default
    char Letter = '2';              // default '2'
    TShade Shade = TShade::shGreen; // default shGreen
    bool Flag = true;               // default True
    TSet<TShade> Shades;            // default []
    double Ratio = 0;
    Currency Price;
    std::string Text;
    std::string Blob;
    std::unique_ptr<TNested> Nested = std::make_unique<TNested>();
    std::unique_ptr<TStringList> Lines = std::make_unique<TStringList>();
    std::unique_ptr<TSampleItems> Items = std::make_unique<TSampleItems>();
    int LoadedCalls = 0;
    bool LoadingSeen = false;
    void SetText(std::string v)
    {
        Text = std::move(v);
        LoadingSeen = ComponentState().Contains(TComponentStateItem::csLoading);
    }
    void Loaded() override { ++LoadedCalls; }
};

} // namespace

const TClassInfo& TNested::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TNested>()
                                     .Integer("Depth", &TNested::Depth, &TNested::Depth, 0)
                                     .String("Label", &TNested::Label, &TNested::Label));
    return info;
}

const TClassInfo& TSampleItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TSampleItem>()
                                     .Integer("Value", &TSampleItem::Value, &TSampleItem::Value)
                                     .String("Tag", &TSampleItem::Tag, &TSampleItem::Tag));
    return info;
}

const TClassInfo& TSampleItems::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TSampleItems>{});
    return info;
}

const TClassInfo& TSample::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TSample>()
                                     .Integer("Count", &TSample::Count, &TSample::Count, 7)
                                     .Integer("Small", &TSample::Small, &TSample::Small)
                                     .Char("Letter", &TSample::Letter, &TSample::Letter, '2')
                                     .Enumeration("Shade", &TSample::Shade, &TSample::Shade, ShadeInfo, TShade::shGreen)
                                     .Boolean("Flag", &TSample::Flag, &TSample::Flag, true)
                                     .Set("Shades", &TSample::Shades, &TSample::Shades, ShadeInfo, TSet<TShade>{})
                                     .Float("Ratio", &TSample::Ratio, &TSample::Ratio)
                                     .CurrencyProp("Price", &TSample::Price, &TSample::Price)
                                     .String("Text", &TSample::Text, &TSample::SetText)
                                     .Binary("Blob", &TSample::Blob, &TSample::Blob)
                                     .Object("Nested", &TSample::Nested)
                                     .Strings("Lines", &TSample::Lines)
                                     .Object("Items", &TSample::Items));
    return info;
}

namespace {

// A short string as the stream holds it.
std::string S(std::string_view text) { return std::string(1, static_cast<char>(text.size())) + std::string(text); }

std::string Written(void (*write)(TWriter&))
{
    TMemoryStream m;
    TWriter w(m);
    write(w);
    return m.Bytes();
}

std::string StreamOf(const TComponent& c)
{
    TMemoryStream m;
    TWriter(m).WriteRootComponent(c);
    return m.Bytes();
}

void ReadInto(TComponent& c, const std::string& bytes)
{
    TMemoryStream m(bytes);
    TReader(m).ReadRootComponent(c);
}

// The stream of a TSample with only the always-written Small (0) and the
// empty collection: the frame every other expectation builds on.
std::string Frame(const std::string& props)
{
    return "TPF0" + S("TSample") + S("") + S("Small") + Bytes({2, 0}) + props + S("Items") + Bytes({14, 0}) +
           Bytes({0, 0});
}

} // namespace

TEST(RtlPropertyStream, IntegersTakeTheSmallestTag)
{
    struct Case {
        std::int64_t value;
        std::string bytes; // tag + little-endian payload, by hand
    } const cases[] = {
        {0, Bytes({2, 0x00})},
        {127, Bytes({2, 0x7F})},
        {-128, Bytes({2, 0x80})},
        {128, Bytes({3, 0x80, 0x00})},
        {-129, Bytes({3, 0x7F, 0xFF})},
        {32767, Bytes({3, 0xFF, 0x7F})},
        {32768, Bytes({4, 0x00, 0x80, 0x00, 0x00})},
        {-32769, Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
        {50000, Bytes({4, 0x50, 0xC3, 0x00, 0x00})}, // 0xC350
    };
    for (const auto& c : cases) {
        TMemoryStream m;
        TWriter(m).WriteInteger(c.value);
        EXPECT_EQ(m.Bytes(), c.bytes) << c.value;
        m.SetPosition(0);
        EXPECT_EQ(TReader(m).ReadInteger(), c.value) << c.value;
    }
}

TEST(RtlPropertyStream, ValueEncodings)
{
    struct Case {
        const char* what;
        void (*write)(TWriter&);
        std::string bytes; // from the value-tag table, by hand
    } const cases[] = {
        {"string", [](TWriter& w) { w.WriteString("ABC"); }, Bytes({6, 3, 'A', 'B', 'C'})},
        {"GBK string", [](TWriter& w) { w.WriteString("金额"); }, Bytes({6, 4, 0xBD, 0xF0, 0xB6, 0xEE})},
        {"ident", [](TWriter& w) { w.WriteIdent("fsG04"); }, Bytes({7}) + S("fsG04")},
        {"false", [](TWriter& w) { w.WriteBoolean(false); }, Bytes({8})},
        {"true", [](TWriter& w) { w.WriteBoolean(true); }, Bytes({9})},
        {"extended 1.0", [](TWriter& w) { w.WriteFloat(1.0); }, Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"currency 4.35", [](TWriter& w) { w.WriteCurrency(Currency::FromString("4.35")); },
         Bytes({16, 0xEC, 0xA9, 0, 0, 0, 0, 0, 0})}, // 43500 = 0xA9EC
        {"binary", [](TWriter& w) { w.WriteBinary(std::string("\x01\x02", 2)); }, Bytes({10, 2, 0, 0, 0, 1, 2})},
        {"empty collection", [](TWriter& w) { w.WriteCollection(TSampleItems()); }, Bytes({14, 0})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.write), c.bytes) << c.what;
}

TEST(RtlPropertyStream, StringsOf255BytesAreShortAndLongerOnesLong)
{
    TMemoryStream m255;
    TWriter(m255).WriteString(std::string(255, 'x'));
    EXPECT_EQ(m255.Bytes(), Bytes({6, 255}) + std::string(255, 'x'));

    TMemoryStream m256;
    TWriter(m256).WriteString(std::string(256, 'x'));
    EXPECT_EQ(m256.Bytes(), Bytes({12, 0x00, 0x01, 0, 0}) + std::string(256, 'x'));

    // 128 Chinese characters are 256 GBK bytes: the byte count decides.
    std::string chinese;
    for (int i = 0; i < 128; ++i)
        chinese += "金";
    TMemoryStream mc;
    TWriter(mc).WriteString(chinese);
    EXPECT_EQ(mc.Bytes().substr(0, 5), Bytes({12, 0x00, 0x01, 0, 0}));
    mc.SetPosition(0);
    EXPECT_EQ(TReader(mc).ReadString(), chinese);
}

TEST(RtlPropertyStream, FreshObjectWritesOnlyWhatIsNotDefault)
{
    // Count 7, Letter '2', Shade shGreen, Flag True, empty set, 0 float and
    // currency, empty strings, empty list and nested defaults are left out;
    // Small has no declared default and the collection is always written.
    TSample s;
    EXPECT_EQ(StreamOf(s), Frame(""));
}

TEST(RtlPropertyStream, EveryKindWrittenAsTheTableSays)
{
    TSample s;
    s.SetName("Sample1");
    s.Count = 50000;
    s.Small = 200;
    s.Letter = 'A';
    s.Shade = TShade::shBlue;
    s.Flag = false;
    s.Shades = {TShade::shRed, TShade::shBlue};
    s.Ratio = 0.5;
    s.Price = Currency::FromString("4.35");
    s.Text = "金额";
    s.Blob = std::string("\x00\xFF", 2);
    s.Nested->Depth = 3;
    s.Lines->Add("a");
    s.Lines->Add("包装日期");
    TSampleItem* item = s.Items->Add();
    item->Value = 1;
    s.Items->Add()->Tag = "t";

    const std::string expected =
        "TPF0" + S("TSample") + S("Sample1") +                              //
        S("Count") + Bytes({4, 0x50, 0xC3, 0, 0}) +                         //
        S("Small") + Bytes({3, 200, 0}) +                                   // 200 does not fit a signed byte
        S("Letter") + Bytes({6, 1, 'A'}) +                                  //
        S("Shade") + Bytes({7}) + S("shBlue") +                             //
        S("Flag") + Bytes({8}) +                                            //
        S("Shades") + Bytes({11}) + S("shRed") + S("shBlue") + Bytes({0}) + //
        S("Ratio") + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}) +    // 0.5: exponent 0x3FFE
        S("Price") + Bytes({16, 0xEC, 0xA9, 0, 0, 0, 0, 0, 0}) +            //
        S("Text") + Bytes({6, 4, 0xBD, 0xF0, 0xB6, 0xEE}) +                 //
        S("Blob") + Bytes({10, 2, 0, 0, 0, 0x00, 0xFF}) +                   //
        S("Nested.Depth") + Bytes({2, 3}) +                                 //
        S("Lines.Strings") + Bytes({1, 6, 1, 'a', 6, 8, 0xB0, 0xFC, 0xD7, 0xB0, 0xC8, 0xD5, 0xC6, 0xDA, 0}) +
        S("Items") + Bytes({14, 1}) + S("Value") + Bytes({2, 1, 0}) + // item 1: Value 1
        Bytes({1}) + S("Value") + Bytes({2, 0}) + S("Tag") + Bytes({6, 1, 't', 0}) + Bytes({0}) + Bytes({0, 0});
    EXPECT_EQ(StreamOf(s), expected);
}

TEST(RtlPropertyStream, EveryKindRoundTrips)
{
    TSample s;
    s.SetName("Sample1");
    s.Count = -40000;
    s.Small = 255;
    s.Letter = 'z';
    s.Shade = TShade::shRed;
    s.Flag = false;
    s.Shades = {TShade::shGreen};
    s.Ratio = 50001.125;
    s.Price = Currency::FromString("-12.3456");
    s.Text = std::string(300, 'q') + "店名";
    s.Blob = std::string("\x00\x01\x02", 3);
    s.Nested->Depth = -1;
    s.Nested->Label = "标签";
    s.Lines->Add("one");
    s.Lines->Add("");
    s.Items->Add()->Value = 70000;

    TSample t;
    ReadInto(t, StreamOf(s));
    EXPECT_EQ(t.Name(), "Sample1");
    EXPECT_EQ(t.Count, -40000);
    EXPECT_EQ(t.Small, 255);
    EXPECT_EQ(t.Letter, 'z');
    EXPECT_EQ(t.Shade, TShade::shRed);
    EXPECT_FALSE(t.Flag);
    EXPECT_EQ(t.Shades, (TSet<TShade>{TShade::shGreen}));
    EXPECT_EQ(t.Ratio, 50001.125);
    EXPECT_EQ(t.Price, Currency::FromString("-12.3456"));
    EXPECT_EQ(t.Text, s.Text);
    EXPECT_EQ(t.Blob, s.Blob);
    EXPECT_EQ(t.Nested->Depth, -1);
    EXPECT_EQ(t.Nested->Label, "标签");
    ASSERT_EQ(t.Lines->Count(), 2);
    EXPECT_EQ((*t.Lines)[0], "one");
    EXPECT_EQ((*t.Lines)[1], "");
    ASSERT_EQ(t.Items->Count(), 1);
    EXPECT_EQ(t.Items->Item(0)->Value, 70000);
    EXPECT_EQ(StreamOf(t), StreamOf(s));
    EXPECT_EQ(t.LoadedCalls, 1);
    EXPECT_TRUE(t.LoadingSeen);
    EXPECT_FALSE(t.ComponentState().Contains(TComponentStateItem::csLoading));
}

TEST(RtlPropertyStream, PropertiesLeftOutKeepTheirCurrentValues)
{
    // Count at its default 7 is absent from the stream; the reader's object
    // had it changed and keeps the change.
    TSample source;
    TSample target;
    target.Count = 99;
    target.Text = "kept";
    ReadInto(target, StreamOf(source));
    EXPECT_EQ(target.Count, 99);
    EXPECT_EQ(target.Text, "kept");
}

TEST(RtlPropertyStream, PropertiesInAnotherOrderAndAnyCase)
{
    const std::string stream = "TPF0" + S("TSample") + S("") + S("TEXT") + Bytes({6, 2, 'h', 'i'}) + S("nested.depth") +
                               Bytes({2, 5}) + S("Count") + Bytes({2, 1}) + Bytes({0, 0});
    TSample t;
    ReadInto(t, stream);
    EXPECT_EQ(t.Text, "hi");
    EXPECT_EQ(t.Nested->Depth, 5);
    EXPECT_EQ(t.Count, 1);
}

TEST(RtlPropertyStream, FloatAndCurrencyAcceptIntegerValues)
{
    const std::string stream = "TPF0" + S("TSample") + S("") + S("Ratio") + Bytes({2, 3}) + S("Price") +
                               Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}) + Bytes({0, 0});
    TSample t;
    ReadInto(t, stream);
    EXPECT_EQ(t.Ratio, 3.0);
    EXPECT_EQ(t.Price, Currency::FromString("1"));
}

TEST(RtlPropertyStream, CollectionsReplaceOnlyWhenTheStreamHoldsItems)
{
    TSample t;
    t.Items->Add()->Value = 11;
    t.Items->Add()->Value = 12;
    // An empty stored collection leaves the items.
    ReadInto(t, Frame(""));
    ASSERT_EQ(t.Items->Count(), 2);

    // Stored items replace them; an integer before an item's list tag is skipped.
    const std::string stream = "TPF0" + S("TSample") + S("") + S("Items") + Bytes({14, 2, 9, 1}) + S("Value") +
                               Bytes({2, 42, 0, 0}) + Bytes({0, 0});
    ReadInto(t, stream);
    ASSERT_EQ(t.Items->Count(), 1);
    EXPECT_EQ(t.Items->Item(0)->Value, 42);
}

TEST(RtlPropertyStream, FaultsRaiseReadErrors)
{
    struct Case {
        const char* what;
        std::string stream;
        const char* message;
    } const cases[] = {
        {"bad signature", "TPF1" + S("TSample") + S("") + Bytes({0, 0}), "Invalid stream format"},
        {"unknown property", "TPF0" + S("TSample") + S("") + S("Bogus") + Bytes({2, 1, 0, 0}),
         "Error reading TSample.Bogus: Property Bogus does not exist"},
        {"unknown nested property", "TPF0" + S("TSample") + S("") + S("Nested.Bogus") + Bytes({2, 1, 0, 0}),
         "Error reading TSample.Nested.Bogus: Property Nested.Bogus does not exist"},
        {"string into an integer", "TPF0" + S("TSample") + S("") + S("Count") + Bytes({6, 1, 'x', 0, 0}),
         "Error reading TSample.Count: Invalid property value"},
        {"unknown enumeration value",
         "TPF0" + S("TSample") + S("") + S("Shade") + Bytes({7}) + S("shPink") + Bytes({0, 0}),
         "Error reading TSample.Shade: Invalid property value"},
        {"two characters for a char", "TPF0" + S("TSample") + S("") + S("Letter") + Bytes({6, 2, 'a', 'b', 0, 0}),
         "Error reading TSample.Letter: Invalid property value"},
        {"truncated in a value", "TPF0" + S("TSample") + S("") + S("Count") + Bytes({4, 1, 2}),
         "Error reading TSample.Count: Stream read error"},
        {"truncated before the end", "TPF0" + S("TSample") + S("") + S("Count") + Bytes({2, 1}), "Stream read error"},
        {"long string longer than the stream",
         "TPF0" + S("TSample") + S("") + S("Text") + Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F}),
         "Error reading TSample.Text: Stream read error"},
    };
    for (const auto& c : cases) {
        TSample t;
        try {
            ReadInto(t, c.stream);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
        EXPECT_EQ(t.LoadedCalls, 0) << c.what;
        EXPECT_FALSE(t.ComponentState().Contains(TComponentStateItem::csLoading)) << c.what;
    }
}

TEST(RtlPropertyStream, PropertiesBeforeAFaultKeepTheirNewValues)
{
    const std::string stream =
        "TPF0" + S("TSample") + S("") + S("Count") + Bytes({2, 9}) + S("Bogus") + Bytes({2, 1, 0, 0});
    TSample t;
    EXPECT_THROW(ReadInto(t, stream), EReadError);
    EXPECT_EQ(t.Count, 9);
}

TEST(RtlPublished, NameBasedAccess)
{
    TSample s;
    EXPECT_TRUE(IsPublishedProp(s, "text"));
    EXPECT_FALSE(IsPublishedProp(s, "Caption"));
    SetStrProp(s, "Text", "abc");
    EXPECT_EQ(GetStrProp(s, "TEXT"), "abc");
    SetOrdProp(s, "Count", 12);
    EXPECT_EQ(GetOrdProp(s, "Count"), 12);
    SetEnumProp(s, "Shade", "shblue");
    EXPECT_EQ(GetEnumProp(s, "Shade"), "shBlue");
    EXPECT_EQ(GetEnumProp(s, "Flag"), "True");
    SetFloatProp(s, "Ratio", 2.5);
    EXPECT_EQ(GetFloatProp(s, "Ratio"), 2.5);
    EXPECT_EQ(GetObjectProp(s, "Nested"), s.Nested.get());
    EXPECT_THROW(GetStrProp(s, "Caption"), EPropertyError);
    EXPECT_THROW(GetStrProp(s, "Count"), EPropertyError);
    EXPECT_THROW(SetEnumProp(s, "Shade", "shPink"), EPropertyError);
    // Inherited order: the ancestors' properties first, then the class's own
    // in declaration order.
    const auto& props = TSample::StaticClassInfo().Properties();
    ASSERT_EQ(props.size(), 13u);
    EXPECT_EQ(props.front()->Name, "Count");
    EXPECT_EQ(props.back()->Name, "Items");
}

TEST(RtlPublished, AssignPropertiesCopiesDeeply)
{
    TSample s;
    s.Count = 3;
    s.Nested->Label = "n";
    s.Lines->Add("x");
    s.Items->Add()->Value = 5;
    TSample t;
    AssignProperties(t, s);
    EXPECT_EQ(StreamOf(t), StreamOf(s));
    s.Items->Item(0)->Value = 6;
    s.Lines->Add("y");
    EXPECT_EQ(t.Items->Item(0)->Value, 5);
    EXPECT_EQ(t.Lines->Count(), 1);
    TNested other;
    EXPECT_THROW(AssignProperties(t, other), EConvertError);
}
