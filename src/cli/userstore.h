#pragma once

class DatabaseManager;

namespace UserStore {

// The user's store as the window would find it: open, with the battles of an earlier version's replays.json brought
// in, and the battles stored by an earlier version summarized again. False, with an error printed, when it cannot be
// used.
bool prepare(DatabaseManager& store);

} // namespace UserStore
