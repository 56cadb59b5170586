#include "labels/barcode_symbology.h"

#include <algorithm>
#include <iterator>

#include "platform/rtl/gbk_codec.h"

namespace {

struct TCharModules {
    char Char;
    const char* Modules;
};

// Narrow bar 1, wide bar 4, narrow space 2, wide space 4; each string ends
// with its 2-module gap. Sorted by character code for the halving lookup.
constexpr TCharModules Code39Table[] = {
    {' ', "10000111100100111100100"}, {'$', "100001000010000100100"},   {'%', "100100001000010000100"},
    {'*', "10000100111100111100100"}, {'+', "100001001000010000100"},   {'-', "10000100100111100111100"},
    {'.', "11110000100100111100100"}, {'/', "100001000010010000100"},   {'0', "10010000111100111100100"},
    {'1', "11110010000100100111100"}, {'2', "10011110000100100111100"}, {'3', "11110011110000100100100"},
    {'4', "10010000111100100111100"}, {'5', "11110010000111100100100"}, {'6', "10011110000111100100100"},
    {'7', "10010000100111100111100"}, {'8', "11110010000100111100100"}, {'9', "10011110000100111100100"},
    {'A', "11110010010000100111100"}, {'B', "10011110010000100111100"}, {'C', "11110011110010000100100"},
    {'D', "10010011110000100111100"}, {'E', "11110010011110000100100"}, {'F', "10011110011110000100100"},
    {'G', "10010010000111100111100"}, {'H', "11110010010000111100100"}, {'I', "10011110010000111100100"},
    {'J', "10010011110000111100100"}, {'K', "11110010010010000111100"}, {'L', "10011110010010000111100"},
    {'M', "11110011110010010000100"}, {'N', "10010011110010000111100"}, {'O', "11110010011110010000100"},
    {'P', "10011110011110010000100"}, {'Q', "10010010011110000111100"}, {'R', "11110010010011110000100"},
    {'S', "10011110010011110000100"}, {'T', "10010011110011110000100"}, {'U', "11110000100100100111100"},
    {'V', "10000111100100100111100"}, {'W', "11110000111100100100100"}, {'X', "10000100111100100111100"},
    {'Y', "11110000100111100100100"}, {'Z', "10000111100111100100100"},
};
static_assert(std::size(Code39Table) == 44);

// Narrow bar 1, wide bar 3, narrow space 2, wide space 4.
constexpr TCharModules CodaBarData[] = {
    {'0', "1001001000011100"},     {'1', "1001001110000100"},   {'2', "1001000010011100"},
    {'3', "1110000100100100"},     {'4', "1001110010000100"},   {'5', "1110010010000100"},
    {'6', "1000010010011100"},     {'7', "1000010011100100"},   {'8', "1000011100100100"},
    {'9', "1110010000100100"},     {'+', "100111001110011100"}, {'-', "1001000011100100"},
    {'*', "11100111001110011100"}, {'/', "111001110010011100"}, {'$', "1001110000100100"},
    {'.', "111001110011100100"},   {':', "111001001110011100"},
};
constexpr TCharModules CodaBarStartStop[] = {
    {'A', "100111000010000100"},
    {'B', "100001000010011100"},
    {'C', "100100001000011100"},
    {'D', "100100001110000100"},
};

// GS1 number sets: A (odd parity), B (even parity), C (right half).
constexpr const char* EANSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                     "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr const char* EANSetB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                     "0111001", "0000101", "0010001", "0001001", "0010111"};
constexpr const char* EANSetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                     "1001110", "1010000", "1000100", "1001000", "1110100"};
// Sets of digits 2 to 7 of an EAN-13, by its first digit.
constexpr const char* EAN13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                         "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Sets of the six UPC-E digits in number system 0, by the check digit.
constexpr const char* UPCEParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                        "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

// Interleaved 2 of 5: the five elements of each digit, 1 = wide.
constexpr const char* I25Digits[10] = {"00110", "10001", "01001", "11000", "00101",
                                       "10100", "01100", "00011", "10010", "01010"};

