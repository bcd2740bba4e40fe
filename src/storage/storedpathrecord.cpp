/*
 * Builds the path record of a replay file, marked NoPositions with an empty path when no positions
 * were found.
 */
#include "storage/storedpathrecord.h"

StoredPathRecord storedPathRecordOf(const QString& filePath, const ParsedReplay& replay)
{
    StoredPath path = storedPathOf(replay);
    if (path.isEmpty())
        return {filePath, StoredPathState::NoPositions, {}};
    return {filePath, StoredPathState::Stored, std::move(path)};
}
