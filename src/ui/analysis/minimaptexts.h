#pragma once

#include <QCoreApplication>
#include <QString>

// Fixed texts of the report view's tabs and of the battle's replay on the minimap.
class MinimapTexts final
{
    Q_DECLARE_TR_FUNCTIONS(MinimapTexts)

public:
    static QString reportTab() { return tr("Звіт"); }
    static QString replayTab() { return tr("Повтор бою"); }

    static inline const QString playButton = QStringLiteral("▶");
    static inline const QString pauseButton = QStringLiteral("⏸");
    static QString playTip() { return tr("Відтворити"); }
    static QString pauseTip() { return tr("Пауза"); }
    static QString speedTip() { return tr("Швидкість відтворення"); }
    static QString timeTip() { return tr("Час бою від його початку і тривалість бою; відлік до бою від'ємний"); }
    // The battle's clock and its length: "03:12 / 05:17".
    static inline const QString clockOfLength = QStringLiteral("%1 / %2");

    // The damage events' columns, as the report's timeline names them.
    static QString timeColumn() { return tr("Час"); }
    static QString attackerColumn() { return tr("Атакуючий"); }
    static QString targetColumn() { return tr("Ціль"); }
    static QString damageColumn() { return tr("Шкода"); }

    // A vehicle under the pointer: "player (vehicle)"; the player alone when the vehicle is not known.
    static inline const QString vehicleTip = QStringLiteral("%1 (%2)");
    static QString wreckTip() { return tr("%1 — знищено"); }
};
