#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"
#include "cli/userstore.h"

#include "fileoutput/wholefile.h"
#include "library/replayimport.h"
#include "storage/databasemanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantList>

#include <algorithm>

namespace {

// Copied a mebibyte at a time, so that a large export does not sit in memory.
constexpr qint64 copyChunkBytes = 1024 * 1024;

bool copyFile(const QString& sourcePath, QIODevice& target)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(copyChunkBytes);
        if (chunk.isEmpty() || !WholeFile::writeAll(target, chunk))
            return false;
    }
    return true;
}

// Why a file was not stored, in the command line's English rather than the window's texts: the file is read again to
// tell a missing file from a damaged one. The store gives no reason of its own for refusing a battle.
QString failureReason(const ReplayImport::ImportFailure& failure)
{
    if (failure.problem == ReplayImport::ImportProblem::NotSaved)
        return QStringLiteral("the store could not save it");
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
    // The store writes its export to a path of its own choosing only. It is written into a temporary folder first and
    // copied to the target from there, so that the target, whatever it is (a file, /dev/stdout), is written whole or
    // not at all and a failure says why.
    const QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("replays.json"));
    if (!folder.isValid() || !store.exportLegacyLayout(exported)) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot write %1: the store could not be exported into %2")
                                  .arg(target, QDir::toNativeSeparators(QDir::tempPath())));
        return 1;
    }
    const WholeFile::WriteResult written =
        WholeFile::write(target, [&exported](QIODevice& device) { return copyFile(exported, device); });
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
