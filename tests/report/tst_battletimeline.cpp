/*
 * Drives BattleTimeline through replays built as variant maps. Each case builds shot events with
 * damageEvent, wraps them with replayWith, parses them with ParsedReplay::fromJson and renders the
 * HTML fragment. The fragment is then either compared whole or split into Row records by rowsOf.
 * Cases cover the notices shown without events, damage and row classes, outcome wording with
 * critical hits, times relative to the battle's start, name escaping and cutting, vehicle names,
 * health-change causes and the installed language. One case installs another translator, so
 * cleanup puts Ukrainian back after every test function, since all other expected texts are
 * Ukrainian.
 */
#include "language/translators.h"
#include "replay/healthchanges.h"
#include "replay/vehicleroster.h"
#include "report/battletimeline.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QVariantList>

namespace {

// Name the replay's recorder is given; a row's damage class depends on whether the shooting or the
// damaged name equals it exactly, case included.
const QString playerName = QStringLiteral("Recorder");

// One parsed table row; each field holds the raw inner HTML of its cell, so vehicle spans, crit
// spans and tooltips appear in the compared strings.
struct Row
{
    // Value of the row's class attribute, which the cases here expect to be empty unless the event
    // is friendly fire.
    QString rowClass;
    QString time;
    QString attacker;
    QString target;
    // Class attribute of the damage cell: damage-dealt, damage-received, no-damage or empty.
    QString damageClass;
    QString damage;
    QString outcome;
};

// Builds the minimal event map with the timestamp as a float, while storedEventAfterJsonRoundTrip
// feeds the same keys as doubles; flags and criticalHitMask are added by the caller with insert.
QVariantMap damageEvent(const QString& attacker, const QString& target, int damage, float timestamp = 10.0F)
{
    return {
        {QStringLiteral("timestamp"), timestamp},
        {QStringLiteral("attackerName"), attacker},
        {QStringLiteral("targetName"), target},
        {QStringLiteral("damage"), damage},
    };
}

// Wraps events under shot_events with the recorder's name; an empty list here differs from leaving
// the key out, which noticesWithoutEvents relies on.
QVariantMap replayWith(const QVariantList& events)
{
    return {{QStringLiteral("playerName"), playerName}, {QStringLiteral("shot_events"), events}};
}

// The timeline of a replay given in its JSON form.
QString timelineOf(const QVariantMap& replay, ReportMedium medium = ReportMedium::Screen)
{
    return BattleTimeline::buildHtml(ParsedReplay::fromJson(replay), medium);
}

QList<Row> rowsOf(const QString& html)
{
    // Static, so the pattern is compiled once. It matches only body rows of the shape buildHtml
    // writes: five cells, the fourth right-aligned with a class. Header cells are th, so the
    // header never matches. The lazy groups stop at the first closing td, so a cell may hold spans
    // but not a nested cell.
    static const QRegularExpression rowPattern(
        QStringLiteral("<tr class='([^']*)'><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td>"
                       "<td style='text-align:right;' class='([^']*)'>(.*?)</td><td>(.*?)</td></tr>"));
    QList<Row> rows;
    // Captures 1 to 7 map onto the Row fields in declaration order.
    for (const QRegularExpressionMatch& match : rowPattern.globalMatch(html))
        rows.append({match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5),
                     match.captured(6), match.captured(7)});
    return rows;
}

Row onlyRow(const QVariantMap& singleEvent)
{
    const QList<Row> rows = rowsOf(timelineOf(replayWith({singleEvent})));
    // Anything other than exactly one row yields an all-empty Row, so the caller's comparisons
    // fail instead of reading the wrong row or indexing an empty list.
    return rows.size() == 1 ? rows.first() : Row{};
}

} // namespace

class TestBattleTimeline final : public QObject
{
    Q_OBJECT

private slots:
    void noticesWithoutEvents_data();
    void noticesWithoutEvents();
    void wholeFragmentForOneEvent();
    void damageAndRowClasses_data();
    void damageAndRowClasses();
    void outcomeText_data();
    void outcomeText();
    void eventTime_data();
    void eventTime();
    void timesCountFromTheBattlesStart();
    void rowsKeepStoredOrder();
    void eventMissingEveryField();
    void storedEventAfterJsonRoundTrip();
    void hostileNamesAreEscaped();
    void namesCarryTheirVehicles_data();
    void namesCarryTheirVehicles();
    void causeOfAHealthChange_data();
    void causeOfAHealthChange();
    void storedCodesInTheInstalledLanguage_data();
    void storedCodesInTheInstalledLanguage();
    void cleanup();
};

