#pragma once

#include <QCoreApplication>
#include <QString>

// Fixed texts and colours of the battle table, which the page, its CSV and the command-line reader share.
class BattleTableTexts final
{
    Q_DECLARE_TR_FUNCTIONS(BattleTableTexts)

public:
    static QString dateColumn() { return tr("Дата"); }
    static QString mapColumn() { return tr("Мапа"); }
    static QString modeColumn() { return tr("Режим"); }
    static QString vehicleColumn() { return tr("Техніка"); }
    static QString resultColumn() { return tr("Результат"); }
    static QString lengthColumn() { return tr("Тривалість"); }
    static QString lengthTooltip() { return tr("Тривалість бою (хвилини:секунди), без відліку перед боєм"); }
    static QString damageColumn() { return tr("Шкода"); }
    static QString killsColumn() { return tr("Знищено"); }
    static QString assistedColumn() { return tr("Допомога"); }
    // The base experience, as the report's scoreboard and its result lines name it.
    static QString xpColumn() { return tr("Базовий досвід"); }
    static QString xpTooltip()
    {
        return tr(
            "Досвід за бій без преміум-акаунта, резервів і множника за першу перемогу, як у таблиці команд звіту");
    }
    // The battle's WN8, by the one-battle convention of the report's comparison with the vehicle's average player.
    static QString wn8Column() { return QStringLiteral("WN8"); }
    static QString wn8Tooltip() { return tr("WN8 цього бою за очікуваними значеннями машини"); }
    static QString gradeColumn() { return tr("Оцінка"); }

    // Short name, tier in Roman numerals, class: "IS-7 · X · ТТ".
    static inline const QString vehicleFormat = QStringLiteral("%1 · %2 · %3");

    static QString win() { return tr("Перемога"); }
    static QString loss() { return tr("Поразка"); }
    static QString draw() { return tr("Нічия"); }
    static QString partial() { return tr("⏱ Без результатів"); }

    // A figure the recording does not give: the battle ended after the recording did.
    static inline const QString missingFigure = QStringLiteral("—");
    static QString partialTooltip() { return tr("Запис завершився до кінця бою"); }

    // Result colours, readable on the page's dark background (#1f1f1f).
    static inline const QString winColour = QStringLiteral("#7bd88f");
    static inline const QString lossColour = QStringLiteral("#ff8a80");
    static inline const QString drawColour = QStringLiteral("#e6c86e");
    static inline const QString partialColour = QStringLiteral("#9aa7b8");
};
