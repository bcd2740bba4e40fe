#pragma once

#include <QByteArray>
#include <QVariantMap>

// Writes a parsed replay as compact JSON straight from its variants, giving the bytes of
// QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact). Storing a battle spent most of its time building
// Qt's JSON tree only to write it out; this writes in one pass, several times faster.
//
// Maps, lists, strings, booleans, integers, doubles and floats (widened as Qt widens them) are written directly;
// any other kind of value goes through QJsonValue::fromVariant, as Qt would convert it.
namespace JsonVariantWriter {

QByteArray compact(const QVariantMap& map);

} // namespace JsonVariantWriter