void TestBattleTimeline::noticesWithoutEvents_data()
{
    QTest::addColumn<QVariantMap>("replay");
    QTest::addColumn<QString>("expected");
    // Without the shot_events key the replay has no detailed shot report at all, which gives this
    // notice; an empty list means the report exists but held no damaging event, which gives the
    // next one.
    QTest::newRow("no shot_events key")
        << QVariantMap{{QStringLiteral("playerName"), playerName}}
        << QStringLiteral(
               "<p style='color:#c0cbdc;'><i>Детальний звіт про постріли не знайдено в цьому реплеї.</i></p>");
    QTest::newRow("empty event list")
        << replayWith({})
        << QStringLiteral(
               "<p style='color:#c0cbdc;'><i>У цьому бою не зафіксовано жодної події, що завдала шкоди.</i></p>");
}

void TestBattleTimeline::noticesWithoutEvents()
{
    QFETCH(QVariantMap, replay);
    QFETCH(QString, expected);
    QCOMPARE(timelineOf(replay), expected);
}

void TestBattleTimeline::wholeFragmentForOneEvent()
{
    // 65.4 s is cut to whole seconds: 65 s prints as 01:05.
    QVariantMap hit = damageEvent(playerName, QStringLiteral("Enemy"), 350, 65.4F);
    hit.insert(QStringLiteral("isPenetration"), true);

    // Compared whole, so any change to the style block, its whitespace, the header labels or the
    // cell order must be mirrored here. The row's class is empty because no friendly-fire flag is
    // set.
    const QString expected = QStringLiteral(
        "\n        <style>\n"
        "            .timeline-table { width: 100%; border-collapse: collapse; margin-top: 10px; font-size: 12px; }\n"
        "            .timeline-table th, .timeline-table td { padding: 7px 9px; text-align: left; border-bottom: 1px "
        "solid #2f2f2f; }\n"
        "            .timeline-table th { color: #aabfff; font-weight: 600; background-color: #222; }\n"
        "            .timeline-table tr:last-child td { border-bottom: none; }\n"
        "            .timeline-table tr:hover { background-color: #2a2a2a; }\n"
        "            .damage-dealt { color: #ffd166; font-weight: 600; }\n"
        "            .damage-received { color: #ff8888; font-weight: 600; }\n"
        "            .no-damage { color: #888; }\n"
        "            .friendly-fire { background-color: #4b1f1f; }\n"
        "            .crit { font-style: italic; color: #ffb3b3; }\n"
        "            .kill { font-weight: bold; color: #ff7b7b; }\n"
        "            .vehicle { color: #9aa7b8; }\n"
        "        </style>\n    "
        "<table class='timeline-table' width='100%'><thead><tr><th>Час</th><th>Атакуючий</th><th>Ціль</th>"
        "<th style='text-align:right;'>Шкода</th><th>Результат</th></tr></thead><tbody>"
        "<tr class=''><td>01:05</td><td>Recorder</td><td>Enemy</td>"
        "<td style='text-align:right;' class='damage-dealt'>350</td><td>Пробиття</td></tr>"
        "</tbody></table>");
    QCOMPARE(timelineOf(replayWith({hit})), expected);
}

