#pragma once
// The report template: plain data, nothing of preparation or output. Report
// units are screen pixels at 96 per inch; positions are from the top left
// of the page, the objects' too (not from their band).
#include <cstdint>
#include <string>
#include <vector>

// Band kinds by the stored code; new kinds take new codes.
enum class TfrBandType : std::uint8_t {
    btPageHeader = 0,
    btColumnHeader = 1,
    btMasterData = 2,
    btReportSummary = 3,
    btColumnFooter = 4,
    btPageFooter = 5,
    btDetailData = 6,
    btDetailFooter = 7,
};
constexpr int frBandTypeCount = 8;

// Object kinds by the engine's type codes.
enum class TfrObjectType : std::uint8_t {
    otText = 0,
    otBarCode = 4, // drawn by the painter its owner registers
    otLine = 5,
};

enum class TfrHAlign : std::uint8_t { haLeft, haRight, haCenter };
enum class TfrVAlign : std::uint8_t { vaTop, vaCenter, vaBottom };

// Frame lines of a text object, one bit each.
enum TfrFrameLine : std::uint8_t { frLeft = 1, frTop = 2, frRight = 4, frBottom = 8, frAll = 15 };

enum class TfrOrientation : std::uint8_t { poPortrait, poLandscape };

struct TfrFont {
    std::string Name = "宋体";
    int Size = 9; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const TfrFont&) const = default;
};

struct TfrObject {
    TfrObjectType Type = TfrObjectType::otText;
    int X = 0, Y = 0, DX = 0, DY = 0;
    // Text objects: the text with its bracketed expressions, lines
    // separated by "\n".
    std::string Text;
    TfrFont Font;
    TfrHAlign HAlign = TfrHAlign::haLeft;
    TfrVAlign VAlign = TfrVAlign::vaTop;
    std::uint8_t FrameLines = 0; // TfrFrameLine bits
    int FrameWidth = 1;          // also a line object's width
    // The display format word and its custom text (report_format.h).
    std::uint32_t Format = 0;
    std::string FormatText;
    // Barcode objects: the symbology (labels' TXBarType), the value line
    // under the bars, the symbol turned by 90 degrees clockwise.
    std::uint8_t BarType = 1;
    bool ShowText = true;
    bool Rotate = false;
    bool operator==(const TfrObject&) const = default;
};

struct TfrBand {
    TfrBandType Type = TfrBandType::btMasterData;
    int X = 0, Y = 0, DX = 0, DY = 0;
    // The data set that drives the band (master data), "" when none.
    std::string DataSetName;
    bool NewPageAfter = false;
    // A fixed number of rows of this height per master record; 0 when the
    // band grows with its data instead.
    int RowHeight = 0;
    int RowCount = 0;
    std::vector<TfrObject> Objects;
    bool operator==(const TfrBand&) const = default;
};

struct TfrPage {
    int PaperCode = 9;     // the printer's paper code; 9 is A4, 256 custom
    int PaperWidth = 2100; // tenths of a millimetre, portrait
    int PaperHeight = 2970;
    TfrOrientation Orientation = TfrOrientation::poPortrait;
    std::vector<TfrBand> Bands;

    // The page in report units, oriented.
    int PixelWidth() const;
    int PixelHeight() const;
    bool operator==(const TfrPage&) const = default;
};

struct TfrReportTemplate {
    std::string PrinterName = "Default printer";
    bool PrintToDefault = true;
    bool DoublePass = true;
    std::vector<TfrPage> Pages;
    bool operator==(const TfrReportTemplate&) const = default;
};

// Tenths of a millimetre to report units.
int TenthsMmToPixels(int tenths);
