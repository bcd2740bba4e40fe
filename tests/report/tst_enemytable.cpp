/*
 * Checks the HTML table of the recorder's results against each enemy, which EnemyTable::html
 * builds from a ParsedReplay made of a hand-built results map. Each test builds a battle with
 * battleAgainst, parses it with ParsedReplay::fromJson and compares the HTML text. The tests cover
 * the heading and column headers, the single enemy row, the fallback for an entry whose entity is
 * unknown, escaping of names, the separate table of damage from shot_events, and an empty result
 * when nothing is left to show.
 */
#include "report/enemytable.h"
#include "report/reporttable.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A battle of the recorder (entity 11, team 1) against one enemy of the given name in an IS-7 (entity 21), whom the
// player's results list under `enemyKey`; entity 22 is an ally the player hit.
QVariantMap battleAgainst(const QString& name, const QString& enemyKey = u"(21, 0)"_s)
{
    // These figures are traced into rowOfAnEnemy's expected row: 1200 damage shows as "1,200",
    // hits and piercings as "3 / 2", spotted 1 and targetKills 1 as ✔, and 150 radio plus 40 track
    // assistance as 190. The crits value is expected to show as 2.
    const QVariantMap enemy{{u"damageDealt"_s, 1200},
                            {u"directHits"_s, 3},
                            {u"piercings"_s, 2},
                            {u"spotted"_s, 1},
                            {u"crits"_s, 0x10010},
                            {u"damageAssistedRadio"_s, 150},
                            {u"damageAssistedTrack"_s, 40},
                            {u"damageReceived"_s, 380},
                            {u"targetKills"_s, 1}};
    // The ally has only a hit, so it has a details entry but must get no row, since only entities
    // of the other team count.
    const QVariantMap ally{{u"directHits"_s, 1}};
    // The personal results sit under the key "9505", matching typeCompDescr. Their details are
    // keyed by "(entity, 0)" strings, which is how an enemy entry is tied to a vehicle.
    const QVariantMap recorder{{u"accountDBID"_s, 1},
                               {u"team"_s, 1},
                               {u"typeCompDescr"_s, 9505},
                               {u"details"_s, QVariantMap{{enemyKey, enemy}, {u"(22, 0)"_s, ally}}}};
    // Each entity maps to a one-element list giving its account and team: entity 21 is on team 2
    // (the enemy), and 22 is on team 1 with the recorder.
    const QVariantMap vehicles{
        {u"11"_s, QVariantList{QVariantMap{{u"accountDBID"_s, 1}, {u"team"_s, 1}, {u"typeCompDescr"_s, 9505}}}},
        {u"21"_s, QVariantList{QVariantMap{{u"accountDBID"_s, 2}, {u"team"_s, 2}, {u"typeCompDescr"_s, 7169}}}},
        {u"22"_s, QVariantList{QVariantMap{{u"accountDBID"_s, 3}, {u"team"_s, 1}, {u"typeCompDescr"_s, 7169}}}}};
    // playerID matches the recorder's accountDBID, and "players" turns each account id into the
    // name shown in a row.
    return {{u"playerID"_s, 1},
            {u"clientVersionFromXml"_s, u"World of Tanks v.1.19.0.2 #76"_s},
            {u"personal"_s, QVariantMap{{u"9505"_s, recorder}, {u"avatar"_s, QVariantMap{}}}},
            {u"vehicles"_s, vehicles},
            {u"players"_s, QVariantMap{{u"1"_s, QVariantMap{{u"name"_s, u"Recorder"_s}}},
                                       {u"2"_s, QVariantMap{{u"name"_s, name}}},
                                       {u"3"_s, QVariantMap{{u"name"_s, u"Ally"_s}}}}}};
}

} // namespace

class TestEnemyTable final : public QObject
{
    Q_OBJECT

private slots:
    // The column headers carry soft hyphens (U+00AD), which let long words break inside narrow
    // columns. The test expects them byte for byte.
    void headingAndColumns()
    {
        const QString html = EnemyTable::html(ParsedReplay::fromJson(battleAgainst(u"Enemy"_s)));
        QVERIFY(html.startsWith(u"<h2 style='margin-top:14px; font-size:16px; color:#9fc4ff;'>"
                                "Бій проти кожного ворога</h2><table"_s));
        QVERIFY(
            html.contains(u"<thead><tr style='font-size:10px;'><th style='text-align:left;' width='22%'>Гравець</th>"
                          "<th style='text-align:left;' width='15%'>Техніка</th>"
                          "<th style='text-align:right;'>Шко\u00ADда</th>"
                          "<th style='text-align:right;'>Попа\u00ADдання / Про\u00ADбиття</th>"
                          "<th style='text-align:center;'>Ви\u00ADявлено</th>"
                          "<th style='text-align:right;'>Кри\u00ADти</th>"
                          "<th style='text-align:right;'>Допо\u00ADмога</th>"
                          "<th style='text-align:right;'>Отри\u00ADмано</th>"
                          "<th style='text-align:center;'>Зни\u00ADщено</th></tr></thead>"_s));
        QVERIFY(html.endsWith(u"</tbody></table>"_s));
    }