void TestBattleTimeline::damageAndRowClasses_data()
{
    QTest::addColumn<QString>("attacker");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("friendlyFire");
    QTest::addColumn<QString>("rowClass");
    QTest::addColumn<QString>("damageClass");

    const QString enemy = QStringLiteral("Enemy");
    const QString ally = QStringLiteral("Ally");
    // Each row: shooting name, damaged name, damage, friendly-fire flag, then the expected row
    // class and damage-cell class.
    QTest::newRow("dealt") << playerName << enemy << 350 << false << QString() << "damage-dealt";
    // A recorder's shot with zero damage is no-damage rather than damage-dealt.
    QTest::newRow("dealt, zero damage") << playerName << enemy << 0 << false << QString() << "no-damage";
    // Negative damage is no-damage even when the recorder is hit, and the cell still prints -1, as
    // the QString::number comparison below requires.
    QTest::newRow("negative damage") << enemy << playerName << -1 << false << QString() << "no-damage";
    QTest::newRow("received") << enemy << playerName << 420 << false << QString() << "damage-received";
    // When the recorder is on both sides, the dealt class wins over received.
    QTest::newRow("self-damage counts as dealt") << playerName << playerName << 50 << true << "friendly-fire"
                                                 << "damage-dealt";
    // Friendly fire only marks the row; with the recorder on neither side the damage cell gets no
    // class.
    QTest::newRow("friendly fire between others") << ally << enemy << 120 << true << "friendly-fire" << QString();
    QTest::newRow("between others") << ally << enemy << 120 << false << QString() << QString();
    // Matching is case-sensitive: recorder is not taken for Recorder.
    QTest::newRow("name differs only in case")
        << QStringLiteral("recorder") << enemy << 200 << false << QString() << QString();
}

void TestBattleTimeline::damageAndRowClasses()
{
    QFETCH(QString, attacker);
    QFETCH(QString, target);
    QFETCH(int, damage);
    QFETCH(bool, friendlyFire);
    QFETCH(QString, rowClass);
    QFETCH(QString, damageClass);

    QVariantMap shot = damageEvent(attacker, target, damage);
    shot.insert(QStringLiteral("isFriendlyFire"), friendlyFire);
    const Row row = onlyRow(shot);
    QCOMPARE(row.rowClass, rowClass);
    QCOMPARE(row.damageClass, damageClass);
    // The cell shows the number unchanged, negatives included.
    QCOMPARE(row.damage, QString::number(damage));
}

void TestBattleTimeline::outcomeText_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<int>("criticalHitMask");
    QTest::addColumn<QString>("outcome");

    // Flag values from CriticalHit are turned into plain ints, so the event map carries an integer
    // mask.
    const int destroyed = int(CriticalHit::Destroyed);
    const int engine = int(CriticalHit::EngineDamaged);
    const int commander = int(CriticalHit::CommanderInjured);
    QTest::newRow("no flag") << QStringList() << 0 << "Влучання";
    // Outcome word priority: penetration, then ricochet, then splash, then no damage, and a plain
    // hit when no flag is set.
    QTest::newRow("penetration wins over all")
        << QStringList{"isPenetration", "isRicochet", "isShellExplosion", "isNoDamage"} << 0 << "Пробиття";
    QTest::newRow("ricochet before splash") << QStringList{"isRicochet", "isShellExplosion"} << 0 << "Рикошет";
    QTest::newRow("splash before no damage") << QStringList{"isShellExplosion", "isNoDamage"} << 0 << "Сплеш";
    QTest::newRow("no damage") << QStringList{"isNoDamage"} << 0 << "Без шкоди";
    // Crits are listed in bit order, whatever order the mask is built in. The Destroyed bit is not
    // listed as a crit; it appends the kill span after them.
    QTest::newRow("crits in bit order, then the kill")
        << QStringList{"isPenetration"} << (commander | destroyed | engine)
        << "Пробиття <span class='crit'>(пошкоджено двигун, контужено командира)</span>"
           " <span class='kill'>ЗНИЩЕНО!</span>";
    // Destroyed alone gives no crit span, only the kill span.
    QTest::newRow("kill alone") << QStringList{"isPenetration"} << destroyed
                                << "Пробиття <span class='kill'>ЗНИЩЕНО!</span>";
    QTest::newRow("crit without kill") << QStringList{"isRicochet"} << engine
                                       << "Рикошет <span class='crit'>(пошкоджено двигун)</span>";
    QTest::newRow("a shot that sets a fire")
        << QStringList() << int(CriticalHit::Fire) << "Влучання <span class='crit'>(пожежа)</span>";
    // Bits in 0xE000 name no crit kind and are dropped, leaving only the engine crit.
    QTest::newRow("bits that name no kind")
        << QStringList() << (0xE000 | engine) << "Влучання <span class='crit'>(пошкоджено двигун)</span>";
}