constexpr const char* Code39Message = "This is not a Valid Code_39 Bar Code!";
constexpr const char* CodaBarMessage = "This is not a Valid CodaBar Bar Code!";
constexpr const char* EAN13Message = "This is Not a EAN_13 Bar Code!";
constexpr const char* EAN8Message = "This is Not a EAN_8 Bar Code!";
constexpr const char* UPCAMessage = "This is Not a UPC_A Bar Code!";
constexpr const char* UPCEMessage = "This is Not a UPC_E Bar Code!";
constexpr const char* I25Message = "This is not a Valid interleaved 25 Bar Code!";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view value) { return std::all_of(value.begin(), value.end(), IsDigit); }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Writes modules from 1 on; refuses to run past the module buffer.
class TModuleWriter {
public:
    explicit TModuleWriter(TBarModules& out, const char* message) : FOut(out), FMessage(message) { FOut.Clear(); }
    void Put(std::uint8_t module)
    {
        if (FNext > MaxBarModules)
            throw EInValidBarCode(FMessage);
        FOut.Modules[static_cast<std::size_t>(FNext++)] = module;
    }
    void Put(const char* modules)
    {
        for (; *modules; ++modules)
            Put(*modules == '1' ? 1 : 0);
    }
    void PutRun(std::uint8_t module, int width)
    {
        for (int i = 0; i < width; ++i)
            Put(module);
    }
    int Written() const { return FNext - 1; }

private:
    TBarModules& FOut;
    const char* FMessage;
    int FNext = 1;
};

const char* FindCode39(char c)
{
    // Halving search over the sorted table.
    int lo = 0;
    int hi = static_cast<int>(std::size(Code39Table)) - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const auto key = static_cast<unsigned char>(Code39Table[mid].Char);
        if (key == static_cast<unsigned char>(c))
            return Code39Table[mid].Modules;
        if (key < static_cast<unsigned char>(c))
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

template <std::size_t N>
const char* FindIn(const TCharModules (&table)[N], char c)
{
    for (const auto& entry : table)
        if (entry.Char == c)
            return entry.Modules;
    return nullptr;
}

void PutDigit(TModuleWriter& w, const char* const (&set)[10], char digit) { w.Put(set[digit - '0']); }

const char* const (&SetFor(char set))[10] { return set == 'A' ? EANSetA : EANSetB; }

// EAN-13 and UPC-A share one layout; UPC-A is an EAN-13 whose first digit is 0.
void PutEAN13(std::string_view value, TBarModules& out, const char* message)
{
    TModuleWriter w(out, message);
    w.Put("101");
    const char* parity = EAN13Parity[value[0] - '0'];
    for (int i = 1; i <= 6; ++i)
        PutDigit(w, SetFor(parity[i - 1]), value[static_cast<std::size_t>(i)]);
    w.Put("01010");
    for (int i = 7; i <= 12; ++i)
        PutDigit(w, EANSetC, value[static_cast<std::size_t>(i)]);
    w.Put("101");
    w.Put(std::uint8_t{0});
    out.ModuleCount = 95;
}

// The GS1 check digit of the first count characters: weight 3 on the last
// of them and every second one before it; '\0' when one is not a digit.
char GS1CheckDigit(std::string_view value, std::size_t count)
{
    if (value.size() < count)
        return '\0';
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsDigit(value[i]))
            return '\0';
        sum += (value[i] - '0') * ((count - i) % 2 == 1 ? 3 : 1);
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

} // namespace

char EANCheckDigit(std::string_view value) { return GS1CheckDigit(value, 12); }

char EAN8CheckDigit(std::string_view value) { return GS1CheckDigit(value, 7); }

// Lengths count the value's bytes as the scale software stores them (GBK).
bool IsValidCode39(std::string_view value) { return GbkLength(value) <= 354; }

bool IsValidEAN13(std::string_view value)
{
    return value.size() == 13 && EANCheckDigit(value) != '\0' && value[12] == EANCheckDigit(value);
}

bool IsValidEAN8(std::string_view value)
{
    return value.size() == 8 && EAN8CheckDigit(value) != '\0' && value[7] == EAN8CheckDigit(value);
}

bool IsValidUPCA(std::string_view value) { return !value.empty() && value[0] == '0' && IsValidEAN13(value); }

bool IsValidUPCE(std::string_view value) { return value.size() == 8 && value[0] == '0'; }

bool IsValidInterleaved25(std::string_view value) { return AllDigits(value) && value.size() <= 908; }

bool IsValidCodaBar(std::string_view value) { return GbkLength(value) < 33; }

bool IsValidBarValue(TXBarType type, std::string_view value)
{
    switch (type) {
    case btCode39: return IsValidCode39(value);
    case btEAN_13:
    case btEAN_8: return IsValidEAN13(value) || IsValidEAN8(value);
    case btUPC_A:
    case btUPC_E: return IsValidUPCA(value) || IsValidUPCE(value);
    case btInterLeaved25: return IsValidInterleaved25(value);
    case btCodaBar: return IsValidCodaBar(value);
    case btCode128: return false;
    }
    return false;
}

