#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The languages the interface speaks. Its texts are written in Ukrainian; English is their translation.
enum class Language
{
    Ukrainian,
    English,
};

// What the user chose in the settings: one of the languages, or whatever the system speaks.
enum class LanguageChoice
{
    System,
    Ukrainian,
    English,
};

namespace Languages {

// Ukrainian for a Ukrainian system, English for every other, as more players read it than any other language:
// uk_UA -> Ukrainian; en_US, de_DE, ru_RU, C -> English.
Language ofLocale(const QLocale& locale);

// The choice made concrete on a system of the given locale.
Language chosen(LanguageChoice choice, const QLocale& system);

// The conventions of numbers and dates in a language: the system's own where it speaks that language, so that a
// British system keeps its day-first dates in English; else the language's usual ones (uk_UA, en_US).
QLocale localeOf(Language language, const QLocale& system);

// "uk" and "en": what the command line takes, and what names the translation files (qtbase_uk.qm, varnholt_en.qm).
QString codeOf(Language language);
std::optional<Language> fromCode(QStringView code);

} // namespace Languages
