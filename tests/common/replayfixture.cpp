/*
 * Builds replay file bytes for tests. Little-endian encoders produce packets and damage payloads,
 * and two Blowfish chaining modes encipher the block stream and the trailing stream. ReplayFile
 * collects blocks and trailing bytes and lays them out as format identifier, block count,
 * size-prefixed blocks, then trailing bytes. Its builder methods return *this so calls chain, as
 * writeReplay does.
 */
#include "common/replayfixture.h"

#include "replay/blowfish.h"
#include "replay/replayblocks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtEndian>

namespace ReplayFixture {

namespace {

// Damage reports travel as packets of this type.
constexpr qint8 entityMethodPacket = 8;

// qToLittleEndian writes sizeof(Integer) bytes in little-endian order whatever the host order is;
// it is also used here for double and float.
template <typename Integer> void appendLittleEndian(QByteArray& bytes, Integer value)
{
    char buffer[sizeof(Integer)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(Integer));
}

// For example, a 3-byte block becomes 03 00 00 00 followed by those 3 bytes.
QByteArray sizedBlock(const QByteArray& bytes)
{
    QByteArray block;
    appendLittleEndian<qint32>(block, static_cast<qint32>(bytes.size()));
    return block + bytes;
}

} // namespace

QByteArray defaultKey()
{
    return QByteArray::fromHex("DE72BEA0DE04BEB1DEFEBEEFDEADBEEF");
}

// The header is 1 + 8 + 4 = 13 bytes. Passing a length other than the payload's size lets a test
// build a packet whose length does not match its payload.
QByteArray packetWithLength(qint8 type, double clock, qint32 length, const QByteArray& payload)
{
    QByteArray bytes;
    appendLittleEndian<qint8>(bytes, type);
    appendLittleEndian<double>(bytes, clock);
    appendLittleEndian<qint32>(bytes, length);
    return bytes + payload;
}

QByteArray packet(qint8 type, double clock, const QByteArray& payload)
{
    return packetWithLength(type, clock, static_cast<qint32>(payload.size()), payload);
}

// Layout: target 4, method 4, zero 4, 8 zero bytes, attacker 4, damage 2, two zero shorts 4, flags
// 2, giving 32 bytes.
QByteArray damagePayload(const DamageReport& report)
{
    QByteArray payload;
    appendLittleEndian<quint32>(payload, report.targetId);
    appendLittleEndian<qint32>(payload, report.method);
    appendLittleEndian<qint32>(payload, 0);
    payload.append(8, '\0');
    appendLittleEndian<quint32>(payload, report.attackerId);
    appendLittleEndian<qint16>(payload, report.damage);
    appendLittleEndian<qint16>(payload, 0);
    appendLittleEndian<qint16>(payload, 0);
    appendLittleEndian<quint16>(payload, report.flags);
    return payload;
}

QByteArray damagePackets(const QList<DamageReport>& reports)
{
    QByteArray packets;
    for (const DamageReport& report : reports)
        packets += packet(entityMethodPacket, report.clock, damagePayload(report));
    return packets;
}

// CBC: each plaintext block is XORed with the previous ciphertext block (zero for the first)
// before it is enciphered.
QByteArray encipher(const QByteArray& plaintext, const QByteArray& key)
{
    const Blowfish cipher(key);
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    quint32 previousLeft = 0;
    quint32 previousRight = 0;
    for (qsizetype offset = 0; offset + 8 <= plaintext.size(); offset += 8) {
        quint32 left = qFromLittleEndian<quint32>(plaintext.constData() + offset) ^ previousLeft;
        quint32 right = qFromLittleEndian<quint32>(plaintext.constData() + offset + 4) ^ previousRight;
        cipher.encryptBlock(left, right);
        qToLittleEndian(left, ciphertext.data() + offset);
        qToLittleEndian(right, ciphertext.data() + offset + 4);
        previousLeft = left;
        previousRight = right;
    }
    return ciphertext;
}

QByteArray encipherPlaintextChained(const QByteArray& plaintext, const QByteArray& key)
{
    const Blowfish cipher(key);
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    quint32 previousLeft = 0;
    quint32 previousRight = 0;
    for (qsizetype offset = 0; offset + 8 <= plaintext.size(); offset += 8) {
        const quint32 plainLeft = qFromBigEndian<quint32>(plaintext.constData() + offset);
        const quint32 plainRight = qFromBigEndian<quint32>(plaintext.constData() + offset + 4);
        quint32 left = plainLeft ^ previousLeft;
        quint32 right = plainRight ^ previousRight;
        cipher.encryptBlock(left, right);
        qToBigEndian(left, ciphertext.data() + offset);
        qToBigEndian(right, ciphertext.data() + offset + 4);
        // Unlike encipher, the chain carries the plaintext block, not the ciphertext, and the
        // halves are read and written big-endian.
        previousLeft = plainLeft;
        previousRight = plainRight;
    }
    return ciphertext;
}

QByteArray battleStreamBlock(const QByteArray& packets, const QByteArray& key)
{
    QByteArray compressed = qCompress(packets);
    // Pads to a whole 8-byte block: a 21-byte result gets (8 - 5) % 8 = 3 zero bytes, and a
    // 16-byte one gets none.
    compressed.append((8 - compressed.size() % 8) % 8, '\0');
    return encipher(compressed, key);
}

QByteArray gamePacket(quint32 type, float clock, const QByteArray& payload)
{
    QByteArray bytes;
    appendLittleEndian<quint32>(bytes, static_cast<quint32>(payload.size()));
    appendLittleEndian<quint32>(bytes, type);
    appendLittleEndian<float>(bytes, clock);
    return bytes + payload;
}

QByteArray entityMessage(quint32 entityId, qint32 memberId, const QByteArray& arguments)
{
    QByteArray payload;
    appendLittleEndian<quint32>(payload, entityId);
    appendLittleEndian<qint32>(payload, memberId);
    appendLittleEndian<qint32>(payload, static_cast<qint32>(arguments.size()));
    return payload + arguments;
}

QByteArray trailingStream(const QByteArray& packets, const QByteArray& key)
{
    // qCompress puts the inflated size in front of the zlib stream; the game writes it beside the compressed size.
    QByteArray compressed = qCompress(packets).mid(4);
    // The size is taken before padding, so the header tells how many deciphered bytes are zlib
    // data.
    const qsizetype compressedSize = compressed.size();
    compressed.append((8 - compressedSize % 8) % 8, '\0');
    QByteArray stream;
    // These two sizes are written in the clear; only the padded zlib stream after them is
    // enciphered.
    appendLittleEndian<quint32>(stream, static_cast<quint32>(packets.size()));
    appendLittleEndian<quint32>(stream, static_cast<quint32>(compressedSize));
    return stream + encipherPlaintextChained(compressed, key);
}

ReplayFile& ReplayFile::addJson(const QVariantMap& object)
{
    // Compact JSON, so a block holds no indentation or newlines.
    return addBlock(QJsonDocument(QJsonObject::fromVariantMap(object)).toJson(QJsonDocument::Compact));
}

ReplayFile& ReplayFile::addJsonArray(const QVariantList& array)
{
    return addBlock(QJsonDocument(QJsonArray::fromVariantList(array)).toJson(QJsonDocument::Compact));
}

ReplayFile& ReplayFile::addBlock(const QByteArray& bytes)
{
    m_blocks.append(bytes);
    return *this;
}

ReplayFile& ReplayFile::addBattleStream(const QByteArray& packets, const QByteArray& key)
{
    return addBlock(battleStreamBlock(packets, key));
}

ReplayFile& ReplayFile::declareBlockCount(quint32 count)
{
    m_declaredCount = count;
    return *this;
}

ReplayFile& ReplayFile::appendBytes(const QByteArray& bytes)
{
    m_trailing += bytes;
    return *this;
}

QByteArray ReplayFile::bytes() const
{
    QByteArray file;
    appendLittleEndian<quint32>(file, replayFormatIdentifier);
    // A declared count overrides the real one, letting a test write a count that disagrees with
    // the blocks.
    appendLittleEndian<quint32>(file, m_declaredCount.value_or(static_cast<quint32>(m_blocks.size())));
    for (const QByteArray& block : m_blocks)
        file += sizedBlock(block);
    return file + m_trailing;
}

bool ReplayFile::write(const QString& path) const
{
    QFile file(path);
    const QByteArray content = bytes();
    // Truncate replaces any earlier content. The result is false when opening fails or fewer bytes
    // are written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QString writeNewFile(const QString& folder, const QByteArray& bytes)
{
    // QTemporaryFile replaces XXXXXX with a unique part of the name, and setAutoRemove(false)
    // keeps the file after this object is destroyed.
    QTemporaryFile file(folder + QStringLiteral("/replay-XXXXXX.wotreplay"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

bool writeReplay(const QString& path, const QVariantMap& json, const QList<DamageReport>& reports)
{
    // The battle stream is enciphered with the default key.
    return ReplayFile().addJson(json).addBattleStream(damagePackets(reports)).write(path);
}

} // namespace ReplayFixture
