/*
 * Resolves the user's language choice to a concrete language, finds the locale whose number and
 * date conventions go with it, and converts between a language and its two-letter code through one
 * table read in both directions.
 */
#include "language/language.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Both code lookups walk this table, so a language needs a row here as well as an enum value.
const std::array codes{
    std::pair{Language::Ukrainian, u"uk"_s},
    std::pair{Language::English, u"en"_s},
};

} // namespace

Language Languages::ofLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Ukrainian ? Language::Ukrainian : Language::English;
}

Language Languages::chosen(LanguageChoice choice, const QLocale& system)
{
    switch (choice) {
    case LanguageChoice::Ukrainian:
        return Language::Ukrainian;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    // System falls through to the locale test, so any system language other than Ukrainian
    // resolves to English.
    return ofLocale(system);
}

QLocale Languages::localeOf(Language language, const QLocale& system)
{
    const QLocale::Language spoken = language == Language::Ukrainian ? QLocale::Ukrainian : QLocale::English;
    // An en_GB system asked for English keeps en_GB; the same system asked for Ukrainian gets
    // QLocale(QLocale::Ukrainian).
    return system.language() == spoken ? system : QLocale(spoken);
}

QString Languages::codeOf(Language language)
{
    for (const auto& [known, code] : codes) {
        if (known == language)
            return code;
    }
    return {};
}

std::optional<Language> Languages::fromCode(QStringView code)
{
    for (const auto& [language, known] : codes) {
        if (known == code)
            return language;
    }
    return std::nullopt;
}
