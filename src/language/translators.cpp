/*
 * Switches the running application to a language. It removes the translators an earlier call
 * installed, sets the default locale, then loads Qt's translation from Qt's folder and the
 * program's own from resources. Each translator is a child of the application marked by an object
 * name, which is how the next call finds and deletes it. Only a missing own translation makes
 * install return false; a missing Qt translation is logged at debug level only.
 */
#include "language/translators.h"

#include "language/languagelog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Tells our translators among the application's children, so that the next language replaces them.
const QString translatorName = u"varnholtTranslator"_s;
// Where the build compiles the translations in.
const QString ownTranslationsFolder = u":/i18n"_s;

void removeInstalled(QCoreApplication* application)
{
    // Only direct children that carry the marker name, so translators installed by other code stay
    // in place.
    const auto installed = application->findChildren<QTranslator*>(translatorName, Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool load(QCoreApplication* application, const QString& fileName, const QString& folder)
{
    // Parented to the application and named so that removeInstalled finds it later; deleted at
    // once when loading fails, so no empty translator is left behind.
    auto* translator = new QTranslator(application);
    translator->setObjectName(translatorName);
    if (!translator->load(fileName, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool Translators::install(Language language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    removeInstalled(application);
    // Set before the files load, so numbers and dates formatted after this call follow the new
    // language's conventions.
    QLocale::setDefault(Languages::localeOf(language, QLocale::system()));
    const QString code = Languages::codeOf(language);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!load(application, u"qtbase_"_s + code, qtFolder))
        qCDebug(languageLog) << "No Qt translation for" << code << "in" << qtFolder
                             << "; Qt's own texts stay as Qt ships them.";
    // Ukrainian's own file holds only the plural forms of the texts with a count.
    if (load(application, u"varnholt_"_s + code, ownTranslationsFolder))
        return true;
    qCWarning(languageLog) << "The translation" << code
                           << "is missing from the program; its texts stay as the sources write them.";
    return false;
}
