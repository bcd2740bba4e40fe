#pragma once

#include "replay/parsedreplay.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class VehicleRoster;

// Reads one .wotreplay file: the members of its JSON blocks and, when the battle stream can be read, its damage
// events (one per damage report, in stream order).
//
// Holds no state, so one object can serve calls from any thread at once. Never throws; a file that cannot be read
// gives nothing, and what could not be read is only logged and left out.
class ReplayParser final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplayParser)

public:
    explicit ReplayParser(QObject* parent = nullptr);

    std::optional<ParsedReplay> parseReplay(const QString& filePath) const;

    // Deciphers a battle stream enciphered with the replay key: Blowfish on little-endian halves, CBC with a zero
    // initialisation vector. Returns as many bytes as it was given, or nothing when that is not a positive multiple
    // of 8.
    QByteArray decryptStream(const QByteArray& data) const;

    // Walks the inflated packets of a battle stream into damage events, naming vehicles and teams from the roster.
    // Nothing when the recording player's id is 0: the stream cannot be followed without it.
    std::optional<QList<ShotEvent>> parsePacketStream(const QByteArray& packets, quint64 playerId,
                                                      const VehicleRoster& roster) const;
};