    // One row for the enemy, none for the ally.
    void rowOfAnEnemy()
    {
        const QString html = EnemyTable::html(ParsedReplay::fromJson(battleAgainst(u"Enemy"_s)));
        // Counting "<tr><td>" counts body rows only, because the header row opens with a styled
        // <tr>.
        QCOMPARE(html.count(u"<tr><td>"_s), 1);
        QVERIFY(html.contains(u"<tr><td>Enemy</td><td>IS-7 (X)</td><td style='text-align:right;'>1,200</td>"
                              "<td style='text-align:right;'>3 / 2</td><td style='text-align:center;'>✔</td>"
                              "<td style='text-align:right;'>2</td><td style='text-align:right;'>190</td>"
                              "<td style='text-align:right;'>380</td><td style='text-align:center;'>✔</td></tr>"_s));
        // The ally's name must appear nowhere, not only not in a row.
        QVERIFY(!html.contains(u"Ally"_s));
    }

    void enemyNobodyNames()
    {
        // "(99, 0)" names an entity absent from "vehicles", so neither player nor vehicle can be
        // found. The row still appears, with a placeholder name and an empty vehicle cell.
        const QString html = EnemyTable::html(ParsedReplay::fromJson(battleAgainst(u"Enemy"_s, u"(99, 0)"_s)));
        QVERIFY(html.contains(u"<tr><td>Невідомий гравець</td><td></td>"_s));
    }

    // The rows cover an element, a script, text that is already an entity, and both kinds of
    // quote.
    void namesAreEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("element") << u"<b>x</b>"_s;
        QTest::newRow("script") << u"<script>alert(1)</script>"_s;
        QTest::newRow("entity") << u"&amp;"_s;
        QTest::newRow("quotes") << u"\"x\" 'y'"_s;
    }

    // A long one is cut in its cell, the whole name kept, escaped, for the tooltip.
    void namesAreEscaped()
    {
        QFETCH(QString, name);
        const QString html = EnemyTable::html(ParsedReplay::fromJson(battleAgainst(name)));
        const QString escaped = name.toHtmlEscaped();
        // The cell must hold exactly what ReportTable::nameCell produces, so EnemyTable shares its
        // cutting and tooltip rules.
        QVERIFY(html.contains(u"<td>"_s + ReportTable::nameCell(name).html + u"</td>"_s));
        QVERIFY(html.contains(escaped));
        // Every escaped copy is removed first, because a raw "&amp;" would otherwise be found
        // inside its own escaped form "&amp;amp;".
        QVERIFY(!QString(html).remove(escaped).contains(name));
    }

    // Ramming and fire between the player and the enemy come from the stream; shots, a collision of the player with
    // the scenery and what an ally did are not in the column.
    void damageOfOtherCauses()
    {
        // Each event map uses the keys of one "shot_events" entry.
        auto event = [](quint32 attacker, quint32 target, int damage, const QString& cause) {
            return QVariantMap{
                {u"attackerId"_s, attacker}, {u"targetId"_s, target}, {u"damage"_s, damage}, {u"cause"_s, cause}};
        };
        QVariantMap replay = battleAgainst(u"Enemy"_s);
        // Only the first three events count. The recorder rams the enemy for 136, the enemy rams
        // the recorder for 19, and the enemy's fire does 1150 to the recorder. The shot, the
        // recorder ramming itself and the ally's fire are all excluded.
        replay.insert(u"shot_events"_s, QVariantList{event(11, 21, 136, u"ramming"_s), event(21, 11, 19, u"ramming"_s),
                                                     event(21, 11, 1150, u"fire"_s), event(11, 21, 300, u"shot"_s),
                                                     event(11, 11, 10, u"ramming"_s), event(22, 21, 50, u"fire"_s)});
        const QString html = EnemyTable::html(ParsedReplay::fromJson(replay));
        // Cutting at the section's heading keeps the main table's row out of the count below.
        const QString causes = html.mid(html.indexOf(u"Шкода не від пострілів</h3>"_s));
        QVERIFY(causes.contains(u"<th style='text-align:left;'>Причина</th>"_s));
        QCOMPARE(causes.count(u"<tr><td>"_s), 2);
        // Each cause gets one row with damage dealt then received: fire is 0 dealt and 1150
        // received, ramming is 136 and 19. Fire is expected before ramming.
        QVERIFY(causes.contains(u"<tr><td>Enemy</td><td>Пожежа</td><td style='text-align:right;'>0</td>"
                                "<td style='text-align:right;'>1,150</td></tr>"
                                "<tr><td>Enemy</td><td>Таран</td><td style='text-align:right;'>136</td>"
                                "<td style='text-align:right;'>19</td></tr>"_s));
        // Without shot_events the whole section is left out, heading included.
        QVERIFY(!EnemyTable::html(ParsedReplay::fromJson(battleAgainst(u"Enemy"_s))).contains(u"Шкода не від"_s));
    }

    void nothingToShow_data()
    {
        QTest::addColumn<QVariantMap>("replay");
        QTest::newRow("no replay") << QVariantMap();
        QTest::newRow("no results") << QVariantMap{{u"playerID"_s, 1}, {u"playerName"_s, u"Recorder"_s}};
        // The enemy key "(11, 0)" is the recorder itself, so both details entries belong to team 1
        // and no enemy remains.
        QVariantMap onlyAllies = battleAgainst(u"Enemy"_s, u"(11, 0)"_s);
        QTest::newRow("details of the own team only") << onlyAllies;
    }

    void nothingToShow()
    {
        QFETCH(QVariantMap, replay);
        // An empty string is expected, not an empty table.
        QCOMPARE(EnemyTable::html(ParsedReplay::fromJson(replay)), QString());
    }
};

QTEST_GUILESS_MAIN(TestEnemyTable)
#include "tst_enemytable.moc"
