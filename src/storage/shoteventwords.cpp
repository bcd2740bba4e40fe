/*
 * Turns the shot events of a replay map between the word form and the coded form. words() reads
 * the words once from a resource; codedEvent replaces the unknown-vehicle word by a known flag and
 * critical-hit words by bits of a mask, and wordedEvent does the reverse. withEvents applies
 * either conversion to each event of the shot events list.
 */
#include "storage/shoteventwords.h"

#include "replay/replaykeys.h"
#include "replay/shotevent.h"
#include "replay/shoteventkeys.h"
#include "storage/storelog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <bit>

using namespace Qt::StringLiterals;

namespace {

// The key of the word form's critical hits.
const QString criticalHitWordsKey = u"criticalHits"_s;

struct Words
{
    // A word's index in this list is its bit number in the critical hit mask.
    QStringList criticalHitsByBit;
    QString unknownVehicle;
};

const Words& words()
{
    // The table is read on the first call only; if the resource cannot be opened, the empty table
    // stays for the rest of the run.
    static const Words table = [] {
        QFile file(u":/storage/shot-event-words.json"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(storeLog) << "The words of stored damage events cannot be read:" << file.errorString();
            return Words();
        }
        // Unreadable JSON gives an empty object, so both fields stay empty.
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        Words read;
        for (const QJsonValue& word : json.value(u"criticalHitsByBit"_s).toArray())
            read.criticalHitsByBit.append(word.toString());
        read.unknownVehicle = json.value(u"unknownVehicle"_s).toString();
        return read;
    }();
    return table;
}

void codeName(QVariantMap& event, const QString& nameKey, const QString& knownKey)
{
    // An event that carries the flag is coded already and is left alone, so coding twice changes
    // nothing.
    if (event.contains(knownKey))
        return;
    // With no unknown word loaded, every name counts as known; a name equal to the word is cleared
    // to an empty string and marked not known.
    const bool known = words().unknownVehicle.isEmpty() || event.value(nameKey).toString() != words().unknownVehicle;
    if (!known)
        event.insert(nameKey, QString());
    event.insert(knownKey, known);
}

QVariantMap codedEvent(QVariantMap event)
{
    codeName(event, ShotEventKeys::attackerName, ShotEventKeys::attackerKnown);
    codeName(event, ShotEventKeys::targetName, ShotEventKeys::targetKnown);
    // Without critical-hit words, any mask the event has stays as it is.
    if (!event.contains(criticalHitWordsKey))
        return event;
    // Bits are added to any mask already present; a missing mask reads as 0.
    unsigned int mask = event.value(ShotEventKeys::criticalHitMask).toUInt();
    QStringList unread;
    for (const QString& word : event.take(criticalHitWordsKey).toStringList()) {
        // The word's position gives its bit: a word at index 3 sets 1u << 3, which is 8.
        const qsizetype bit = words().criticalHitsByBit.indexOf(word);
        if (bit >= 0)
            mask |= 1u << bit;
        else
            unread.append(word);
    }
    event.insert(ShotEventKeys::criticalHitMask, mask);
    if (!unread.isEmpty())
        event.insert(criticalHitWordsKey, unread);
    return event;
}

void wordName(QVariantMap& event, const QString& nameKey, const QString& knownKey)
{
    // take removes the flag; a false flag puts the unknown word back as the name, and a true one
    // keeps the name.
    if (!event.take(knownKey).toBool())
        event.insert(nameKey, words().unknownVehicle);
}

QVariantMap wordedEvent(QVariantMap event)
{
    if (event.contains(ShotEventKeys::attackerKnown))
        wordName(event, ShotEventKeys::attackerName, ShotEventKeys::attackerKnown);
    if (event.contains(ShotEventKeys::targetKnown))
        wordName(event, ShotEventKeys::targetName, ShotEventKeys::targetKnown);
    if (!event.contains(ShotEventKeys::criticalHitMask))
        return event;
    // The mask is removed, and its kinds are written out as words below.
    const CriticalHits hits = criticalHitsOfMask(event.take(ShotEventKeys::criticalHitMask).toUInt());
    QStringList shown;
    for (const CriticalHit hit : criticalHitKinds()) {
        const auto bit = std::countr_zero(static_cast<unsigned int>(hit));
        // A kind whose bit has no word in the table is left out.
        if (hits.testFlag(hit) && bit < words().criticalHitsByBit.size())
            shown.append(words().criticalHitsByBit.at(bit));
    }
    // Words that named no bit when coded follow the known ones, so a round trip keeps them.
    shown.append(event.value(criticalHitWordsKey).toStringList());
    event.insert(criticalHitWordsKey, shown);
    return event;
}

QVariantMap withEvents(QVariantMap replay, QVariantMap (*convert)(QVariantMap event))
{
    // A replay without shot events comes back unchanged.
    const auto found = replay.find(ReplayKeys::shotEvents);
    if (found == replay.end())
        return replay;
    QVariantList events = found->toList();
    for (QVariant& event : events)
        event = convert(event.toMap());
    *found = events;
    return replay;
}

} // namespace

namespace ShotEventWords {

QVariantMap coded(QVariantMap replay)
{
    return withEvents(std::move(replay), codedEvent);
}

QVariantMap worded(QVariantMap replay)
{
    return withEvents(std::move(replay), wordedEvent);
}

} // namespace ShotEventWords
