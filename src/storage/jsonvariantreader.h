#pragma once

#include <QByteArrayView>
#include <QVariantList>

#include <optional>

// Reads a JSON array straight into variants, in one pass, giving exactly what
// QJsonDocument::fromJson(json).array().toVariantList() gives: objects as QVariantMap
// (a repeated key keeps its last value), arrays as QVariantList, integral numbers
// that fit as qlonglong (also 1.0 or 1e3), other numbers as double, null as
// std::nullptr_t. It exists because the store file can be hundreds of megabytes and
// building Qt's JSON tree first and converting it afterwards costs about three times
// as much.
//
// Returns nothing for any input it does not read to the end with certainty (invalid
// JSON, a document that is not an array, very deep nesting, invalid UTF-8); the
// caller then lets QJsonDocument judge the bytes.
std::optional<QVariantList> readJsonArray(QByteArrayView json);
