#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/userstore.h"

#include "library/replayimport.h"
#include "storage/databasemanager.h"

#include <QVariantList>

#include <algorithm>

namespace {

QVariantMap importSummaryObject(const ReplayImport::ImportSummary& summary)
{
    QVariantList failures;
    for (const ReplayImport::ImportFailure& failure : summary.failures)
        failures << QVariantMap{{QStringLiteral("file"), failure.filePath}, {QStringLiteral("reason"), failure.reason}};
    return {{QStringLiteral("imported"), summary.imported},
            {QStringLiteral("skipped"), summary.skipped},
            {QStringLiteral("withoutResults"), summary.withoutResults},
            {QStringLiteral("failed"), summary.failed},
            {QStringLiteral("failures"), failures}};
}

} // namespace

// export-store OUT.json: the user's stored battles in the layout of the replays.json that earlier versions kept, an
// array of {"filePath", "analysisData"}, for whatever still reads that file.
int runExportStoreCommand(const QStringList& arguments)
{
    if (arguments.size() != 1) {
        CliOutput::printError(QStringLiteral("usage: varnholt-cli export-store OUT.json"));
        return 2;
    }
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    if (!store.exportLegacyLayout(arguments.first())) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot write %1").arg(arguments.first()));
        return 1;
    }
    return 0;
}

// import FOLDER|FILE...: every replay under the folders, and the files named, into the user's store; the summary as
// one JSON line. Fails (1) when any file could not be stored.
int runImportCommand(const QStringList& arguments)
{
    const bool hasOption = std::any_of(arguments.begin(), arguments.end(),
                                       [](const QString& argument) { return argument.startsWith(u'-'); });
    if (arguments.isEmpty() || hasOption) {
        CliOutput::printError(QStringLiteral("usage: varnholt-cli import FOLDER|FILE..."));
        return 2;
    }
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    const ReplayImport::ImportSummary summary =
        ReplayImport::importReplays(store, ReplayImport::replayFilesUnder(arguments));
    CliOutput::printJsonLine(importSummaryObject(summary));
    return summary.failed > 0 ? 1 : 0;
}
