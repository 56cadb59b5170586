#pragma once
// An INI text held in memory, in the manner of the platform's TMemIniFile:
// "[Section]" lines open sections, "Key=Value" lines fill them, lines
// starting with ';' are comments; lines, keys and values are trimmed.
// Section and key lookups ignore ASCII case; of two equal keys in one
// section the first counts.
#include <string>
#include <string_view>
#include <vector>

class TStrings;

class TMemIniFile {
public:
    TMemIniFile() = default;

    void Clear() { FSections.clear(); }
    // Replaces the whole content by the given lines.
    void SetStrings(const TStrings& Lines);

    std::string ReadString(std::string_view Section, std::string_view Ident, std::string_view Default) const;
    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;
    // The section names, in file order.
    void ReadSections(TStrings& Strings) const;
    // The keys of a section, in file order.
    void ReadSection(std::string_view Section, TStrings& Strings) const;
    // The "Key=Value" lines of a section, in file order.
    void ReadSectionValues(std::string_view Section, TStrings& Strings) const;

private:
    struct TEntry {
        std::string Key;
        std::string Value;
        bool HasValue; // a line without '=' is kept as a key without value
    };
    struct TSection {
        std::string Name;
        std::vector<TEntry> Entries;
    };
    const TSection* Find(std::string_view Section) const;
    std::vector<TSection> FSections;
};
