#pragma once

#include <QString>

// Fixed texts of the report view's tabs and of the battle's replay on the minimap.
namespace MinimapTexts {

inline const QString reportTab = QStringLiteral("Звіт");
inline const QString replayTab = QStringLiteral("Повтор бою");

inline const QString playButton = QStringLiteral("▶");
inline const QString pauseButton = QStringLiteral("⏸");
inline const QString playTip = QStringLiteral("Відтворити");
inline const QString pauseTip = QStringLiteral("Пауза");
inline const QString speedTip = QStringLiteral("Швидкість відтворення");
inline const QString timeTip = QStringLiteral("Час бою");

// The damage events' columns, as the report's timeline names them.
inline const QString timeColumn = QStringLiteral("Час");
inline const QString attackerColumn = QStringLiteral("Атакуючий");
inline const QString targetColumn = QStringLiteral("Ціль");
inline const QString damageColumn = QStringLiteral("Шкода");

// A vehicle under the pointer: "player (vehicle)"; the player alone when the vehicle is not known.
inline const QString vehicleTip = QStringLiteral("%1 (%2)");
inline const QString wreckTip = QStringLiteral("%1 — знищено");

} // namespace MinimapTexts
