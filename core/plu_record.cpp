#include "core/plu_record.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_view.h"
#include "core/language.h"
#include "core/stream_primitives.h"
#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/record_store.h"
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

void Put24(std::uint8_t (&field)[10], int at, std::int64_t v) { PutLE(field + at, 3, static_cast<std::uint64_t>(v)); }

// The commodity columns a record is built from and read into.
enum PLUColumn : std::size_t {
    cPLU,
    cMARK,
    cSLPRC,
    cCSPRC,
    cLFMT,
    cLFMT2,
    cBCDFMT,
    cADDR,
    cTARE,
    cPACK,
    cDPTID,
    cSDAY,
    cSTIM,
    cVDAY,
    cPDAY,
    cPTIM,
    cTRACE,
    cPLUNAME,
    cINGRE,
    cDSC,
    cBCDTYP,
    cF1F2,
    cPLUNO,
    cBCD,
    cIS_PRINT_SDAT,
    cIS_PRINT_STIM,
    cIS_PRINT_VDAT,
    cIS_PRINT_PDAT,
    cIS_PRINT_PTIM,
    cIS_PRINT_TRACE,
    cIS_OPENPRC,
    cColumnCount,
    cNone = cColumnCount
};
constexpr const char* PLUColumnNames[cColumnCount] = {
    "PLU",           "MARK",           "SLPRC",     "CSPRC",         "LFMT",          "LFMT2",         "BCDFMT",
    "ADDR",          "TARE",           "PACK",      "DPTID",         "SDAY",          "STIM",          "VDAY",
    "PDAY",          "PTIM",           "TRACE",     "PLUNAME",       "INGRE",         "DSC",           "BCDTYP",
    "F1F2",          "PLUNO",          "BCD",       "IS_PRINT_SDAT", "IS_PRINT_STIM", "IS_PRINT_VDAT", "IS_PRINT_PDAT",
    "IS_PRINT_PTIM", "IS_PRINT_TRACE", "IS_OPENPRC"};

struct PrintFlag {
    PLUColumn Column;
    std::uint64_t Bit;
};
constexpr PrintFlag PrintFlags[] = {
    {cIS_PRINT_SDAT, PLUFlagPrintSellDate},  {cIS_PRINT_STIM, PLUFlagPrintSellTime},
    {cIS_PRINT_VDAT, PLUFlagPrintValidDate}, {cIS_PRINT_PDAT, PLUFlagPrintPackDate},
    {cIS_PRINT_PTIM, PLUFlagPrintPackTime},  {cIS_PRINT_TRACE, PLUFlagPrintTrace},
    {cIS_OPENPRC, PLUFlagOpenPrice},
};

// The integer fields of the 64-byte head. The barcode field (10 bytes at
// BarcodeOffset) is the only one that is no integer.
enum HeadField : std::size_t {
    hKey,
    hLength,
    hMask,
    hSLPRC,
    hLFMT,
    hLFMT2,
    hBCDFMT,
    hADDR,
    hTARE,
    hPACK,
    hDPTID,
    hSDAY,
    hSTIM,
    hVDAY,
    hPDAY,
    hPTIM,
    hCSPRC,
    hTRACE,
    hNameLength,
    hIngreLength,
    hDscLength,
    hReserved,
    hFieldCount
};
struct HeadFieldInfo {
    HeadField Field;
    std::uint8_t Offset;
    std::uint8_t Width;
    PLUColumn Column; // the column holding the field as it stands, cNone for the others
};
constexpr HeadFieldInfo HeadFields[] = {
    {hKey, 0, 4, cNone},        {hLength, 4, 2, cNone},    {hMask, 6, 6, cNone},        {hSLPRC, 12, 4, cNone},
    {hLFMT, 16, 1, cLFMT},      {hLFMT2, 17, 1, cLFMT2},   {hBCDFMT, 18, 1, cBCDFMT},   {hADDR, 19, 1, cADDR},
    {hTARE, 20, 2, cTARE},      {hPACK, 22, 2, cPACK},     {hDPTID, 24, 2, cDPTID},     {hSDAY, 26, 2, cSDAY},
    {hSTIM, 28, 2, cSTIM},      {hVDAY, 30, 2, cVDAY},     {hPDAY, 32, 2, cPDAY},       {hPTIM, 34, 2, cPTIM},
    {hCSPRC, 36, 4, cNone},     {hTRACE, 40, 2, cTRACE},   {hNameLength, 42, 2, cNone}, {hIngreLength, 44, 2, cNone},
    {hDscLength, 46, 2, cNone}, {hReserved, 58, 6, cNone},
};
constexpr std::size_t BarcodeOffset = 48, BarcodeSize = 10;
constexpr std::uint64_t ReservedFill = 0xFFFFFFFFFFFFull;
constexpr HeadField TextLengthFields[3] = {hNameLength, hIngreLength, hDscLength};
constexpr PLUColumn TextColumns[3] = {cPLUNAME, cINGRE, cDSC};

