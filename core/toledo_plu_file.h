#pragma once
// The comma-separated PLU file of Toledo scales: one commodity per line, 14
// fields, GBK names. Lines of the scale's departments become PLU records
// with the program's own defaults for what the format does not carry.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"

struct TPLUFixedRecord;

constexpr int ToledoFieldCount = 14;
constexpr std::size_t ToledoNameMaxBytes = 128;
constexpr std::size_t ToledoItemNoChars = 10;

// The ranges a used line's numbers must keep. The fixed weight fills PACK,
// a byte column of the commodity table, so the format's 30000 grams cannot
// be kept: above 255 is refused rather than wrapped.
constexpr std::int64_t ToledoMaxPLU = 999999;
constexpr std::int64_t ToledoMaxGroup = 20;
constexpr std::uint32_t ToledoMaxPrice = 999999; // 9999.99 in hundredths
constexpr std::int64_t ToledoMaxShelfLife = 499;
constexpr std::int64_t ToledoMaxFixedWeight = 255;

// A number of a used line outside its field's range; from ConvertToledoFile
// the message names the line and the field.
class EToledoFieldError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// The configuration's values given to every converted line, copied when the
// worker is created.
struct TToledoDefaults {
    char F1 = '2';
    char F2 = '4';
    std::uint8_t LabelFmt = 17;
    std::uint8_t BCDFormat = 0;
    std::uint8_t BCDTYP = 0;  // weighed lines
    std::uint8_t BCDTYP2 = 0; // counted lines
    std::uint8_t PluNameFont = 4;
    bool IsPrintPDate = true;
    bool IsPrintPTime = true;
    bool IsPrintVDate = true;
};

// The fields of one line, before the defaults are added.
struct TToledoLine {
    std::uint32_t PLU = 0;
    std::string PLUNO;      // last 10 characters of field 2
    std::string Department; // trimmed field 3, compared as text
    std::uint16_t DPTID = 1;
    std::uint32_t SLPRC = 0; // whole hundredths
    std::uint16_t VDAY = 0;
    std::uint16_t PACK = 0;
    std::uint8_t MARK = 0;
    bool OpenPrice = false;
    std::string NameGbk; // at most 128 bytes, never a split character
};

enum class TToledoLineKind { Used, Blank, TooShort, OtherDepartment };

// Splits at every comma; a comma at the very end adds no empty field.
std::vector<std::string> SplitToledoFields(std::string_view line);
// Exact decimal yuan to whole hundredths, further decimals cut off. Raises
// EConvertError for text that is no unsigned decimal number or is too large.
std::uint32_t ParseToledoPrice(std::string_view text);
// Reads one line; the department test is a plain text comparison with the
// scale's department texts. A bad price raises EConvertError, a number out
// of its range EToledoFieldError.
TToledoLineKind ParseToledoLine(std::string_view line, const TStrings& departments, TToledoLine& out);
void ToledoLineToFixedRecord(const TToledoLine& line, const TToledoDefaults& defaults, TPLUFixedRecord& record);
// Converts the whole file (its bytes) into PLU records appended to stream;
// returns the number of records written.
int ConvertToledoFile(std::string_view fileBytes, const TStrings& departments, const TToledoDefaults& defaults,
                      TStream& stream);
