#pragma once

#include "library/replayfolders.h"

#include <QString>

#include <functional>

// How the program follows the game's replays folder for new battles, as the user set it.
//
// Kept in the user's settings (library/usersettings.h).
struct FollowSettings
{
    QString replayFolder;
    bool autoAdd = false;

    // The saved settings. Until a folder is saved, the folder findReplayFolder gives (empty when there is none); until
    // autoAdd is saved, it is on exactly when there is a folder: a player with the game installed gets new battles
    // without looking for the setting.
    static FollowSettings load(const std::function<QString()>& findReplayFolder = ReplayFolders::findOnThisMachine);
    // Saves both, so that later loads no longer search the machine.
    void save() const;

    friend bool operator==(const FollowSettings&, const FollowSettings&) = default;
};
