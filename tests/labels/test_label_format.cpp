// The label format object and its elements: the new label, element lookup,
// setters and their reports, loading and saving, and the drag zones.
#include <gtest/gtest.h>

#include <cstdlib>

#include "labels/ui/label_format.h"
#include "platform/rtl/file_utils.h"
#include "tests/labels/hex_fixture.h"

namespace {

struct Reports {
    std::vector<std::string> Names;
    void Watch(TQnLabelElement* e)
    {
        e->OnPropChanged = [this](TQnLabelElement*, const std::string& name) { Names.push_back(name); };
    }
};

TEST(LabelFormat, NewLabel)
{
    TQnPrintLabelComponent label;
    EXPECT_EQ(label.LabelNo(), 17);
    EXPECT_EQ(label.ElementCount(), 49);
    EXPECT_EQ(label.PropOffset(), 1);
    EXPECT_EQ(label.LabelParam()->XWidth(), 56);
    EXPECT_EQ(label.LabelParam()->YHeight(), 42);
    TMemoryStream stream;
    label.SaveToStream(stream, false);
    EXPECT_EQ(stream.Bytes(), NewLabelFixture());
}

TEST(LabelFormat, ElementsByIndex)
{
    TQnPrintLabelComponent label;
    struct Row {
        int index;
        const char* className; // nullptr: no element
        const char* caption;
        const char* hint;
    } rows[] = {
        {0, "TQnLabelElement4", "标签参数", "标签参数"},
        {1, "TQnLabelElement1", "111111", "商品编号"},
        {8, "TQnLabelElement2X", "品名", "品名"},
        {11, "TQnLabelElement3", "", "条型码"},
        {12, "TQnLabelElementShopName", "店名", "店名"},
        {19, "TQnLabelElement2", "文本1", "文本1"},
        {48, "TQnLabelElement5", "文本20", ""},
        {49, nullptr, nullptr, nullptr},
        {-1, nullptr, nullptr, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        TQnLabelElement* e = label.GetElement(r.index);
        if (!r.className) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ClassName(), r.className);
        EXPECT_EQ(e->Caption(), r.caption);
        EXPECT_EQ(e->Hint(), r.hint);
        EXPECT_EQ(e->Color(), clBtnFace);
    }
    auto* bar = static_cast<TQnLabelElement3*>(label.GetElement(11));
    EXPECT_EQ(bar->BarCode(), "9787302059882");
    EXPECT_TRUE(label.GetElement(1)->IsDesignable());
    EXPECT_FALSE(label.GetElement(0)->IsDesignable());
    EXPECT_FALSE(label.GetElement(48)->IsDesignable());
}

TEST(LabelFormat, TextElements)
{
    TQnPrintLabelComponent label;
    EXPECT_EQ(label.TextElementCount(), 16);
    ASSERT_NE(label.GetTextElement(0), nullptr);
    EXPECT_EQ(label.GetTextElement(0), label.GetElement(19));
    EXPECT_EQ(label.GetTextElement(15), label.GetElement(34));
    EXPECT_EQ(label.GetTextElement(16), nullptr);
    EXPECT_EQ(label.GetTextElement(-1), nullptr);
    EXPECT_EQ(static_cast<TQnLabelElement*>(label.ShopName()), label.GetElement(12));
}

TEST(LabelFormat, SettersAndReports)
{
    TQnPrintLabelComponent label;
    Reports reports;
    TQnLabelElement* plu = label.GetElement(1);
    auto* text1 = label.GetTextElement(0);
    auto* bar = static_cast<TQnLabelElement3*>(label.GetElement(11));
    for (int i = 0; i < 49; ++i)
        reports.Watch(label.GetElement(i));

    plu->SetXCoord(57);
    EXPECT_EQ(plu->XCoord(), 0) << "57 is ignored";
    plu->SetXCoord(56);
    EXPECT_EQ(plu->XCoord(), 56);
    plu->SetYCoord(200);
    EXPECT_EQ(plu->YCoord(), 200);
    plu->SetXWidth(60);
    EXPECT_EQ(plu->XWidth(), 0);
    EXPECT_TRUE(reports.Names.empty()) << "coordinates do not report";

    text1->SetFontData(9);
    EXPECT_EQ(text1->FontData(), 3);
    EXPECT_EQ(text1->Font().Height(), -24) << "G03 is 24 dots high";
    text1->SetFontData(5);
    EXPECT_EQ(text1->Font().Height(), -48);
    bar->SetFontData(9);
    EXPECT_EQ(bar->FontData(), 9);

    plu->SetPrintStatus(7);
    EXPECT_TRUE(plu->IsPrinted());
    text1->SetText("hello");
    text1->SetText("hello");
    bar->SetBarCode("96385074");
    bar->SetBarCode("96385074");
    EXPECT_EQ(reports.Names, (std::vector<std::string>{"PrintStatus", "Text", "Text", "BarCode"}));
    reports.Names.clear();

    label.SetLabelNo(30);
    EXPECT_EQ(label.LabelParam()->LabelFmt(), 30);
    EXPECT_TRUE(reports.Names.empty()) << "the label number reports nothing";
    label.LabelParam()->SetLabelFmt(40);
    EXPECT_EQ(label.LabelNo(), 40);
    label.LabelParam()->SetLabelFmt(116);
    label.SetLabelNo(16);
    EXPECT_EQ(label.LabelNo(), 40);
    EXPECT_EQ(label.LabelParam()->LabelFmt(), 40);
    EXPECT_EQ(reports.Names, std::vector<std::string>{"LabelFmt"});
}

TEST(LabelFormat, LoadingBlocks)
{
    std::string bytes = NewLabelFixture();
    bytes[0] = 3; // LabelNo 3; the parameters' own record keeps 17
    TQnPrintLabelComponent label;
    label.GetTextElement(0)->SetText("kept");
    TMemoryStream stream(bytes);
    label.LoadFromStream(stream, false);
    EXPECT_EQ(label.LabelNo(), 3);
    EXPECT_EQ(label.LabelParam()->LabelFmt(), 17);
    EXPECT_EQ(label.GetElement(1)->XWidth(), 23);
    EXPECT_EQ(label.GetElement(1)->YHeight(), 5);
    EXPECT_EQ(label.GetElement(11)->XWidth(), 23);
    EXPECT_EQ(label.GetElement(8)->XWidth(), 0);
    EXPECT_EQ(label.GetTextElement(0)->Text(), "kept") << "no text in a block without texts";

    // A damaged block changes nothing.
    TMemoryStream cut(bytes.substr(0, 300));
    label.GetElement(1)->SetXCoord(9);
    EXPECT_THROW(label.LoadFromStream(cut, false), ELabelBlockError);
    EXPECT_EQ(label.GetElement(1)->XCoord(), 9);
    EXPECT_EQ(label.LabelNo(), 3);
}

TEST(LabelFormat, FilesWithTexts)
{
    char pattern[] = "/tmp/label-format-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    TQnPrintLabelComponent label;
    label.SetLabelNo(50);
    label.GetTextElement(2)->SetText("第三;行");
    label.GetTextElement(2)->SetFontData(6);
    label.ShopName()->SetText("本店");
    label.GetElement(4)->SetXCoord(10);
    label.SaveToFile(true, dir + "/a.lbl");
    EXPECT_EQ(label.FileName(), dir + "/a.lbl");

    TQnPrintLabelComponent loaded;
    loaded.LoadFromFile(true, dir + "/a.lbl");
    EXPECT_EQ(loaded.LabelNo(), 50);
    EXPECT_EQ(loaded.GetTextElement(2)->Text(), "第三;行");
    EXPECT_EQ(loaded.GetTextElement(2)->FontData(), 6);
    EXPECT_EQ(loaded.ShopName()->Text(), "本店");
    EXPECT_EQ(loaded.GetElement(4)->XCoord(), 10);
    loaded.SaveToFile(true, ""); // the stored name
    EXPECT_EQ(ReadFileBytes(dir + "/a.lbl"), loaded.Block().Bytes(true));

    WriteFileAtomic(dir + "/bad.lbl", std::string("\x11\0\0\0\xFF\x7F", 6));
    EXPECT_THROW(loaded.LoadFromFile(true, dir + "/bad.lbl"), ELabelBlockError);
    EXPECT_EQ(loaded.ShopName()->Text(), "本店");
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(LabelElementDrag, ZonesAndCursors)
{
    struct Row {
        int x, y, w, h;
        TLabelDragCode code;
        TCursor cursor;
        const char* source;
    } rows[] = {
        {5, 20, 100, 40, dcLeft, crSizeWE, "x <= 5"},
        {95, 20, 100, 40, dcRight, crSizeWE, "x >= W - 5"},
        {50, 0, 100, 40, dcTop, crSizeNS, "y <= 5"},
        {50, 35, 100, 40, dcBottom, crSizeNS, "y >= H - 5"},
        {2, 2, 100, 40, dcTopLeft, crSizeNWSE, "top-left"},
        {98, 38, 100, 40, dcBottomRight, crSizeNWSE, "bottom-right"},
        {98, 2, 100, 40, dcTopRight, crSizeNESW, "top-right"},
        {2, 38, 100, 40, dcBottomLeft, crSizeNESW, "bottom-left"},
        {50, 20, 100, 40, dcMove, crSizeAll, "middle"},
        {5, 5, 10, 10, dcTopLeft, crSizeNWSE, "small element: left and top win"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        const TLabelDragCode code = LabelDragCodeAt(r.x, r.y, r.w, r.h);
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(LabelDragCursor(code), r.cursor);
    }
    const TRect start = Rect(10, 10, 50, 30);
    EXPECT_EQ(LabelDraggedBounds(start, dcMove, 5, -3), Rect(15, 7, 55, 27));
    EXPECT_EQ(LabelDraggedBounds(start, dcBottomRight, 8, 8), Rect(10, 10, 58, 38));
    EXPECT_EQ(LabelDraggedBounds(start, dcLeft, 100, 0), Rect(49, 10, 50, 30)) << "never narrower than 1";
}

} // namespace
