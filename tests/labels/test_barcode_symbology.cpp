// Barcode module patterns and check digits: expected modules come from the
// symbology tables (typed in here) or from zint, an independent encoder.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "labels/barcode_symbology.h"

namespace {

std::string ModuleString(const TBarModules& m, int count)
{
    std::string s;
    for (int i = 1; i <= count; ++i)
        s += m[i] ? '1' : '0';
    return s;
}

std::string StripTrailingSpaces(std::string s)
{
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    return s;
}

// zint --dump prints the modules as hexadecimal digits, four modules each.
std::string ZintModules(int symbology, const std::string& data)
{
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(symbology), QStringLiteral("-d"),
                                        QString::fromStdString(data), QStringLiteral("--dump")});
    if (!zint.waitForFinished(30000) || zint.exitCode() != 0)
        return "zint failed: " + zint.readAllStandardError().toStdString();
    std::string bits;
    for (char c : zint.readAllStandardOutput().toStdString()) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        if (v < 0)
            continue;
        for (int b = 3; b >= 0; --b)
            bits += (v >> b) & 1 ? '1' : '0';
    }
    return StripTrailingSpaces(bits);
}

bool HaveZint() { return !QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty(); }

// Bars and spaces as narrow (N) or wide (W), for symbologies whose width
// ratios differ between encoders. narrowBar/narrowSpace: the narrow widths.
std::string NarrowWide(const std::string& modules, int narrowBar, int narrowSpace)
{
    std::string out;
    std::size_t i = 0;
    while (i < modules.size()) {
        std::size_t j = i;
        while (j < modules.size() && modules[j] == modules[i])
            ++j;
        const int len = static_cast<int>(j - i);
        out += len > (modules[i] == '1' ? narrowBar : narrowSpace) ? 'W' : 'N';
        i = j;
    }
    return out;
}

// Our modules for a value, and the value zint is given for the same symbol.
struct ZintRow {
    TXBarType type;
    std::string value;
    int zintSymbology;
    std::string zintData;
};

std::string OurModules(const ZintRow& r)
{
    TBarModules m;
    std::string value = r.value;
    EncodeBarCode(r.type, value, m);
    return StripTrailingSpaces(ModuleString(m, m.ModuleCount));
}

