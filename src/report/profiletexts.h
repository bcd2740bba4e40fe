#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The captions of the player profile's tables and of its printed document, shared by the page, the PDF and the CSV.
// Made at each call, so that they follow the language installed.
class ProfileTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ProfileTexts)

public:
    // The cards, in card order.
    static QString battlesCard() { return tr("Боїв"); }
    // Under the cards when some battles were recorded without their results: battles played, and as %1 those with
    // results.
    static QString resultsCoverage(int battlesPlayed)
    {
        return tr("%Ln боїв, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з "
                  "результатами.",
                  nullptr, battlesPlayed);
    }
    static QString winRateCard() { return tr("Перемог %"); }
    static QString damageCard() { return tr("Шкода"); }
    static inline const QString wn8Card = QStringLiteral("WN8");
    static QString efficiencyCard() { return tr("Ефективність"); }
    static QString survivalCard() { return tr("Виживання %"); }

    static QStringList classHeaders() { return {tr("Клас"), tr("Боїв"), tr("Перемог"), tr("Шкода")}; }
    static QStringList classStatisticsHeaders()
    {
        return {tr("Клас"), tr("Боїв"), tr("Перемог"), tr("Шкода"), tr("Досвід"), wn8Card};
    }
    static QStringList vehicleHeaders()
    {
        return {tr("Техніка"), tr("Рівень"),   tr("Клас"),        tr("Боїв"), tr("Перемог %"),   tr("Сер. шкода"),
                tr("Знищено"), tr("Допомога"), tr("Виживання %"), wn8Card,    tr("Останній бій")};
    }
    static QStringList mapHeaders()
    {
        return {tr("Мапа"), tr("Боїв"), tr("Перемог %"), tr("Сер. шкода"), tr("Виживання %")};
    }
    static QStringList latestSessionHeaders()
    {
        return {tr("Показник"), tr("Остання сесія"), tr("Загалом"), tr("Зміна")};
    }
    static QStringList sessionHeaders()
    {
        return {tr("Дата"), tr("Час"), tr("Боїв"), tr("Перемог %"), tr("Сер. шкода"), wn8Card};
    }

    // The figures compared between the latest session and the whole record, in row order.
    static QString sessionBattles() { return tr("Боїв"); }
    static QString sessionWinRate() { return tr("Перемог %"); }
    static QString sessionDamage() { return tr("Сер. шкода"); }
    static inline const QString sessionWn8 = QStringLiteral("WN8");

    // A figure that needs battles with results, for a group that has none.
    static inline const QString noFigure = QStringLiteral("—");
    static inline const QString better = QStringLiteral("▲");
    static inline const QString worse = QStringLiteral("▼");
    static inline const QString unchanged = QStringLiteral("=");

    // The marks of the best and the worst map, with why they were given, for the number of battles it takes.
    static inline const QString bestMapSign = QStringLiteral("▲ ");
    static inline const QString worstMapSign = QStringLiteral("▼ ");
    static QString bestMapReason(int minimumBattles)
    {
        return tr("Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами",
                  nullptr, minimumBattles);
    }
    static QString worstMapReason(int minimumBattles)
    {
        return tr("Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами",
                  nullptr, minimumBattles);
    }

    // "20:14–22:40"
    static inline const QString timeSpan = QStringLiteral("%1–%2");
    // "Остання сесія: 15.03.2024, 20:14–22:40"
    static QString latestSessionCaption() { return tr("Остання сесія: %1, %2"); }

    // The printed document.
    static QString documentTitle() { return tr("Профіль гравця: %1"); }
    static QString filterLine() { return tr("Вибірка: %1"); }
    static QString classesSection() { return tr("Класи техніки"); }
    static QString trendsSection() { return tr("Тенденції"); }
    static QString vehiclesSection() { return tr("Техніка"); }
    static QString mapsSection() { return tr("Мапи"); }
    static QString sessionsSection() { return tr("Сесії"); }
    static QString earlierSessionsSection() { return tr("Попередні сесії"); }
    static QString noBattles() { return tr("Немає боїв за цією вибіркою."); }
    // The footer of every page: "Профіль гравця Tester · 15.03.2024"
    static QString footerLine() { return tr("Профіль гравця %1 · %2"); }
};
