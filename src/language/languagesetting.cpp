/*
 * Reads and writes the interface language choice under one settings key, storing a chosen language
 * by its code and the system choice as a fixed word.
 */
#include "language/languagesetting.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString languageKey = u"interface/language"_s;
const QString systemValue = u"system"_s;

} // namespace

LanguageChoice LanguageSetting::read(const QSettings& settings)
{
    // The "system" word, an absent key and any unknown code all fail fromCode, so each of them
    // reads as System.
    const std::optional<Language> language = Languages::fromCode(settings.value(languageKey).toString());
    if (!language)
        return LanguageChoice::System;
    return *language == Language::Ukrainian ? LanguageChoice::Ukrainian : LanguageChoice::English;
}

void LanguageSetting::write(QSettings& settings, LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::System:
        settings.setValue(languageKey, systemValue);
        return;
    case LanguageChoice::Ukrainian:
        settings.setValue(languageKey, Languages::codeOf(Language::Ukrainian));
        return;
    case LanguageChoice::English:
        settings.setValue(languageKey, Languages::codeOf(Language::English));
        return;
    }
}
