#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// A battle in which players hid their names (the game's anonymiser), as a replay's blocks hold it. The recorder
// "Recorder" (account 7, entity 11, an M103 of team 1) hid his from the others as "RecorderAlias"; the enemy the battle
// showed as "ShownEnemy" (account 8, entity 21, an IS-7 of team 2) is the account "HiddenEnemy" of the clan "SECRET";
// the ally "Ally" (account 9, entity 12, an IS-7) hid nothing. Block 0 names each player as the recorder's client
// showed him; the results' "players" carry both names.
namespace HiddenNameBattle {

inline const QString recorder = QStringLiteral("Recorder");
inline const QString recorderAlias = QStringLiteral("RecorderAlias");
inline const QString recorderClan = QStringLiteral("MINE");
inline const QString shownEnemy = QStringLiteral("ShownEnemy");
inline const QString hiddenEnemy = QStringLiteral("HiddenEnemy");
inline const QString hiddenClan = QStringLiteral("SECRET");
inline const QString ally = QStringLiteral("Ally");
inline const QString allyClan = QStringLiteral("OPEN");

inline QVariantMap firstBlock()
{
    const auto vehicle = [](const QString& name, const QString& shownAs, int team, const char* type,
                            const QString& clan) {
        return QVariantMap{{"name", name},        {"fakeName", shownAs}, {"team", team},
                           {"vehicleType", type}, {"clanAbbrev", clan},  {"isAlive", true}};
    };
    return {{"playerName", recorder},
            {"playerID", 7},
            {"playerVehicle", "usa-A66_M103"},
            {"mapName", "19_monastery"},
            {"mapDisplayName", "Monastery"},
            {"serverName", "NA"},
            {"dateTime", "16.12.2026 19:05:00"},
            {"battleType", 1},
            {"clientVersionFromXml", "World of Tanks v.1.19.0.2 #76"},
            {"vehicles", QVariantMap{{"11", vehicle(recorder, recorderAlias, 1, "usa:A66_M103", recorderClan)},
                                     {"12", vehicle(ally, ally, 1, "ussr:R45_IS-7", allyClan)},
                                     {"21", vehicle(shownEnemy, shownEnemy, 2, "ussr:R45_IS-7", QString())}}}};
}

// The first element of block 1.
inline QVariantMap results()
{
    const auto vehicle = [](int account, int team, int typeCompDescr, int damage, int xp, int deathReason) {
        return QVariantList{QVariantMap{{"accountDBID", account},
                                        {"team", team},
                                        {"typeCompDescr", typeCompDescr},
                                        {"damageDealt", damage},
                                        {"xp", xp},
                                        {"originalXP", xp},
                                        {"deathReason", deathReason}}};
    };
    const QVariantMap details{
        {"(21, 0)",
         QVariantMap{
             {"damageDealt", 1200}, {"directHits", 4}, {"piercings", 4}, {"targetKills", 1}, {"damageReceived", 300}}}};
    const QVariantMap personal{{"accountDBID", 7}, {"team", 1},         {"typeCompDescr", 9505}, {"damageDealt", 1200},
                               {"shots", 5},       {"directHits", 4},   {"piercings", 4},        {"kills", 1},
                               {"xp", 900},        {"originalXP", 900}, {"damageReceived", 300}, {"details", details}};
    return {{"arenaUniqueID", 1234567},
            {"common", QVariantMap{{"winnerTeam", 1}, {"bonusType", 1}}},
            {"personal", QVariantMap{{"9505", personal}, {"avatar", QVariantMap{{"team", 1}}}}},
            {"players",
             QVariantMap{
                 {"7", QVariantMap{{"name", recorderAlias},
                                   {"realName", recorder},
                                   {"clanAbbrev", recorderClan},
                                   {"clanDBID", 77},
                                   {"team", 1}}},
                 {"8", QVariantMap{{"name", shownEnemy},
                                   {"realName", hiddenEnemy},
                                   {"clanAbbrev", hiddenClan},
                                   {"clanDBID", 88},
                                   {"team", 2}}},
                 {"9",
                  QVariantMap{
                      {"name", ally}, {"realName", ally}, {"clanAbbrev", allyClan}, {"clanDBID", 99}, {"team", 1}}}}},
            {"vehicles", QVariantMap{{"11", vehicle(7, 1, 9505, 1200, 900, -1)},
                                     {"12", vehicle(9, 1, 7169, 500, 600, -1)},
                                     {"21", vehicle(8, 2, 7169, 300, 300, 0)}}}};
}

// The blocks as the reader merges them: the results' members over block 0's.
inline QVariantMap mergedBlocks()
{
    QVariantMap merged = firstBlock();
    const QVariantMap later = results();
    for (auto it = later.cbegin(); it != later.cend(); ++it)
        merged.insert(it.key(), it.value());
    return merged;
}

} // namespace HiddenNameBattle