void TestBattleTimeline::outcomeText()
{
    QFETCH(QStringList, flags);
    QFETCH(int, criticalHitMask);
    QFETCH(QString, outcome);

    QVariantMap shot = damageEvent(playerName, QStringLiteral("Enemy"), 100);
    // Each listed flag is set to true; flags not listed are absent rather than false.
    for (const QString& flag : flags)
        shot.insert(flag, true);
    shot.insert(QStringLiteral("criticalHitMask"), criticalHitMask);
    QCOMPARE(onlyRow(shot).outcome, outcome);
}

void TestBattleTimeline::eventTime_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("text");
    // Positive times drop the fraction, so 59.9 is 00:59 and 0.5 is 00:00. Minutes are not folded
    // into hours, so 6000 s is 100:00.
    QTest::newRow("65.4") << 65.4F << "01:05";
    QTest::newRow("59.9 is still the first minute") << 59.9F << "00:59";
    QTest::newRow("0.5 is the battle's first second") << 0.5F << "00:00";
    QTest::newRow("600") << 600.0F << "10:00";
    QTest::newRow("6000") << 6000.0F << "100:00";
    // Negative times round away from zero to the next whole second: -4.2 becomes -00:05 and -0.1
    // becomes -00:01, while -61.0 stays -01:01.
    QTest::newRow("in the countdown, 4.2 s before the battle") << -4.2F << "-00:05";
    QTest::newRow("just before the battle") << -0.1F << "-00:01";
    QTest::newRow("a countdown's minute") << -61.0F << "-01:01";
}

void TestBattleTimeline::eventTime()
{
    QFETCH(float, seconds);
    QFETCH(QString, text);
    // Checks the formatter directly and then the same text in a rendered row, so both paths must
    // agree.
    QCOMPARE(BattleTimeline::formatEventTime(seconds), text);
    QCOMPARE(onlyRow(damageEvent(playerName, QStringLiteral("Enemy"), 1, seconds)).time, text);
}

// The stream tells when the battle began: times count from there, the countdown's before it.
void TestBattleTimeline::timesCountFromTheBattlesStart()
{
    QVariantMap replay = replayWith({damageEvent(QStringLiteral("Enemy"), playerName, 10, 20.0F),
                                     damageEvent(playerName, QStringLiteral("Enemy"), 20, 100.0F)});
    // Times count from the change to period 3 at clock 32.5. The event at 20 gives 20 - 32.5 =
    // -12.5, shown as -00:13, and the one at 100 gives 67.5, shown as 01:07. The earlier change at
    // clock 2.0 and recordingEnd leave these times unchanged.
    replay.insert(
        QStringLiteral("stream_times"),
        QVariantMap{{QStringLiteral("recordingEnd"), 400.0},
                    {QStringLiteral("periodChanges"),
                     QVariantList{QVariantMap{{QStringLiteral("clock"), 2.0}, {QStringLiteral("period"), 2}},
                                  QVariantMap{{QStringLiteral("clock"), 32.5}, {QStringLiteral("period"), 3}}}}});
    QStringList times;
    for (const Row& row : rowsOf(timelineOf(replay)))
        times.append(row.time);
    QCOMPARE(times, (QStringList{"-00:13", "01:07"}));
}

void TestBattleTimeline::rowsKeepStoredOrder()
{
    // Timestamps are out of order and two tie at 30 s; rows follow the list order, so the timeline
    // does not sort by time.
    const QVariantList events{
        damageEvent(QStringLiteral("Third"), playerName, 10, 90.0F),
        damageEvent(QStringLiteral("First"), playerName, 20, 30.0F),
        damageEvent(QStringLiteral("Second"), playerName, 30, 30.0F),
    };
    QStringList attackers;
    for (const Row& row : rowsOf(timelineOf(replayWith(events))))
        attackers.append(row.attacker);
    QCOMPARE(attackers, (QStringList{"Third", "First", "Second"}));
}

