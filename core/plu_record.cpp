#include "core/plu_record.h"

#include <cstring>
#include <vector>

#include "core/stream_primitives.h"
#include "platform/db/dataset.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Flag and code digits of the barcode layouts 0..6; the others carry none.
struct BarcodeLayout {
    int FlagDigits;
    int CodeDigits;
};
constexpr BarcodeLayout BarcodeLayouts[7] = {{2, 5}, {1, 6}, {2, 10}, {2, 5}, {2, 5}, {1, 6}, {1, 6}};

std::int64_t NumberOf(std::string_view text)
{
    std::int64_t v = 0;
    return TryStrToInt64(text, v) ? v : 0;
}

std::string Part(const std::string& s, std::size_t from, std::size_t count)
{
    return from >= s.size() ? std::string() : s.substr(from, count);
}

void Put24(std::uint8_t (&field)[10], int at, std::int64_t v)
{
    auto u = static_cast<std::uint32_t>(v);
    field[at] = static_cast<std::uint8_t>(u);
    field[at + 1] = static_cast<std::uint8_t>(u >> 8);
    field[at + 2] = static_cast<std::uint8_t>(u >> 16);
}

std::uint32_t Get24(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16); }

struct PrintFlag {
    const char* Column;
    std::uint64_t Bit;
};
constexpr PrintFlag PrintFlags[] = {
    {"IS_PRINT_SDAT", PLUFlagPrintSellDate}, {"IS_PRINT_STIM", PLUFlagPrintSellTime},
    {"IS_PRINT_VDAT", PLUFlagPrintValidDate}, {"IS_PRINT_PDAT", PLUFlagPrintPackDate},
    {"IS_PRINT_PTIM", PLUFlagPrintPackTime}, {"IS_PRINT_TRACE", PLUFlagPrintTrace},
    {"IS_OPENPRC", PLUFlagOpenPrice},
};

struct HeadValues {
    std::uint32_t Key = 0;
    std::uint64_t Mask = 0;
    std::uint32_t SLPRCHundredths = 0, CSPRCHundredths = 0;
    std::uint8_t LFMT = 0, LFMT2 = 0, BCDFMT = 0, ADDR = 0;
    std::uint16_t TARE = 0, PACK = 0, DPTID = 0, SDAY = 0, STIM = 0, VDAY = 0, PDAY = 0, PTIM = 0, TRACE = 0;
    std::string Name, Ingredients, SpecialText;  // encoded scale texts (GBK)
    std::uint8_t Barcode[10] = {};
};

std::size_t WriteRecord(const HeadValues& h, TStream& stream)
{
    std::int64_t start = stream.Position();
    WriteU32(h.Key, stream);
    std::int64_t lengthAt = stream.Position();
    WriteU16(0, stream);
    WriteU32(static_cast<std::uint32_t>(h.Mask), stream);
    WriteU16(static_cast<std::uint16_t>(h.Mask >> 32), stream);
    WriteU32(h.SLPRCHundredths, stream);
    WriteU8(h.LFMT, stream);
    WriteU8(h.LFMT2, stream);
    WriteU8(h.BCDFMT, stream);
    WriteU8(h.ADDR, stream);
    const std::uint16_t pack = h.PACK == 0 ? 1 : h.PACK;
    for (std::uint16_t word : {h.TARE, pack, h.DPTID, h.SDAY, h.STIM, h.VDAY, h.PDAY, h.PTIM})
        WriteU16(word, stream);
    WriteU32(h.CSPRCHundredths, stream);
    WriteU16(h.TRACE, stream);
    for (const std::string* t : {&h.Name, &h.Ingredients, &h.SpecialText})
        WriteU16(static_cast<std::uint16_t>(t->empty() ? 0 : t->size() + 2), stream);
    stream.WriteBuffer(h.Barcode, sizeof h.Barcode);
    for (int i = 0; i < 3; ++i)
        WriteU16(0xFFFF, stream);
    if (!h.Name.empty() || !h.Ingredients.empty() || !h.SpecialText.empty()) {
        WriteU32(0, stream);
        WriteTextBlocks(h.Name + h.Ingredients + h.SpecialText, stream, true);
    }
    std::int64_t end = stream.Position();
    auto length = static_cast<std::size_t>(end - start);
    stream.SetPosition(lengthAt);
    WriteU16(static_cast<std::uint16_t>(length), stream);
    stream.SetPosition(end);
    return length;
}

std::string Encoded(std::string_view gbk, std::uint8_t font)
{
    std::string out;
    EncodeScaleText(gbk, out, font);
    return out;
}

