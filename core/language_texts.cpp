#include "core/language_texts.h"

TLanguageTexts LanguageTexts;
