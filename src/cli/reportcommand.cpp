#include "cli/clioutput.h"
#include "cli/commands.h"

#include "replay/replaycontent.h"
#include "replay/replayparser.h"
#include "report/replayreport.h"
#include "report/reportpdf.h"
#include "report/reporttexts.h"

#include <QSaveFile>

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli report FILE (--html OUT | --pdf OUT)");
const QString htmlOption = QStringLiteral("--html");
const QString pdfOption = QStringLiteral("--pdf");

bool writeHtml(const QString& html, const QString& filePath)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = html.toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// report FILE --html OUT: the report string as the analysis page hands it to its view.
// report FILE --pdf OUT: the report printed for paper, as the page's PDF export prints it.
// The replay is parsed afresh; one the page would refuse fails with the page's message.
int runReportCommand(const QStringList& arguments)
{
    if (arguments.size() != 3 || (arguments.at(1) != htmlOption && arguments.at(1) != pdfOption)) {
        CliOutput::printError(usage);
        return 2;
    }
    const QString& replayFile = arguments.at(0);
    const QString& outputFile = arguments.at(2);

    const std::optional<ParsedReplay> replay = ReplayParser().parseReplay(replayFile);
    if (!replay || !ReplayContent::isUsable(*replay)) {
        CliOutput::printError(ReportTexts::unusableReplay);
        return 1;
    }
    if (arguments.at(1) == pdfOption) {
        if (!ReportPdf::printReport(*replay, outputFile)) {
            CliOutput::printError(ReportTexts::exportFailedText.arg(outputFile));
            return 1;
        }
        return 0;
    }
    if (!writeHtml(ReplayReport::buildHtml(*replay), outputFile)) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot write %1").arg(outputFile));
        return 1;
    }
    return 0;
}
