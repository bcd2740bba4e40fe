#pragma once

#include "replay/blowfishtables.h"

#include <QByteArrayView>

// The Blowfish block cipher (16 rounds) under one key. Works on a block as its two 32-bit halves; how the halves
// are taken from the bytes (byte order) and how blocks are chained is left to the caller.
//
// The block operations are defined here so that the stream loops that call them once per block can inline them.
class Blowfish final
{
public:
    // A key of 1 to 56 bytes; an empty key leaves the published initial state unkeyed.
    explicit Blowfish(QByteArrayView key);

    void encryptBlock(quint32& left, quint32& right) const noexcept
    {
        for (int i = 0; i < 16; i += 2) {
            left ^= m_subkeys[i];
            right ^= round(left);
            right ^= m_subkeys[i + 1];
            left ^= round(right);
        }
        const quint32 lastLeft = left;
        left = right ^ m_subkeys[17];
        right = lastLeft ^ m_subkeys[16];
    }

    void decryptBlock(quint32& left, quint32& right) const noexcept
    {
        for (int i = 17; i > 1; i -= 2) {
            left ^= m_subkeys[i];
            right ^= round(left);
            right ^= m_subkeys[i - 1];
            left ^= round(right);
        }
        const quint32 lastLeft = left;
        left = right ^ m_subkeys[0];
        right = lastLeft ^ m_subkeys[1];
    }

private:
    quint32 round(quint32 x) const noexcept
    {
        return ((m_sboxes[0][x >> 24] + m_sboxes[1][(x >> 16) & 0xFFu]) ^ m_sboxes[2][(x >> 8) & 0xFFu]) +
               m_sboxes[3][x & 0xFFu];
    }

    std::array<quint32, BlowfishTables::subkeyCount> m_subkeys;
    std::array<std::array<quint32, BlowfishTables::sboxSize>, BlowfishTables::sboxCount> m_sboxes;
};
