#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"

#include "fileoutput/wholefile.h"
#include "language/translators.h"
#include "report/replayreport.h"
#include "report/reportpdf.h"

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli report FILE (--html OUT | --pdf OUT) [--lang uk|en]");
const QString htmlOption = QStringLiteral("--html");
const QString pdfOption = QStringLiteral("--pdf");
const QString languageOption = QStringLiteral("--lang");

// Takes "--lang CODE" out of the arguments, wherever it stands; without it, the system's language. Nothing for an
// unknown code or a missing one.
std::optional<Language> takeLanguage(QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(languageOption);
    if (at < 0)
        return Languages::ofLocale(QLocale::system());
    if (at + 1 >= arguments.size())
        return std::nullopt;
    const std::optional<Language> language = Languages::fromCode(arguments.at(at + 1));
    arguments.remove(at, 2);
    return language;
}

} // namespace

// report FILE --html OUT: the report string as the analysis page hands it to its view.
// report FILE --pdf OUT: the report printed for paper, as the page's PDF export prints it.
// --lang uk|en: the language of the document, as the window's language setting; the system's by default. The command
// line's own messages stay English.
// The replay is parsed afresh; one the page would refuse fails, saying why.
int runReportCommand(const QStringList& givenArguments)
{
    QStringList arguments = givenArguments;
    const std::optional<Language> language = takeLanguage(arguments);
    if (!language || arguments.size() != 3 || (arguments.at(1) != htmlOption && arguments.at(1) != pdfOption)) {
        CliOutput::printError(usage);
        return 2;
    }
    Translators::install(*language);
    const QString& replayFile = arguments.at(0);
    const QString& outputFile = arguments.at(2);

    const std::optional<ParsedReplay> replay = ReplayInput::readOrExplain(replayFile, ReplayInput::Need::Battle);
    if (!replay)
        return 1;
    if (arguments.at(1) != pdfOption)
        return CliOutput::writeFile(outputFile, ReplayReport::buildHtml(*replay).toUtf8()) ? 0 : 1;
    const WholeFile::WriteResult written = ReportPdf::printReport(*replay, outputFile);
    if (!written) {
        CliOutput::printWriteError(outputFile, written);
        return 1;
    }
    return 0;
}
