#include "profile/profilebreakdown.h"

#include "profile/profileaggregation.h"

#include <QHash>

#include <algorithm>

namespace ProfileBreakdown {

namespace {

template <typename Record>
bool morePlayed(const Record& left, const Record& right, const QString& leftName, const QString& rightName)
{
    if (left.stats.battlesPlayed() != right.stats.battlesPlayed())
        return left.stats.battlesPlayed() > right.stats.battlesPlayed();
    return leftName < rightName;
}

double winRate(const PlayerStats& stats)
{
    return stats.battles > 0 ? double(stats.wins) / stats.battles : 0.0;
}

double averageDamage(const PlayerStats& stats)
{
    return stats.battles > 0 ? stats.totalDamage / stats.battles : 0.0;
}

bool ranksAbove(const MapRecord& left, const MapRecord& right)
{
    if (winRate(left.stats) != winRate(right.stats))
        return winRate(left.stats) > winRate(right.stats);
    if (averageDamage(left.stats) != averageDamage(right.stats))
        return averageDamage(left.stats) > averageDamage(right.stats);
    return left.mapTag < right.mapTag;
}

void markBestAndWorst(QList<MapRecord>& maps)
{
    QList<MapRecord*> ranked;
    for (MapRecord& map : maps) {
        if (map.stats.battles >= rankedMapBattles)
            ranked.append(&map);
    }
    if (ranked.size() < 2)
        return;
    std::sort(ranked.begin(), ranked.end(),
              [](const MapRecord* left, const MapRecord* right) { return ranksAbove(*left, *right); });
    ranked.first()->mark = MapRecord::Mark::Best;
    ranked.last()->mark = MapRecord::Mark::Worst;
}

} // namespace

QList<VehicleRecord> vehicleRecords(const QList<BattleSummary>& battles)
{
    QList<VehicleRecord> records;
    QHash<QString, qsizetype> indexOf;
    for (const BattleSummary& battle : battles) {
        const QString key = battle.vehicleTag.isEmpty() ? battle.vehicleName : battle.vehicleTag;
        if (key.isEmpty())
            continue;
        auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(key, records.size());
            records.append({battle.vehicleTag, battle.vehicleName, battle.tier, battle.vehicleClass, {}, {}});
            records.last().stats.name = battle.vehicleName;
        }
        VehicleRecord& record = records[*found];
        ProfileAggregation::addBattle(record.stats, battle);
        if (!record.lastBattle.isValid() || battle.recordedAt > record.lastBattle)
            record.lastBattle = battle.recordedAt;
    }
    std::sort(records.begin(), records.end(), [](const VehicleRecord& left, const VehicleRecord& right) {
        return morePlayed(left, right, left.vehicleName, right.vehicleName);
    });
    return records;
}

QList<MapRecord> mapRecords(const QList<BattleSummary>& battles)
{
    QList<MapRecord> records;
    QHash<QString, qsizetype> indexOf;
    for (const BattleSummary& battle : battles) {
        const QString& tag = battle.mapTag;
        auto found = indexOf.constFind(tag);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(tag, records.size());
            records.append({tag, {}, MapRecord::Mark::None});
            records.last().stats.name = tag;
        }
        ProfileAggregation::addBattle(records[*found].stats, battle);
    }
    std::sort(records.begin(), records.end(), [](const MapRecord& left, const MapRecord& right) {
        return morePlayed(left, right, left.mapTag, right.mapTag);
    });
    markBestAndWorst(records);
    return records;
}

} // namespace ProfileBreakdown
