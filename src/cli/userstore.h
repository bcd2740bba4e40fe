#pragma once

#include "storage/storeproblem.h"

#include <QString>

class DatabaseManager;

namespace UserStore {

// The user's store as the window would find it: open, with the battles of an earlier version's replays.json brought
// in, and the battles stored by an earlier version summarized again. False, with an error printed, when it cannot be
// used. A store that was damaged and kept aside is said on standard error; one that is read-only is read as it is.
bool prepare(DatabaseManager& store);

// Why the store failed, in the command line's words: the end of a sentence, "…: <reason>".
QString problemText(StoreProblem problem);

} // namespace UserStore
