#include "labels/label_block.h"

#include "core/language.h"
#include "core/stream_primitives.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"

namespace {

using C = TLabelElementClass;

constexpr std::uint8_t KindByte(C cls) { return cls == C::Element1 ? 1 : cls == C::Element3 ? 3 : 2; }

const char* DamagedMessage()
{
    return OwnText("标签数据已损坏，无法读取。", "The label data is damaged and cannot be read.");
}
const char* TooLongMessage() { return OwnText("标签文本过长，无法保存。", "The label text is too long to be saved."); }

std::uint8_t DefaultIfUnset(std::uint8_t value, std::uint8_t def) { return value == 0 || value == 255 ? def : value; }

} // namespace

const std::array<TLabelElementInfo, LabelElementCount> LabelElementTable = {{
    {"LabelParam", C::Element4, nullptr},    {"PluNo", C::Element1, "111111"},
    {"Amount", C::Element1, "22222.22"},     {"Slprc", C::Element1, "3333.33"},
    {"Weight", C::Element1, "44.444"},       {"Qty", C::Element1, "5555"},
    {"PackDate", C::Element1, "6666.66.66"}, {"PackTime", C::Element1, "77:77"},
    {"PluName", C::Element2X, nullptr},      {"SaleDate", C::Element1, "9999.99.99"},
    {"SaleTime", C::Element1, "10:10"},      {"BarCode", C::Element3, "9787302059882"},
    {"ShopName", C::ShopName, nullptr},      {"ValidDate", C::Element1, "1313.13.13"},
    {"DptID", C::Element1, "141414"},        {"ScaleID", C::Element1, "151515"},
    {"Ingre", C::Element2X, nullptr},        {"Dsc", C::Element2X, nullptr},
    {"Tare", C::Element1, "18.181"},         {"Text1", C::Element2, nullptr},
    {"Text2", C::Element2, nullptr},         {"Text3", C::Element2, nullptr},
    {"Text4", C::Element2, nullptr},         {"Text5", C::Element2, nullptr},
    {"Text6", C::Element2, nullptr},         {"Text7", C::Element2, nullptr},
    {"Text8", C::Element2, nullptr},         {"Text9", C::Element2, nullptr},
    {"Text10", C::Element2, nullptr},        {"Text11", C::Element2, nullptr},
    {"Text12", C::Element2, nullptr},        {"Text13", C::Element2, nullptr},
    {"Text14", C::Element2, nullptr},        {"Text15", C::Element2, nullptr},
    {"Text16", C::Element2, nullptr},        {"Addr", C::Element2X, nullptr},
    {"TraceNo", C::Element2X, nullptr},      {"TotalPluNo", C::Element5, nullptr},
    {"TotalPackDate", C::Element5, nullptr}, {"TotalWeight", C::Element5, nullptr},
    {"TotalQty", C::Element5, nullptr},      {"TotalQtyUnit", C::Element5, nullptr},
    {"TotalPackTime", C::Element5, nullptr}, {"TotalAmount", C::Element5, nullptr},
    {"TotalBarCode", C::Element5, nullptr},  {"Text17", C::Element5, nullptr},
    {"Text18", C::Element5, nullptr},        {"Text19", C::Element5, nullptr},
    {"Text20", C::Element5, nullptr},
}};

void WriteLabelRecord(TStream& stream, TLabelElementClass cls, const TLabelElementFields& f, bool withText)
{
    switch (cls) {
    case C::Element4: {
        const std::uint8_t bytes[8] = {f.LabelFmt,  f.XWidth,    f.YHeight,   f.Reserved0,
                                       f.Reserved2, f.Reserved1, f.Reserved4, f.Reserved3};
        stream.WriteBuffer(bytes, 8);
        return;
    }
    case C::Element5: WriteFill(8, stream, 0xFF); return;
    default: break;
    }
    const std::uint8_t last = cls == C::Element1 ? f.FontData : IsTextClass(cls) ? f.Reserved2 : f.Reserved1;
    const std::uint8_t bytes[8] = {KindByte(cls), f.XCoord,    f.YCoord, f.XWidth,
                                   f.YHeight,     f.Reserved0, last,     f.PrintStatus};
    stream.WriteBuffer(bytes, 8);
    if (withText && IsTextClass(cls)) {
        WriteU8(f.FontData, stream);
        WriteShortText(Utf8ToGbk(f.Text), stream);
    }
}

