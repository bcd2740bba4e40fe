#include "storage/battleidentity.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace BattleIdentity {

// The blocks as compact JSON with sorted keys: the same bytes whether they were just read from the file or read back
// from the store, where numbers may have changed type but not value.
QByteArray contentDigest(const ParsedReplay& replay)
{
    const QByteArray canonical =
        QJsonDocument(QJsonObject::fromVariantMap(replay.blocks)).toJson(QJsonDocument::Compact);
    return QCryptographicHash::hash(canonical, QCryptographicHash::Sha256);
}

} // namespace BattleIdentity