void TestBattleTimeline::eventMissingEveryField()
{
    // An empty map still renders one row: time 00:00, empty names, damage 0 with no-damage, and
    // the plain hit outcome.
    const Row row = onlyRow(QVariantMap());
    QCOMPARE(row.time, QStringLiteral("00:00"));
    QCOMPARE(row.attacker, QString());
    QCOMPARE(row.target, QString());
    QCOMPARE(row.damage, QStringLiteral("0"));
    QCOMPARE(row.damageClass, QStringLiteral("no-damage"));
    QCOMPARE(row.outcome, QStringLiteral("Влучання"));
}

// After a restart the store gives numbers back as doubles and lists as variant lists.
void TestBattleTimeline::storedEventAfterJsonRoundTrip()
{
    // Numbers arrive as doubles. The 125.5 s timestamp must still show as 02:05 and damage 390.0
    // as 390 without a fraction. Mask 17.0 must still decode into the fire crit and the kill.
    const QVariantMap stored{
        {QStringLiteral("timestamp"), 125.5},       {QStringLiteral("attackerName"), QStringLiteral("Enemy")},
        {QStringLiteral("targetName"), playerName}, {QStringLiteral("damage"), 390.0},
        {QStringLiteral("attackerId"), 4321.0},     {QStringLiteral("isPenetration"), true},
        {QStringLiteral("criticalHitMask"), 17.0},
    };
    const Row row = onlyRow(stored);
    QCOMPARE(row.time, QStringLiteral("02:05"));
    QCOMPARE(row.damage, QStringLiteral("390"));
    QCOMPARE(row.damageClass, QStringLiteral("damage-received"));
    QCOMPARE(row.outcome,
             QStringLiteral("Пробиття <span class='crit'>(пожежа)</span> <span class='kill'>ЗНИЩЕНО!</span>"));
}

void TestBattleTimeline::hostileNamesAreEscaped()
{
    const QString hostileAttacker = QStringLiteral("<img src=http://example.invalid/x.png>");
    const QString hostileTarget = QStringLiteral("<a href='http://example.invalid'>%2 & co</a>");
    // Markup in either name must not reach the HTML as tags.
    const QString html = timelineOf(replayWith({damageEvent(hostileAttacker, hostileTarget, 100)}));

    QVERIFY(!html.contains(QStringLiteral("<img")));
    QVERIFY(!html.contains(QStringLiteral("<a ")));
    // Both are longer than a table shows: cut, the whole name escaped in the tooltip.
    const Row row = onlyRow(damageEvent(hostileAttacker, hostileTarget, 100));
    // Each name is cut to 15 raw characters plus the ellipsis before escaping, so the visible part
    // counts the raw characters, not the entity text. The title holds the full escaped name.
    QCOMPARE(row.attacker,
             QStringLiteral("<span title=\"&lt;img src=http://example.invalid/x.png&gt;\">&lt;img src=http:/…</span>"));
    // The & becomes &amp; and the %2 stays literal, so the name is not treated as an argument
    // placeholder.
    QCOMPARE(row.target, QStringLiteral("<span title=\"&lt;a href='http://example.invalid'&gt;%2 &amp; co&lt;/a&gt;\">"
                                        "&lt;a href='http:/…</span>"));
    // The escaped name is still compared as the plain name.
    QCOMPARE(onlyRow(damageEvent(playerName, hostileTarget, 100)).damageClass, QStringLiteral("damage-dealt"));
}

void TestBattleTimeline::namesCarryTheirVehicles_data()
{
    QTest::addColumn<QVariantMap>("vehicles");
    // Vehicles keyed by their id as text, each carrying a vehicleType tag with its nation prefix.
    const QVariantMap blockZero{
        {QStringLiteral("11"), QVariantMap{{QStringLiteral("vehicleType"), QStringLiteral("usa:A66_M103")}}},
        {QStringLiteral("12"), QVariantMap{{QStringLiteral("vehicleType"), QStringLiteral("ussr:R45_IS-7")}}}};
    // The same ids in the battle-results shape: a list whose first map carries a numeric
    // typeCompDescr. Both shapes must give the same short names.
    const QVariantMap results{
        {QStringLiteral("11"), QVariantList{QVariantMap{{QStringLiteral("typeCompDescr"), 9505}}}},
        {QStringLiteral("12"), QVariantList{QVariantMap{{QStringLiteral("typeCompDescr"), 7169}}}}};
    QTest::newRow("tags of the first block") << blockZero;
    QTest::newRow("ids of the battle results") << results;
}

