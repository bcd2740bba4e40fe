#pragma once

#include "language/language.h"

class QSettings;

// The interface's language as the user's settings keep it, under one key, as "system", "uk" or "en". A missing or
// unknown value reads as the system's language.
namespace LanguageSetting {

LanguageChoice read(const QSettings& settings);
void write(QSettings& settings, LanguageChoice choice);

} // namespace LanguageSetting
