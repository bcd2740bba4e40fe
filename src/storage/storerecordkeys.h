#pragma once

#include <QString>

// The keys of one replay store record: {"filePath": text, "analysisData": parsed replay map}, and "partial": true
// for a battle whose recording ended before the battle results.
namespace StoreRecordKeys {

inline const QString filePath = QStringLiteral("filePath");
inline const QString analysisData = QStringLiteral("analysisData");
inline const QString partial = QStringLiteral("partial");

} // namespace StoreRecordKeys
