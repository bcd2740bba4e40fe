#pragma once

#include <QString>
#include <QStringList>

// The captions of the player profile's tables and of its printed document, shared by the page, the PDF and the CSV.
namespace ProfileTexts {

// The cards, in card order.
inline const QString battlesCard = QStringLiteral("Боїв");
// Under the cards when some battles were recorded without their results: battles played, those with results.
inline const QString resultsCoverage =
    QStringLiteral("%1 боїв, %2 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з "
                   "результатами.");
inline const QString winRateCard = QStringLiteral("Перемог %");
inline const QString damageCard = QStringLiteral("Шкода");
inline const QString wn8Card = QStringLiteral("WN8");
inline const QString efficiencyCard = QStringLiteral("Ефективність");
inline const QString survivalCard = QStringLiteral("Виживання %");

inline const QStringList classHeaders{QStringLiteral("Клас"), QStringLiteral("Боїв"), QStringLiteral("Перемог"),
                                      QStringLiteral("Шкода")};
inline const QStringList classStatisticsHeaders{QStringLiteral("Клас"),    QStringLiteral("Боїв"),
                                                QStringLiteral("Перемог"), QStringLiteral("Шкода"),
                                                QStringLiteral("Досвід"),  QStringLiteral("WN8")};
inline const QStringList vehicleHeaders{
    QStringLiteral("Техніка"), QStringLiteral("Рівень"),      QStringLiteral("Клас"),
    QStringLiteral("Боїв"),    QStringLiteral("Перемог %"),   QStringLiteral("Сер. шкода"),
    QStringLiteral("Знищено"), QStringLiteral("Допомога"),    QStringLiteral("Виживання %"),
    QStringLiteral("WN8"),     QStringLiteral("Останній бій")};
inline const QStringList mapHeaders{QStringLiteral("Мапа"), QStringLiteral("Боїв"), QStringLiteral("Перемог %"),
                                    QStringLiteral("Сер. шкода"), QStringLiteral("Виживання %")};
inline const QStringList latestSessionHeaders{QStringLiteral("Показник"), QStringLiteral("Остання сесія"),
                                              QStringLiteral("Загалом"), QStringLiteral("Зміна")};
inline const QStringList sessionHeaders{QStringLiteral("Дата"),       QStringLiteral("Час"),
                                        QStringLiteral("Боїв"),       QStringLiteral("Перемог %"),
                                        QStringLiteral("Сер. шкода"), QStringLiteral("WN8")};

// The figures compared between the latest session and the whole record, in row order.
inline const QString sessionBattles = QStringLiteral("Боїв");
inline const QString sessionWinRate = QStringLiteral("Перемог %");
inline const QString sessionDamage = QStringLiteral("Сер. шкода");
inline const QString sessionWn8 = QStringLiteral("WN8");

// A figure that needs battles with results, for a group that has none.
inline const QString noFigure = QStringLiteral("—");
inline const QString better = QStringLiteral("▲");
inline const QString worse = QStringLiteral("▼");
inline const QString unchanged = QStringLiteral("=");

// The marks of the best and the worst map, with why they were given. %1 is the number of battles it takes.
inline const QString bestMapSign = QStringLiteral("▲ ");
inline const QString worstMapSign = QStringLiteral("▼ ");
inline const QString bestMapReason =
    QStringLiteral("Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %1 боїв з результатами");
inline const QString worstMapReason =
    QStringLiteral("Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %1 боїв з результатами");

// "20:14–22:40"
inline const QString timeSpan = QStringLiteral("%1–%2");
inline const QString dateFormat = QStringLiteral("dd.MM.yyyy");
inline const QString timeFormat = QStringLiteral("HH:mm");
inline const QString dateTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm");
// "Остання сесія: 15.03.2024, 20:14–22:40"
inline const QString latestSessionCaption = QStringLiteral("Остання сесія: %1, %2");

// The printed document.
inline const QString documentTitle = QStringLiteral("Профіль гравця: %1");
inline const QString filterLine = QStringLiteral("Вибірка: %1");
inline const QString classesSection = QStringLiteral("Класи техніки");
inline const QString trendsSection = QStringLiteral("Тенденції");
inline const QString vehiclesSection = QStringLiteral("Техніка");
inline const QString mapsSection = QStringLiteral("Мапи");
inline const QString sessionsSection = QStringLiteral("Сесії");
inline const QString earlierSessionsSection = QStringLiteral("Попередні сесії");
inline const QString noBattles = QStringLiteral("Немає боїв за цією вибіркою.");
// The footer of every page: "Профіль гравця Tester · 15.03.2024"
inline const QString footerLine = QStringLiteral("Профіль гравця %1 · %2");

} // namespace ProfileTexts
