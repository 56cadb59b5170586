#pragma once
// The platform's component stream: "TPF0", class name, component name, the
// published properties as path/value entries, an end byte for the
// properties and one for the (never written) child objects. Values begin
// with a tag byte (TValueType); strings are GBK bytes in the stream.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/currency.h"
#include "platform/rtl/streams.h"

class TCollection;
class TComponent;
class TPersistent;
class TStrings;
struct TPropInfo;

enum class TValueType : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
};

class TWriter {
public:
    explicit TWriter(TStream& Stream) : FStream(Stream) {}

    // The whole component: signature, names, properties, both end bytes.
    void WriteRootComponent(const TComponent& Root);
    // Every published property of Instance that the writing rules keep,
    // each path prefixed with Prefix (e.g. "ImportSetting.").
    void WriteProperties(const TPersistent& Instance, const std::string& Prefix = {});
    // A collection value: vaCollection, per item vaList + properties + end, end.
    void WriteCollection(const TCollection& Collection);

    void WriteSignature();
    void WriteStr(std::string_view Bytes); // short string: length byte + raw bytes (at most 255)
    void WriteValue(TValueType Value);
    void WriteInteger(std::int64_t Value);   // smallest of vaInt8, vaInt16, vaInt32
    void WriteString(std::string_view Utf8); // GBK; vaString up to 255 bytes, else vaLString
    void WriteIdent(std::string_view Ident); // vaIdent (False/True as vaFalse/vaTrue)
    void WriteBoolean(bool Value);
    void WriteFloat(double Value);
    void WriteCurrency(Currency Value);
    void WriteBinary(std::string_view Bytes);
    void WriteListBegin() { WriteValue(TValueType::vaList); }
    void WriteListEnd() { WriteValue(TValueType::vaNull); }

private:
    // Initial: an object of Instance's class as constructed (nullptr when
    // there is none), against which emptied values are told from defaults.
    void WritePropertiesFrom(const TPersistent& Instance, const TPersistent* Initial, const std::string& Prefix);
    void WriteProperty(const TPersistent& Instance, const TPersistent* Initial, const TPropInfo& Prop,
                       const std::string& Prefix);
    TStream& FStream;
};

// Read failures raise EReadError: "Invalid stream format" (signature),
// "Invalid property value" (a value of the wrong kind), "Property <name>
// does not exist", prefixed "Error reading <object>.<path>: " for a property.
class TReader {
public:
    explicit TReader(TStream& Stream) : FStream(Stream) {}

    // Reads one component stream into the existing Root: its name is given
    // to Root, each property applied in stream order; properties the
    // stream does not name keep their values.
    void ReadRootComponent(TComponent& Root);
    // One "path value" entry applied to Instance.
    void ReadProperty(TPersistent& Instance);
    // The items of a collection whose vaCollection tag was already read:
    // a stored collection with items replaces the items, one without
    // leaves them.
    void ReadCollection(TCollection& Collection);

    void ReadSignature();
    TValueType ReadValue();
    TValueType NextValue();
    bool EndOfList(); // the next byte is the end marker (not consumed)
    void ReadListBegin();
    void ReadListEnd();
    std::string ReadStr(); // short string, raw bytes
    std::int64_t ReadInteger();
    std::string ReadString(); // UTF-8
    std::string ReadIdent();
    bool ReadBoolean();
    double ReadFloat();
    Currency ReadCurrency();
    std::string ReadBinary();
    void SkipValue();

private:
    void ReadPropValue(TPersistent& Instance, const TPropInfo& Prop);
    void ReadStringList(TStrings& Strings);
    // The u32 length before a long string or binary data, checked against
    // what the stream still holds.
    std::int64_t ReadLength();
    // The item index a collection item may carry before its list tag.
    void SkipItemIndex();
    std::uint8_t ReadByte();
    TStream& FStream;
    int FDepth = 0; // collections being read: errors get their prefix at the top only
};
