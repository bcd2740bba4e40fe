#pragma once

#include "analysis/summary/battlesummary.h"
#include "library/replayimport.h"

#include <QObject>
#include <QStringList>

class DatabaseManager;
class ImportRunner;
class ReplayFolderWatcher;
struct FollowSettings;

// Brings each battle the game stores in its replays folder into the store while the program runs, when the player
// wants that (FollowSettings::autoAdd). The files are imported on a thread of their own, one import at a time; files
// that become ready meanwhile wait for the next. A file that cannot be read is logged and left alone; the same battle
// under another name is not added again.
class BattleFollower final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleFollower)

public:
    // The store is not owned; its pages hear of each import that added a battle.
    BattleFollower(DatabaseManager* store, QObject* parent);

    // Follows the settings' folder when adding is on, and stops following otherwise.
    void apply(const FollowSettings& settings);

signals:
    // A battle that was not in the store before, as stored.
    void battleAdded(const BattleSummary& battle);
    // A finished battle's file that could not be stored, and why, for the user.
    void battleNotAdded(const QString& filePath, const QString& reason);

private:
    void enqueue(const QString& filePath);
    void startNextImport();
    void onImportFinished(const ReplayImport::ImportSummary& summary);

    DatabaseManager* m_store;
    ReplayFolderWatcher* m_watcher;
    ImportRunner* m_runner;
    QStringList m_waiting;
    QStringList m_notStoredBefore; // of the import running
};
