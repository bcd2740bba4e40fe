#pragma once

#include <QString>

// The keys of one record of replays.json, the store of earlier versions that is imported once and can be exported
// again: {"filePath": text, "analysisData": parsed replay map}.
namespace StoreRecordKeys {

inline const QString filePath = QStringLiteral("filePath");
inline const QString analysisData = QStringLiteral("analysisData");

} // namespace StoreRecordKeys
