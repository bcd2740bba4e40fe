#include "gamedata/arenatable.h"

#include "gamedata/gamedatalog.h"
#include "gamedata/tablerowreader.h"

#include <QFile>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString builtInArenas = u":/gamedata/arenas.csv"_s;
const QString builtInVersions = u":/gamedata/arena-versions.csv"_s;

const QStringList versionColumns{u"order"_s, u"version"_s};
const QStringList arenaColumns{u"map"_s,           u"gameplay"_s,    u"first_version"_s, u"last_version"_s,
                               u"min_x"_s,         u"min_z"_s,       u"max_x"_s,         u"max_z"_s,
                               u"team1_bases"_s,   u"team2_bases"_s, u"team1_spawns"_s,  u"team2_spawns"_s,
                               u"control_points"_s};

// The first client whose arena definitions are listed in full; older battles use its rows (the 0.7.0 rows hold
// boxes alone).
const ClientVersion firstFullDefinitions{GameVersion::fromText(u"0.9.12"), false};

struct ListedVersion
{
    int order = 0;
    ClientVersion version;
};

struct ArenaRow
{
    ClientVersion firstVersion;
    ClientVersion lastVersion;
    ArenaGeometry geometry;
};

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void appendProblems(QStringList& errors, const QList<DataProblem>& problems)
{
    for (const DataProblem& problem : problems)
        errors.append(problem.text());
}

QString runKey(const QString& mapTag, const QString& gameplay)
{
    return mapTag + u'\n' + gameplay;
}

ClientVersion clientVersion(RowReader& row, int column)
{
    const GameVersion number = row.version(column);
    return {number, row.text(column).contains(u"_CT")};
}

// "-278.8 213.3;45.7 -424.9" -> [(-278.8, 213.3), (45.7, -424.9)]; an empty text is no point.
QList<QPointF> readPoints(RowReader& row, int column)
{
    QList<QPointF> points;
    const QString text = row.text(column);
    if (text.isEmpty())
        return points;
    for (const QStringView pair : QStringView(text).split(u';')) {
        const QList<QStringView> coordinates = pair.split(u' ', Qt::SkipEmptyParts);
        bool validX = false;
        bool validZ = false;
        const double x = coordinates.value(0).toDouble(&validX);
        const double z = coordinates.value(1).toDouble(&validZ);
        if (coordinates.size() != 2 || !validX || !validZ || !std::isfinite(x) || !std::isfinite(z)) {
            row.fail(column, u"\"x z\" pairs separated by \";\""_s);
            return {};
        }
        points.append(QPointF(x, z));
    }
    return points;
}

std::optional<ListedVersion> readListedVersion(RowReader& row)
{
    ListedVersion listed;
    listed.order = row.number(0, 1, std::numeric_limits<int>::max());
    listed.version = clientVersion(row, 1);
    if (row.hasProblem())
        return std::nullopt;
    return listed;
}

std::optional<ArenaRow> readArenaRow(RowReader& row)
{
    ArenaRow arena;
    ArenaGeometry& geometry = arena.geometry;
    geometry.mapTag = row.nonEmpty(0);
    geometry.gameplay = row.nonEmpty(1);
    arena.firstVersion = clientVersion(row, 2);
    arena.lastVersion = clientVersion(row, 3);
    geometry.box = {row.decimal(4), row.decimal(5), row.decimal(6), row.decimal(7)};
    geometry.bases = {readPoints(row, 8), readPoints(row, 9)};
    geometry.spawns = {readPoints(row, 10), readPoints(row, 11)};
    geometry.controlPoints = readPoints(row, 12);
    if (!(geometry.box.width() > 0 && geometry.box.depth() > 0))
        row.failRow(u"the box's minimum should lie below its maximum"_s);
    if (arena.lastVersion < arena.firstVersion)
        row.failRow(u"the last version should not come before the first"_s);
    if (row.hasProblem())
        return std::nullopt;
    return arena;
}

} // namespace

ClientVersion ClientVersion::fromText(QStringView text)
{
    return {GameVersion::fromText(text), text.contains(u"_CT")};
}

