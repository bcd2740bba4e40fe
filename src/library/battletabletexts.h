#pragma once

#include <QString>

// Fixed texts and colours of the battle table, which the page, its CSV and the command-line reader share.
namespace BattleTableTexts {

inline const QString dateColumn = QStringLiteral("Дата");
inline const QString mapColumn = QStringLiteral("Мапа");
inline const QString vehicleColumn = QStringLiteral("Техніка");
inline const QString resultColumn = QStringLiteral("Результат");
inline const QString damageColumn = QStringLiteral("Шкода");
inline const QString killsColumn = QStringLiteral("Знищено");
inline const QString assistedColumn = QStringLiteral("Допомога");
// The base experience, as the report's scoreboard and its result lines name it.
inline const QString xpColumn = QStringLiteral("Базовий досвід");
inline const QString xpTooltip = QStringLiteral(
    "Досвід за бій без преміум-акаунта, резервів і множника за першу перемогу, як у таблиці команд звіту");
inline const QString gradeColumn = QStringLiteral("Оцінка");

inline const QString dateFormat = QStringLiteral("dd.MM.yyyy HH:mm");
// Short name, tier in Roman numerals, class: "IS-7 · X · ТТ".
inline const QString vehicleFormat = QStringLiteral("%1 · %2 · %3");

inline const QString win = QStringLiteral("Перемога");
inline const QString loss = QStringLiteral("Поразка");
inline const QString draw = QStringLiteral("Нічия");
inline const QString partial = QStringLiteral("⏱ Без результатів");

// A figure the recording does not give: the battle ended after the recording did.
inline const QString missingFigure = QStringLiteral("—");
inline const QString partialTooltip = QStringLiteral("Запис завершився до кінця бою");

// Result colours, readable on the page's dark background (#1f1f1f).
inline const QString winColour = QStringLiteral("#7bd88f");
inline const QString lossColour = QStringLiteral("#ff8a80");
inline const QString drawColour = QStringLiteral("#e6c86e");
inline const QString partialColour = QStringLiteral("#9aa7b8");

} // namespace BattleTableTexts
