#pragma once
// Published properties: each class declares its properties once, in
// declaration order, with their defaults. The table drives the property
// stream (property_stream.h), name-based access (below) and window
// translation.
//
//   // in the header, inside the class:
//   PUBLISHED_CLASS(TFoo, TPersistent)
//   // in the .cpp:
//   const TClassInfo& TFoo::StaticClassInfo()
//   {
//       static const TClassInfo info(TPublished<TFoo>()
//           .Integer("Count", &TFoo::Count, &TFoo::SetCount, 0)
//           .String("Caption", &TFoo::Caption, &TFoo::SetCaption));
//       return info;
//   }
//   // a class that adds no property (braces: "info(TPublished<T>())" would
//   // declare a function):
//   static const TClassInfo info(TPublished<TBar>{});
//
// Getters are const member functions (or data members); setters are member
// functions taking the value (or data members). Object getters return a
// pointer to an owned nested object that the stream reads into in place.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rtl/currency.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/set_of.h"

class TComponent;
class TStrings;

enum class TPropKind {
    Integer,     // any integral type, written in the smallest integer tag
    Char,        // one character, written as a one-character string
    Enumeration, // written as the value's name
    Boolean,
    Set,   // a TSet of an enumeration, written as its value names
    Float, // written as an 80-bit extended
    Currency,
    String,     // UTF-8 inside, GBK in the stream
    Object,     // nested persistent object (or collection) read in place
    StringList, // a TStrings, streamed as "<name>.Strings"
    Binary,     // raw bytes an object writes as data
};

// An enumeration's value names in value order.
struct TEnumTypeInfo {
    std::string_view Name;
    std::span<const std::string_view> Names;

    // Ignoring ASCII case; -1 when the name is not a value.
    int IndexOf(std::string_view name) const;
    std::string_view NameOf(std::int64_t value) const; // "" when out of range
};

struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Integer;
    // Ordinal kinds: the declared default; none means always written.
    std::optional<std::int64_t> Default;
    const TEnumTypeInfo* EnumType = nullptr; // Enumeration and Set

    std::function<std::int64_t(const TPersistent&)> GetOrd; // Integer, Char, Enumeration, Boolean, Set
    std::function<void(TPersistent&, std::int64_t)> SetOrd;
    std::function<double(const TPersistent&)> GetFloat;
    std::function<void(TPersistent&, double)> SetFloat;
    std::function<Currency(const TPersistent&)> GetCurrency;
    std::function<void(TPersistent&, Currency)> SetCurrency;
    std::function<std::string(const TPersistent&)> GetString; // String, Binary
    std::function<void(TPersistent&, std::string)> SetString;
    std::function<TPersistent*(const TPersistent&)> GetObject; // Object
    std::function<TStrings*(const TPersistent&)> GetStrings;   // StringList
    // When given, decides alone whether the stream writes the property
    // (a value that follows something else is written only when assigned).
    std::function<bool(const TPersistent&)> Stored;

    bool IsOrdinal() const;
    // True when the stream leaves the property out: an ordinal at its
    // declared default, an empty string or binary, a float or currency of
    // 0, an empty string list. Objects and collections are always written.
    // With initial (an object of the same class as its constructor left
    // it), an empty or zero value is left out only when it is the initial
    // value too: a text the user cleared must not come back on reading.
    bool IsStoredAsDefault(const TPersistent& instance, const TPersistent* initial = nullptr) const;
};

struct TClassInfoData {
    std::string Name;
    const TClassInfo* Parent = nullptr;
    std::vector<TPropInfo> Props;
    std::unique_ptr<TPersistent> (*Factory)() = nullptr;
};

class TClassInfo {
public:
    explicit TClassInfo(TClassInfoData data);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const std::string& Name() const { return FData.Name; }
    const TClassInfo* Parent() const { return FData.Parent; }
    // Every published property, the ancestors' first, each in declaration order.
    const std::vector<const TPropInfo*>& Properties() const { return FAll; }
    // Ignoring ASCII case; nullptr when the class has no such property.
    const TPropInfo* FindProperty(std::string_view name) const;
    bool InheritsFrom(const TClassInfo& other) const;

    // A new object of this class (owner-less for components); only classes
    // that can be built without arguments have one.
    bool CanCreate() const { return FData.Factory != nullptr; }
    std::unique_ptr<TPersistent> Create() const;

private:
    TClassInfoData FData;
    std::vector<const TPropInfo*> FAll;
};

