/*
 * Reads and writes the replays folder and the auto-add switch in the user's settings, searching
 * the machine only while no folder has been saved.
 */
#include "library/followsettings.h"

#include "library/librarylog.h"
#include "library/usersettings.h"

using namespace Qt::StringLiterals;

namespace {

const QString folderKey = u"replays/folder"_s;
const QString autoAddKey = u"replays/autoAdd"_s;

} // namespace

FollowSettings FollowSettings::load(const std::function<QString()>& findReplayFolder)
{
    const QSettings settings = userSettings();
    FollowSettings loaded;
    // Whether the key exists decides, not whether its value is empty: a saved empty folder stays
    // empty and starts no new search.
    loaded.replayFolder = settings.contains(folderKey) ? settings.value(folderKey).toString() : findReplayFolder();
    loaded.autoAdd = settings.value(autoAddKey, !loaded.replayFolder.isEmpty()).toBool();
    return loaded;
}

void FollowSettings::save() const
{
    QSettings settings = userSettings();
    settings.setValue(folderKey, replayFolder);
    settings.setValue(autoAddKey, autoAdd);
    // sync writes at once, so status reports a failure here; the failure is only logged.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(libraryLog) << "Could not save the settings to" << settings.fileName();
}
