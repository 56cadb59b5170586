#include "platform/rtl/ini_file.h"

#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

void TMemIniFile::SetStrings(const TStrings& Lines)
{
    FSections.clear();
    TSection* current = nullptr;
    for (const std::string& raw : Lines) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = Trim(std::string_view(line).substr(1, line.size() - 2));
            // A section named twice continues the first one.
            current = nullptr;
            for (TSection& s : FSections)
                if (SameText(s.Name, name))
                    current = &s;
            if (!current)
                current = &FSections.emplace_back(TSection{name, {}});
            continue;
        }
        if (!current)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            current->Entries.push_back({line, {}, false});
        else
            current->Entries.push_back(
                {Trim(std::string_view(line).substr(0, eq)), Trim(std::string_view(line).substr(eq + 1)), true});
    }
}

const TMemIniFile::TSection* TMemIniFile::Find(std::string_view Section) const
{
    for (const TSection& s : FSections)
        if (SameText(s.Name, Section))
            return &s;
    return nullptr;
}

std::string TMemIniFile::ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const
{
    if (const TSection* s = Find(Section))
        for (const TEntry& e : s->Entries)
            if (e.HasValue && SameText(e.Key, Ident))
                return e.Value;
    return std::string(Default);
}

bool TMemIniFile::SectionExists(std::string_view Section) const { return Find(Section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view Section, std::string_view Ident) const
{
    if (const TSection* s = Find(Section))
        for (const TEntry& e : s->Entries)
            if (e.HasValue && SameText(e.Key, Ident))
                return true;
    return false;
}

void TMemIniFile::ReadSections(TStrings& Strings) const
{
    Strings.Clear();
    for (const TSection& s : FSections)
        Strings.Add(s.Name);
}

void TMemIniFile::ReadSection(std::string_view Section, TStrings& Strings) const
{
    Strings.Clear();
    if (const TSection* s = Find(Section))
        for (const TEntry& e : s->Entries)
            if (e.HasValue)
                Strings.Add(e.Key);
}

void TMemIniFile::ReadSectionValues(std::string_view Section, TStrings& Strings) const
{
    Strings.Clear();
    if (const TSection* s = Find(Section))
        for (const TEntry& e : s->Entries)
            Strings.Add(e.HasValue ? e.Key + "=" + e.Value : e.Key);
}
