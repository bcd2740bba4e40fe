#include "replay/replayblocks.h"

#include "replay/boundedread.h"
#include "replay/lenientjson.h"
#include "replay/replaylog.h"

#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace {

template <typename Integer> std::optional<Integer> readLittleEndian(QIODevice& device)
{
    const QByteArray bytes = device.read(sizeof(Integer));
    if (bytes.size() != sizeof(Integer))
        return std::nullopt;
    return qFromLittleEndian<Integer>(bytes.constData());
}

void mergeMembers(QVariantMap& target, const QJsonObject& object)
{
    const QVariantMap members = object.toVariantMap();
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        target.insert(it.key(), it.value());
}

// Real replay blocks hold at most a few thousand JSON values. Each value costs a few
// hundred bytes once converted to variants, so a crafted block of millions of tiny
// values (50 MB of "[1,1,1,...") would take gigabytes and minutes; such a block is not
// read as JSON. The limit is fifty times the largest block seen in real files.
constexpr qsizetype maxJsonValues = 250'000;

// Counts the places where a JSON value can start (document start, "[", "{", "," and
// ":" outside strings): an upper bound of the number of values, found in one cheap pass.
bool hasMoreJsonValuesThan(QByteArrayView text, qsizetype limit)
{
    qsizetype values = 1;
    bool inString = false;
    bool escaped = false;
    for (const char character : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (character == '\\')
                escaped = true;
            else if (character == '"')
                inString = false;
        } else if (character == '"') {
            inString = true;
        } else if (character == ',' || character == '[' || character == '{' || character == ':') {
            if (++values > limit)
                return true;
        }
    }
    return false;
}

void classifyBlock(const QByteArray& block, ReplayBlocks& blocks)
{
    const QJsonDocument document =
        hasMoreJsonValuesThan(block, maxJsonValues) ? QJsonDocument() : parseJsonAllowingNonFiniteNumbers(block);
    if (document.isObject()) {
        mergeMembers(blocks.members, document.object());
    } else if (document.isArray()) {
        const QJsonArray array = document.array();
        if (!array.isEmpty() && array.first().isObject())
            mergeMembers(blocks.members, array.first().toObject());
    } else {
        blocks.battleStream = block;
        blocks.hasBattleStreamBlock = true;
    }
}

} // namespace

bool startsAsReplay(QByteArrayView firstBytes)
{
    return firstBytes.size() >= qsizetype(sizeof(replayFormatIdentifier)) &&
           qFromLittleEndian<quint32>(firstBytes.data()) == replayFormatIdentifier;
}

bool fileStartsAsReplay(const QString& filePath)
{
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) && startsAsReplay(file.read(sizeof(replayFormatIdentifier)));
}

std::optional<ReplayBlocks> readReplayBlocks(QIODevice& device)
{
    const std::optional<quint32> formatIdentifier = readLittleEndian<quint32>(device);
    const std::optional<quint32> blockCount = readLittleEndian<quint32>(device);
    if (!formatIdentifier || !blockCount) {
        qCWarning(replayLog) << "Not a replay file: it is too short for the format's header";
        return std::nullopt;
    }

    ReplayBlocks blocks;
    for (quint32 index = 0; index < *blockCount; ++index) {
        const std::optional<qint32> size = readLittleEndian<qint32>(device);
        if (!size) {
            qCWarning(replayLog) << "The size of block" << index << "cannot be read: the file ends before it";
            return blocks;
        }
        const QByteArray block = readAtMost(device, *size);
        if (block.size() != *size) {
            qCWarning(replayLog) << "Block" << index << "is cut short: the file ends inside it";
            return blocks;
        }
        classifyBlock(block, blocks);
        if (index == 0)
            blocks.firstBlockVehicles = blocks.members.value(QStringLiteral("vehicles")).toMap();
    }
    blocks.allBlocksRead = true;
    return blocks;
}
