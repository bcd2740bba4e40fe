#pragma once

#include "gamedata/gameversion.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <compare>
#include <optional>

// A client version as the arena list orders them: by number, with a test client ("1.26.0.0_CT") just before the
// release of the same number.
struct ClientVersion
{
    GameVersion number;
    bool testClient = false;

    // "1.26.0.0_CT" -> 1.26.0.0, a test client; "World of Tanks v.1.19.0.2 #12" -> 1.19.0.2, a release.
    static ClientVersion fromText(QStringView text);

    friend bool operator==(const ClientVersion&, const ClientVersion&) = default;
    friend std::strong_ordering operator<=>(const ClientVersion& left, const ClientVersion& right)
    {
        if (const std::strong_ordering order = left.number <=> right.number; order != 0)
            return order;
        return right.testClient <=> left.testClient; // a test client first
    }
};

// An arena's square in world metres: x grows to the east, z to the north.
struct ArenaBox
{
    double minX = 0;
    double minZ = 0;
    double maxX = 0;
    double maxZ = 0;

    double width() const { return maxX - minX; }
    double depth() const { return maxZ - minZ; }
    // Edges included.
    bool contains(double x, double z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }

    friend bool operator==(const ArenaBox&, const ArenaBox&) = default;
};

// Where things lie on one arena for one kind of battle, in world metres. A point's x() is the world x (east) and its
// y() the world z (north), the axes of the box and of the replay's positions.
struct ArenaGeometry
{
    QString mapTag;   // "10_hills", as block 0 writes "mapName"
    QString gameplay; // "ctf", "domination", "assault", ..., as block 0 writes "gameplayID"
    ArenaBox box;
    // Index 0 is block 0's team 1, index 1 its team 2.
    std::array<QList<QPointF>, 2> bases;
    std::array<QList<QPointF>, 2> spawns; // standard battles define bases alone
    QList<QPointF> controlPoints;         // the neutral base of encounter battles and the like
};

// The geometry of every arena by kind of battle and client version, as the client's arena definitions give it.
//
// A battle's version is taken as the closest listed client version at or below it; before the first client whose
// arena definitions are listed in full (0.9.12) that client's rows serve, since the arenas' ground did not move.
//
// Read-only once built; any thread may use it.
class ArenaTable final
{
public:
    // The built-in table, read once at first use.
    static const ArenaTable& instance();

    // A table of the arenas' CSV text (columns as in data/arenas.csv) with the client versions' order
    // (data/arena-versions.csv). A malformed row is left out and named in errors().
    static ArenaTable fromCsv(QStringView arenasCsv, QStringView versionsCsv);

    // The geometry of a map and kind of battle in the client of `version`; nothing for a map or kind the table does
    // not hold at that version. An invalid version takes the newest listed client.
    std::optional<ArenaGeometry> find(const QString& mapTag, const QString& gameplay,
                                      const ClientVersion& version) const;
    // As above for a release client.
    std::optional<ArenaGeometry> find(const QString& mapTag, const QString& gameplay, const GameVersion& version) const;

    // One message per row or header that could not be read, "line 7: ...".
    const QStringList& errors() const { return m_errors; }
    // How many rows were read.
    qsizetype size() const { return m_size; }

private:
    // The geometry of a run of listed versions, as indexes into m_versions.
    struct VersionRun
    {
        qsizetype first = 0;
        qsizetype last = 0;
        ArenaGeometry geometry;
    };

    void readVersions(QStringView versionsCsv);
    void readArenas(QStringView arenasCsv);
    // The index of the listed version a battle of `version` uses; -1 when nothing is listed.
    qsizetype listedIndexOf(const ClientVersion& version) const;

    QList<ClientVersion> m_versions;          // oldest first
    QHash<QString, QList<VersionRun>> m_runs; // by map and kind of battle
    QStringList m_errors;
    qsizetype m_size = 0;
};
