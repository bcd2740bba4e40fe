#include "common/testsupport.h"
#include "language/translators.h"
#include "report/profileinsighttexts.h"

#include <QTest>

Q_DECLARE_METATYPE(PlayerStats)

namespace {

const QString winStrength = "<li>🏆 <b>Сильна сторона:</b> Високий відсоток перемог свідчить про розуміння гри.</li>";
const QString winGrowth =
    "<li>🔍 <b>Зона росту:</b> Варто проаналізувати причини поразок для покращення результатів.</li>";
const QString survivalStrength =
    "<li>💪 <b>Сильна сторона:</b> Високий показник виживання говорить про обережну та ефективну гру.</li>";
const QString highScore = "<li>⭐ <b>Високий рівень:</b> WN8 рейтинг показує досвідчену гру.</li>";
const QString scoreGrowth = "<li>📈 <b>Потенціал для росту:</b> Є можливості для значного покращення показників.</li>";
const QString damageAdvice = "<li>🎯 <b>Покращте точність:</b> Працюйте над покращенням середньої шкоди за бій.</li>";
const QString survivalAdvice =
    "<li>🛡️ <b>Більше обережності:</b> Намагайтеся виживати в більшій "
    "кількості "
    "боїв.</li>";
const QString teamAdvice =
    "<li>🤝 <b>Командна гра:</b> Більше взаємодії з командою для "
    "покращення "
    "результатів.</li>";
const QString killsAdvice =
    "<li>⚔️ <b>Агресивність:</b> Більше активності в знищенні "
    "ворогів.</li>";
const QString spottingAdvice =
    "<li>👁️ <b>Розвідка:</b> Покращте підсвічування ворогів для "
    "команди.</li>";
const QString supportAdvice =
    "<li>🤝 <b>Підтримка:</b> Більше уваги приділяйте підтримці "
    "союзників.</li>";
const QString moreData = "<li>📊 <b>Більше даних:</b> Зіграйте більше боїв для точнішого аналізу.</li>";
const QString positiveTrend = "<li>📈 <b>Позитивний тренд:</b> Останні 10 боїв показують покращення - продовжуйте в "
                              "тому ж напрямку!</li>";
const QString negativeTrend =
    "<li>⚠️ <b>Негативний тренд:</b> Останні бої гірші за загальну "
    "статистику "
    "- "
    "перегляньте підхід.</li>";
const QString potential = "<li>💪 <b>Потенціал:</b> Ваш рекорд шкоди показує можливості для покращення середніх "
                          "показників.</li>";
const QString experienceAdvice = "<li>⭐ <b>Досвід:</b> Працюйте над отриманням більшого досвіду за бій.</li>";
const QString economyAdvice =
    "<li>💰 <b>Економіка:</b> Покращте ефективність гри для отримання більшої кількості кредитів.</li>";
const QStringList tier11Advice = {
    "<li>🚀 <b>Танки 11-го рівня:</b> Використовуйте модульну систему покращень для максимальної ефективності.</li>",
    "<li>⭐ <b>Статус 'Елітний':</b> Розблокуйте всі вузли покращень для отримання ексклюзивних елементів "
    "зовнішності.</li>",
    "<li>🎯 <b>Особливі механіки:</b> Вивчіть унікальні можливості кожного танка 11-го рівня.</li>"};
const QString taschenratteHint =
    "<li>🛡️ <b>Taschenratte:</b> Використовуйте систему додаткового "
    "озброєння "
    "для "
    "контролю позицій.</li>";
const QString blackRockHint = "<li>🏆 <b>Black Rock:</b> Нагорода за кампанію - використовуйте її переваги!</li>";
const QString objectHint = "<li>⚡ <b>Объект 432У:</b> Розвивайте мобільність та точність стрільби.</li>";
const QString leopardHint = "<li>🎯 <b>Leopard 120:</b> Покращуйте точність та далекобійність.</li>";

QString bestClass(const QString& name, const QString& damage)
{
    return QString("<li><b>Найефективніший клас:</b> %1 (середня шкода %2).</li>").arg(name, damage);
}

QString worstClass(const QString& name, const QString& damage)
{
    return QString("<li><b>Клас для покращення:</b> %1 (середня шкода %2).</li>").arg(name, damage);
}

QString classPractice(const QString& name)
{
    return QString("<li>🔧 <b>Практика з %1:</b> Більше часу приділіть цьому класу техніки.</li>").arg(name);
}

QString bestTier(const QString& tier, const QString& damage)
{
    return QString("<li><b>Найкращий рівень:</b> %1 (середня шкода %2).</li>").arg(tier, damage);
}

QString worstTier(const QString& tier, const QString& damage)
{
    return QString("<li><b>Рівень для покращення:</b> %1 (середня шкода %2).</li>").arg(tier, damage);
}

QString strongMap(const QString& map, const QString& rate)
{
    return QString(
               "<li>🗺️ <b>Сильна карта:</b> %1 (перемоги: %2%) - використовуйте "
               "цю "
               "перевагу.</li>")
        .arg(map, rate);
}

QString weakMap(const QString& map, const QString& rate)
{
    return QString(
               "<li>🗺️ <b>Карта для покращення:</b> %1 (перемоги: %2%) - вивчіть "
               "тактику "
               "для "
               "цієї "
               "карти.</li>")
        .arg(map, rate);
}

QString strongDamageMap(const QString& map, const QString& damage)
{
    return QString("<li>💥 <b>Висока ефективність на карті:</b> %1 (середня шкода: %2) - розвивайте цю перевагу.</li>")
        .arg(map, damage);
}

QString weakDamageMap(const QString& map, const QString& damage)
{
    return QString("<li>🎯 <b>Покращення на карті:</b> %1 (середня шкода: %2) - працюйте над позиціонуванням.</li>")
        .arg(map, damage);
}

PlayerStats player(int battles, int wins = 0, int survived = 0)
{
    PlayerStats stats;
    stats.name = "Tester";
    stats.battles = battles;
    stats.wins = wins;
    stats.survived = survived;
    return stats;
}

// Battles against expected values of 1,000 damage, one spot, kill and defence point and a 50 % win rate, every other
// one won, with `damageRatio` of the expected damage and the rest as expected: a ratio of 1 rates about 1,565
// ("good"), 0.7 about 990 ("above average"), 0.4 about 425 to 470 ("bad" to "below average").
PlayerStats ratedPlayer(int battles, double damageRatio)
{
    PlayerStats stats = player(battles);
    const ExpectedValues expected{1000, 1, 1, 1, 50};
    for (int i = 0; i < battles; ++i)
        stats.ratings.wn8Sums.addBattle(1000 * damageRatio, 1, 1, 1, i % 2 == 0, expected);
    return stats;
}

void addClass(PlayerStats& stats, const QString& name, int battles, double damage)
{
    stats.battlesByClass[name] = battles;
    stats.damageByClass[name] = damage;
}

void addMap(PlayerStats& stats, const QString& name, int battles, int wins, double damage)
{
    stats.battlesByMap[name] = battles;
    stats.winsByMap[name] = wins;
    stats.damageByMap[name] = damage;
}

// 50 battles, 25 won; of the last 10, `recentWon` won.
PlayerStats trendPlayer(int recentWon)
{
    PlayerStats stats = player(50, 25);
    for (int i = 0; i < 30; ++i)
        stats.recentWins << (i >= 20 && i - 20 < recentWon ? 1.0 : 0.0);
    return stats;
}

PlayerStats tier11Player(const QStringList& vehicles)
{
    PlayerStats stats = player(2, 1, 1);
    stats.battlesByTier["11"] = 2;
    stats.damageByTier["11"] = 5000;
    for (const QString& vehicle : vehicles)
        stats.battlesByVehicle[vehicle] = 1;
    return stats;
}

QStringList insightItems(const PlayerStats& stats)
{
    QStringList items;
    for (const ProfileInsights::Insight& insight : ProfileInsights::insights(stats))
        items << ProfileInsightTexts::insightItem(insight);
    return items;
}

// A tier XI vehicle without a hint of its own gives no item.
QStringList adviceItems(const PlayerStats& stats)
{
    QStringList items;
    for (const ProfileInsights::Advice& advice : ProfileInsights::advice(stats)) {
        if (const QString item = ProfileInsightTexts::adviceItem(advice); !item.isEmpty())
            items << item;
    }
    return items;
}

QStringList allItems(const PlayerStats& stats)
{
    return insightItems(stats) + adviceItems(stats);
}

} // namespace

class ProfileInsightTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // The texts as written, whatever language a test installed, and the figures as Ukrainian writes them:
    // "2 000" with a no-break space, "66,7".
    void initTestCase()
    {
        QVERIFY(TestSupport::installNewerVehicleList());
        Translators::install(Language::Ukrainian);
    }
    void cleanup() { Translators::install(Language::Ukrainian); }

    void listsTheItemsOfOneBattle()
    {
        PlayerStats stats = player(1, 1, 1);
        stats.totalDamage = 800;
        stats.maxDamage = 800;
        addClass(stats, "heavyTank", 1, 800);
        stats.battlesByTier["10"] = 1;
        stats.damageByTier["10"] = 800;
        addMap(stats, "Himmelsdorf", 1, 1, 800);
        stats.recentWins = {1.0};
        // One battle survived says nothing yet of how he survives.
        QCOMPARE(insightItems(stats), QStringList({bestClass("Важкий танк", "800"), winStrength}));
        QCOMPARE(adviceItems(stats), QStringList({damageAdvice, killsAdvice, spottingAdvice, supportAdvice, moreData,
                                                  experienceAdvice, economyAdvice}));
    }

    void wrapsTheItemsInHeadedLists()
    {
        const PlayerStats stats = player(1, 1, 1);
        QCOMPARE(ProfileInsightTexts::insightsHtml(ProfileInsights::insights(stats)),
                 "<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>Аналітичні висновки</h2>"
                 "<ul style='margin:0 0 8px 18px; line-height: 1.65;'>" +
                     insightItems(stats).join("") + "</ul>");
        QCOMPARE(ProfileInsightTexts::adviceHtml(ProfileInsights::advice(stats)),
                 "<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>Рекомендації для покращення</h2>"
                 "<ul style='margin:0 0 8px 18px; line-height: 1.65;'>" +
                     adviceItems(stats).join("") + "</ul>");
    }

    void appliesTheRules_data()
    {
        QTest::addColumn<PlayerStats>("stats");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("win rate 55 of 20") << player(20, 11) << QStringList() << QStringList({winStrength, winGrowth});
        QTest::newRow("win rate 60") << player(20, 12) << QStringList({winStrength}) << QStringList({winGrowth});
        QTest::newRow("4 wins of 11") << player(11, 4) << QStringList({winGrowth}) << QStringList({winStrength});
        QTest::newRow("4 wins of 10") << player(10, 4) << QStringList() << QStringList({winStrength, winGrowth});
        // Survival is judged by the battles' own table: weak below 25%, strong from 60%, nothing said between.
        QTest::newRow("survival 50") << player(10, 0, 5) << QStringList()
                                     << QStringList({survivalStrength, survivalAdvice});
        QTest::newRow("survival 60") << player(10, 0, 6) << QStringList({survivalStrength}) << QStringList();
        QTest::newRow("survival 60 of 5 battles")
            << player(5, 0, 3) << QStringList({survivalStrength}) << QStringList();
        QTest::newRow("survival 100 of 2 battles is too few")
            << player(2, 0, 2) << QStringList() << QStringList({survivalStrength});
        QTest::newRow("survival 30") << player(10, 0, 3) << QStringList() << QStringList({survivalAdvice});
        QTest::newRow("survival 20") << player(10, 0, 2) << QStringList({survivalAdvice}) << QStringList();
        QTest::newRow("win rate 50") << player(10, 5) << QStringList() << QStringList({teamAdvice});
        QTest::newRow("WN8 good") << ratedPlayer(10, 1.0) << QStringList({highScore}) << QStringList({scoreGrowth});
        QTest::newRow("WN8 above average")
            << ratedPlayer(11, 0.7) << QStringList() << QStringList({highScore, scoreGrowth});
        QTest::newRow("WN8 below average, 11 battles")
            << ratedPlayer(11, 0.4) << QStringList({scoreGrowth}) << QStringList({highScore});
        QTest::newRow("WN8 below average, 10 battles")
            << ratedPlayer(10, 0.4) << QStringList() << QStringList({scoreGrowth, highScore});
        QTest::newRow("no vehicle with expected values")
            << player(11) << QStringList() << QStringList({scoreGrowth, highScore});
        {
            PlayerStats stats = player(10);
            stats.totalDamage = 10000;
            QTest::newRow("average damage 1000") << stats << QStringList() << QStringList({damageAdvice});
        }
        {
            PlayerStats stats = player(10);
            stats.totalKills = 5;
            stats.totalSpotted = 3;
            stats.totalAssisted = 2000;
            stats.totalExperience = 5000;
            stats.totalCredits = 200000;
            QTest::newRow("averages exactly at thresholds")
                << stats << QStringList()
                << QStringList({killsAdvice, spottingAdvice, supportAdvice, experienceAdvice, economyAdvice});
            stats.totalExperience = 4999;
            stats.totalCredits = 199999;
            QTest::newRow("averages below thresholds")
                << stats << QStringList({experienceAdvice, economyAdvice}) << QStringList();
        }
        {
            PlayerStats stats = player(6);
            addMap(stats, "Prokhorovka", 3, 2, 6000);
            addMap(stats, "Ensk", 2, 0, 100);
            addMap(stats, "Lakeville", 1, 1, 9000);
            QTest::newRow("map with 3 battles and 2 wins")
                << stats
                << QStringList({strongMap("Prokhorovka", "66,7"), strongDamageMap("Prokhorovka", "2\u00A0000")})
                << QStringList({weakMap("Prokhorovka", "66,7"), weakDamageMap("Prokhorovka", "2\u00A0000"),
                                strongMap("Ensk", "0,0"), weakDamageMap("Ensk", "50"),
                                strongDamageMap("Lakeville", "9\u00A0000")});
        }
        {
            PlayerStats stats = player(6, 6);
            addMap(stats, "Mines", 3, 3, 3000);
            addMap(stats, "Fjords", 3, 0, 0);
            QTest::newRow("all won and all lost maps")
                << stats << QStringList({strongMap("Mines", "100,0"), weakMap("Fjords", "0,0")})
                << QStringList({weakMap("Mines", "100,0"), strongMap("Fjords", "0,0"), strongDamageMap("Fjords", "0"),
                                weakDamageMap("Mines", "1\u00A0000")});
        }
        {
            PlayerStats stats = player(3);
            addMap(stats, "<b>Ruinberg</b> & Co", 3, 2, 3000);
            const QString escapedName = "&lt;b&gt;Ruinberg&lt;/b&gt; &amp; Co";
            QTest::newRow("map names are escaped")
                << stats << QStringList({strongMap(escapedName, "66,7"), strongDamageMap(escapedName, "1\u00A0000")})
                << QStringList();
        }
        {
            PlayerStats stats = player(6);
            addClass(stats, "AT-SPG", 3, 3000);
            addClass(stats, "heavyTank", 3, 3000);
            // Neither class is weaker than the other: the first by its tag is the best, and none is to improve.
            QTest::newRow("equal class averages")
                << stats << QStringList({bestClass("ПТ-САУ", "1\u00A0000")})
                << QStringList({worstClass("ПТ-САУ", "1\u00A0000"), classPractice("ПТ-САУ"),
                                bestClass("Важкий танк", "1\u00A0000"), worstClass("Важкий танк", "1\u00A0000")});
        }
        {
            PlayerStats stats = player(5);
            addClass(stats, "mediumTank", 2, 8000);
            addClass(stats, "lightTank", 3, 1500);
            QTest::newRow("weakest class needs 3 battles")
                << stats
                << QStringList({bestClass("Середній танк", "4\u00A0000"), worstClass("Легкий танк", "500"),
                                classPractice("Легкий танк")})
                << QStringList({worstClass("Середній танк", "4\u00A0000")});
        }
        {
            PlayerStats stats = player(5);
            stats.battlesByTier = {{"10", 3}, {"8", 2}};
            stats.damageByTier = {{"10", 4500}, {"8", 9000}};
            // The one tier of 3 battles is his best, not also the tier to improve.
            QTest::newRow("tiers need 3 battles")
                << stats << QStringList({bestTier("10", "1\u00A0500")})
                << QStringList({worstTier("10", "1\u00A0500"), bestTier("8", "4\u00A0500"),
                                "<li>📈 <b>Покращення на рівні 10:</b> Працюйте над тактикою для цього рівня "
                                "техніки.</li>"});
        }
        QTest::newRow("49 battles") << player(49, 49) << QStringList({moreData}) << QStringList({positiveTrend});
        QTest::newRow("last 10 all won") << trendPlayer(10) << QStringList({positiveTrend})
                                         << QStringList({moreData, negativeTrend});
        QTest::newRow("last 10 with 6 wins")
            << trendPlayer(6) << QStringList() << QStringList({positiveTrend, negativeTrend});
        QTest::newRow("last 10 with 4 wins")
            << trendPlayer(4) << QStringList() << QStringList({positiveTrend, negativeTrend});
        QTest::newRow("last 10 with 3 wins")
            << trendPlayer(3) << QStringList({negativeTrend}) << QStringList({positiveTrend});
        {
            PlayerStats stats = player(4);
            stats.totalDamage = 4000;
            stats.maxDamage = 2000;
            QTest::newRow("record twice the average") << stats << QStringList() << QStringList({potential});
            stats.maxDamage = 2001;
            QTest::newRow("record above twice the average") << stats << QStringList({potential}) << QStringList();
        }
        QTest::newRow("tier 11")
            << tier11Player({})
            << QStringList({"<li>🚀 <b>Танки 11-го рівня:</b> 2 бої, середня шкода 2\u00A0500 - використовуйте нові "
                            "можливості!</li>"}) +
                   tier11Advice
            << QStringList({taschenratteHint, blackRockHint, objectHint, leopardHint});
        {
            PlayerStats stats = player(2);
            stats.battlesByVehicle["Taschenratte"] = 2;
            QTest::newRow("no tier 11") << stats << QStringList()
                                        << tier11Advice + QStringList({taschenratteHint, objectHint});
        }
    }

    void appliesTheRules()
    {
        QFETCH(PlayerStats, stats);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QStringList items = allItems(stats);
        for (const QString& item : present)
            QVERIFY2(items.contains(item), qPrintable("missing: " + item));
        for (const QString& item : absent)
            QVERIFY2(!items.contains(item), qPrintable("unexpected: " + item));
    }

    void endsWithTier11AdviceAndVehicleHints_data()
    {
        QTest::addColumn<QStringList>("vehicles");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("no listed vehicle") << QStringList({"T-100 LT"}) << QStringList();
        QTest::newRow("a listed vehicle without a hint") << QStringList({"КР-1"}) << QStringList();
        QTest::newRow("all four") << QStringList(
                                         {"Leopard 120 Verbessert", "Объект 432У", "Black Rock", "Taschenratte"})
                                  << QStringList({taschenratteHint, blackRockHint, objectHint, leopardHint});
        QTest::newRow("Black Rock") << QStringList({"Black Rock"}) << QStringList({blackRockHint});
    }

    void endsWithTier11AdviceAndVehicleHints()
    {
        QFETCH(QStringList, vehicles);
        QFETCH(QStringList, hints);
        const QStringList items = adviceItems(tier11Player(vehicles));
        const QStringList expectedTail = tier11Advice + hints;
        QCOMPARE(items.mid(items.size() - expectedTail.size()), expectedTail);
        QCOMPARE(items.at(items.size() - expectedTail.size() - 1), economyAdvice);
    }

    // The records carry the class's and the map's tags; the remarks name them in the language installed, the battles
    // whose replay named no map too, and write the figures as the language does.
    void namesClassesAndMapsInTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Ukrainian")
            << Language::Ukrainian
            << QStringList{
                   "<li><b>Найефективніший клас:</b> Важкий танк (середня шкода 1\u00A0500).</li>",
                   "<li>🗺️ <b>Сильна карта:</b> Прохорівка (перемоги: 100,0%) - використовуйте цю "
                   "перевагу.</li>",
                   "<li>🗺️ <b>Карта для покращення:</b> Невідома мапа (перемоги: 0,0%) - вивчіть тактику для "
                   "цієї карти.</li>"};
        QTest::newRow("English")
            << Language::English
            << QStringList{
                   "<li><b>Most effective class:</b> Heavy Tank (average damage 1,500).</li>",
                   "<li>🗺️ <b>Strong map:</b> Prokhorovka (wins: 100.0%) - make use of this advantage.</li>",
                   "<li>🗺️ <b>Map to improve:</b> Unknown map (wins: 0.0%) - study the tactics for this "
                   "map.</li>"};
    }

    void namesClassesAndMapsInTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, items);
        QVERIFY(Translators::install(language));
        PlayerStats stats = player(6, 3);
        addClass(stats, "heavyTank", 6, 9000);
        addMap(stats, "05_prohorovka", 3, 3, 4500);
        addMap(stats, "", 3, 0, 4500);
        const QStringList all = allItems(stats);
        for (const QString& item : items)
            QVERIFY2(all.contains(item), qPrintable(all.join(u'\n')));
    }

    // The headings and remarks, those of the fixed tables too, in the language installed; the look stays.
    void speaksTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("tableRemark");
        QTest::newRow("Ukrainian") << Language::Ukrainian << "Рекомендації для покращення"
                                   << "<li>💰 <b>Економіка:</b> Покращте ефективність гри для отримання більшої "
                                      "кількості кредитів.</li>"
                                   << "<li>🎯 <b>Leopard 120:</b> Покращуйте точність та далекобійність.</li>";
        QTest::newRow("English") << Language::English << "How to improve"
                                 << "<li>💰 <b>Economy:</b> Play more efficiently to earn more credits.</li>"
                                 << "<li>🎯 <b>Leopard 120:</b> Improve your accuracy and engagement range.</li>";
    }

    void speaksTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, heading);
        QFETCH(QString, remark);
        QFETCH(QString, tableRemark);
        QVERIFY(Translators::install(language));
        const QString html =
            ProfileInsightTexts::adviceHtml(ProfileInsights::advice(tier11Player({"Leopard 120 Verbessert"})));
        QVERIFY2(html.startsWith("<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>" + heading + "</h2>"),
                 qPrintable(html));
        QVERIFY2(html.contains(remark), qPrintable(html));
        QVERIFY2(html.contains(tableRemark), qPrintable(html));
    }
};

QTEST_GUILESS_MAIN(ProfileInsightTextsTest)
#include "tst_profileinsighttexts.moc"
