#include "replay/blowfish.h"

namespace {

quint32 bigEndianKeyWord(QByteArrayView key, qsizetype& position)
{
    quint32 word = 0;
    for (int i = 0; i < 4; ++i) {
        word = (word << 8) | static_cast<quint8>(key[position]);
        position = (position + 1) % key.size();
    }
    return word;
}

} // namespace

Blowfish::Blowfish(QByteArrayView key)
    : m_subkeys(BlowfishTables::initialSubkeys)
    , m_sboxes(BlowfishTables::initialSboxes)
{
    if (key.isEmpty())
        return;
    qsizetype position = 0;
    for (quint32& subkey : m_subkeys)
        subkey ^= bigEndianKeyWord(key, position);

    quint32 left = 0;
    quint32 right = 0;
    const auto fill = [&](auto& words) {
        for (std::size_t i = 0; i < words.size(); i += 2) {
            encryptBlock(left, right);
            words[i] = left;
            words[i + 1] = right;
        }
    };
    fill(m_subkeys);
    for (auto& sbox : m_sboxes)
        fill(sbox);
}
