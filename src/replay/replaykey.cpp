/*
 * Supplies the 16-byte battle-stream key: the environment variable's hexadecimal digits when they
 * are well formed, otherwise the compiled-in table.
 */
#include "replay/replaykey.h"

#include "replay/replaylog.h"

#include <array>

namespace {

constexpr std::array<quint8, ReplayKey::keySize> compiledInKey = {
    0xDE, 0x72, 0xBE, 0xA0, 0xDE, 0x04, 0xBE, 0xB1, 0xDE, 0xFE, 0xBE, 0xEF, 0xDE, 0xAD, 0xBE, 0xEF,
};

bool isHexDigits(const QByteArray& text)
{
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit)
            return false;
    }
    return true;
}

} // namespace

QByteArray ReplayKey::decryptionKey()
{
    const QByteArray overridden = qgetenv(environmentVariable).trimmed();
    if (!overridden.isEmpty()) {
        // Exactly 32 digits, each 0-9 or a-f in either case, are needed; a set but malformed value
        // falls back with a warning, while a blank or whitespace-only value falls back silently,
        // since trimming empties it.
        if (overridden.size() == 2 * keySize && isHexDigits(overridden))
            return QByteArray::fromHex(overridden);
        qCWarning(replayLog) << environmentVariable << "does not hold 32 hexadecimal digits; the built-in key is used";
    }
    return QByteArray(reinterpret_cast<const char*>(compiledInKey.data()), keySize);
}
