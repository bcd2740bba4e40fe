/*
 * Turns a ParsedReplay into bytes for the store and back again. The bytes are the magic, one
 * format byte, and then the qCompress output of a QDataStream payload. Writer and Reader walk the
 * same per-type fields() lists, so each record's field order is written down once and both
 * directions follow it. Reader checks the stream status as it goes: any damaged, short or leftover
 * byte rejects the whole replay. decode also accepts the older compressed JSON form, and encode
 * drops the positions before writing.
 */
#include "storage/storedreplay.h"

#include "storage/storelog.h"

#include <QBuffer>
#include <QCborMap>
#include <QCborValue>
#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>

#include <concepts>

namespace {

// The first bytes of the binary form. The compressed JSON kept before begins with its length as four big-endian
// bytes, which these would make more than a gigabyte: more than SQLite keeps in one value.
constexpr QByteArrayView magic = "VhRp";
// Raised whenever the fields or their order change; a decoder reads every format up to its own.
// 2: text as UTF-8, the blocks as CBOR (format 1 kept both as Qt's own UTF-16 and variants: a third larger).
constexpr quint8 formatVersion = 2;
// The oldest format decodeBinary accepts; in format 1, text and maps are read with QDataStream's
// own operators.
constexpr quint8 firstFormat = 1;
// Fixed on both the writing and the reading side, so QDataStream's encodings of plain values do
// not follow the Qt build's default; changing it changes how stored bytes are read.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

// A record's fields are listed once, in one order, by a function that a Writer calls with the record as it is and a
// Reader with one to fill.
template <typename T, typename Type>
concept Record = std::same_as<std::remove_const_t<T>, Type>;
// Streams a record into a QDataStream it only refers to, and never owns.
class Writer final
{
public:
    explicit Writer(QDataStream& stream)
        : m_stream(stream)
    {}

    // The call each fields() function makes once per member; it picks the matching put overload.
    template <typename T> void operator()(const T& value) { put(value); }

private:
    // Used for any type with no more specific overload. Overload resolution sends optionals,
    // lists, hashes, flags, strings and maps to the overloads below first.
    template <typename T> void put(const T& value)
    {
        // Enums go out as qint32, which Reader::get reads back and casts; a type with a fields()
        // overload recurses; anything else uses QDataStream's own operator.
        if constexpr (std::is_enum_v<T>)
            m_stream << qint32(value);
        else if constexpr (requires { fields(*this, value); })
            fields(*this, value);
        else
            m_stream << value;
    }
    // A presence flag first, so that Reader knows whether a value follows.
    template <typename T> void put(const std::optional<T>& value)
    {
        m_stream << value.has_value();
        if (value)
            put(*value);
    }
    // A quint32 count, then the elements; Reader checks the count against the bytes left.
    template <typename T> void put(const QList<T>& values)
    {
        m_stream << quint32(values.size());
        for (const T& value : values)
            put(value);
    }
    // Entries go out in the hash's iteration order, so equal hashes may encode differently; Reader
    // rebuilds the hash whatever the order.
    template <typename K, typename V> void put(const QHash<K, V>& values)
    {
        m_stream << quint32(values.size());
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
            put(entry.key());
            put(entry.value());
        }
    }
    // The flag bits as a quint32, read back with QFlags::fromInt.
    template <typename F> void put(const QFlags<F>& flags) { m_stream << quint32(flags.toInt()); }
    // UTF-8 as a length-prefixed QByteArray, which format 2 introduced.
    void put(const QString& text) { m_stream << text.toUtf8(); }
    // The map as the bytes of one CBOR map, which Reader parses and checks.
    void put(const QVariantMap& map) { m_stream << QCborMap::fromVariantMap(map).toCborValue().toCbor(); }

    QDataStream& m_stream;
};

// Fills a record from a QDataStream, reading each field in the order fields() gives.
class Reader final
{
public:
    // The format tells get() whether text and maps are stored the format-1 way or the format-2
    // way.
    Reader(QDataStream& stream, quint8 format)
        : m_stream(stream)
        , m_format(format)
    {}

