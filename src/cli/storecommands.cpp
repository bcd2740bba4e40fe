#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"
#include "cli/userstore.h"

#include "fileoutput/wholefile.h"
#include "library/replayimport.h"
#include "storage/databasemanager.h"

#include <QVariantList>

#include <algorithm>

namespace {

// Why a file was not stored, in the command line's English rather than the window's texts: the file is read again to
// tell a missing file from a damaged one.
QString failureReason(const ReplayImport::ImportFailure& failure)
{
    if (failure.problem == ReplayImport::ImportProblem::NotSaved)
        return QStringLiteral("the store could not save it: %1").arg(UserStore::problemText(failure.storeProblem));
    const ReplayInput::Reading reading = ReplayInput::read(failure.filePath, ReplayInput::Need::Battle);
    return reading.replay ? QStringLiteral("it could not be read") : ReplayInput::problemText(reading);
}

QVariantMap importSummaryObject(const ReplayImport::ImportSummary& summary, const QStringList& reasons)
{
    QVariantList failures;
    for (qsizetype i = 0; i < summary.failures.size(); ++i)
        failures << QVariantMap{{QStringLiteral("file"), summary.failures.at(i).filePath},
                                {QStringLiteral("reason"), reasons.at(i)}};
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
    const QString& target = arguments.first();
    DatabaseManager store;
    if (!UserStore::prepare(store))
        return 1;
    bool readable = true;
    const WholeFile::WriteResult written = WholeFile::write(target, [&](QIODevice& device) {
        if (store.exportLegacyLayout(device))
            return true;
        readable = store.lastProblem() == StoreProblem::None;
        return false;
    });
    if (!readable) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot export the store: %1")
                                  .arg(UserStore::problemText(store.lastProblem())));
        return 1;
    }
    if (!written) {
        CliOutput::printWriteError(target, written);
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
    QStringList reasons;
    for (const ReplayImport::ImportFailure& failure : summary.failures) {
        reasons << failureReason(failure);
        CliOutput::printError(
            QStringLiteral("varnholt-cli: cannot import %1: %2").arg(failure.filePath, reasons.last()));
    }
    CliOutput::printJsonLine(importSummaryObject(summary, reasons));
    return summary.failed > 0 ? 1 : 0;
}
