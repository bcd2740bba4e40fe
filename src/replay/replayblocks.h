#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantMap>

#include <optional>

class QIODevice;

// The format identifier every replay file the game writes starts with, little-endian: bytes 12 32 34 11.
inline constexpr quint32 replayFormatIdentifier = 0x11343212;

// Whether the bytes start with the replay format identifier: what tells a replay from another file of the same name
// without reading it (an empty file, another file renamed). The reader itself takes any identifier, so that a file the
// user names is read whatever it starts with.
bool startsAsReplay(QByteArrayView firstBytes);
// The same for a file, of which only the first four bytes are read; false when it cannot be read.
bool fileStartsAsReplay(const QString& filePath);

// What the blocks at the start of a replay file hold. The file starts with a 4-byte format identifier (any is read),
// an unsigned 32-bit block count N and then N blocks, each a signed 32-bit size followed by that many bytes; all
// integers little-endian. A block that is a JSON object gives its members; a JSON array gives the members of its
// first element when that is an object; anything else is the battle stream.
struct ReplayBlocks
{
    // Members of all JSON blocks; where two blocks share a key, the later block's value is kept.
    QVariantMap members;
    // "vehicles" as the first block wrote it: a later block (the battle results) may replace the merged key with a
    // form that has no names.
    QVariantMap firstBlockVehicles;
    // The last block that was not a JSON object or array.
    QByteArray battleStream;
    bool hasBattleStreamBlock = false;
    // All N blocks were read; the device is then positioned right after the last one.
    bool allBlocksRead = false;
};

// Reads the header and the blocks from the device's current position. Returns nothing when the 8 header bytes are
// missing. A block that cannot be read whole ends the reading and keeps what came before it.
std::optional<ReplayBlocks> readReplayBlocks(QIODevice& device);