namespace published_detail {

template <class S>
struct SetterArg;
template <class C, class P>
struct SetterArg<void (C::*)(P)> {
    using type = std::remove_cvref_t<P>;
};
template <class C, class P>
struct SetterArg<void (C::*)(P) noexcept> {
    using type = std::remove_cvref_t<P>;
};
template <class C, class M>
struct SetterArg<M C::*> {
    using type = M;
};

template <class T, class S, class V>
void Apply(T& obj, S set, V&& value)
{
    if constexpr (std::is_member_object_pointer_v<S>)
        obj.*set = std::forward<V>(value);
    else
        (obj.*set)(std::forward<V>(value));
}

template <class V>
std::int64_t ToOrd(const V& v)
{
    if constexpr (std::is_enum_v<V>)
        return static_cast<std::int64_t>(v);
    else if constexpr (std::is_integral_v<V>)
        return static_cast<std::int64_t>(v);
    else
        return static_cast<std::int64_t>(v.Bits()); // TSet
}

template <class A>
A FromOrd(std::int64_t v)
{
    if constexpr (std::is_same_v<A, bool>)
        return v != 0;
    else if constexpr (std::is_enum_v<A> || std::is_integral_v<A>)
        return static_cast<A>(v);
    else
        return A::FromBits(static_cast<std::uint32_t>(v)); // TSet
}

template <class P>
auto* RawPointer(const P& p)
{
    if constexpr (std::is_pointer_v<P>)
        return p;
    else
        return p.get(); // a unique_ptr member
}

template <class T>
std::unique_ptr<TPersistent> Make()
{
    if constexpr (std::is_default_constructible_v<T>)
        return std::make_unique<T>();
    else
        return std::make_unique<T>(static_cast<TComponent*>(nullptr)); // a component without owner
}

} // namespace published_detail

// Builds one class's table; the class's ancestors come from T::inherited.
template <class T>
class TPublished : public TClassInfoData {
public:
    TPublished()
    {
        Name = T::StaticClassName;
        Parent = &T::inherited::StaticClassInfo();
        if constexpr (!std::is_abstract_v<T> &&
                      (std::is_default_constructible_v<T> || std::is_constructible_v<T, TComponent*>))
            Factory = &published_detail::Make<T>;
    }

    template <class G, class S>
    TPublished& Integer(std::string name, G get, S set, std::optional<std::int64_t> def = std::nullopt)
    {
        return Ordinal(TPropKind::Integer, std::move(name), get, set, def, nullptr);
    }
    template <class G, class S>
    TPublished& Char(std::string name, G get, S set, std::optional<char> def = std::nullopt)
    {
        std::optional<std::int64_t> d;
        if (def)
            d = static_cast<unsigned char>(*def);
        return Ordinal(TPropKind::Char, std::move(name), get, set, d, nullptr);
    }
    template <class G, class S>
    TPublished& Boolean(std::string name, G get, S set, std::optional<bool> def = std::nullopt)
    {
        std::optional<std::int64_t> d;
        if (def)
            d = *def ? 1 : 0;
        return Ordinal(TPropKind::Boolean, std::move(name), get, set, d, nullptr);
    }
    // An enumeration with a declared default, and one without (always written).
    template <class G, class S, class E>
    TPublished& Enumeration(std::string name, G get, S set, const TEnumTypeInfo& type, E def)
    {
        return Ordinal(TPropKind::Enumeration, std::move(name), get, set, static_cast<std::int64_t>(def), &type);
    }
    template <class G, class S>
    TPublished& Enumeration(std::string name, G get, S set, const TEnumTypeInfo& type)
    {
        return Ordinal(TPropKind::Enumeration, std::move(name), get, set, std::nullopt, &type);
    }
    template <class G, class S, class E>
    TPublished& Set(std::string name, G get, S set, const TEnumTypeInfo& type, TSet<E> def)
    {
        return Ordinal(TPropKind::Set, std::move(name), get, set, static_cast<std::int64_t>(def.Bits()), &type);
    }
    template <class G, class S>
    TPublished& Float(std::string name, G get, S set)
    {
        TPropInfo& p = NewProp(TPropKind::Float, std::move(name));
        p.GetFloat = [get](const TPersistent& o) {
            return static_cast<double>(std::invoke(get, static_cast<const T&>(o)));
        };
        p.SetFloat = [set](TPersistent& o, double v) {
            published_detail::Apply(static_cast<T&>(o), set,
                                    static_cast<typename published_detail::SetterArg<S>::type>(v));
        };
        return *this;
    }
    template <class G, class S>
    TPublished& CurrencyProp(std::string name, G get, S set)
    {
        TPropInfo& p = NewProp(TPropKind::Currency, std::move(name));
        p.GetCurrency = [get](const TPersistent& o) { return Currency(std::invoke(get, static_cast<const T&>(o))); };
        p.SetCurrency = [set](TPersistent& o, Currency v) { published_detail::Apply(static_cast<T&>(o), set, v); };
        return *this;
    }
    template <class G, class S>
    TPublished& String(std::string name, G get, S set)
    {
        return Text(TPropKind::String, std::move(name), get, set);
    }
    template <class G, class S>
    TPublished& Binary(std::string name, G get, S set)
    {
        return Text(TPropKind::Binary, std::move(name), get, set);
    }
    template <class G>
    TPublished& Object(std::string name, G get)
    {
        TPropInfo& p = NewProp(TPropKind::Object, std::move(name));
        p.GetObject = [get](const TPersistent& o) -> TPersistent* {
            return published_detail::RawPointer(std::invoke(get, static_cast<const T&>(o)));
        };
        return *this;
    }
    template <class G>
    TPublished& Strings(std::string name, G get)
    {
        TPropInfo& p = NewProp(TPropKind::StringList, std::move(name));
        p.GetStrings = [get](const TPersistent& o) -> TStrings* {
            return published_detail::RawPointer(std::invoke(get, static_cast<const T&>(o)));
        };
        return *this;
    }