void TestBattleTimeline::namesCarryTheirVehicles()
{
    QFETCH(QVariantMap, vehicles);
    QVariantMap hit = damageEvent(playerName, QStringLiteral("Enemy"), 350);
    // Ids 11 and 12 link the two names to their vehicles, which are shown after each name in a
    // vehicle span.
    hit.insert(QStringLiteral("attackerId"), 11);
    hit.insert(QStringLiteral("targetId"), 12);
    // An event from an unknown source has an empty name, attackerKnown false and id 0. It is shown
    // as the word for unknown with no vehicle span, and the recorder as target still makes it
    // damage received.
    QVariantMap fromTheWorld = damageEvent(QString(), playerName, 50);
    fromTheWorld.insert(QStringLiteral("attackerKnown"), false);
    fromTheWorld.insert(QStringLiteral("attackerId"), 0);
    fromTheWorld.insert(QStringLiteral("targetId"), 11);
    QVariantMap replay = replayWith({hit, fromTheWorld});
    replay.insert(QStringLiteral("vehicles"), vehicles);
    replay.insert(QStringLiteral("clientVersionFromXml"), QStringLiteral("World of Tanks v.1.19.0.2 #76"));

    const QList<Row> rows = rowsOf(timelineOf(replay));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].attacker, QStringLiteral("Recorder <span class='vehicle'>(M103)</span>"));
    QCOMPARE(rows[0].target, QStringLiteral("Enemy <span class='vehicle'>(IS-7)</span>"));
    QCOMPARE(rows[0].damageClass, QStringLiteral("damage-dealt"));
    QCOMPARE(rows[1].attacker, QStringLiteral("Невідомо"));
    QCOMPARE(rows[1].damageClass, QStringLiteral("damage-received"));
}

// From the stream's reason code through the stored battle to the row: the cause names the outcome, and a vehicle that
// damaged itself is named once, as the target, in the colours of damage it took.
void TestBattleTimeline::causeOfAHealthChange_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<quint32>("attackerId");
    QTest::addColumn<int>("newHealth");
    QTest::addColumn<QString>("attacker");
    QTest::addColumn<QString>("outcome");

    // Roster ids: 10 is the recorder and 20 is Enemy; rows using self make the recorder its own
    // source.
    const quint32 enemy = 20;
    const quint32 self = 10;
    QTest::newRow("0 shot") << 0 << enemy << 500 << "Enemy"
                            << "Влучання";
    QTest::newRow("1 fire, said once") << 1 << enemy << 500 << "Enemy"
                                       << "Пожежа";
    QTest::newRow("2 ramming") << 2 << enemy << 500 << "Enemy"
                               << "Таран";
    // Reason 2 splits on the source. Another vehicle gives ramming with its name; the vehicle
    // itself gives collision and a dash in the first name cell.
    QTest::newRow("2 against the scenery") << 2 << self << 500 << "—"
                                           << "Зіткнення";
    // Negative new health makes the event fatal, which appends the kill span.
    QTest::newRow("3 fall or drowning, fatal") << 3 << self << -2 << "—"
                                               << "Падіння або утоплення <span class='kill'>ЗНИЩЕНО!</span>";
    // Reason 0 with oneself as the source is worded differently from a shot by another vehicle.
    QTest::newRow("0 with oneself as attacker") << 0 << self << 500 << "—"
                                                << "Постріл";
    // Any code without its own wording, rare or unknown, falls back to Інше.
    QTest::newRow("7 rare") << 7 << enemy << 500 << "Enemy"
                            << "Інше";
    QTest::newRow("16 rare") << 16 << self << 500 << "—"
                             << "Інше";
    QTest::newRow("255 unknown") << 255 << enemy << 500 << "Enemy"
                                 << "Інше";
}

