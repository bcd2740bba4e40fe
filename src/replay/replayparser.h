#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Turns one .wotreplay file into the parsed replay map: the members of its JSON blocks, "filePath", and, when the
// battle stream could be read, "shot_events" (one damage-event map per damage report, in stream order) and
// "player_positions" (always empty).
//
// Holds no state, so one object can serve calls from any thread at once. Never throws; a file that cannot be read
// gives an empty map, and what could not be read is only logged and left out of the map.
class ReplayParser final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplayParser)

public:
    explicit ReplayParser(QObject* parent = nullptr);

    QVariantMap parseReplay(const QString& filePath) const;

    // Deciphers a battle stream enciphered with the replay key: Blowfish on little-endian halves, CBC with a zero
    // initialisation vector. Returns as many bytes as it was given, or nothing when that is not a positive multiple
    // of 8.
    QByteArray decryptStream(const QByteArray& data) const;

    // Walks the inflated packets of a battle stream and sets the replay's "shot_events" and "player_positions".
    // Sets neither when the replay has no "playerID" or it is 0. Names and teams come from the replay's "vehicles".
    void parsePacketStream(const QByteArray& packets, QVariantMap& replay) const;
};
