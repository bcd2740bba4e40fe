#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Builds .wotreplay files in code for tests.
//
//   ReplayFixture::ReplayFile file;
//   file.addJson({{"playerID", 7}, {"personal", QVariantMap{...}}});
//   file.addBattleStream(ReplayFixture::damagePackets({{12.5, 2, 7, 150, 0x0002}}));
//   file.write(dir.filePath("battle.wotreplay"));
//
// The battle stream is the enciphered block a reader deciphers with the replay key (Blowfish on little-endian
// halves, CBC with a zero initialisation vector) and inflates with qUncompress.
namespace ReplayFixture {

// The key that the reader uses unless VARNHOLT_REPLAY_KEY says otherwise.
QByteArray defaultKey();

// One damage report of the battle stream, with the entity ids of the damaged and the attacking vehicle.
struct DamageReport
{
    double clock = 0.0;
    quint32 targetId = 0;
    quint32 attackerId = 0;
    qint16 damage = 0;
    quint16 flags = 0;
    qint32 method = 100;
};

// One packet: signed 8-bit type, 8-byte clock, signed 32-bit payload length (the payload's own unless given), payload.
QByteArray packet(qint8 type, double clock, const QByteArray& payload);
QByteArray packetWithLength(qint8 type, double clock, qint32 length, const QByteArray& payload);
// The 32-byte payload of a damage report.
QByteArray damagePayload(const DamageReport& report);
// Type-8 packets, one per report, in order.
QByteArray damagePackets(const QList<DamageReport>& reports);

// Blowfish-CBC on little-endian halves with a zero initialisation vector; the length must be a multiple of 8.
QByteArray encipher(const QByteArray& plaintext, const QByteArray& key = defaultKey());
// Blowfish on big-endian halves, each plaintext block XORed with the previous plaintext block before it is
// enciphered; the length must be a multiple of 8. This is how the game enciphers the stream after the blocks.
QByteArray encipherPlaintextChained(const QByteArray& plaintext, const QByteArray& key = defaultKey());
// Packets as the battle stream block holds them: qCompress'ed, zero-padded to whole blocks, enciphered.
QByteArray battleStreamBlock(const QByteArray& packets, const QByteArray& key = defaultKey());

// The battle stream that real replay files carry after their last block: packets of a uint32 payload length,
// uint32 type, float32 clock and the payload, all little-endian.
QByteArray gamePacket(quint32 type, float clock, const QByteArray& payload);
// The payload of a method call (packet type 8) or property change (type 7) of an entity.
QByteArray entityMessage(quint32 entityId, qint32 memberId, const QByteArray& arguments);
// Packets as the file holds them: inflated size, compressed size, then the zlib stream, zero-padded to whole
// blocks and enciphered with encipherPlaintextChained. Append it to a file with ReplayFile::appendBytes.
QByteArray trailingStream(const QByteArray& packets, const QByteArray& key = defaultKey());

// A replay file: the format identifier, the block count and the blocks, then any trailing bytes.
class ReplayFile final
{
public:
    ReplayFile& addJson(const QVariantMap& object);
    ReplayFile& addJsonArray(const QVariantList& array);
    ReplayFile& addBlock(const QByteArray& bytes);
    ReplayFile& addBattleStream(const QByteArray& packets, const QByteArray& key = defaultKey());
    // Writes this count instead of the number of blocks added.
    ReplayFile& declareBlockCount(quint32 count);
    ReplayFile& appendBytes(const QByteArray& bytes);

    QByteArray bytes() const;
    // Writes the file; returns whether it was written whole.
    bool write(const QString& path) const;

private:
    QList<QByteArray> m_blocks;
    std::optional<quint32> m_declaredCount;
    QByteArray m_trailing;
};

// Writes the bytes to a new file in the folder and returns its path; an empty text when that fails.
QString writeNewFile(const QString& folder, const QByteArray& bytes);

// A replay with a JSON block and a battle stream of the given damage reports.
bool writeReplay(const QString& path, const QVariantMap& json, const QList<DamageReport>& reports);

} // namespace ReplayFixture
