#pragma once

#include "analysis/positions/storedpath.h"

#include <QString>

// What became of a battle's path when its replay was read. Each is final: a battle is read for its path once.
enum class StoredPathState
{
    Stored = 1,
    NoPositions = 2, // the replay was read, and its stream gave no positions
    Unreadable = 3,  // the replay file could not be read
};

// A battle's path as the store writes it.
struct StoredPathRecord
{
    QString filePath;
    StoredPathState state = StoredPathState::Unreadable;
    StoredPath path; // empty unless Stored
};