    template <typename T> void operator()(T& value) { get(value); }
    // A bad status stays bad, since QDataStream::setStatus only replaces Ok. One ok() check after
    // the whole record therefore catches a failure anywhere in it.
    bool ok() const { return m_stream.status() == QDataStream::Ok; }

private:
    template <typename T> void get(T& value)
    {
        // Read as the qint32 Writer wrote, then cast back to the enum.
        if constexpr (std::is_enum_v<T>) {
            qint32 number = 0;
            m_stream >> number;
            value = T(number);
        } else if constexpr (requires { fields(*this, value); }) {
            fields(*this, value);
        } else {
            m_stream >> value;
        }
    }
    template <typename T> void get(std::optional<T>& value)
    {
        bool present = false;
        m_stream >> present;
        // Reset first, so a missing or failed value leaves the optional empty rather than holding
        // an older value.
        value.reset();
        if (present && ok())
            get(value.emplace());
    }
    // A count is never more than the bytes left, each element taking one at least: damaged bytes allocate nothing.
    bool count(quint32& number)
    {
        // The count is widened to quint64 for the comparison. For example, a count of 1000 with
        // 200 bytes left marks the stream corrupt, and nothing is reserved.
        m_stream >> number;
        if (ok() && number <= quint64(m_stream.device()->bytesAvailable()))
            return true;
        m_stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    template <typename T> void get(QList<T>& values)
    {
        quint32 number = 0;
        // Cleared before reading, so a rejected count leaves an empty list.
        values.clear();
        if (!count(number))
            return;
        values.reserve(number);
        // Stops at the first failed element; the half-read list is discarded anyway, because ok()
        // turns false.
        for (quint32 i = 0; i < number && ok(); ++i)
            get(values.emplace_back());
    }
    template <typename K, typename V> void get(QHash<K, V>& values)
    {
        quint32 number = 0;
        values.clear();
        if (!count(number))
            return;
        for (quint32 i = 0; i < number && ok(); ++i) {
            // A default key, so that a failed read leaves a defined value. A repeated key has its
            // later value win, because values[key] reuses the entry.
            K key{};
            get(key);
            get(values[key]);
        }
    }
    template <typename F> void get(QFlags<F>& flags)
    {
        quint32 bits = 0;
        m_stream >> bits;
        flags = QFlags<F>::fromInt(bits);
    }
    void get(QString& text)
    {
        // Format 1 stored text as QDataStream's native UTF-16 QString.
        if (m_format < 2) {
            m_stream >> text;
            return;
        }
        QByteArray utf8;
        m_stream >> utf8;
        text = QString::fromUtf8(utf8);
    }
    void get(QVariantMap& map)
    {
        // Format 1 stored maps as QDataStream's native QVariantMap.
        if (m_format < 2) {
            m_stream >> map;
            return;
        }
        QByteArray cbor;
        m_stream >> cbor;
        QCborParserError error;
        const QCborValue value = QCborValue::fromCbor(cbor, &error);
        // A parse error or a CBOR value that is not a map marks the stream corrupt, which makes
        // decodeBinary reject the replay.
        if (error.error != QCborError::NoError || !value.isMap()) {
            m_stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        map = value.toMap().toVariantMap();
    }

    QDataStream& m_stream;
    // Always replaced by the constructor's argument.
    quint8 m_format = formatVersion;
};

// Every fields() list sets the byte order of its record. Adding, removing or reordering members
// needs a higher formatVersion and a Reader branch for the older order. The Record concept lets
// one template take the const record from Writer and the mutable one from Reader.
template <typename Io> void fields(Io& io, Record<EnemyDetails> auto& d)
{
    io(d.entityId), io(d.typeCompDescr), io(d.damageDealt), io(d.directHits), io(d.piercings), io(d.spotted);
    io(d.crits), io(d.damageAssistedRadio), io(d.damageAssistedTrack), io(d.damageReceived), io(d.targetKills);
}

template <typename Io> void fields(Io& io, Record<PersonalResults> auto& p)
{
    io(p.typeCompDescr), io(p.damageDealt), io(p.damageAssistedRadio), io(p.damageAssistedTrack);
    io(p.damageBlockedByArmor), io(p.kills), io(p.spotted), io(p.shots), io(p.directHits), io(p.piercings);
    io(p.potentialDamageReceived), io(p.damageReceived), io(p.capturePoints), io(p.droppedCapturePoints), io(p.xp);
    io(p.credits), io(p.originalXP), io(p.originalCredits), io(p.repairCost), io(p.ammunitionCost);
    io(p.consumablesCost), io(p.freeXP), io(p.team), io(p.health), io(p.deathReason), io(p.markOfMastery);
    io(p.marksOnGun), io(p.isFirstBlood), io(p.achievements), io(p.details);
}

template <typename Io> void fields(Io& io, Record<ResultPlayer> auto& p)
{
    io(p.name), io(p.realName), io(p.clanAbbrev), io(p.team);
}

template <typename Io> void fields(Io& io, Record<BattleResults> auto& r)
{
    io(r.arenaUniqueId), io(r.winnerTeam), io(r.bonusType), io(r.durationSeconds), io(r.arenaCreateTime);
    io(r.recorder), io(r.players);
}

template <typename Io> void fields(Io& io, Record<ShotEvent> auto& e)
{
    io(e.timestamp), io(e.attackerId), io(e.targetId), io(e.damage), io(e.attackerName), io(e.targetName);
    io(e.attackerKnown), io(e.targetKnown), io(e.isFriendlyFire), io(e.isPenetration), io(e.isRicochet);
    io(e.isShellExplosion), io(e.isNoDamage), io(e.criticalHits), io(e.cause);
}

template <typename Io> void fields(Io& io, Record<ArenaPeriodChange> auto& c)
{
    io(c.clock), io(c.period);
}

template <typename Io> void fields(Io& io, Record<StreamTimes> auto& t)
{
    io(t.periodChanges), io(t.recordingEnd);
}

template <typename Io> void fields(Io& io, Record<ReplayVehicle> auto& v)
{
    io(v.entityId), io(v.team), io(v.name), io(v.vehicleType), io(v.clanAbbrev), io(v.accountId), io(v.typeCompDescr);
    io(v.damageDealt), io(v.damageAssistedRadio), io(v.damageAssistedTrack), io(v.damageBlockedByArmor), io(v.kills);
    io(v.spotted), io(v.capturePoints), io(v.droppedCapturePoints), io(v.xp), io(v.deathReason);
}

template <typename Io> void fields(Io& io, Record<ParsedReplay> auto& r)
{
    io(r.filePath), io(r.playerName), io(r.playerId), io(r.playerVehicle), io(r.mapTag), io(r.mapDisplayName);
    io(r.serverName), io(r.dateTime), io(r.battleType), io(r.gameplayId), io(r.clientVersionFromXml);
    io(r.clientVersionFromExe), io(r.vehicles), io(r.results), io(r.shotEvents), io(r.streamTimes), io(r.blocks);
}

// Expects bytes longer than the magic, which decode checks, so the version byte at that position
// exists.
std::optional<ParsedReplay> decodeBinary(QByteArrayView bytes)
{
    const quint8 version = quint8(bytes.at(magic.size()));
    if (version < firstFormat || version > formatVersion) {
        qCWarning(storeLog) << "A stored replay has format" << version << "which this version does not read";
        return std::nullopt;
    }
    const QByteArrayView compressed = bytes.sliced(magic.size() + 1);
    // qUncompress yields an empty array for damaged input, which the check below turns into a
    // rejection.
    QByteArray payload = qUncompress(reinterpret_cast<const uchar*>(compressed.data()), compressed.size());
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(streamVersion);
    ParsedReplay replay;
    Reader reader(stream, version);
    reader(replay);
    // An empty payload, a failed read, or bytes left after the record all mean damage. Any one of
    // them returns nothing rather than a partly filled replay.
    if (payload.isEmpty() || !reader.ok() || !stream.atEnd()) {
        qCWarning(storeLog) << "A stored replay cannot be read: its bytes are damaged";
        return std::nullopt;
    }
    return replay;
}

// For the older form: qCompress output of a JSON object.
std::optional<ParsedReplay> decodeJson(QByteArrayView bytes)
{
    const QVariantMap json =
        QJsonDocument::fromJson(qUncompress(reinterpret_cast<const uchar*>(bytes.data()), bytes.size()))
            .object()
            .toVariantMap();
    // Bytes that fail to uncompress or parse give an empty map and so return nothing; so does an
    // empty JSON object.
    if (json.isEmpty())
        return std::nullopt;
    return ParsedReplay::fromJson(json);
}

} // namespace

namespace StoredReplay {

// Produces the magic, then one formatVersion byte, then qCompress of the payload. qCompress's own
// four-byte length header follows the format byte.
QByteArray encode(const ParsedReplay& replay)
{
    QByteArray payload;
    {
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        stream.setVersion(streamVersion);
        Writer writer(stream);
        // A copy, so the caller's replay keeps its positions.
        ParsedReplay kept = replay;
        kept.positions.reset();
        writer(kept);
    }
    return magic.toByteArray() + char(formatVersion) + qCompress(payload);
}

std::optional<ParsedReplay> decode(QByteArrayView bytes)
{
    // Bytes no longer than the magic, or not starting with it, are tried as the older JSON form.
    if (bytes.size() > magic.size() && bytes.startsWith(magic))
        return decodeBinary(bytes);
    return decodeJson(bytes);
}

} // namespace StoredReplay
