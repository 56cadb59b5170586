#pragma once
// The program-wide message texts, named like their keys in the language
// files' section "Other-Main". Each starts as its built-in Chinese text and is
// replaced when a language file is loaded.
#include <string>

struct TLanguageTexts {
    std::string SocketConnectErrorCaption = "网络连接失败";
};

extern TLanguageTexts LanguageTexts;
