#pragma once
// Loading a language (an embedded GBK INI text) and translating windows by
// component name and property from it.
#include <string>
#include <string_view>

class TComponent;
class TMemIniFile;

// The loaded language file (empty until LoadLanguage).
TMemIniFile& LanguageIni();

// Makes the embedded language files readable (the library's resources are
// linked only when something asks for them); LoadLanguage calls it.
void InitLanguageResources();

// Replaces the in-memory language file by the named embedded one ("Chiness",
// "English"; case ignored), then LoadTexts. A name that is not embedded
// raises EResNotFound and changes nothing.
void LoadLanguage(std::string_view ResourceName);
// Our own messages that the language files do not carry: the English one
// when the English file is loaded, else the Chinese one.
const char* OwnText(const char* Chinese, const char* English);
// Every text of LanguageTexts from section "Other-Main" ("" when missing).
void LoadTexts();

// The window from the in-memory language file.
void ApplyLanguage(TComponent& Form);
// Section = Form's name: Form's Caption, then for every named component Form
// owns (in order of ownership) its Caption, Hint and DisplayLabel.
void TranslateComponent(TComponent& Form, const TMemIniFile& Ini);
// One published string property from key "<name>.<property>" of Section;
// an empty or "-" value, a missing property and a missing or empty key
// leave the property unchanged.
void TranslateProperty(TComponent& Component, std::string_view PropertyName, const TMemIniFile& Ini,
                       std::string_view Section);
