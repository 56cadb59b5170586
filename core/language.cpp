#include "core/language.h"

#include <QtCore/qglobal.h>

#include <atomic>

#include "core/language_texts.h"
#include "core/resource_routines.h"
#include "platform/rtl/component.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/published.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

// Outside any namespace, as Qt's resource initializer requires.
static void InitLanguageQrc() { Q_INIT_RESOURCE(language); }

void InitLanguageResources()
{
    static const bool done = (InitLanguageQrc(), true);
    (void)done;
}

TMemIniFile& LanguageIni()
{
    static TMemIniFile ini;
    return ini;
}

namespace {
// Atomic: workers may raise our own messages while the main thread loads a language.
std::atomic<bool>& EnglishLoaded()
{
    static std::atomic<bool> english{false};
    return english;
}
} // namespace

void LoadLanguage(std::string_view ResourceName)
{
    InitLanguageResources();
    const std::string bytes = ResourceBytes(ResourceName);
    TStringList lines;
    lines.SetText(GbkToUtf8(bytes));
    LanguageIni().SetStrings(lines);
    EnglishLoaded() = SameText(ResourceName, "English");
    LoadTexts();
}

const char* OwnText(const char* Chinese, const char* English) { return EnglishLoaded() ? English : Chinese; }

void LoadTexts()
{
    const TMemIniFile& ini = LanguageIni();
    for (const TLanguageTextKey& key : LanguageTextKeys)
        LanguageTexts.*key.Member = ini.ReadString("Other-Main", key.Key, "");
}

void ApplyLanguage(TComponent& Form) { TranslateComponent(Form, LanguageIni()); }

void TranslateComponent(TComponent& Form, const TMemIniFile& Ini)
{
    const std::string section = Form.Name();
    TranslateProperty(Form, "Caption", Ini, section);
    for (TComponent* c : Form.ComponentList()) {
        if (c->Name().empty())
            continue;
        for (const char* property : {"Caption", "Hint", "DisplayLabel"})
            TranslateProperty(*c, property, Ini, section);
    }
}

void TranslateProperty(TComponent& Component, std::string_view PropertyName, const TMemIniFile& Ini,
                       std::string_view Section)
{
    const TPropInfo* prop = GetPropInfo(Component, PropertyName);
    if (!prop || prop->Kind != TPropKind::String)
        return;
    const std::string current = prop->GetString(Component);
    if (current.empty() || current == "-")
        return;
    const std::string key = Component.Name() + "." + std::string(PropertyName);
    std::string text = Ini.ReadString(Section, key, "");
    if (!text.empty())
        prop->SetString(Component, std::move(text));
}
