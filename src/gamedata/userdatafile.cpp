/*
 * Reads a user data file as text within a size bound and logs whether the file was taken or
 * refused. read reports a missing file through exists alone. A file that cannot be opened, is too
 * large or fails while reading gets a problem and no text. rejectedUserDataFiles joins the refused
 * files of the two tables.
 */
#include "gamedata/userdatafile.h"

#include "gamedata/expectedvaluestable.h"
#include "gamedata/gamedatalog.h"
#include "gamedata/gamereferencedata.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace UserDataFile {

Contents read(const QString& path)
{
    Contents contents;
    QFile file(path);
    contents.exists = file.exists();
    if (!contents.exists)
        return contents;
    DataProblem problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem.kind = DataProblem::Kind::Unreadable;
        contents.problem = problem;
        return contents;
    }
    // The size the system gives first; the bounded read then catches a file that grows meanwhile or that reports
    // no size.
    QByteArray bytes;
    // A file whose reported size is already over the limit is not read at all. Otherwise at most
    // one byte past the limit is read, which is enough to tell an oversized file.
    if (file.size() <= GameDataLimits::largestFileBytes)
        bytes = file.read(GameDataLimits::largestFileBytes + 1);
    // Either test can trip: a file reported at limit + 10 bytes fails the first, and a file that
    // grew after size() was read fails the second.
    if (file.size() > GameDataLimits::largestFileBytes || bytes.size() > GameDataLimits::largestFileBytes) {
        problem.kind = DataProblem::Kind::TooLarge;
        // The larger figure is reported because the read stops one byte past the limit and so can
        // understate the file.
        problem.fileBytes = std::max<qint64>(file.size(), bytes.size());
        contents.problem = problem;
        return contents;
    }
    // Checked after the size test, so a file that is too large is reported as TooLarge even if the
    // read also failed.
    if (file.error() != QFileDevice::NoError) {
        problem.kind = DataProblem::Kind::Unreadable;
        contents.problem = problem;
        return contents;
    }
    contents.text = QString::fromUtf8(bytes);
    return contents;
}

void reject(const QString& path, const DataProblem& problem, QList<RejectedDataFile>& rejected)
{
    const RejectedDataFile file{QDir::toNativeSeparators(path), problem};
    qCWarning(gameDataLog).noquote() << u"Ignoring %1"_s.arg(file.text());
    rejected.append(file);
}

void logTaken(const QString& path, qsizetype rows)
{
    qCDebug(gameDataLog).noquote() << u"Game data from %1: %2 rows"_s.arg(QDir::toNativeSeparators(path)).arg(rows);
}

} // namespace UserDataFile

QList<RejectedDataFile> rejectedUserDataFiles()
{
    return GameReferenceData::instance().rejectedFiles() + ExpectedValuesTable::instance().rejectedFiles();
}
