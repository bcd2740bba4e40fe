#pragma once

#include <QString>

// The keys of one replay store record: {"filePath": text, "analysisData": parsed replay map}.
namespace StoreRecordKeys {

inline const QString filePath = QStringLiteral("filePath");
inline const QString analysisData = QStringLiteral("analysisData");

} // namespace StoreRecordKeys