void ReadLabelRecord(TStream& stream, TLabelElementClass cls, TLabelElementFields& f, bool withText)
{
    std::uint8_t b[8];
    stream.ReadBuffer(b, 8);
    switch (cls) {
    case C::Element4:
        f.LabelFmt = b[0];
        f.XWidth = b[1];
        f.YHeight = b[2];
        f.Reserved0 = b[3];
        f.Reserved2 = b[4];
        f.Reserved1 = b[5];
        f.Reserved4 = b[6];
        f.Reserved3 = b[7];
        return;
    case C::Element5: return;
    default: break;
    }
    f.XCoord = b[1];
    f.YCoord = b[2];
    f.Reserved0 = b[5];
    f.PrintStatus = b[7];
    if (cls == C::Element1) {
        f.XWidth = DefaultIfUnset(b[3], 23);
        f.YHeight = DefaultIfUnset(b[4], 5);
        f.FontData = b[6];
    } else if (cls == C::Element3) {
        f.XWidth = DefaultIfUnset(b[3], 23);
        f.YHeight = b[4];
        f.Reserved1 = b[6];
    } else {
        f.XWidth = b[3];
        f.YHeight = b[4];
        f.Reserved2 = b[6];
        if (withText) {
            f.FontData = TextFontData(ReadU8(stream));
            std::string text;
            ReadShortText(stream, text);
            f.Text = GbkToUtf8(text);
        }
    }
}

TLabelBlock::TLabelBlock()
{
    Elements[0].XWidth = MaxLabelXMM;
    Elements[0].YHeight = 42;
}

void TLabelBlock::SaveToStream(TStream& stream, bool withText) const
{
    TMemoryStream block;
    WriteU32(LabelNo, block);
    WriteU16(0, block);
    for (int i = 0; i < LabelElementCount; ++i)
        WriteLabelRecord(block, LabelElementTable[i].Class, Elements[i], withText);
    WriteFill(LabelFillerSize, block, 0xFF);
    // A longer block could not be read back through its 16-bit length.
    if (block.Size() > 0xFFFF)
        throw ELabelBlockError(TooLongMessage());
    block.SetPosition(4);
    WriteU16(static_cast<std::uint16_t>(block.Size()), block);
    stream.WriteBuffer(block.Memory(), block.Size());
}

void TLabelBlock::LoadFromStream(TStream& stream, bool withText)
{
    const std::int64_t start = stream.Position();
    const std::int64_t available = stream.Size() - start;
    if (available < 6)
        throw ELabelBlockError(DamagedMessage());
    TLabelBlock loaded = *this;
    loaded.LabelNo = ReadU32(stream);
    const std::uint16_t length = ReadU16(stream);
    if (length < 6 || length > available) {
        stream.SetPosition(start);
        throw ELabelBlockError(DamagedMessage());
    }
    // Records are read from the block's own bytes, so none reaches past it.
    TMemoryStream body(stream.ReadBytes(length - 6));
    try {
        for (int i = 0; i < LabelElementCount; ++i)
            ReadLabelRecord(body, LabelElementTable[i].Class, loaded.Elements[i], withText);
    } catch (const EReadError&) {
        stream.SetPosition(start);
        throw ELabelBlockError(DamagedMessage());
    }
    *this = std::move(loaded);
    stream.SetPosition(start + length);
}

std::string TLabelBlock::Bytes(bool withText) const
{
    TMemoryStream stream;
    SaveToStream(stream, withText);
    return stream.Bytes();
}

void SaveLabelFile(const std::string& fileName, const TLabelBlock& block, bool withText)
{
    WriteFileAtomic(fileName, block.Bytes(withText));
}

TLabelBlock LoadLabelFile(const std::string& fileName, bool withText)
{
    TMemoryStream stream(ReadFileBytes(fileName));
    TLabelBlock block;
    block.LoadFromStream(stream, withText);
    return block;
}
