#pragma once

#include <QByteArrayView>

#include <optional>

// Reads one integer member of a JSON document's outermost object without building the document: for filling a new
// column of thousands of stored battles from their replays, where a full parse of each would take seconds.
namespace JsonMemberScan {

// The integer value of the outermost object's member named `key` (a plain ASCII name without escapes); nullopt when
// the text is not an object, has no such member, or its value is not an integer.
std::optional<qint64> topLevelInteger(QByteArrayView json, QByteArrayView key);

} // namespace JsonMemberScan