struct HeadValues {
    std::array<std::uint64_t, hFieldCount> V{};
    // Encoded scale texts (GBK). Written: name, ingredients, special text;
    // read: the texts present, in that order.
    std::vector<std::string> Texts;
    std::uint8_t Barcode[BarcodeSize] = {};
    HeadValues() { V[hReserved] = ReservedFill; }
};

// The texts one after another in 60-byte blocks with a link word between
// two blocks, as the scale reads the text area.
void WriteTextArea(const std::vector<std::string>& texts, TStream& stream)
{
    std::size_t inBlock = 0;
    for (const std::string& text : texts)
        for (std::size_t pos = 0; pos < text.size();) {
            if (inBlock == TextBlockSize) {
                WriteU32(0, stream);
                inBlock = 0;
            }
            const std::size_t n = std::min(TextBlockSize - inBlock, text.size() - pos);
            stream.WriteBuffer(text.data() + pos, static_cast<std::int64_t>(n));
            pos += n;
            inBlock += n;
        }
}

std::size_t WriteRecord(HeadValues& h, TStream& stream)
{
    std::size_t textBytes = 0;
    for (int i = 0; i < 3; ++i) {
        h.V[TextLengthFields[i]] = h.Texts[i].empty() ? 0 : h.Texts[i].size() + 2;
        textBytes += h.Texts[i].size();
    }
    // The text area: a link word, then 60-byte blocks with a link word between two.
    const std::size_t length =
        PLURecordHeadSize + (textBytes == 0 ? 0 : 4 + textBytes + 4 * ((textBytes - 1) / TextBlockSize));
    h.V[hLength] = length;
    if (static_cast<std::uint16_t>(h.V[hPACK]) == 0)
        h.V[hPACK] = 1; // a pack of nothing is a pack of one
    std::uint8_t head[PLURecordHeadSize];
    for (const HeadFieldInfo& f : HeadFields)
        PutLE(head + f.Offset, f.Width, h.V[f.Field]);
    std::memcpy(head + BarcodeOffset, h.Barcode, BarcodeSize);
    stream.WriteBuffer(head, sizeof head);
    if (textBytes > 0) {
        WriteU32(0, stream);
        WriteTextArea(h.Texts, stream);
    }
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

std::vector<TField*> BindColumns(const TDataSet& dataSet)
{
    std::vector<TField*> fields(cColumnCount);
    for (std::size_t c = 0; c < cColumnCount; ++c)
        fields[c] = &dataSet.FieldByName(PLUColumnNames[c]);
    return fields;
}

std::vector<int> StoredColumns(const std::vector<TField*>& fields)
{
    std::vector<int> columns;
    for (const TField* f : fields)
        columns.push_back(f->Lookup() ? -1 : f->Index());
    return columns;
}

// The current row's values, read from the stored row where the dataset
// offers it (one lookup a record, not one a value), else through the fields.
class TRowValues {
public:
    TRowValues(const TDataSet& dataSet, const std::vector<TField*>& fields, const std::vector<int>& columns)
        : FRow(dataSet.ActiveRowReader()), FFields(fields), FColumns(columns)
    {
    }
    const TFieldValue& operator[](PLUColumn c) const
    {
        const int column = Stored(c);
        return column >= 0 ? (*FRow)[static_cast<std::size_t>(column)] : FFields[c]->Value();
    }
    std::int64_t Whole(PLUColumn c) const
    {
        const int column = Stored(c);
        if (column >= 0)
            if (const std::optional<std::int64_t> v = FRow->WholeAt(column))
                return *v;
        return (*this)[c].AsInt64();
    }
    bool Flag(PLUColumn c) const
    {
        const int column = Stored(c);
        if (column >= 0 && FRow->KindAt(column) == TValueKind::Boolean)
            return *FRow->WholeAt(column) != 0;
        return (*this)[c].AsBoolean();
    }
    // A stored text in place; any other value as its text, kept in holder.
    std::string_view Text(PLUColumn c, std::string& holder) const
    {
        const int column = Stored(c);
        if (column >= 0 && FRow->KindAt(column) == TValueKind::Text)
            return FRow->BytesAt(column);
        holder = (*this)[c].AsString();
        return holder;
    }

private:
    int Stored(PLUColumn c) const
    {
        const int column = FColumns[c];
        return FRow && column >= 0 && column < FRow->ColumnCount() ? column : -1;
    }
    const TRowReader* FRow;
    const std::vector<TField*>& FFields;
    const std::vector<int>& FColumns;
};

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
            field[0] =
                static_cast<std::uint8_t>(NumberOf(layout.FlagDigits == 2 ? Part(F1F2, 0, 2) : Part(F1F2, 1, 1)));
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

TPLURecordBuilder::TPLURecordBuilder(const TDataSet& dataSet, std::uint8_t nameFont, std::uint8_t ingreFont,
                                     std::uint8_t dscFont)
    : FDataSet(dataSet),
      FFields(BindColumns(dataSet)),
      FColumns(StoredColumns(FFields)),
      FFonts{nameFont, ingreFont, dscFont}
{
}

std::size_t TPLURecordBuilder::Build(TStream& stream) const
{
    const TRowValues row(FDataSet, FFields, FColumns);
    auto I = [&](PLUColumn c) { return row.Whole(c); };
    HeadValues h;
    const std::int64_t mark = I(cMARK);
    h.V[hKey] = static_cast<std::uint32_t>(I(cPLU) % PLUKeyModulus);
    SetMaskBits(h.V[hMask], mark == 0, PLUFlagWeighed);
    for (const PrintFlag& f : PrintFlags)
        SetMaskBits(h.V[hMask], row.Flag(f.Column), f.Bit);
    h.V[hSLPRC] = static_cast<std::uint32_t>(row[cSLPRC].AsCurrency().TruncHundredths());
    h.V[hCSPRC] = static_cast<std::uint32_t>(row[cCSPRC].AsCurrency().TruncHundredths());
    for (const HeadFieldInfo& f : HeadFields)
        if (f.Column != cNone)
            h.V[f.Field] = static_cast<std::uint64_t>(I(f.Column));
    const int bcdfmt = static_cast<int>(I(cBCDFMT));
    h.V[hBCDFMT] = static_cast<std::uint8_t>(mark == 2 ? 2 : bcdfmt);
    std::string holder;
    h.Texts.reserve(3);
    for (int i = 0; i < 3; ++i)
        h.Texts.push_back(Encoded(Utf8ToGbk(row.Text(TextColumns[i], holder)), FFonts[i]));
    std::string f1f2, pluno, bcd;
    BuildBarcodeField(static_cast<int>(mark), static_cast<int>(I(cBCDTYP)), bcdfmt, std::string(row.Text(cF1F2, f1f2)),
                      std::string(row.Text(cPLUNO, pluno)), std::string(row.Text(cBCD, bcd)), h.Barcode);
    return WriteRecord(h, stream);
}

std::size_t BuildPLURecord(const TDataSet& row, TStream& stream, std::uint8_t nameFont, std::uint8_t ingreFont,
                           std::uint8_t dscFont)
{
    return TPLURecordBuilder(row, nameFont, ingreFont, dscFont).Build(stream);
}

std::size_t BuildPLURecordFromStruct(const TPLUFixedRecord& r, TStream& stream)
{
    HeadValues h;
    h.V[hKey] = r.PLU;
    SetMaskBits(h.V[hMask], r.MARK == 0, PLUFlagWeighed);
    const bool flags[] = {r.PrintSellDate, r.PrintSellTime, r.PrintValidDate, r.PrintPackDate,
                          r.PrintPackTime, r.PrintTrace,    r.OpenPrice};
    static_assert(std::size(flags) == std::size(PrintFlags));
    for (std::size_t i = 0; i < std::size(flags); ++i)
        SetMaskBits(h.V[hMask], flags[i], PrintFlags[i].Bit);
    h.V[hSLPRC] = r.SLPRC;
    h.V[hCSPRC] = r.CSPRC;
    h.V[hLFMT] = r.LFMT;
    h.V[hLFMT2] = r.LFMT2;
    h.V[hBCDFMT] = r.MARK == 2 ? 2 : r.BCDFMT;
    h.V[hADDR] = r.ADDR;
    h.V[hTARE] = r.TARE;
    h.V[hPACK] = r.PACK;
    h.V[hDPTID] = r.DPTID;
    h.V[hSDAY] = r.SDAY;
    h.V[hSTIM] = r.STIM;
    h.V[hVDAY] = r.VDAY;
    h.V[hPDAY] = r.PDAY;
    h.V[hPTIM] = r.PTIM;
    h.V[hTRACE] = r.TRACE;
    auto text = [](const TPLUText& t) {
        return Encoded(std::string_view(t.Text, std::min<std::size_t>(t.Length, sizeof t.Text)), t.Font);
    };
    h.Texts = {text(r.Name), text(r.Ingredients), text(r.SpecialText)};
    std::string f1f2(r.F1F2, strnlen(r.F1F2, sizeof r.F1F2));
    std::string pluno(r.PLUNO, std::min<std::size_t>(r.PLUNOLength, sizeof r.PLUNO));
    std::string bcd(r.BCD, std::min<std::size_t>(r.BCDLength, sizeof r.BCD));
    BuildBarcodeField(r.MARK, r.BCDTYP, r.BCDFMT, f1f2, pluno, bcd, h.Barcode);
    return WriteRecord(h, stream);
}

namespace {

// The head's fields and the texts after it, into the row of the record's PLU.
void ReadRecordInto(TDataSet& dataSet, const std::vector<TField*>& fields, const HeadValues& h, bool merge)
{
    const auto key = static_cast<std::uint32_t>(h.V[hKey]);
    if (merge && dataSet.Locate("PLU", TFieldValue::Integer(key)))
        dataSet.Edit();
    else {
        dataSet.Append();
        fields[cPLU]->SetAsInteger(key);
    }
    const std::uint64_t mask = h.V[hMask];
    fields[cMARK]->SetAsInteger(TestMaskBits(mask, PLUFlagWeighed) ? 0 : 1);
    for (const PrintFlag& f : PrintFlags)
        fields[f.Column]->SetAsBoolean(TestMaskBits(mask, f.Bit));
    // The prices are unsigned hundredths, as the head's integers all are.
    fields[cSLPRC]->SetAsCurrency(Currency::FromHundredths(static_cast<std::int64_t>(h.V[hSLPRC])));
    fields[cCSPRC]->SetAsCurrency(Currency::FromHundredths(static_cast<std::int64_t>(h.V[hCSPRC])));
    for (const HeadFieldInfo& f : HeadFields)
        if (f.Column != cNone)
            fields[f.Column]->SetAsInteger(static_cast<std::int64_t>(h.V[f.Field]));

    const TByteView barcode(h.Barcode, BarcodeSize);
    std::string flag = "00" + IntToStr(barcode.U8(0));
    fields[cF1F2]->SetAsString(flag.substr(flag.size() - 2));
    const std::uint32_t first = barcode.U24(1), second = barcode.U24(4);
    if (first != 0 || second != 0) {
        std::string pluno;
        if (h.V[hBCDFMT] == 2 && first != 0)
            pluno = IntToStr(first) + Format("%.4d", second); // the 6 + 4 digits of the padded item number
        else
            pluno = (first ? IntToStr(first) : std::string()) + (second ? IntToStr(second) : std::string());
        fields[cPLUNO]->SetAsString(pluno);
    }
    switch (barcode.U8(9) & 0xF0) {
    case 0x00: fields[cBCDTYP]->SetAsInteger(1); break;
    case 0x10: fields[cBCDTYP]->SetAsInteger(2); break;
    case 0x20: fields[cBCDTYP]->SetAsInteger(0); break;
    default: break;
    }

    // The length words only tell which texts are there; the markers part them.
    std::size_t next = 0;
    for (int i = 0; i < 3 && next < h.Texts.size(); ++i) {
        if (h.V[TextLengthFields[i]] <= 2)
            continue;
        // A text longer than its column is cut there, never inside a character.
        TField& field = *fields[TextColumns[i]];
        std::string text = DecodeScaleText(h.Texts[next++]);
        if (field.Size() > 0)
            text = GbkTruncate(text, static_cast<std::size_t>(field.Size()));
        field.SetAsString(GbkToUtf8(text));
    }
    dataSet.Post();
}

} // namespace

std::vector<std::string> ParsePLURecords(TStream& stream, TDataSet& dataSet, bool merge)
{
    std::vector<std::string> leftOut;
    if (dataSet.State() == TDataSetState::dsEdit || dataSet.State() == TDataSetState::dsInsert)
        dataSet.Post();
    TControlsDisabled controls(dataSet);
    const std::vector<TField*> fields = BindColumns(dataSet);
    const std::int64_t size = stream.Size();
    int number = 0;
    while (stream.Position() < size) {
        const std::int64_t start = stream.Position();
        ++number;
        std::int64_t available = size - start;
        const std::string headBytes = stream.ReadBytes(std::min<std::int64_t>(available, PLURecordHeadSize));
        const TByteView head(headBytes);
        const std::uint16_t length = head.Size() >= 6 ? head.U16(4) : 0;
        // A short or overlong record would make the walk loop or read past the end.
        if (head.Size() < PLURecordHeadSize || length < PLURecordHeadSize || length > available)
            throw EPLURecordError(Format(
                OwnText("PLU 数据第 %d 条记录（位置 %d）长度 %d 不正确，其后的数据无法读取。",
                        "PLU data record %d (at byte %d) has a wrong length %d; the data after it cannot be read."),
                number, start, static_cast<int>(head.Size() < 6 ? available : length)));
        HeadValues h;
        for (const HeadFieldInfo& f : HeadFields)
            h.V[f.Field] = head.LE(f.Offset, f.Width);
        std::memcpy(h.Barcode, head.Data() + BarcodeOffset, BarcodeSize);
        if (h.V[hKey] == 0 || h.V[hKey] > 2147483647u) {
            stream.SetPosition(start + length);
            continue;
        }
        if (h.V[hNameLength] + h.V[hIngreLength] + h.V[hDscLength] > 0) {
            // The links go by position, not by their zero bytes, because font
            // 0 puts zero bytes into the texts themselves.
            const std::size_t area = length - PLURecordHeadSize;
            if (area > 4) {
                ReadU32(stream);
                h.Texts = EncodedTexts(ReadBlockBytes(LinkedBlockTextLength(area - 4), stream, true));
            }
        }
        try {
            ReadRecordInto(dataSet, fields, h, merge);
        } catch (const EDatabaseError& e) {
            // A value its column cannot take: this record only is left out.
            dataSet.Cancel();
            leftOut.push_back(Format("PLU %u: %s", static_cast<std::uint32_t>(h.V[hKey]), e.Message()));
        } catch (...) {
            dataSet.Cancel(); // no half-read row is left behind
            throw;
        }
        stream.SetPosition(start + length);
    }
    dataSet.First();
    return leftOut;
}
