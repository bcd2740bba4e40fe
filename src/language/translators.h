#pragma once

#include "language/language.h"

// Puts the running application's texts into a language: our own translation, compiled in, and Qt's (the buttons of
// message boxes, the file dialogs) from Qt's translations folder where it is installed. A later call replaces what an
// earlier one installed. Numbers and dates follow: the default locale becomes the language's (Languages::localeOf).
// Ukrainian, the language the texts are written in, has a translation of ours only for the plural forms of the texts
// with a count ("1 бій", "2 бої", "5 боїв"). Returns false when our translation could not be loaded; the texts then
// stay as the sources write them.
namespace Translators {

bool install(Language language);

} // namespace Translators
