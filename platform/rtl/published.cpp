#include "platform/rtl/published.h"

#include <algorithm>

#include "platform/rtl/collection.h"
#include "platform/rtl/format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

int TEnumTypeInfo::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name))
            return static_cast<int>(i);
    return -1;
}

std::string_view TEnumTypeInfo::NameOf(std::int64_t value) const
{
    if (value < 0 || value >= static_cast<std::int64_t>(Names.size()))
        return {};
    return Names[static_cast<std::size_t>(value)];
}

bool TPropInfo::IsOrdinal() const
{
    switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Char:
    case TPropKind::Enumeration:
    case TPropKind::Boolean:
    case TPropKind::Set: return true;
    default: return false;
    }
}

bool TPropInfo::IsStoredAsDefault(const TPersistent& instance, const TPersistent* initial) const
{
    if (Stored)
        return !Stored(instance);
    if (IsOrdinal())
        return Default.has_value() && GetOrd(instance) == *Default;
    const auto empty = [this](const TPersistent& object) {
        switch (Kind) {
        case TPropKind::Float: return GetFloat(object) == 0.0;
        case TPropKind::Currency: return GetCurrency(object).Raw() == 0;
        case TPropKind::String:
        case TPropKind::Binary: return GetString(object).empty();
        case TPropKind::StringList: {
            const TStrings* list = GetStrings(object);
            return list == nullptr || list->Count() == 0;
        }
        default: return false;
        }
    };
    return empty(instance) && (initial == nullptr || empty(*initial));
}

TClassInfo::TClassInfo(TClassInfoData data) : FData(std::move(data))
{
    if (FData.Parent)
        FAll = FData.Parent->Properties();
    // A class that declares an ancestor's property again hides the
    // ancestor's one in its place.
    for (const TPropInfo& p : FData.Props) {
        const auto same =
            std::find_if(FAll.begin(), FAll.end(), [&](const TPropInfo* q) { return SameText(q->Name, p.Name); });
        if (same != FAll.end())
            *same = &p;
        else
            FAll.push_back(&p);
    }
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const
{
    for (const TPropInfo* p : FAll)
        if (SameText(p->Name, name))
            return p;
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const
{
    for (const TClassInfo* c = this; c; c = c->Parent())
        if (c == &other)
            return true;
    return false;
}

std::unique_ptr<TPersistent> TClassInfo::Create() const
{
    if (!FData.Factory)
        throw EConvertError(Format("Class %s cannot be created", FData.Name));
    return FData.Factory();
}

const TPropInfo* GetPropInfo(const TPersistent& instance, std::string_view name)
{
    return instance.ClassInfo().FindProperty(name);
}

bool IsPublishedProp(const TPersistent& instance, std::string_view name)
{
    return GetPropInfo(instance, name) != nullptr;
}

namespace {

const TPropInfo& Require(const TPersistent& instance, std::string_view name, std::initializer_list<TPropKind> kinds)
{
    const TPropInfo* p = GetPropInfo(instance, name);
    if (!p)
        throw EPropertyError(Format("Property %s does not exist", name));
    for (TPropKind k : kinds)
        if (p->Kind == k)
            return *p;
    throw EPropertyError(Format("Invalid property type: %s", name));
}

constexpr std::initializer_list<TPropKind> OrdinalKinds = {TPropKind::Integer, TPropKind::Char, TPropKind::Enumeration,
                                                           TPropKind::Boolean, TPropKind::Set};

} // namespace

std::string GetStrProp(const TPersistent& instance, std::string_view name)
{
    return Require(instance, name, {TPropKind::String}).GetString(instance);
}

void SetStrProp(TPersistent& instance, std::string_view name, std::string value)
{
    Require(instance, name, {TPropKind::String}).SetString(instance, std::move(value));
}

std::int64_t GetOrdProp(const TPersistent& instance, std::string_view name)
{
    return Require(instance, name, OrdinalKinds).GetOrd(instance);
}

void SetOrdProp(TPersistent& instance, std::string_view name, std::int64_t value)
{
    Require(instance, name, OrdinalKinds).SetOrd(instance, value);
}

std::string GetEnumProp(const TPersistent& instance, std::string_view name)
{
    const TPropInfo& p = Require(instance, name, {TPropKind::Enumeration, TPropKind::Boolean});
    const std::int64_t v = p.GetOrd(instance);
    if (p.Kind == TPropKind::Boolean)
        return v ? "True" : "False";
    return std::string(p.EnumType->NameOf(v));
}

void SetEnumProp(TPersistent& instance, std::string_view name, std::string_view value)
{
    const TPropInfo& p = Require(instance, name, {TPropKind::Enumeration, TPropKind::Boolean});
    int index = -1;
    if (p.Kind == TPropKind::Boolean)
        index = SameText(value, "True") ? 1 : SameText(value, "False") ? 0 : -1;
    else
        index = p.EnumType->IndexOf(value);
    if (index < 0)
        throw EPropertyError("Invalid property value");
    p.SetOrd(instance, index);
}

double GetFloatProp(const TPersistent& instance, std::string_view name)
{
    return Require(instance, name, {TPropKind::Float}).GetFloat(instance);
}

void SetFloatProp(TPersistent& instance, std::string_view name, double value)
{
    Require(instance, name, {TPropKind::Float}).SetFloat(instance, value);
}

TPersistent* GetObjectProp(const TPersistent& instance, std::string_view name)
{
    return Require(instance, name, {TPropKind::Object}).GetObject(instance);
}

void AssignProperties(TPersistent& Dest, const TPersistent& Source)
{
    if (!Source.ClassInfo().InheritsFrom(Dest.ClassInfo()))
        throw EConvertError(Format("Cannot assign a %s to a %s", Source.ClassName(), Dest.ClassName()));
    for (const TPropInfo* p : Dest.ClassInfo().Properties()) {
        switch (p->Kind) {
        case TPropKind::Integer:
        case TPropKind::Char:
        case TPropKind::Enumeration:
        case TPropKind::Boolean:
        case TPropKind::Set: p->SetOrd(Dest, p->GetOrd(Source)); break;
        case TPropKind::Float: p->SetFloat(Dest, p->GetFloat(Source)); break;
        case TPropKind::Currency: p->SetCurrency(Dest, p->GetCurrency(Source)); break;
        case TPropKind::String:
        case TPropKind::Binary: p->SetString(Dest, p->GetString(Source)); break;
        case TPropKind::StringList: {
            TStrings* to = p->GetStrings(Dest);
            const TStrings* from = p->GetStrings(Source);
            if (!to || !from)
                break;
            to->Clear();
            to->AddStrings(*from);
            break;
        }
        case TPropKind::Object: {
            TPersistent* to = p->GetObject(Dest);
            const TPersistent* from = p->GetObject(Source);
            if (!to || !from)
                break;
            auto* toList = dynamic_cast<TCollection*>(to);
            auto* fromList = dynamic_cast<const TCollection*>(from);
            if (toList && fromList) {
                // Item by item through the published properties, so that
                // items whose own Assign copies only a part are copied whole.
                toList->BeginUpdate();
                toList->Clear();
                for (int i = 0; i < fromList->Count(); ++i)
                    AssignProperties(*toList->Add(), *fromList->Items(i));
                toList->EndUpdate();
            } else {
                AssignProperties(*to, *from);
            }
            break;
        }
        }
    }
}