void EncodeCode39(std::string_view value, TBarModules& out)
{
    if (!IsValidCode39(value))
        throw EInValidBarCode(Code39Message);
    std::string text = "*";
    for (char c : value)
        text += UpperAscii(c);
    text += '*';
    TModuleWriter w(out, Code39Message);
    for (char c : text) {
        const char* modules = FindCode39(c);
        if (!modules)
            throw EInValidBarCode(Code39Message);
        w.Put(modules);
    }
    out.ModuleCount = w.Written();
    w.Put(std::uint8_t{0});
}

void EncodeCodaBar(std::string_view value, TBarModules& out)
{
    // Without a start character there is no symbol to draw.
    if (!IsValidCodaBar(value) || value.empty())
        throw EInValidBarCode(CodaBarMessage);
    TModuleWriter w(out, CodaBarMessage);
    const std::size_t n = value.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = UpperAscii(value[i]);
        const bool edge = i == 0 || i == n - 1;
        const char* modules = edge ? FindIn(CodaBarStartStop, c) : FindIn(CodaBarData, c);
        if (!modules)
            throw EInValidBarCode(CodaBarMessage);
        w.Put(modules);
    }
    w.Put(std::uint8_t{0});
    out.ModuleCount = w.Written();
}

void EncodeEAN13(std::string_view value, TBarModules& out)
{
    if (!IsValidEAN13(value))
        throw EInValidBarCode(EAN13Message);
    PutEAN13(value, out, EAN13Message);
}

void EncodeUPCA(std::string_view value, TBarModules& out)
{
    if (!IsValidUPCA(value))
        throw EInValidBarCode(UPCAMessage);
    PutEAN13(value, out, UPCAMessage);
}

void EncodeEAN8(std::string_view value, TBarModules& out)
{
    if (!IsValidEAN8(value))
        throw EInValidBarCode(EAN8Message);
    TModuleWriter w(out, EAN8Message);
    w.Put("101");
    for (std::size_t i = 0; i < 4; ++i)
        PutDigit(w, EANSetA, value[i]);
    w.Put("01010");
    for (std::size_t i = 4; i < 8; ++i)
        PutDigit(w, EANSetC, value[i]);
    w.Put("101");
    w.Put(std::uint8_t{0});
    out.ModuleCount = 68;
}

void EncodeUPCE(std::string_view value, TBarModules& out)
{
    // The digits index the tables, so anything else is refused here.
    if (!IsValidUPCE(value) || !AllDigits(value))
        throw EInValidBarCode(UPCEMessage);
    TModuleWriter w(out, UPCEMessage);
    w.Put("101");
    const char* parity = UPCEParity[value[7] - '0'];
    for (std::size_t i = 1; i <= 6; ++i)
        PutDigit(w, SetFor(parity[i - 1]), value[i]);
    w.Put("010101");
    w.Put(std::uint8_t{0});
    out.ModuleCount = 51;
}

void EncodeInterleaved25(std::string& value, TBarModules& out)
{
    if (!IsValidInterleaved25(value))
        throw EInValidBarCode(I25Message);
    if (value.size() % 2 != 0)
        value.insert(value.begin(), '0');
    TModuleWriter w(out, I25Message);
    w.Put("1010");
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const char* bars = I25Digits[value[i] - '0'];
        const char* spaces = I25Digits[value[i + 1] - '0'];
        for (int e = 0; e < 5; ++e) {
            w.PutRun(1, bars[e] == '1' ? 3 : 1);
            w.PutRun(0, spaces[e] == '1' ? 3 : 1);
        }
    }
    w.Put("11101");
    w.Put(std::uint8_t{0});
    out.ModuleCount = w.Written();
}

void EncodeBarCode(TXBarType type, std::string& value, TBarModules& out)
{
    switch (type) {
    case btCode39: EncodeCode39(value, out); return;
    case btEAN_13:
    case btEAN_8:
        if (IsValidEAN13(value))
            EncodeEAN13(value, out);
        else
            EncodeEAN8(value, out);
        return;
    case btUPC_A:
    case btUPC_E:
        if (IsValidUPCA(value))
            EncodeUPCA(value, out);
        else
            EncodeUPCE(value, out);
        return;
    case btInterLeaved25: EncodeInterleaved25(value, out); return;
    case btCodaBar: EncodeCodaBar(value, out); return;
    case btCode128: break;
    }
    throw EInValidBarCode("This bar code type has no encoder!");
}
