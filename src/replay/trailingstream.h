#pragma once

#include <QByteArray>

#include <optional>

class QIODevice;

// Reads the battle stream that the game writes after the last block of a replay: uint32 inflated size D, uint32
// compressed size C (both little-endian), then C bytes rounded up to whole 8-byte blocks, enciphered with Blowfish
// on big-endian halves, each deciphered block XORed with the previous plaintext block. The first C deciphered bytes
// are a zlib stream that inflates to exactly D bytes.
//
// Returns the inflated packets, or nothing (with a warning) when the stream is cut short or does not inflate to D.
std::optional<QByteArray> readTrailingStream(QIODevice& device, const QByteArray& key);
