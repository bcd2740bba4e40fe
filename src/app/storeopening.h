#pragma once

class DatabaseManager;
class QWidget;

// What the window does with the store before its pages read it: tells the user once about a store that could not be
// used, and brings the battles of an earlier version's replays.json in, with a progress dialog when that takes a while.
namespace StoreOpening {

void prepare(DatabaseManager& store, QWidget* window);

} // namespace StoreOpening
