#pragma once
// The barcode symbologies as module tables plus small encoders: each symbol
// becomes a run of equal-width modules (1 bar, 0 space), numbered from 1.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/exception.h"

class EInValidBarCode : public Exception {
public:
    using Exception::Exception;
};

enum TXBarType : int {
    btCode39 = 0,
    btEAN_13 = 1,
    btEAN_8 = 2,
    btUPC_A = 3,
    btUPC_E = 4,
    btInterLeaved25 = 5,
    btCodaBar = 6,
    btCode128 = 7,
};

constexpr int MaxBarModules = 8192;

// Modules 1 to 8192; ModuleCount as the encoders leave it.
struct TBarModules {
    std::array<std::uint8_t, MaxBarModules + 1> Modules{};
    int ModuleCount = 1;

    std::uint8_t operator[](int index) const
    {
        return index >= 1 && index <= MaxBarModules ? Modules[static_cast<std::size_t>(index)] : 0;
    }
    void Clear()
    {
        Modules.fill(0);
        ModuleCount = 1;
    }
};

// The GS1 check digit of the first 12 characters; '\0' when there are fewer
// or one of them is not a digit, so such a value never matches.
char EANCheckDigit(std::string_view value);
// The EAN-8 check digit of the first 7 digits; '\0' as above.
char EAN8CheckDigit(std::string_view value);

bool IsValidCode39(std::string_view value);
bool IsValidEAN13(std::string_view value);
bool IsValidEAN8(std::string_view value);
bool IsValidUPCA(std::string_view value);
bool IsValidUPCE(std::string_view value);
bool IsValidInterleaved25(std::string_view value);
bool IsValidCodaBar(std::string_view value);
// The test the drawing routine uses to choose bars or the placeholder.
bool IsValidBarValue(TXBarType type, std::string_view value);

// The encoders raise EInValidBarCode with their message when they refuse.
void EncodeCode39(std::string_view value, TBarModules& out);
void EncodeCodaBar(std::string_view value, TBarModules& out);
void EncodeEAN13(std::string_view value, TBarModules& out);
void EncodeEAN8(std::string_view value, TBarModules& out);
void EncodeUPCA(std::string_view value, TBarModules& out);
void EncodeUPCE(std::string_view value, TBarModules& out);
// An odd number of digits gets a '0' in front; value is updated to it.
void EncodeInterleaved25(std::string& value, TBarModules& out);

// By type: EAN-13 or else EAN-8 for both EAN types, UPC-A or else UPC-E for
// both UPC types. btCode128 has no encoder and is refused.
void EncodeBarCode(TXBarType type, std::string& value, TBarModules& out);
