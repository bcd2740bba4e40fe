#include "storage/jsonvariantwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QVariantList>

#include <cmath>
#include <utility>

namespace JsonVariantWriter {

namespace {

// Declared ahead because objects and lists recurse into it before its definition.
void writeValue(QByteArray& json, const QVariant& value);

char hexDigit(uint value)
{
    // Gives a lowercase hex digit for 0 to 15, so 11 gives 'b'.
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

void writeString(QByteArray& json, QStringView text)
{
    json += '"';
    // The first unit of the run not yet written; each run is converted to UTF-8 in one piece.
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype upTo) {
        if (upTo > plainFrom)
            json += text.sliced(plainFrom, upTo - plainFrom).toUtf8();
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        // A whole surrogate pair stays in the plain run, and both units are passed, so toUtf8
        // writes it as one four-byte character.
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        const bool loneSurrogate = QChar::isSurrogate(unit);
        // Everything from 0x20 up stays literal except quote, backslash and lone surrogates,
        // including '/' and non-ASCII text.
        if (unit >= 0x20 && unit != u'"' && unit != u'\\' && !loneSurrogate)
            continue;
        flushPlain(at);
        plainFrom = at + 1;
        json += '\\';
        if (loneSurrogate) {
            json += 'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                json += hexDigit((unit >> shift) & 0xf);
            continue;
        }
        switch (unit) {
        case u'"':
            json += '"';
            break;
        case u'\\':
            json += '\\';
            break;
        case u'\b':
            json += 'b';
            break;
        case u'\f':
            json += 'f';
            break;
        case u'\n':
            json += 'n';
            break;
        case u'\r':
            json += 'r';
            break;
        case u'\t':
            json += 't';
            break;
        default:
            json += "u00";
            json += hexDigit(unit >> 4);
            json += hexDigit(unit & 0xf);
        }
    }
    flushPlain(text.size());
    json += '"';
}

void writeDouble(QByteArray& json, double value)
{
    if (std::isfinite(value))
        json += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    else
        json += "null";
}

void writeObject(QByteArray& json, const QVariantMap& map)
{
    json += '{';
    bool first = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // exchange returns the old flag, so a comma precedes every member but the first.
        if (!std::exchange(first, false))
            json += ',';
        writeString(json, it.key());
        json += ':';
        writeValue(json, it.value());
    }
    json += '}';
}

void writeList(QByteArray& json, const QVariantList& list)
{
    json += '[';
    bool first = true;
    for (const QVariant& item : list) {
        if (!std::exchange(first, false))
            json += ',';
        writeValue(json, item);
    }
    json += ']';
}

// A kind of value this writer does not know, converted and written by Qt itself: inside a one-element array, since
// a document holds only an array or an object.
void writeConverted(QByteArray& json, const QVariant& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    // Drops the brackets of the one-element array: [x] gives x.
    json += QByteArrayView(array).sliced(1, array.size() - 2);
}

void writeValue(QByteArray& json, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        // The map is read in place, without converting the variant.
        writeObject(json, *static_cast<const QVariantMap*>(value.constData()));
        return;
    case QMetaType::QVariantList:
        writeList(json, *static_cast<const QVariantList*>(value.constData()));
        return;
    case QMetaType::QString:
        writeString(json, *static_cast<const QString*>(value.constData()));
        return;
    case QMetaType::Bool:
        json += value.toBool() ? "true" : "false";
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    // Both int types and unsigned int fit in a long long exactly.
    case QMetaType::UInt:
        json += QByteArray::number(value.toLongLong());
        return;
    case QMetaType::Double:
        writeDouble(json, value.toDouble());
        return;
    case QMetaType::Float:
        writeDouble(json, double(value.toFloat()));
        return;
    // An empty variant is written as null, like a null pointer.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        json += "null";
        return;
    default:
        writeConverted(json, value);
    }
}

} // namespace

QByteArray compact(const QVariantMap& map)
{
    QByteArray json;
    // Reserved up front to spare the first reallocations; the buffer still grows past it.
    json.reserve(64 * 1024);
    writeObject(json, map);
    return json;
}

} // namespace JsonVariantWriter
