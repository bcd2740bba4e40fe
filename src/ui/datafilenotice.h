#pragma once

#include "gamedata/dataproblem.h"

#include <QList>
#include <QString>

class QWidget;

// Tells the user, once the window has opened, of his own copies of the game's lists that are ignored: each file with
// its line and why, so that he does not take the built-in figures for his.
namespace DataFileNotice {

// The box's text: the intro, then a line per file. Empty for no file.
QString text(const QList<RejectedDataFile>& files);

// Reads the game data (rejectedUserDataFiles) on the thread pool, where its first use would have read it anyway, then
// shows the files ignored, if any, in a warning over `window` that does not block it. Nothing shows once the window
// is gone.
void showWhenRead(QWidget* window);

} // namespace DataFileNotice