TEST(BarCodeCheckDigit, EANAndEAN8)
{
    struct Row {
        const char* value;
        char ean13;
        char ean8;
        const char* source;
    } rows[] = {
        {"978730205988", '2', '0', "designer's sample 9787302059882; EAN-8 of 9787302: 3*22+14=80 -> 0"},
        {"400638133393", '1', '2', "GS1 example 4006381333931; EAN-8 of 4006381: 3*(4+0+3+1)+(0+6+8)=38 -> 2"},
        {"9638507", '\0', '4', "EAN-8 example 96385074: 3*(9+3+5+7)+(6+8+0)=86; too short for EAN-13"},
        {"5512345", '\0', '7', "EAN-8 55123457: 3*(5+1+3+5)+(5+2+4)=53"},
        {"97873A205988", '\0', '\0', "a letter among the digits"},
        {"", '\0', '\0', "empty"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_EQ(EANCheckDigit(r.value), r.ean13);
        EXPECT_EQ(EAN8CheckDigit(r.value), r.ean8);
    }
}

TEST(BarCodeValidity, TableOfValues)
{
    struct Row {
        TXBarType type;
        std::string value;
        bool valid;
        const char* source;
    } rows[] = {
        {btEAN_13, "9787302059882", true, "sample with check digit 2"},
        {btEAN_8, "9787302059882", true, "EAN types accept either length"},
        {btEAN_13, "9787302059881", false, "wrong check digit"},
        {btEAN_13, "96385074", true, "valid EAN-8 under btEAN_13"},
        {btEAN_8, "96385075", false, "wrong EAN-8 check digit"},
        {btUPC_A, "036000291452", false, "12-digit UPC-A needs the leading 0"},
        {btUPC_A, "0036000291452", true, "13-character form"},
        {btUPC_E, "01234565", true, "first 0, eight characters"},
        {btUPC_E, "0123456X", true, "non-digits pass the test (the encoder refuses)"},
        {btUPC_E, "11234565", false, "first character not 0"},
        {btInterLeaved25, "12345", true, "digits only"},
        {btInterLeaved25, "12a45", false, "a letter"},
        {btInterLeaved25, std::string(908, '1'), true, "908 digits at most"},
        {btInterLeaved25, std::string(909, '1'), false, "909 digits"},
        {btCode39, std::string(354, 'A'), true, "354 characters at most"},
        {btCode39, std::string(355, 'A'), false, "355 characters"},
        {btCodaBar, std::string(32, '1'), true, "fewer than 33"},
        {btCodaBar, std::string(33, '1'), false, "33 characters"},
        {btCode128, "123", false, "no Code 128 encoder"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_EQ(IsValidBarValue(r.type, r.value), r.valid);
    }
}

TEST(BarCodeEncoder, Code39FromTable)
{
    // "abc" is drawn as *ABC*: the table's strings for *, A, B, C, *.
    const std::string star = "10000100111100111100100";
    const std::string expected =
        star + "11110010010000100111100" + "10011110010000100111100" + "11110011110010000100100" + star;
    TBarModules m;
    EncodeCode39("abc", m);
    EXPECT_EQ(m.ModuleCount, 115); // 5 x 23
    EXPECT_EQ(ModuleString(m, m.ModuleCount), expected);
    EXPECT_EQ(m[116], 0);
    EXPECT_THROW(EncodeCode39("A#B", m), EInValidBarCode);
}

TEST(BarCodeEncoder, CodaBarFromTable)
{
    TBarModules m;
    EncodeCodaBar("a12b", m);
    // Start A, data 1 and 2, stop B, closing 0; count = written + 1.
    const std::string expected =
        std::string("100111000010000100") + "1001001110000100" + "1001000010011100" + "100001000010011100" + "0";
    EXPECT_EQ(ModuleString(m, m.ModuleCount), expected);
    EXPECT_EQ(m.ModuleCount, 18 + 16 + 16 + 18 + 1);

    struct Row {
        const char* value;
        const char* source;
    } refused[] = {{"1234", "digits only: no start character"},
                   {"A123", "ends in a data character"},
                   {"A1E2B", "E is no Codabar character"},
                   {"", "empty: no start character"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.source);
        try {
            EncodeCodaBar(r.value, m);
            ADD_FAILURE() << "not refused";
        } catch (const EInValidBarCode& e) {
            EXPECT_EQ(e.Message(), "This is not a Valid CodaBar Bar Code!");
        }
    }
}

TEST(BarCodeEncoder, EAN13ByHand)
{
    // 9787302059882: first digit 9 -> sets ABBABA for 7 8 7 3 0 2, then set C
    // for 0 5 9 8 8 2 (GS1 number sets).
    const std::string expected = std::string("101") + "0111011" /*7A*/ + "0001001" /*8B*/ + "0010001" /*7B*/ +
                                 "0111101" /*3A*/ + "0100111" /*0B*/ + "0010011" /*2A*/ + "01010" + "1110010" /*0*/ +
                                 "1001110" /*5*/ + "1110100" /*9*/ + "1001000" /*8*/ + "1001000" /*8*/ +
                                 "1101100" /*2*/ + "101";
    std::string value = "9787302059882";
    TBarModules m;
    EncodeBarCode(btEAN_8, value, m);
    EXPECT_EQ(m.ModuleCount, 95);
    EXPECT_EQ(ModuleString(m, 95), expected);
    EXPECT_EQ(m[96], 0);
}

TEST(BarCodeEncoder, LengthsAndClosingModules)
{
    struct Row {
        TXBarType type;
        std::string value;
        int count;
        std::string after; // value afterwards
        const char* source;
    } rows[] = {
        {btEAN_13, "96385074", 68, "96385074", "EAN-8: 3+28+5+28+3 and a closing 0 as module 68"},
        {btUPC_E, "01234565", 51, "01234565", "UPC-E: 3+42+6"},
        {btUPC_A, "0036000291452", 95, "0036000291452", "UPC-A as EAN-13"},
        {btInterLeaved25, "12345", 64, "012345", "5 digits drawn as 6: 4 + 6*9 + 5 + closing 0"},
        {btInterLeaved25, "1234", 46, "1234", "4 + 4*9 + 5 + 1"},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.source);
        TBarModules m;
        std::string value = r.value;
        EncodeBarCode(r.type, value, m);
        EXPECT_EQ(m.ModuleCount, r.count);
        EXPECT_EQ(value, r.after);
        EXPECT_EQ(m[m.ModuleCount + 1], 0);
    }
    TBarModules m;
    EncodeBarCode(btEAN_13, rows[0].value, m);
    EXPECT_EQ(m[68], 0) << "the 68th module of an EAN-8 is a space";
}

TEST(BarCodeEncoder, RefusalsCarryTheirMessages)
{
    struct Row {
        TXBarType type;
        std::string value;
        const char* message;
    } rows[] = {
        {btCode39, "AB#", "This is not a Valid Code_39 Bar Code!"},
        {btEAN_13, "123", "This is Not a EAN_8 Bar Code!"},
        {btUPC_E, "0123456X", "This is Not a UPC_E Bar Code!"},
        {btUPC_E, "0A2B4C6D", "This is Not a UPC_E Bar Code!"},
        {btInterLeaved25, "12x", "This is not a Valid interleaved 25 Bar Code!"},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.value);
        TBarModules m;
        try {
            EncodeBarCode(r.type, r.value, m);
            ADD_FAILURE() << "not refused";
        } catch (const EInValidBarCode& e) {
            EXPECT_EQ(e.Message(), r.message);
        }
    }
    TBarModules m;
    EXPECT_THROW(EncodeEAN13("9787302059881", m), EInValidBarCode);
    EXPECT_THROW(EncodeUPCA("9787302059882", m), EInValidBarCode);
}