void TestBattleTimeline::causeOfAHealthChange()
{
    QFETCH(int, reason);
    QFETCH(quint32, attackerId);
    QFETCH(int, newHealth);
    const VehicleRoster roster({{QStringLiteral("10"), QVariantMap{{"name", playerName}, {"team", 1}}},
                                {QStringLiteral("20"), QVariantMap{{"name", "Enemy"}, {"team", 2}}}});
    // The reason is narrowed to quint8, so 255 is the largest code a row can test.
    const HealthChange change{42.0F, 10, attackerId, 1100, newHealth, static_cast<quint8>(reason)};
    ParsedReplay recorded = ParsedReplay::fromJson(replayWith({}));
    // The single event comes from shotEventFromHealthChange with the roster, replacing whatever
    // fromJson produced from the empty list.
    recorded.shotEvents = QList<ShotEvent>{shotEventFromHealthChange(change, roster)};

    // Serialised with toJson and parsed back, so the check covers the stored form and not only the
    // freshly built event.
    const QList<Row> rows = rowsOf(BattleTimeline::buildHtml(ParsedReplay::fromJson(recorded.toJson())));
    QCOMPARE(rows.size(), 1);
    QTEST(rows.first().attacker, "attacker");
    QCOMPARE(rows.first().target, playerName);
    QTEST(rows.first().outcome, "outcome");
    // Every case is damage the recorder took, with no friendly-fire class on the row.
    QCOMPARE(rows.first().damageClass, QStringLiteral("damage-received"));
    QCOMPARE(rows.first().rowClass, QString());
}

// The critical hits and a vehicle that is not known are kept as codes in the stored battle; the timeline words them
// in the language installed. A known vehicle's name is shown as it stands, whatever it says.
void TestBattleTimeline::storedCodesInTheInstalledLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("attackerKnown");
    QTest::addColumn<QString>("attacker");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("shownAttacker");

    // The mask has two crits and the kill; their words and the outcome word change with the
    // language.
    const QString ukrainianCrits = QStringLiteral("Пробиття <span class='crit'>(пошкоджено двигун, контужено "
                                                  "заряджаючого)</span> <span class='kill'>ЗНИЩЕНО!</span>");
    const QString englishCrits = QStringLiteral("Penetration <span class='crit'>(engine damaged, loader injured)</span>"
                                                " <span class='kill'>DESTROYED!</span>");
    QTest::newRow("Ukrainian, not known") << Language::Ukrainian << false << QString() << ukrainianCrits << "Невідомо";
    QTest::newRow("English, not known") << Language::English << false << QString() << englishCrits << "Unknown";
    // A known shooter whose name is the Ukrainian word for unknown keeps that name in English. The
    // word is therefore chosen from attackerKnown, not from the stored text.
    QTest::newRow("English, a player named as the old word")
        << Language::English << true << QStringLiteral("Невідомо") << englishCrits << "Невідомо";
}

void TestBattleTimeline::storedCodesInTheInstalledLanguage()
{
    QFETCH(Language, language);
    QFETCH(bool, attackerKnown);
    QFETCH(QString, attacker);
    QFETCH(QString, outcome);
    QFETCH(QString, shownAttacker);
    // The case stops unless install reports success, so texts are never compared in the wrong
    // language.
    QVERIFY(Translators::install(language));

    QVariantMap shot = damageEvent(attacker, playerName, 100);
    shot.insert(QStringLiteral("attackerKnown"), attackerKnown);
    shot.insert(QStringLiteral("isPenetration"), true);
    // CriticalHit values combine into flags whose toInt gives the integer mask stored under
    // criticalHitMask.
    shot.insert(QStringLiteral("criticalHitMask"),
                int((CriticalHit::EngineDamaged | CriticalHit::LoaderInjured | CriticalHit::Destroyed).toInt()));
    const Row row = onlyRow(shot);
    QCOMPARE(row.outcome, outcome);
    QCOMPARE(row.attacker, shownAttacker);
}

void TestBattleTimeline::cleanup()
{
    // The other tests read the texts as written.
    Translators::install(Language::Ukrainian);
}

// Runs the slots without a GUI application object; the moc include supplies the meta-object code
// for the class defined in this file.
QTEST_GUILESS_MAIN(TestBattleTimeline)
#include "tst_battletimeline.moc"
