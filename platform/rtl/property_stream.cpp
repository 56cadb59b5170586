#include "platform/rtl/property_stream.h"

#include <limits>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/extended_float.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/published.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

namespace {

constexpr char Signature[4] = {'T', 'P', 'F', '0'};

[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

void PutLE(TStream& s, std::uint64_t v, int bytes)
{
    std::uint8_t b[8];
    for (int i = 0; i < bytes; ++i)
        b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    s.WriteBuffer(b, bytes);
}

std::uint64_t GetLE(TStream& s, int bytes)
{
    std::uint8_t b[8];
    s.ReadBuffer(b, bytes);
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(b[i]) << (8 * i);
    return v;
}

} // namespace

// ---- writing --------------------------------------------------------------

void TWriter::WriteSignature() { FStream.WriteBuffer(Signature, 4); }

void TWriter::WriteStr(std::string_view Bytes)
{
    if (Bytes.size() > 255)
        throw EWriteError(Format("Name too long for the stream: %s", Bytes));
    const std::uint8_t len = static_cast<std::uint8_t>(Bytes.size());
    FStream.WriteBuffer(&len, 1);
    FStream.WriteBytes(Bytes);
}

void TWriter::WriteValue(TValueType Value)
{
    const std::uint8_t b = static_cast<std::uint8_t>(Value);
    FStream.WriteBuffer(&b, 1);
}

void TWriter::WriteInteger(std::int64_t Value)
{
    if (Value >= -128 && Value <= 127) {
        WriteValue(TValueType::vaInt8);
        PutLE(FStream, static_cast<std::uint64_t>(Value), 1);
    } else if (Value >= -32768 && Value <= 32767) {
        WriteValue(TValueType::vaInt16);
        PutLE(FStream, static_cast<std::uint64_t>(Value), 2);
    } else {
        if (Value < std::numeric_limits<std::int32_t>::min() || Value > std::numeric_limits<std::int32_t>::max())
            throw EWriteError(Format("Integer %d does not fit the stream", Value));
        WriteValue(TValueType::vaInt32);
        PutLE(FStream, static_cast<std::uint64_t>(Value), 4);
    }
}

void TWriter::WriteString(std::string_view Utf8)
{
    const std::string gbk = Utf8ToGbk(Utf8);
    if (gbk.size() <= 255) {
        WriteValue(TValueType::vaString);
        WriteStr(gbk);
    } else {
        WriteValue(TValueType::vaLString);
        PutLE(FStream, gbk.size(), 4);
        FStream.WriteBytes(gbk);
    }
}

void TWriter::WriteIdent(std::string_view Ident)
{
    if (SameText(Ident, "False")) {
        WriteValue(TValueType::vaFalse);
    } else if (SameText(Ident, "True")) {
        WriteValue(TValueType::vaTrue);
    } else {
        WriteValue(TValueType::vaIdent);
        WriteStr(Ident);
    }
}

void TWriter::WriteBoolean(bool Value) { WriteValue(Value ? TValueType::vaTrue : TValueType::vaFalse); }

void TWriter::WriteFloat(double Value)
{
    WriteValue(TValueType::vaExtended);
    const TExtendedBytes bytes = DoubleToExtended(Value);
    FStream.WriteBuffer(bytes.data(), 10);
}

void TWriter::WriteCurrency(Currency Value)
{
    WriteValue(TValueType::vaCurrency);
    PutLE(FStream, static_cast<std::uint64_t>(Value.Raw()), 8);
}

void TWriter::WriteBinary(std::string_view Bytes)
{
    WriteValue(TValueType::vaBinary);
    PutLE(FStream, Bytes.size(), 4);
    FStream.WriteBytes(Bytes);
}

void TWriter::WriteCollection(const TCollection& Collection)
{
    WriteValue(TValueType::vaCollection);
    for (int i = 0; i < Collection.Count(); ++i) {
        WriteListBegin();
        WriteProperties(*Collection.Items(i));
        WriteListEnd();
    }
    WriteListEnd();
}

void TWriter::WriteProperties(const TPersistent& Instance, const std::string& Prefix)
{
    const TClassInfo& info = Instance.ClassInfo();
    const std::unique_ptr<TPersistent> initial = info.CanCreate() ? info.Create() : nullptr;
    WritePropertiesFrom(Instance, initial.get(), Prefix);
}

void TWriter::WritePropertiesFrom(const TPersistent& Instance, const TPersistent* Initial, const std::string& Prefix)
{
    for (const TPropInfo* p : Instance.ClassInfo().Properties())
        WriteProperty(Instance, Initial, *p, Prefix);
}

void TWriter::WriteProperty(const TPersistent& Instance, const TPersistent* Initial, const TPropInfo& Prop,
                            const std::string& Prefix)
{
    if (Prop.IsStoredAsDefault(Instance, Initial))
        return;
    const std::string path = Prefix + Prop.Name;
    switch (Prop.Kind) {
    case TPropKind::Integer:
        WriteStr(path);
        WriteInteger(Prop.GetOrd(Instance));
        break;
    case TPropKind::Char:
        WriteStr(path);
        WriteValue(TValueType::vaString);
        WriteStr(std::string(1, static_cast<char>(Prop.GetOrd(Instance))));
        break;
    case TPropKind::Boolean:
        WriteStr(path);
        WriteBoolean(Prop.GetOrd(Instance) != 0);
        break;
    case TPropKind::Enumeration: {
        const std::string_view name = Prop.EnumType->NameOf(Prop.GetOrd(Instance));
        if (name.empty())
            throw EWriteError(Format("Invalid property value: %s", path));
        WriteStr(path);
        WriteIdent(name);
        break;
    }
    case TPropKind::Set: {
        WriteStr(path);
        WriteValue(TValueType::vaSet);
        const auto bits = static_cast<std::uint64_t>(Prop.GetOrd(Instance));
        for (std::size_t i = 0; i < Prop.EnumType->Names.size() && i < 32; ++i)
            if (bits & (std::uint64_t(1) << i))
                WriteStr(Prop.EnumType->Names[i]);
        WriteStr("");
        break;
    }
    case TPropKind::Float:
        WriteStr(path);
        WriteFloat(Prop.GetFloat(Instance));
        break;
    case TPropKind::Currency:
        WriteStr(path);
        WriteCurrency(Prop.GetCurrency(Instance));
        break;
    case TPropKind::String:
        WriteStr(path);
        WriteString(Prop.GetString(Instance));
        break;
    case TPropKind::Binary:
        WriteStr(path);
        WriteBinary(Prop.GetString(Instance));
        break;
    case TPropKind::StringList: {
        const TStrings* list = Prop.GetStrings(Instance);
        WriteStr(path + ".Strings");
        WriteListBegin();
        for (const std::string& line : *list)
            WriteString(line);
        WriteListEnd();
        break;
    }
    case TPropKind::Object: {
        const TPersistent* object = Prop.GetObject(Instance);
        if (!object)
            break;
        if (const auto* collection = dynamic_cast<const TCollection*>(object)) {
            WriteStr(path);
            WriteCollection(*collection);
        } else {
            // The nested object as the initial owner holds it (the owner's
            // constructor may give it values of its own).
            const TPersistent* initial = Initial ? Prop.GetObject(*Initial) : nullptr;
            if (initial && &initial->ClassInfo() != &object->ClassInfo())
                initial = nullptr;
            WritePropertiesFrom(*object, initial, path + ".");
        }
        break;
    }
    }
}

void TWriter::WriteRootComponent(const TComponent& Root)
{
    WriteSignature();
    WriteStr(Root.ClassName());
    WriteStr(Utf8ToGbk(Root.Name()));
    WriteProperties(Root);
    WriteListEnd(); // end of properties
    WriteListEnd(); // end of child objects
}

// ---- reading --------------------------------------------------------------

std::uint8_t TReader::ReadByte()
{
    std::uint8_t b = 0;
    FStream.ReadBuffer(&b, 1);
    return b;
}

void TReader::ReadSignature()
{
    char sig[4];
    if (FStream.Read(sig, 4) != 4 || std::string_view(sig, 4) != std::string_view(Signature, 4))
        throw EReadError("Invalid stream format");
}

TValueType TReader::ReadValue() { return static_cast<TValueType>(ReadByte()); }

TValueType TReader::NextValue()
{
    const TValueType v = ReadValue();
    FStream.Seek(-1, TSeekOrigin::soCurrent);
    return v;
}

bool TReader::EndOfList() { return NextValue() == TValueType::vaNull; }

void TReader::ReadListBegin()
{
    if (ReadValue() != TValueType::vaList)
        InvalidValue();
}

void TReader::ReadListEnd()
{
    if (ReadValue() != TValueType::vaNull)
        InvalidValue();
}

std::string TReader::ReadStr()
{
    const std::uint8_t len = ReadByte();
    return FStream.ReadBytes(len);
}

std::int64_t TReader::ReadInteger()
{
    switch (ReadValue()) {
    case TValueType::vaInt8: return static_cast<std::int8_t>(GetLE(FStream, 1));
    case TValueType::vaInt16: return static_cast<std::int16_t>(GetLE(FStream, 2));
    case TValueType::vaInt32: return static_cast<std::int32_t>(GetLE(FStream, 4));
    default: InvalidValue();
    }
}

std::string TReader::ReadString()
{
    switch (ReadValue()) {
    case TValueType::vaString: return GbkToUtf8(ReadStr());
    case TValueType::vaLString: return GbkToUtf8(FStream.ReadBytes(ReadLength()));
    default: InvalidValue();
    }
}

std::string TReader::ReadIdent()
{
    switch (ReadValue()) {
    case TValueType::vaIdent: return ReadStr();
    case TValueType::vaFalse: return "False";
    case TValueType::vaTrue: return "True";
    case TValueType::vaNil: return "nil";
    case TValueType::vaNull: return "Null";
    default: InvalidValue();
    }
}

bool TReader::ReadBoolean()
{
    const std::string ident = ReadIdent();
    if (SameText(ident, "True"))
        return true;
    if (SameText(ident, "False"))
        return false;
    InvalidValue();
}

double TReader::ReadFloat()
{
    if (NextValue() != TValueType::vaExtended)
        return static_cast<double>(ReadInteger());
    ReadValue();
    TExtendedBytes bytes;
    FStream.ReadBuffer(bytes.data(), 10);
    return ExtendedToDouble(bytes);
}

Currency TReader::ReadCurrency()
{
    if (NextValue() != TValueType::vaCurrency) {
        const double value = ReadFloat();
        try {
            return Currency::FromDouble(value);
        } catch (const EConvertError&) {
            InvalidValue();
        }
    }
    ReadValue();
    return Currency::FromRaw(static_cast<std::int64_t>(GetLE(FStream, 8)));
}

std::string TReader::ReadBinary()
{
    if (ReadValue() != TValueType::vaBinary)
        InvalidValue();
    return FStream.ReadBytes(ReadLength());
}

void TReader::SkipValue()
{
    switch (ReadValue()) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil: break;
    case TValueType::vaList:
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case TValueType::vaInt8: FStream.Seek(1, TSeekOrigin::soCurrent); break;
    case TValueType::vaInt16: FStream.Seek(2, TSeekOrigin::soCurrent); break;
    case TValueType::vaInt32:
    case TValueType::vaSingle: FStream.Seek(4, TSeekOrigin::soCurrent); break;
    case TValueType::vaExtended: FStream.Seek(10, TSeekOrigin::soCurrent); break;
    case TValueType::vaCurrency:
    case TValueType::vaDate: FStream.Seek(8, TSeekOrigin::soCurrent); break;
    case TValueType::vaString:
    case TValueType::vaIdent: ReadStr(); break;
    case TValueType::vaLString:
    case TValueType::vaBinary: FStream.Seek(ReadLength(), TSeekOrigin::soCurrent); break;
    case TValueType::vaSet:
        while (!ReadStr().empty()) {
        }
        break;
    case TValueType::vaCollection:
        while (!EndOfList()) {
            SkipItemIndex();
            ReadListBegin();
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        break;
    default: InvalidValue();
    }
}

std::int64_t TReader::ReadLength()
{
    const std::int64_t len = static_cast<std::int64_t>(GetLE(FStream, 4));
    if (len > FStream.Size() - FStream.Position())
        throw EReadError("Stream read error");
    return len;
}

void TReader::SkipItemIndex()
{
    const TValueType v = NextValue();
    if (v == TValueType::vaInt8 || v == TValueType::vaInt16 || v == TValueType::vaInt32)
        ReadInteger();
}

void TReader::ReadStringList(TStrings& Strings)
{
    ReadListBegin();
    Strings.Clear();
    while (!EndOfList())
        Strings.Add(ReadString());
    ReadListEnd();
}

void TReader::ReadCollection(TCollection& Collection)
{
    Collection.BeginUpdate();
    ++FDepth;
    try {
        if (!EndOfList())
            Collection.Clear();
        while (!EndOfList()) {
            SkipItemIndex();
            TCollectionItem* item = Collection.Add();
            ReadListBegin();
            while (!EndOfList())
                ReadProperty(*item);
            ReadListEnd();
        }
        ReadListEnd();
    } catch (...) {
        --FDepth;
        Collection.EndUpdate();
        throw;
    }
    --FDepth;
    Collection.EndUpdate();
}

void TReader::ReadPropValue(TPersistent& Instance, const TPropInfo& Prop)
{
    switch (Prop.Kind) {
    case TPropKind::Integer: Prop.SetOrd(Instance, ReadInteger()); break;
    case TPropKind::Char: {
        if (ReadValue() != TValueType::vaString)
            InvalidValue();
        const std::string s = ReadStr();
        if (s.size() != 1)
            InvalidValue();
        Prop.SetOrd(Instance, static_cast<unsigned char>(s[0]));
        break;
    }
    case TPropKind::Boolean: Prop.SetOrd(Instance, ReadBoolean() ? 1 : 0); break;
    case TPropKind::Enumeration: {
        const int index = Prop.EnumType->IndexOf(ReadIdent());
        if (index < 0)
            InvalidValue();
        Prop.SetOrd(Instance, index);
        break;
    }
    case TPropKind::Set: {
        if (ReadValue() != TValueType::vaSet)
            InvalidValue();
        std::uint64_t bits = 0;
        for (std::string name = ReadStr(); !name.empty(); name = ReadStr()) {
            const int index = Prop.EnumType->IndexOf(name);
            if (index < 0 || index >= 32)
                InvalidValue();
            bits |= std::uint64_t(1) << index;
        }
        Prop.SetOrd(Instance, static_cast<std::int64_t>(bits));
        break;
    }
    case TPropKind::Float: Prop.SetFloat(Instance, ReadFloat()); break;
    case TPropKind::Currency: Prop.SetCurrency(Instance, ReadCurrency()); break;
    case TPropKind::String: Prop.SetString(Instance, ReadString()); break;
    case TPropKind::Binary: Prop.SetString(Instance, ReadBinary()); break;
    case TPropKind::Object: {
        auto* collection = dynamic_cast<TCollection*>(Prop.GetObject(Instance));
        if (!collection || ReadValue() != TValueType::vaCollection)
            InvalidValue();
        ReadCollection(*collection);
        break;
    }
    case TPropKind::StringList: InvalidValue(); // only through "<name>.Strings"
    }
}

void TReader::ReadProperty(TPersistent& Instance)
{
    const std::string path = ReadStr();
    try {
        const std::vector<std::string> parts = SplitString(path, '.');
        TPersistent* object = &Instance;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const TPropInfo* prop = object->ClassInfo().FindProperty(parts[i]);
            if (!prop || parts[i].empty())
                throw EReadError(Format("Property %s does not exist", path));
            const bool last = i + 1 == parts.size();
            if (prop->Kind == TPropKind::StringList && i + 2 == parts.size() && SameText(parts[i + 1], "Strings")) {
                TStrings* list = prop->GetStrings(*object);
                if (!list)
                    InvalidValue();
                ReadStringList(*list);
                return;
            }
            if (last) {
                ReadPropValue(*object, *prop);
                return;
            }
            if (prop->Kind != TPropKind::Object)
                throw EReadError(Format("Property %s does not exist", path));
            object = prop->GetObject(*object);
            if (!object)
                InvalidValue();
        }
    } catch (const EReadError& e) {
        if (FDepth > 0)
            throw;
        const auto* component = dynamic_cast<const TComponent*>(&Instance);
        const std::string owner = component && !component->Name().empty() ? component->Name() : Instance.ClassName();
        throw EReadError(Format("Error reading %s.%s: %s", owner, path, e.Message()));
    }
}

void TReader::ReadRootComponent(TComponent& Root)
{
    ReadSignature();
    ReadStr(); // class name: the object is given
    Root.BeginLoading();
    try {
        Root.SetName(GbkToUtf8(ReadStr()));
        while (!EndOfList())
            ReadProperty(Root);
        ReadListEnd();
        ReadListEnd();
    } catch (...) {
        Root.EndLoading(false);
        throw;
    }
    Root.EndLoading();
}