const ArenaTable& ArenaTable::instance()
{
    static const ArenaTable table = [] {
        ArenaTable builtIn = fromCsv(readText(builtInArenas), readText(builtInVersions));
        // The tests read every built-in row; should one still be bad, the rest serves and the row is logged.
        for (const QString& error : builtIn.errors())
            qCWarning(gameDataLog).noquote() << u"Built-in arena table: %1"_s.arg(error);
        return builtIn;
    }();
    return table;
}

ArenaTable ArenaTable::fromCsv(QStringView arenasCsv, QStringView versionsCsv)
{
    ArenaTable table;
    table.readVersions(versionsCsv);
    table.readArenas(arenasCsv);
    return table;
}

void ArenaTable::readVersions(QStringView versionsCsv)
{
    const GameDataTable<ListedVersion> versions =
        readGameDataTable<ListedVersion>(versionsCsv, versionColumns, readListedVersion);
    appendProblems(m_errors, versions.problems);
    for (const ListedVersion& listed : versions.rows) {
        // The lookup bisects the list: it must run oldest first without gaps.
        if (listed.order != m_versions.size() + 1 || (!m_versions.isEmpty() && listed.version <= m_versions.last())) {
            m_errors.append(
                u"version %1 (order %2) is out of order"_s.arg(listed.version.number.toString()).arg(listed.order));
            continue;
        }
        m_versions.append(listed.version);
    }
}

void ArenaTable::readArenas(QStringView arenasCsv)
{
    const GameDataTable<ArenaRow> arenas = readGameDataTable<ArenaRow>(arenasCsv, arenaColumns, readArenaRow);
    appendProblems(m_errors, arenas.problems);
    for (const ArenaRow& arena : arenas.rows) {
        const auto first = std::lower_bound(m_versions.cbegin(), m_versions.cend(), arena.firstVersion);
        const auto last = std::lower_bound(m_versions.cbegin(), m_versions.cend(), arena.lastVersion);
        if (first == m_versions.cend() || *first != arena.firstVersion || last == m_versions.cend() ||
            *last != arena.lastVersion) {
            m_errors.append(u"%1 %2: its versions should be listed client versions"_s.arg(arena.geometry.mapTag,
                                                                                          arena.geometry.gameplay));
            continue;
        }
        const VersionRun run{first - m_versions.cbegin(), last - m_versions.cbegin(), arena.geometry};
        QList<VersionRun>& runs = m_runs[runKey(arena.geometry.mapTag, arena.geometry.gameplay)];
        // Two rows for one version would leave the lookup to the file's order.
        const bool overlaps = std::any_of(runs.cbegin(), runs.cend(), [&run](const VersionRun& other) {
            return run.first <= other.last && other.first <= run.last;
        });
        if (overlaps) {
            m_errors.append(u"%1 %2: two rows share a version"_s.arg(arena.geometry.mapTag, arena.geometry.gameplay));
            continue;
        }
        runs.append(run);
        ++m_size;
    }
}

qsizetype ArenaTable::listedIndexOf(const ClientVersion& version) const
{
    if (m_versions.isEmpty())
        return -1;
    if (!version.number.isValid())
        return m_versions.size() - 1;
    const ClientVersion used = std::max(version, firstFullDefinitions);
    const auto after = std::upper_bound(m_versions.cbegin(), m_versions.cend(), used);
    return std::max<qsizetype>(after - m_versions.cbegin() - 1, 0);
}

std::optional<ArenaGeometry> ArenaTable::find(const QString& mapTag, const QString& gameplay,
                                              const ClientVersion& version) const
{
    const auto runs = m_runs.constFind(runKey(mapTag, gameplay));
    if (runs == m_runs.cend())
        return std::nullopt;
    const qsizetype listed = listedIndexOf(version);
    for (const VersionRun& run : *runs) {
        if (run.first <= listed && listed <= run.last)
            return run.geometry;
    }
    return std::nullopt;
}

std::optional<ArenaGeometry> ArenaTable::find(const QString& mapTag, const QString& gameplay,
                                              const GameVersion& version) const
{
    return find(mapTag, gameplay, ClientVersion{version, false});
}
