#pragma once

#include <QVariantMap>

// The word form of a parsed replay's damage events, which stores kept before their events carried codes: under
// "criticalHits" a list of the critical hits' Ukrainian words in ascending bit order, and a Ukrainian word for
// "unknown" as the name of a vehicle that is not known, without the coded keys. The replays.json of earlier versions
// and varnholt-cli's JSON keep this form. Its words are the data of that form, read from
// data/storage/shot-event-words.json; the code matches them only to turn one form into the other.
namespace ShotEventWords {

// The replay's JSON form with the events of its "shot_events" in the coded form that ShotEventKeys names; events coded
// already stay as they are. A word that names no critical hit stays under "criticalHits", which nothing reads, so
// that nothing stored is lost.
QVariantMap coded(QVariantMap replay);

// The replay's JSON form with the events of its "shot_events" in the word form.
QVariantMap worded(QVariantMap replay);

} // namespace ShotEventWords