TEST(BarCodeEncoder, SameModulesAsZint)
{
    if (!HaveZint())
        GTEST_SKIP() << "zint is not installed";
    const ZintRow rows[] = {
        {btEAN_13, "9787302059882", 13, "978730205988"},
        {btEAN_13, "4006381333931", 13, "400638133393"},
        {btEAN_8, "96385074", 13, "9638507"},
        {btEAN_8, "55123457", 13, "5512345"},
        {btUPC_A, "0036000291452", 34, "03600029145"},
        {btUPC_E, "01234565", 37, "01234565"},
        {btUPC_E, "06543217", 37, "06543217"},
        {btInterLeaved25, "12345", 3, "12345"},
        {btInterLeaved25, "9081726354", 3, "9081726354"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(OurModules(r), ZintModules(r.zintSymbology, r.zintData));
    }
}

TEST(BarCodeEncoder, SameNarrowWideSequenceAsZint)
{
    if (!HaveZint())
        GTEST_SKIP() << "zint is not installed";
    const ZintRow rows[] = {
        {btCode39, "abc", 8, "ABC"},
        {btCode39, "Z-9 .$/+%", 8, "Z-9 .$/+%"},
        {btCode39, "0123456789", 8, "0123456789"},
        {btCodaBar, "A0123456789B", 18, "A0123456789B"},
        {btCodaBar, "C-$:/.+D", 18, "C-$:/.+D"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        const std::string zint = ZintModules(r.zintSymbology, r.zintData);
        EXPECT_EQ(NarrowWide(OurModules(r), 1, 2), NarrowWide(zint, 1, 1)) << zint;
    }
}

} // namespace