// The encoded texts of a text area, in order: every 0xFF marker starts the
// next one (GBK text never holds a 0xFF byte).
std::vector<std::string> EncodedTexts(std::string area)
{
    const std::size_t marker = area.find('\xFF');
    if (marker != std::string::npos)
        area.erase(marker, 1);
    std::vector<std::string> texts;
    for (std::size_t from = 0; from < area.size();) {
        std::size_t end = area.find('\xFF', from);
        if (end == std::string::npos)
            end = area.size();
        texts.push_back(area.substr(from, end - from));
        from = end + 1;
    }
    return texts;
}

// One encoded text without its marker: its font byte, then its lines with
// the font byte between them.
std::string DecodeScaleText(std::string_view encoded)
{
    if (encoded.empty())
        return std::string();
    const char font = encoded[0];
    std::string out;
    for (char c : encoded.substr(1)) {
        if (c == font)
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

} // namespace

void BuildBarcodeField(int MARK, int BCDTYP, int BCDFMT, const std::string& F1F2, const std::string& PLUNO,
                       const std::string& BCD, std::uint8_t (&field)[10])
{
    std::memset(field, 0, sizeof field);
    if (MARK == 2) {
        if (BCD.size() > 2) {
            field[0] = static_cast<std::uint8_t>(NumberOf(Part(BCD, 0, 2)));
            Put24(field, 1, NumberOf(Part(BCD, 2, 6)));
            Put24(field, 4, NumberOf(Part(BCD, 8, 4)));
        }
    } else if (BCDFMT >= 0 && BCDFMT < 7) {
        const BarcodeLayout& layout = BarcodeLayouts[BCDFMT];
        if (F1F2.size() >= 2)
            field[0] = static_cast<std::uint8_t>(NumberOf(layout.FlagDigits == 2 ? Part(F1F2, 0, 2) : Part(F1F2, 1, 1)));
        if (layout.CodeDigits == 10) {
            std::string padded = "0000000000" + PLUNO;
            padded = padded.substr(padded.size() - 10);
            Put24(field, 1, NumberOf(padded.substr(0, 6)));
            Put24(field, 4, NumberOf(padded.substr(6, 4)));
        } else {
            std::int64_t modulus = layout.CodeDigits == 5 ? 100000 : 1000000;
            auto code = static_cast<std::uint64_t>(NumberOf(PLUNO) % modulus);
            for (int i = 0; i < 8; ++i)
                field[1 + i] = static_cast<std::uint8_t>(code >> (8 * i));
        }
    }
    if (MARK == 0 || MARK == 1)
        field[9] = BCDTYP == 1 ? 0x00 : BCDTYP == 2 ? 0x10 : 0x20;
}

std::size_t BuildPLURecord(const TDataSet& row, TStream& stream, std::uint8_t nameFont, std::uint8_t ingreFont, std::uint8_t dscFont)
{
    auto I = [&](const char* name) { return row.FieldByName(name).AsLargeInt(); };
    auto S = [&](const char* name) { return row.FieldByName(name).AsString(); };
    HeadValues h;
    int mark = static_cast<int>(I("MARK"));
    h.Key = static_cast<std::uint32_t>(I("PLU") % 1000000);
    SetMaskBits(h.Mask, mark == 0, PLUFlagWeighed);
    for (const PrintFlag& f : PrintFlags)
        SetMaskBits(h.Mask, row.FieldByName(f.Column).AsBoolean(), f.Bit);
    h.SLPRCHundredths = static_cast<std::uint32_t>(row.FieldByName("SLPRC").AsCurrency().TruncHundredths());
    h.CSPRCHundredths = static_cast<std::uint32_t>(row.FieldByName("CSPRC").AsCurrency().TruncHundredths());
    h.LFMT = static_cast<std::uint8_t>(I("LFMT"));
    h.LFMT2 = static_cast<std::uint8_t>(I("LFMT2"));
    int bcdfmt = static_cast<int>(I("BCDFMT"));
    h.BCDFMT = static_cast<std::uint8_t>(mark == 2 ? 2 : bcdfmt);
    h.ADDR = static_cast<std::uint8_t>(I("ADDR"));
    h.TARE = static_cast<std::uint16_t>(I("TARE"));
    h.PACK = static_cast<std::uint16_t>(I("PACK"));
    h.DPTID = static_cast<std::uint16_t>(I("DPTID"));
    h.SDAY = static_cast<std::uint16_t>(I("SDAY"));
    h.STIM = static_cast<std::uint16_t>(I("STIM"));
    h.VDAY = static_cast<std::uint16_t>(I("VDAY"));
    h.PDAY = static_cast<std::uint16_t>(I("PDAY"));
    h.PTIM = static_cast<std::uint16_t>(I("PTIM"));
    h.TRACE = static_cast<std::uint16_t>(I("TRACE"));
    h.Name = Encoded(Utf8ToGbk(S("PLUNAME")), nameFont);
    h.Ingredients = Encoded(Utf8ToGbk(S("INGRE")), ingreFont);
    h.SpecialText = Encoded(Utf8ToGbk(S("DSC")), dscFont);
    BuildBarcodeField(mark, static_cast<int>(I("BCDTYP")), bcdfmt, S("F1F2"), S("PLUNO"), S("BCD"), h.Barcode);
    return WriteRecord(h, stream);
}

std::size_t BuildPLURecordFromStruct(const TPLUFixedRecord& r, TStream& stream)
{
    HeadValues h;
    h.Key = r.PLU;
    SetMaskBits(h.Mask, r.MARK == 0, PLUFlagWeighed);
    SetMaskBits(h.Mask, r.PrintSellDate, PLUFlagPrintSellDate);
    SetMaskBits(h.Mask, r.PrintSellTime, PLUFlagPrintSellTime);
    SetMaskBits(h.Mask, r.PrintValidDate, PLUFlagPrintValidDate);
    SetMaskBits(h.Mask, r.PrintPackDate, PLUFlagPrintPackDate);
    SetMaskBits(h.Mask, r.PrintPackTime, PLUFlagPrintPackTime);
    SetMaskBits(h.Mask, r.PrintTrace, PLUFlagPrintTrace);
    SetMaskBits(h.Mask, r.OpenPrice, PLUFlagOpenPrice);
    h.SLPRCHundredths = r.SLPRC;
    h.CSPRCHundredths = r.CSPRC;
    h.LFMT = r.LFMT;
    h.LFMT2 = r.LFMT2;
    h.BCDFMT = r.MARK == 2 ? 2 : r.BCDFMT;
    h.ADDR = r.ADDR;
    h.TARE = r.TARE;
    h.PACK = r.PACK;
    h.DPTID = r.DPTID;
    h.SDAY = r.SDAY;
    h.STIM = r.STIM;
    h.VDAY = r.VDAY;
    h.PDAY = r.PDAY;
    h.PTIM = r.PTIM;
    h.TRACE = r.TRACE;
    auto text = [](const TPLUText& t) {
        return Encoded(std::string_view(t.Text, std::min<std::size_t>(t.Length, sizeof t.Text)), t.Font);
    };
    h.Name = text(r.Name);
    h.Ingredients = text(r.Ingredients);
    h.SpecialText = text(r.SpecialText);
    std::string f1f2(r.F1F2, strnlen(r.F1F2, sizeof r.F1F2));
    std::string pluno(r.PLUNO, std::min<std::size_t>(r.PLUNOLength, sizeof r.PLUNO));
    std::string bcd(r.BCD, std::min<std::size_t>(r.BCDLength, sizeof r.BCD));
    BuildBarcodeField(r.MARK, r.BCDTYP, r.BCDFMT, f1f2, pluno, bcd, h.Barcode);
    return WriteRecord(h, stream);
}

namespace {
void ReadRecordInto(TDataSet& dataSet, TStream& stream, TMemoryStream& rec, std::int64_t start, std::uint16_t length,
                    std::uint32_t key, std::uint64_t mask, bool merge);
}

void ParsePLURecords(TStream& stream, TDataSet& dataSet, bool merge)
{
    if (dataSet.State() == TDataSetState::dsEdit || dataSet.State() == TDataSetState::dsInsert)
        dataSet.Post();
    TControlsDisabled controls(dataSet);
    const std::int64_t size = stream.Size();
    int number = 0;
    while (stream.Position() < size) {
        const std::int64_t start = stream.Position();
        ++number;
        std::int64_t available = size - start;
        std::string head = stream.ReadBytes(std::min<std::int64_t>(available, PLURecordHeadSize));
        std::uint16_t length = head.size() >= 6 ? static_cast<std::uint16_t>(static_cast<std::uint8_t>(head[4]) |
                                                                              (static_cast<std::uint8_t>(head[5]) << 8))
                                                : 0;
        // A short or overlong record would make the walk loop or read past the end.
        if (head.size() < PLURecordHeadSize || length < PLURecordHeadSize || length > available)
            throw EPLURecordError(Format("PLU 数据第 %d 条记录（位置 %d）长度 %d 不正确，其后的数据无法读取。", number,
                                         start, static_cast<int>(head.size() < 6 ? available : length)));
        TMemoryStream rec(head);
        rec.SetPosition(0);
        std::uint32_t key = ReadU32(rec);
        ReadU16(rec);
        std::uint64_t mask = ReadU32(rec);
        mask |= static_cast<std::uint64_t>(ReadU16(rec)) << 32;
        if (key == 0 || key > 2147483647u) {
            stream.SetPosition(start + length);
            continue;
        }
        try {
            ReadRecordInto(dataSet, stream, rec, start, length, key, mask, merge);
        } catch (...) {
            dataSet.Cancel();  // no half-read row is left behind
            throw;
        }
        stream.SetPosition(start + length);
    }
    dataSet.First();
}

namespace {

void ReadRecordInto(TDataSet& dataSet, TStream& stream, TMemoryStream& rec, std::int64_t start, std::uint16_t length,
                    std::uint32_t key, std::uint64_t mask, bool merge)
{
    if (merge && dataSet.Locate("PLU", TFieldValue::Integer(key)))
        dataSet.Edit();
    else {
        dataSet.Append();
        dataSet.FieldByName("PLU").SetAsInteger(key);
    }
    auto set = [&](const char* column, std::int64_t v) { dataSet.FieldByName(column).SetAsInteger(v); };
    set("MARK", TestMaskBits(mask, PLUFlagWeighed) ? 0 : 1);
    for (const PrintFlag& f : PrintFlags)
        dataSet.FieldByName(f.Column).SetAsBoolean(TestMaskBits(mask, f.Bit));
    dataSet.FieldByName("SLPRC").SetAsCurrency(ReadPrice(rec));
    set("LFMT", ReadU8(rec));
    set("LFMT2", ReadU8(rec));
    std::uint8_t bcdfmt = ReadU8(rec);
    set("BCDFMT", bcdfmt);
    set("ADDR", ReadU8(rec));
    for (const char* column : {"TARE", "PACK", "DPTID", "SDAY", "STIM", "VDAY", "PDAY", "PTIM"})
        set(column, ReadU16(rec));
    dataSet.FieldByName("CSPRC").SetAsCurrency(ReadPrice(rec));
    set("TRACE", ReadU16(rec));
    std::uint16_t lengths[3] = {ReadU16(rec), ReadU16(rec), ReadU16(rec)};
    std::uint8_t barcode[10];
    rec.ReadBuffer(barcode, sizeof barcode);

    std::string flag = "00" + IntToStr(barcode[0]);
    dataSet.FieldByName("F1F2").SetAsString(flag.substr(flag.size() - 2));
    std::uint32_t first = Get24(barcode + 1), second = Get24(barcode + 4);
    if (first != 0 || second != 0) {
        std::string pluno;
        if (bcdfmt == 2 && first != 0)
            pluno = IntToStr(first) + Format("%.4d", second);  // the 6 + 4 digits of the padded item number
        else
            pluno = (first ? IntToStr(first) : std::string()) + (second ? IntToStr(second) : std::string());
        dataSet.FieldByName("PLUNO").SetAsString(pluno);
    }
    switch (barcode[9] & 0xF0) {
    case 0x00: set("BCDTYP", 1); break;
    case 0x10: set("BCDTYP", 2); break;
    case 0x20: set("BCDTYP", 0); break;
    default: break;
    }

    if (lengths[0] + lengths[1] + lengths[2] > 0) {
        // The text area after its first link word: 60-byte chunks with a
        // link word between them. The links go by position, not by their zero
        // bytes, because font 0 puts zero bytes into the texts themselves.
        stream.SetPosition(start + static_cast<std::int64_t>(PLURecordHeadSize));
        std::string area = stream.ReadBytes(length - static_cast<std::int64_t>(PLURecordHeadSize));
        std::string text;
        for (std::size_t at = 4; at < area.size(); at += TextBlockSize + 4)
            text += area.substr(at, TextBlockSize);
        // The length words only tell which texts are there; the markers part them.
        const std::vector<std::string> texts = EncodedTexts(std::move(text));
        std::size_t next = 0;
        const char* columns[3] = {"PLUNAME", "INGRE", "DSC"};
        for (int i = 0; i < 3 && next < texts.size(); ++i) {
            if (lengths[i] > 2)
                dataSet.FieldByName(columns[i]).SetAsString(GbkToUtf8(DecodeScaleText(texts[next++])));
        }
    }
    dataSet.Post();
}

} // namespace
