#pragma once

#include <QList>
#include <QString>

// Writes a battle store as the program wrote it while it kept each battle's grade in Ukrainian words (schema version
// 2): the tables made by that version's own statements, and one row per battle.
namespace GradeWordsStore {

inline constexpr int schemaVersion = 2;

struct Battle
{
    QString filePath;
    QString grade; // the words as the table showed them, "" for none
    QString result = QStringLiteral("win");
    QString recordedAt = QStringLiteral("2022-12-16T19:05:00");
    // Both as that version kept them: the arena's tag, and the name the program reads no more.
    QString mapTag = QStringLiteral("04_himmelsdorf");
    QString mapName = QStringLiteral("Хіммельсдорф");
    QString vehicleName = QStringLiteral("IS-7");
    int tier = 10;
    QString vehicleClass = QStringLiteral("heavyTank");
    int damage = 2345;
    int kills = 2;
    int assisted = 800;
    int xp = 1200;
};

// False, with the reason logged, when the file could not be written.
bool write(const QString& path, const QList<Battle>& battles);

} // namespace GradeWordsStore
