#include "platform/report/report_stream.h"

#include <string>

#include "platform/report/report_error.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"

namespace {

constexpr std::uint8_t StylesBold = 1, StylesItalic = 2, StylesUnderline = 4;
constexpr std::uint8_t OptionPrintToDefault = 1, OptionDoublePass = 2;
constexpr std::uint8_t BarTypeMask = 0x7F, BarRotated = 0x80;

class TBodyWriter {
public:
    explicit TBodyWriter(TStream& stream) : FStream(stream) {}
    void U8(std::uint8_t v) { FStream.WriteBuffer(&v, 1); }
    void U32(std::uint32_t v)
    {
        const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
        FStream.WriteBuffer(b, 4);
    }
    void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
    void Str(const std::string& s)
    {
        U32(static_cast<std::uint32_t>(s.size()));
        FStream.WriteBytes(s);
    }

private:
    TStream& FStream;
};

// Every count and length is checked against what the stream still holds,
// so a damaged stream fails with a message instead of a huge allocation.
class TBodyReader {
public:
    explicit TBodyReader(TStream& stream) : FStream(stream) {}
    std::uint8_t U8()
    {
        std::uint8_t v;
        Need(1);
        FStream.ReadBuffer(&v, 1);
        return v;
    }
    std::uint32_t U32()
    {
        std::uint8_t b[4];
        Need(4);
        FStream.ReadBuffer(b, 4);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    int I32() { return static_cast<int>(U32()); }
    std::string Str()
    {
        const std::uint32_t n = U32();
        Need(n);
        return FStream.ReadBytes(n);
    }
    // A count of records each at least minSize bytes long.
    std::uint32_t Count(std::uint32_t minSize)
    {
        const std::uint32_t n = U32();
        Need(std::int64_t(n) * minSize);
        return n;
    }

private:
    void Need(std::int64_t n)
    {
        if (FStream.Size() - FStream.Position() < n)
            throw EReportError("Report stream damaged: it ends too early");
    }
    TStream& FStream;
};

void WriteObject(TBodyWriter& w, const TfrObject& o)
{
    w.U8(static_cast<std::uint8_t>(o.Type));
    w.I32(o.X), w.I32(o.Y), w.I32(o.DX), w.I32(o.DY);
    w.Str(o.Text);
    w.Str(o.Font.Name);
    w.I32(o.Font.Size);
    w.U8((o.Font.Bold ? StylesBold : 0) | (o.Font.Italic ? StylesItalic : 0) |
         (o.Font.Underline ? StylesUnderline : 0));
    w.U8(static_cast<std::uint8_t>(o.HAlign));
    w.U8(static_cast<std::uint8_t>(o.VAlign));
    w.U8(o.FrameLines);
    w.I32(o.FrameWidth);
    w.U32(o.Format);
    w.Str(o.FormatText);
    if (o.Type == TfrObjectType::otBarCode) {
        w.U8((o.BarType & BarTypeMask) | (o.Rotate ? BarRotated : 0));
        w.U8(o.ShowText ? 1 : 0);
    }
}

template <class E>
E CheckedEnum(std::uint8_t v, int count, const char* what)
{
    if (v >= count)
        throw EReportError(Format("Report stream damaged: unknown %s %d", what, v));
    return static_cast<E>(v);
}

TfrObject ReadObject(TBodyReader& r)
{
    TfrObject o;
    const std::uint8_t type = r.U8();
    if (type != static_cast<std::uint8_t>(TfrObjectType::otText) &&
        type != static_cast<std::uint8_t>(TfrObjectType::otLine) &&
        type != static_cast<std::uint8_t>(TfrObjectType::otBarCode))
        throw EReportError(Format("Report stream damaged: unknown object type %d", type));
    o.Type = static_cast<TfrObjectType>(type);
    o.X = r.I32(), o.Y = r.I32(), o.DX = r.I32(), o.DY = r.I32();
    o.Text = r.Str();
    o.Font.Name = r.Str();
    o.Font.Size = r.I32();
    const std::uint8_t styles = r.U8();
    o.Font.Bold = styles & StylesBold;
    o.Font.Italic = styles & StylesItalic;
    o.Font.Underline = styles & StylesUnderline;
    o.HAlign = CheckedEnum<TfrHAlign>(r.U8(), 3, "alignment");
    o.VAlign = CheckedEnum<TfrVAlign>(r.U8(), 3, "alignment");
    o.FrameLines = r.U8() & frAll;
    o.FrameWidth = r.I32();
    o.Format = r.U32();
    o.FormatText = r.Str();
    if (o.Type == TfrObjectType::otBarCode) {
        const std::uint8_t bar = r.U8();
        o.BarType = bar & BarTypeMask;
        o.Rotate = (bar & BarRotated) != 0;
        o.ShowText = r.U8() != 0;
    }
    return o;
}

constexpr std::uint32_t MinObjectSize = 1 + 16 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4;
constexpr std::uint32_t MinBandSize = 1 + 16 + 4 + 1 + 8 + 4;
constexpr std::uint32_t MinPageSize = 12 + 1 + 4;

} // namespace

TfrStreamHeader ReadReportHeader(TStream& Stream)
{
    const std::int64_t start = Stream.Position();
    std::uint8_t b = 0;
    Stream.ReadBuffer(&b, 1);
    TfrStreamHeader h;
    h.Version = b & 0x7F;
    if (h.Version < frFirstVersionWithHeader) {
        h.Version = frFirstVersionWithHeader;
        h.Rotated = false;
        Stream.SetPosition(start);
    } else {
        h.Rotated = (b & frRotatedFlag) != 0;
    }
    return h;
}

void WriteReportHeader(TStream& Stream, bool Rotated)
{
    const std::uint8_t b = frCurrentVersion | (Rotated ? frRotatedFlag : 0);
    Stream.WriteBuffer(&b, 1);
}

void WriteReportStream(TStream& Stream, const TfrReportTemplate& Template, bool Rotated)
{
    WriteReportHeader(Stream, Rotated);
    TBodyWriter w(Stream);
    w.Str(Template.PrinterName);
    w.U8((Template.PrintToDefault ? OptionPrintToDefault : 0) | (Template.DoublePass ? OptionDoublePass : 0));
    w.U32(static_cast<std::uint32_t>(Template.Pages.size()));
    for (const TfrPage& page : Template.Pages) {
        w.I32(page.PaperCode), w.I32(page.PaperWidth), w.I32(page.PaperHeight);
        w.U8(static_cast<std::uint8_t>(page.Orientation));
        w.U32(static_cast<std::uint32_t>(page.Bands.size()));
        for (const TfrBand& band : page.Bands) {
            w.U8(static_cast<std::uint8_t>(band.Type));
            w.I32(band.X), w.I32(band.Y), w.I32(band.DX), w.I32(band.DY);
            w.Str(band.DataSetName);
            w.U8(band.NewPageAfter ? 1 : 0);
            w.I32(band.RowHeight), w.I32(band.RowCount);
            w.U32(static_cast<std::uint32_t>(band.Objects.size()));
            for (const TfrObject& o : band.Objects)
                WriteObject(w, o);
        }
    }
}

TfrStreamHeader ReadReportStream(TStream& Stream, TfrReportTemplate& Template)
{
    const TfrStreamHeader header = ReadReportHeader(Stream);
    TBodyReader r(Stream);
    TfrReportTemplate t;
    t.PrinterName = r.Str();
    const std::uint8_t options = r.U8();
    t.PrintToDefault = options & OptionPrintToDefault;
    t.DoublePass = options & OptionDoublePass;
    const std::uint32_t pages = r.Count(MinPageSize);
    for (std::uint32_t p = 0; p < pages; ++p) {
        TfrPage& page = t.Pages.emplace_back();
        page.PaperCode = r.I32(), page.PaperWidth = r.I32(), page.PaperHeight = r.I32();
        page.Orientation = CheckedEnum<TfrOrientation>(r.U8(), 2, "orientation");
        const std::uint32_t bands = r.Count(MinBandSize);
        for (std::uint32_t b = 0; b < bands; ++b) {
            TfrBand& band = page.Bands.emplace_back();
            band.Type = CheckedEnum<TfrBandType>(r.U8(), frBandTypeCount, "band kind");
            band.X = r.I32(), band.Y = r.I32(), band.DX = r.I32(), band.DY = r.I32();
            band.DataSetName = r.Str();
            band.NewPageAfter = r.U8() != 0;
            band.RowHeight = r.I32(), band.RowCount = r.I32();
            const std::uint32_t objects = r.Count(MinObjectSize);
            for (std::uint32_t i = 0; i < objects; ++i)
                band.Objects.push_back(ReadObject(r));
        }
    }
    Template = std::move(t);
    return header;
}