    // The writing rule of the property declared last.
    template <class P>
    TPublished& StoredWhen(P predicate)
    {
        Props.back().Stored = [predicate](const TPersistent& o) {
            return std::invoke(predicate, static_cast<const T&>(o));
        };
        return *this;
    }

private:
    TPropInfo& NewProp(TPropKind kind, std::string name)
    {
        TPropInfo& p = Props.emplace_back();
        p.Name = std::move(name);
        p.Kind = kind;
        return p;
    }
    template <class G, class S>
    TPublished& Ordinal(TPropKind kind, std::string name, G get, S set, std::optional<std::int64_t> def,
                        const TEnumTypeInfo* type)
    {
        TPropInfo& p = NewProp(kind, std::move(name));
        p.Default = def;
        p.EnumType = type;
        p.GetOrd = [get](const TPersistent& o) {
            return published_detail::ToOrd(std::invoke(get, static_cast<const T&>(o)));
        };
        p.SetOrd = [set](TPersistent& o, std::int64_t v) {
            using A = typename published_detail::SetterArg<S>::type;
            published_detail::Apply(static_cast<T&>(o), set, published_detail::FromOrd<A>(v));
        };
        return *this;
    }
    template <class G, class S>
    TPublished& Text(TPropKind kind, std::string name, G get, S set)
    {
        TPropInfo& p = NewProp(kind, std::move(name));
        p.GetString = [get](const TPersistent& o) { return std::string(std::invoke(get, static_cast<const T&>(o))); };
        p.SetString = [set](TPersistent& o, std::string v) {
            published_detail::Apply(static_cast<T&>(o), set, std::move(v));
        };
        return *this;
    }
};

// Name-based access, ignoring ASCII case in the name.
const TPropInfo* GetPropInfo(const TPersistent& instance, std::string_view name);
bool IsPublishedProp(const TPersistent& instance, std::string_view name);
// The accessors below raise EPropertyError "Property <name> does not exist"
// for a name the class does not publish, and "Invalid property type: <name>"
// for a property of another kind.
std::string GetStrProp(const TPersistent& instance, std::string_view name);
void SetStrProp(TPersistent& instance, std::string_view name, std::string value);
std::int64_t GetOrdProp(const TPersistent& instance, std::string_view name);
void SetOrdProp(TPersistent& instance, std::string_view name, std::int64_t value);
std::string GetEnumProp(const TPersistent& instance, std::string_view name);
// Raises EPropertyError "Invalid property value" for a name the enumeration lacks.
void SetEnumProp(TPersistent& instance, std::string_view name, std::string_view value);
double GetFloatProp(const TPersistent& instance, std::string_view name);
void SetFloatProp(TPersistent& instance, std::string_view name, double value);
TPersistent* GetObjectProp(const TPersistent& instance, std::string_view name);

// Copies every published property of Source into Dest (same class, or Dest
// an ancestor's class), nested objects and collections deeply: the copy
// shares nothing with the source.
void AssignProperties(TPersistent& Dest, const TPersistent& Source);
