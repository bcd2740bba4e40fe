/*
 * Checks the HTML that ReportDocument builds for a battle, and the screen report that ReplayReport
 * builds for real replay files, by comparing exact markup fragments, the order of headings and how
 * the result lays out in a QTextDocument. Most cases start from one sample replay map, one
 * BattleMetrics and one BehaviorAssessment, change a single field, and build the report through
 * ParsedReplay::fromJson, analysisWith and ReportDocument::buildHtml. Small helpers slice the
 * document between known headings or strings, so the expected markup must match the program's own
 * markup character for character. The real-battle cases read every matching file in the replays
 * folder and check the section order, table widths, cell padding and tooltips on cut names.
 */
#include "common/analysissupport.h"
#include "replay/replayparser.h"
#include "report/battletimeline.h"
#include "report/behaviortexts.h"
#include "report/replayreport.h"
#include "report/reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

// Registers the types with Qt's meta-type system so QTest::addColumn and QFETCH can carry them
// through a test's data rows.
Q_DECLARE_METATYPE(Recommendation)
Q_DECLARE_METATYPE(BattleEconomy)
Q_DECLARE_METATYPE(ReportMedium)

using namespace Qt::StringLiterals;

namespace {

// Must equal the name in the sample vehicle entry exactly, because the clan lookup matches on the
// player's name and compares case-sensitively.
const QString playerName = QStringLiteral("Recorder");
// These headings and notices repeat the document's markup character for character; the section
// helpers cut the document between them, so any change to the builder's markup must be mirrored
// here.
const QString behaviorHeading = QStringLiteral(
    "<h2 style='margin-top:14px; font-size:16px; color:#9fc4ff;'>Детальний аналіз ігрової поведінки</h2>");
const QString recommendationsHeading =
    QStringLiteral("<h2 style='margin-top:14px; font-size:16px; color:#9fc4ff;'>Персональні рекомендації</h2>");
const QString dataErrorNotice =
    QStringLiteral("<p style='color:#ffcc00;'><b>Не вдалося провести детальний аналіз...</b></p>");
const QString noRecommendationsNotice = QStringLiteral("<p style='color:#c0cbdc;'>Рекомендації не сформовано.</p>");
// The opening tag of every bulleted list in the analysis sections; expected lists are built from
// it.
const QString listOpen = QStringLiteral("<ul style='margin-left:18px; line-height: 1.65;'>");
const QString victory = QStringLiteral("<span style='color:#88ff88; font-weight:600;'>Перемога</span>");
const QString defeat = QStringLiteral("<span style='color:#ff8888; font-weight:600;'>Поразка</span>");

// All vehicle entries go into team 1, the same team as sampleMetrics, so the clan line always
// reports team 1.
QVariantMap vehicle(const QString& name, const QString& clan)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("clanAbbrev"), clan}, {QStringLiteral("team"), 1}};
}

QVariantMap sampleReplay()
{
    // Winner team 1 with the metrics' team 1 gives a victory line, a duration of 317 seconds shows
    // as 05:17, and the player's vehicle entry carries the clan WOLF while the other entry has
    // none.
    return {
        {QStringLiteral("playerName"), playerName},
        {QStringLiteral("serverName"), QStringLiteral("EU2")},
        {QStringLiteral("mapName"), QStringLiteral("04_himmelsdorf")},
        {QStringLiteral("mapDisplayName"), QStringLiteral("Himmelsdorf")},
        {QStringLiteral("dateTime"), QStringLiteral("23.12.2022 00:20:18")},
        {QStringLiteral("battleType"), 1},
        {QStringLiteral("gameplayID"), QStringLiteral("domination")},
        {QStringLiteral("personal"), QVariantMap()},
        {QStringLiteral("common"), QVariantMap{{QStringLiteral("winnerTeam"), 1},
                                               {QStringLiteral("duration"), 317},
                                               {QStringLiteral("arenaCreateTime"), 1671783613}}},
        {QStringLiteral("vehicles"), QVariantMap{{QStringLiteral("101"), vehicle(playerName, QStringLiteral("WOLF"))},
                                                 {QStringLiteral("202"), vehicle(QStringLiteral("Other"), {})}}},
    };
}

BattleMetrics sampleMetrics()
{
    // Figures picked so that every derived value in the expected markup can be traced: 9 hits of
    // 12 shots give 75.00%, 7 piercings of 9 hits give 77.78%, 12345 damage over 7 piercings gives
    // 1,764, and damage plus assist plus blocked is 12345 + 1500 + 987 = 14,832.
    BattleMetrics metrics;
    metrics.vehicle.name = QStringLiteral("IS-7");
    metrics.vehicle.tier = 10;
    metrics.vehicle.vehicleClass = VehicleClass::Heavy;
    metrics.vehicle.typeCompDescr = 7169;
    metrics.team = 1;
    metrics.damage = 12345;
    metrics.kills = 3;
    metrics.assisted = 1500;
    metrics.blocked = 987;
    metrics.shots = 12;
    metrics.hits = 9;
    metrics.piercings = 7;
    metrics.potential = 15000;
    metrics.spotted = 12;
    metrics.markOfMastery = 4;
    metrics.xp = 1234;
    metrics.originalXP = 1000;
    // Earned, base, repair, ammunition and equipment credits, in the order the economy list shows
    // them; the net is 45678 − 6000 − 30000 − 3000 = 6,678.
    metrics.economy = {45678, 40000, 6000, 30000, 3000};
    metrics.freeXP = 61;
    return metrics;
}

// The grade is a parameter so the data-error case can reuse the rest of the sample unchanged; the
// default Good shows as "Хороший".
BehaviorAssessment sampleBehavior(PerformanceGrade grade = PerformanceGrade::Good)
{
    BehaviorAssessment behavior;
    behavior.grade = grade;
    behavior.style = {PlayStyle::Approach::Balanced, false, false};
    behavior.weaknesses.overallRating = 41.3;
    behavior.weaknesses.primaryWeaknesses = {JudgedFigure::Armour};
    behavior.weaknesses.strengths = {JudgedFigure::Accuracy};
    behavior.mapType = QStringLiteral("mixed");
    behavior.expectedDamage = 13579.5;
    TeamContribution contribution;
    contribution.teamSize = 15;
    contribution.damageRank = 1;
    contribution.experienceRank = 2;
    contribution.wn8Rank = 3;
    // The shares appear with one decimal, so 25.04 shows as 25.0% and 30 as 30.0%.
    contribution.damageShare = 25.04;
    contribution.killShare = 30;
    // The last member is optional: 1234.4 shows as 1,234 for the own team, and the enemy's missing
    // value shows as a dash.
    contribution.own = {1, 15, 49300, 10, 1234.4};
    contribution.enemy = {2, 15, 30120, 14, std::nullopt};
    behavior.teamContribution = contribution;
    return behavior;
}

// A single recommendation is enough to make the recommendations section a list rather than the
// empty notice.
const QList<Recommendation> sampleRecommendations{Recommendation::WorthyResult};

// Runs the same path the program does: the replay map is parsed first, and the parsed replay feeds
// both the analysis and the document builder. The defaults are evaluated on each call, so each
// case gets its own fresh behavior and recommendations; no medium is passed, so the builder's own
// default applies.
QString buildWith(const QVariantMap& replay, const std::optional<BattleMetrics>& metrics,
                  const std::optional<BehaviorAssessment>& behavior = sampleBehavior(),
                  const QList<Recommendation>& recommendations = sampleRecommendations)
{
    const ParsedReplay parsed = ParsedReplay::fromJson(replay);
    return ReportDocument::buildHtml(parsed, analysisWith(parsed, metrics, behavior, recommendations));
}

QString sampleDocument()
{
    return buildWith(sampleReplay(), sampleMetrics());
}

// The first of the texts that is missing from the document or stands before the one listed ahead of it; empty when
// they stand in the listed order.
QString firstOutOfOrder(const QString& html, const QStringList& texts)
{
    // Starting from -1 means a missing first text, whose index is also -1, counts as out of order;
    // indexOf finds a text's first occurrence, so a text that also appears earlier in the document
    // is judged at that earlier spot.
    qsizetype previous = -1;
    for (const QString& text : texts) {
        const qsizetype at = html.indexOf(text);
        if (at <= previous)
            return text;
        previous = at;
    }
    return {};
}

// The text from the first occurrence of start up to the next occurrence of end, both included.
QString between(const QString& html, const QString& start, const QString& end)
{
    const qsizetype from = html.indexOf(start);
    if (from < 0)
        return {};
    // The search for end starts after the whole of start, so an end string contained in start
    // cannot close the slice; a missing start or end gives an empty string.
    const qsizetype to = html.indexOf(end, from + start.size());
    return to < 0 ? QString() : html.mid(from, to + end.size() - from);
}

// Everything between the behavior heading and the recommendations heading, both excluded; an empty
// result means the two headings stand side by side. Both headings must be present for the slice to
// mean anything.
QString behaviorSection(const QString& html)
{
    const qsizetype from = html.indexOf(behaviorHeading) + behaviorHeading.size();
    return html.mid(from, html.indexOf(recommendationsHeading) - from);
}

// From the end of the recommendations heading up to the next h2 heading, which in the sample
// document is the timeline's.
QString recommendationsSection(const QString& html)
{
    const qsizetype from = html.indexOf(recommendationsHeading) + recommendationsHeading.size();
    return html.mid(from, html.indexOf(QStringLiteral("<h2"), from) - from);
}

// The expected result item of the general-information list, with the coloured victory or defeat
// span inserted.
QString resultLine(const QString& result)
{
    return QStringLiteral("<li><b>Результат бою:</b> %1</li>").arg(result);
}

// The folder comes from the VARNHOLT_REPLAYS_DIR macro, which the build has to define for this
// file to compile.
QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

// Adds one data row per file ending in "-full.wotreplay", named after the file and sorted by name,
// so each real-battle case runs once for every such file.
void addRealBattleRows()
{
    QTest::addColumn<QString>("path");
    for (const QString& name : replaysFolder().entryList({QStringLiteral("*-full.wotreplay")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << replaysFolder().filePath(name);
}

// Parses the file and builds the screen report in one step; the case expects the file to parse.
QString screenReportOf(const QString& path)
{
    return ReplayReport::buildHtml(ReplayParser().parseReplay(path).value());
}

// The tables of the document that are not inside another table (the comparison's bars are).
QList<QTextTable*> outerTables(QTextFrame* frame)
{
    // Recursion only enters frames that are not tables, so a table's own frames are never searched
    // and tables nested in its cells are left out.
    QList<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.append(table);
        else
            tables += outerTables(child);
    }
    return tables;
}

// A cell's own padding where it has one (from a style sheet), the table's otherwise.
qreal horizontalPadding(const QTextTable& table, const QTextTableCell& cell)
{
    // Padding set on the cell itself takes precedence per side; a side without its own value falls
    // back to the table's cell padding.
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    const qreal fallback = table.format().cellPadding();
    const qreal left = format.hasProperty(QTextFormat::TableCellLeftPadding) ? format.leftPadding() : fallback;
    const qreal right = format.hasProperty(QTextFormat::TableCellRightPadding) ? format.rightPadding() : fallback;
    // The smaller side decides: a cell with left padding 4 and no right padding in a table with
    // cell padding 2 gives min(4, 2) = 2.
    return std::min(left, right);
}

} // namespace

// QtTest runs initTestCase first and then each private slot in declaration order; a slot whose
// name ends in _data fills a table of rows, and the slot of the same name without the suffix runs
// once per row, reading its values with QFETCH.
class TestReportDocument final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameAndSectionOrder();
    void generalInformation();
    void battleResult_data();
    void battleResult();
    void resultCardsWithGroupedNumbers();
    void clanOfThePlayer_data();
    void clanOfThePlayer();
    void combatEconomyAndKeyMetrics();
    void netCredits_data();
    void netCredits();
    void achievementsText_data();
    void achievementsText();
    void emptyMetrics();
    void behaviorAnalysis();
    void weaknessBlockWithEmptyLists();
    void teamContribution();
    void dataErrorSuppressesAnalysisAndRecommendations();
    void recommendations_data();
    void recommendations();
    void replayTextsAreEscaped();
    void missingServerAndMap();
    void battleBasics_data();
    void battleBasics();
    void partialBattleDocument();
    void playerResultsBeforeTheTeams_data();
    void playerResultsBeforeTheTeams();
    void tablesSpanTheWidthWithRoomBetweenColumns_data();
    void tablesSpanTheWidthWithRoomBetweenColumns();
    void cutNamesCarryTheWholeNameAsTooltip();
};

// Figures follow the default locale, which the program sets to the interface's language: every case runs under
// American English, whatever the machine's. The expected values come from the program's own table, never from a
// newer copy in the user's folder.
void TestReportDocument::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
}

void TestReportDocument::frameAndSectionOrder()
{
    const QString html = sampleDocument();
    // The document must open with exactly this frame, title and first panel heading, so any change
    // to the outer styling fails here first.
    QVERIFY(html.startsWith(QStringLiteral(
        "<div style='font-family:Segoe UI, Roboto, sans-serif; color:#e6eef6;'>"
        "<div style='display:flex; align-items:center; gap:12px;'><h1 style='margin:0; font-size:20px;'>📄 Звіт про "
        "аналіз реплею</h1></div>"
        "<div style='margin-top:10px; padding:12px; background:#141414; border:1px solid #2b2b2b; "
        "border-radius:8px;'>"
        "<h2 style='margin:6px 0 8px 0; font-size:16px; color:#9fc4ff;'>Загальна інформація про бій</h2>")));

    // Only the order is checked here, not the content; the clan line stands between the player's
    // results and the combat figures.
    const QStringList headingsInOrder{
        QStringLiteral("Загальна інформація про бій</h2>"),
        QStringLiteral("Результати гравця</h2>"),
        QStringLiteral("<b>Клан:</b>"),
        QStringLiteral("Бойова ефективність</h2>"),
        QStringLiteral("Економіка та досвід</h2>"),
        QStringLiteral("Ключові метрики ефективності</h2>"),
        QStringLiteral("Порівняння з середнім гравцем</h2>"),
        QStringLiteral("Внесок у бій команди</h2>"),
        QStringLiteral("ігрової поведінки</h2>"),
        QStringLiteral("Загальна оцінка</h3>"),
        QStringLiteral("Аналіз слабких місць</h3>"),
        QStringLiteral("Персональні рекомендації</h2>"),
        QStringLiteral("Хронологія бою</h2>"),
    };
    const QString outOfOrder = firstOutOfOrder(html, headingsInOrder);
    QVERIFY2(outOfOrder.isEmpty(), qPrintable(outOfOrder));
    // The timeline fragment closes the document, followed only by the panel and frame ends.
    const QString timelineEnd = QStringLiteral("<h2 style='margin-top:14px; font-size:16px; color:#9fc4ff;'>"
                                               "Хронологія бою</h2>") +
                                BattleTimeline::buildHtml(ParsedReplay::fromJson(sampleReplay())) +
                                QStringLiteral("</div></div>");
    QVERIFY(html.endsWith(timelineEnd));
}

void TestReportDocument::generalInformation()
{
    // The date follows the American English default locale and drops the seconds, the internal map
    // name is replaced by its display name from the program's map list, and tier 10 is written as
    // X.
    QCOMPARE(
        between(sampleDocument(), QStringLiteral("<ul style='margin:0 0 8px 18px;"), QStringLiteral("</ul>")),
        QStringLiteral("<ul style='margin:0 0 8px 18px; line-height: 1.65;'>"
                       "<li><b>Гравець:</b> Recorder</li>"
                       "<li><b>Сервер:</b> EU2</li>"
                       "<li><b>Дата і час бою:</b> 12/23/2022 12:20 AM</li>"
                       "<li><b>Карта:</b> Хіммельсдорф</li>"
                       "<li><b>Режим:</b> Зустрічний бій (Випадковий бій)</li>"
                       "<li><b>Тривалість бою:</b> 05:17</li>"
                       "<li><b>Техніка:</b> IS-7 (рівень X)</li>"
                       "<li><b>Результат бою:</b> <span style='color:#88ff88; font-weight:600;'>Перемога</span></li>"
                       "</ul>"));
}

void TestReportDocument::battleResult_data()
{
    QTest::addColumn<QVariant>("winnerTeam");
    QTest::addColumn<int>("team");
    QTest::addColumn<QString>("line");
    // Columns are the winner team stored in the replay, the player's team from the metrics, and
    // the expected result item, where an empty string means no item at all.
    QTest::newRow("win") << QVariant(1) << 1 << resultLine(victory);
    // A winner team stored as a double must still compare equal to the integer team, here 2.0
    // against 2.
    QTest::newRow("win, stored as double") << QVariant(2.0) << 2 << resultLine(victory);
    QTest::newRow("defeat") << QVariant(2) << 1 << resultLine(defeat);
    // A winner of 0, a missing winner key and an unknown team of 0 all leave the result item out.
    QTest::newRow("draw") << QVariant(0) << 1 << QString();
    QTest::newRow("no winner key") << QVariant() << 1 << QString();
    QTest::newRow("team unknown") << QVariant(1) << 0 << QString();
}

void TestReportDocument::battleResult()
{
    QFETCH(QVariant, winnerTeam);
    QFETCH(int, team);
    QFETCH(QString, line);

    QVariantMap replay = sampleReplay();
    QVariantMap common;
    // An invalid QVariant stands for a replay without the winner key, so the key is only inserted
    // when the row gives a value.
    if (winnerTeam.isValid())
        common.insert(QStringLiteral("winnerTeam"), winnerTeam);
    // The whole "common" map is replaced, so its duration and other fields are gone in these
    // cases; the slice below does not reach them.
    replay.insert(QStringLiteral("common"), common);
    BattleMetrics metrics = sampleMetrics();
    metrics.team = team;

    const QString general =
        between(buildWith(replay, metrics), QStringLiteral("<li><b>Техніка:</b>"), QStringLiteral("</ul>"));
    QCOMPARE(general, QStringLiteral("<li><b>Техніка:</b> IS-7 (рівень X)</li>") + line + QStringLiteral("</ul>"));
}

void TestReportDocument::resultCardsWithGroupedNumbers()
{
    // One stat card is a label box followed by a value box; the label is filled in its own arg
    // call and the colour and value together in one multi-argument call, so a placeholder inside
    // the label or value stays literal in the expected text.
    const auto card = [](const QString& label, const QString& value, const QString& colour) {
        return QStringLiteral("<div style='font-size: 17px; font-weight: 600; color: #cfd9ff; background: #181818; "
                              "padding: 8px 14px; border-radius: 8px; display: inline-block; box-shadow: 0 0 6px "
                              "rgba(0,0,0,0.5);'>%1:</div>")
                   .arg(label) +
               QStringLiteral("<div style='font-size: 40px; font-weight: 800; color: %1; background: #0f0f0f; "
                              "padding: 14px 28px; border-radius: 12px; margin-top: 6px; margin-bottom: 12px; "
                              "display: inline-block; box-shadow: inset 0 0 10px rgba(0,0,0,0.7); text-align: "
                              "center;'>%2</div>")
                   .arg(colour, value);
    };
    // Numbers are grouped with commas because of the American English locale: 12345 shows as
    // 12,345 and 1500 as 1,500, while 3 and 987 need no separator.
    const QString expected =
        QStringLiteral("<h2 style='margin: 16px 0 12px 0; font-size: 18px; color: #9fc4ff;'>Результати гравця</h2>"
                       "<div style='display: flex; flex-direction: column; gap: 36px; align-items: flex-start;'>") +
        card(QStringLiteral("Нанесено шкоди"), QStringLiteral("12,345"), QStringLiteral("#ffd166")) +
        card(QStringLiteral("Знищено"), QStringLiteral("3"), QStringLiteral("#ff7b7b")) +
        card(QStringLiteral("Допомога команді"), QStringLiteral("1,500"), QStringLiteral("#7be495")) +
        card(QStringLiteral("Заблоковано шкоди"), QStringLiteral("987"), QStringLiteral("#a0aaff")) +
        QStringLiteral("</div><p style=");
    QCOMPARE(between(sampleDocument(), QStringLiteral("<h2 style='margin: 16px"), QStringLiteral("<p style=")),
             expected);

    QString single;
    // The label and value contain placeholders on purpose: appendStatCard must leave "%2" and "%1"
    // as they are instead of filling them with another argument such as the colour.
    ReportDocument::appendStatCard(single, QStringLiteral("%2 label"), QStringLiteral("%1"), QStringLiteral("#fff"));
    QCOMPARE(single, card(QStringLiteral("%2 label"), QStringLiteral("%1"), QStringLiteral("#fff")));
}

void TestReportDocument::clanOfThePlayer_data()
{
    QTest::addColumn<QVariant>("vehicles");
    QTest::addColumn<QVariant>("players");
    QTest::addColumn<QString>("clan");
    QTest::addColumn<double>("playerId");
    // The results' players of a recorded battle, keyed by account id; "name" may be an alias.
    const QVariantMap resultPlayers{
        {"5005", QVariantMap{{"name", "Alias"}, {"realName", playerName}, {"clanAbbrev", "RSLT"}}},
        {"6006", QVariantMap{{"name", playerName}, {"clanAbbrev", "OTHR"}}}};
    const QVariantMap resultVehicles{{"101", QVariantMap{{"accountDBID", 5005}, {"team", 1}}}};

    QTest::newRow("player's clan") << QVariant(QVariantMap{{"7", vehicle(QStringLiteral("Other"), "OTHR")},
                                                           {"8", vehicle(playerName, "WOLF")}})
                                   << QVariant() << "WOLF" << 5005.0;
    // QVariantMap keys sort as strings, so "10" comes before "9"; the first matching entry decides
    // even when its clan is empty and a later one has a clan, and an empty clan shows as "Немає".
    QTest::newRow("first in key order decides, even without a clan")
        << QVariant(QVariantMap{{"10", vehicle(playerName, {})}, {"9", vehicle(playerName, "LATE")}}) << QVariant()
        << "Немає" << 5005.0;
    QTest::newRow("first in key order with a clan")
        << QVariant(QVariantMap{{"10", vehicle(playerName, "EARLY")}, {"9", vehicle(playerName, {})}}) << QVariant()
        << "EARLY" << 5005.0;
    // A lowercase spelling of the player's name does not match, so no clan is found.
    QTest::newRow("name compared case-sensitively")
        << QVariant(QVariantMap{{"1", vehicle(QStringLiteral("recorder"), "WOLF")}}) << QVariant() << "Немає" << 5005.0;
    QTest::newRow("no vehicles") << QVariant() << QVariant() << "Немає" << 5005.0;
    // Without a vehicle entry that names the player, the vehicle's accountDBID 5005 leads to the
    // results' player 5005, whose clan is RSLT.
    QTest::newRow("results' players by account id")
        << QVariant(resultVehicles) << QVariant(resultPlayers) << "RSLT" << 5005.0;
    QTest::newRow("a vehicle naming the player comes first")
        << QVariant(QVariantMap{{"8", vehicle(playerName, "WOLF")}}) << QVariant(resultPlayers) << "WOLF" << 5005.0;
    // One 1.0.2 file writes "playerID" 0: the recorder's entry is told by his name.
    QTest::newRow("playerID 0") << QVariant(resultVehicles) << QVariant(resultPlayers) << "RSLT" << 0.0;
    // Only entry 6006 is left, and although it carries the player's name and a clan, the expected
    // clan is "Немає".
    QTest::newRow("results' players without the account")
        << QVariant(resultVehicles) << QVariant(QVariantMap{{"6006", resultPlayers.value("6006")}}) << "Немає"
        << 5005.0;
}

void TestReportDocument::clanOfThePlayer()
{
    QFETCH(QVariant, vehicles);
    QFETCH(QVariant, players);
    QFETCH(QString, clan);
    QFETCH(double, playerId);

    QVariantMap replay = sampleReplay();
    // The sample's vehicles are always removed first, so each row's vehicles, or none, are the
    // only ones the lookup sees.
    replay.remove(QStringLiteral("vehicles"));
    if (vehicles.isValid())
        replay.insert(QStringLiteral("vehicles"), vehicles);
    // The player ID is only set together with the results' players, since rows without them never
    // read it.
    if (players.isValid()) {
        replay.insert(QStringLiteral("players"), players);
        replay.insert(QStringLiteral("playerID"), playerId);
    }
    QVERIFY(buildWith(replay, sampleMetrics())
                .contains(QStringLiteral("<p style='margin-top:12px;'><b>Клан:</b> %1 &nbsp;&nbsp; <b>Команда:</b> "
                                         "1</p>")
                              .arg(clan)));
}

void TestReportDocument::combatEconomyAndKeyMetrics()
{
    const QString html = sampleDocument();
    // Achievements with mark of mastery 4 and no other counts read "0 інш. досягнень"; potential
    // damage 15000 is grouped as 15,000.
    QCOMPARE(between(html, QStringLiteral("Бойова ефективність</h2>"), QStringLiteral("</ul>")),
             QStringLiteral("Бойова ефективність</h2>") + listOpen +
                 QStringLiteral("<li><b>Постріли / Влучання / Пробиття:</b> 12 / 9 / 7</li>"
                                "<li><b>Потенційно отримана шкода:</b> 15,000</li>"
                                "<li><b>Виявлено ворогів:</b> 12</li>"
                                "<li><b>Досягнення:</b> 0 інш. досягнень</li></ul>"));
    // Base experience, the experience with bonuses and the credits all come from sampleMetrics;
    // costs are shown negative and the net 45678 − 6000 − 30000 − 3000 = 6,678 is coloured as a
    // gain.
    QCOMPARE(
        between(html, QStringLiteral("Економіка та досвід</h2>"), QStringLiteral("</ul>")),
        QStringLiteral("Економіка та досвід</h2>") + listOpen +
            QStringLiteral("<li><b>Базовий досвід:</b> 1,000</li><li><b>Досвід з бонусами:</b> 1,234</li>"
                           "<li><b>Вільний досвід:</b> 61</li>"
                           "<li><b>Базові кредити:</b> 40,000</li><li><b>Зароблено кредитів:</b> 45,678</li>"
                           "<li><b>Ремонт:</b> -6,000</li><li><b>Боєприпаси:</b> -30,000</li>"
                           "<li><b>Спорядження:</b> -3,000</li>"
                           "<li><b>Чистий результат:</b> <span style='color:#88ff88; font-weight:600;'>6,678</span>"
                           "</li></ul>"));
    // Percentages keep two decimals: 9 of 12 is 75.00% and 7 of 9 is 77.78%.
    QCOMPARE(between(html, QStringLiteral("Ключові метрики ефективності</h2>"), QStringLiteral("</ul>")),
             QStringLiteral("Ключові метрики ефективності</h2>") + listOpen +
                 QStringLiteral("<li><b>Точність стрільби:</b> 75.00%</li>"
                                "<li><b>Ефективність пробиття:</b> 77.78%</li>"
                                "<li><b>Середня шкода за пробиття:</b> 1,764</li>"
                                "<li><b>Сумарний внесок (шкода + асист + блок):</b> 14,832</li></ul>"));
}

// The net in the colour of a gain or a loss on each medium; a cost the results do not give leaves the net unknown.
void TestReportDocument::netCredits_data()
{
    QTest::addColumn<BattleEconomy>("economy");
    QTest::addColumn<ReportMedium>("medium");
    QTest::addColumn<QString>("costs");
    QTest::addColumn<QString>("net");
    const QString spanned = QStringLiteral("<span style='color:%1; font-weight:600;'>%2</span>");
    // Earned 72894 less repair 16147, ammunition 41240 and equipment 20000 gives 72894 − 77387 =
    // −4,493.
    const BattleEconomy loss{72894, 32397, 16147, 41240, 20000};
    QTest::newRow("a loss on screen") << loss << ReportMedium::Screen
                                      << QStringLiteral(
                                             "<li><b>Ремонт:</b> -16,147</li><li><b>Боєприпаси:</b> -41,240</li>"
                                             "<li><b>Спорядження:</b> -20,000</li>")
                                      << spanned.arg(QStringLiteral("#ff8888"), QStringLiteral("-4,493"));
    // The paper rows leave costs empty: an empty string is contained in any text, so the costs
    // check passes and only the net is compared, with the medium's own loss colour.
    QTest::newRow("a loss on paper") << loss << ReportMedium::Print << QString()
                                     << spanned.arg(QStringLiteral("#b3261e"), QStringLiteral("-4,493"));
    // Earned 20000 less ammunition 20000 with no other costs nets to exactly 0, which is shown in
    // the gain colour; costs of zero show as a bare 0 without a minus sign.
    QTest::newRow("nothing lost, on paper")
        << BattleEconomy{20000, 20000, 0, 20000, 0} << ReportMedium::Print
        << QStringLiteral("<li><b>Ремонт:</b> 0</li><li><b>Боєприпаси:</b> -20,000</li><li><b>Спорядження:</b> 0</li>")
        << spanned.arg(QStringLiteral("#1b7a2e"), QStringLiteral("0"));
    // With the ammunition cost missing, that cost reads "невідомо" and the net is replaced by a
    // sentence instead of a number.
    QTest::newRow("a cost unknown") << BattleEconomy{20000, 20000, 1000, std::nullopt, 0} << ReportMedium::Screen
                                    << QStringLiteral(
                                           "<li><b>Ремонт:</b> -1,000</li><li><b>Боєприпаси:</b> невідомо</li>"
                                           "<li><b>Спорядження:</b> 0</li>")
                                    << QStringLiteral("невідомо, бо результати бою називають не всі витрати");
}

void TestReportDocument::netCredits()
{
    QFETCH(BattleEconomy, economy);
    QFETCH(ReportMedium, medium);
    QFETCH(QString, costs);
    QFETCH(QString, net);
    BattleMetrics metrics = sampleMetrics();
    metrics.economy = economy;
    const ParsedReplay replay = ParsedReplay::fromJson(sampleReplay());
    // The medium is passed explicitly here, unlike buildWith, which leaves it to the builder's
    // default.
    const QString html = ReportDocument::buildHtml(
        replay, analysisWith(replay, metrics, sampleBehavior(), sampleRecommendations), medium);
    QVERIFY2(html.contains(costs), qPrintable(costs));
    // The net item is matched whole, so a colour span or the unknown sentence must be the item's
    // entire value.
    QVERIFY2(html.contains(QStringLiteral("<li><b>Чистий результат:</b> %1</li>").arg(net)), qPrintable(net));
}

void TestReportDocument::achievementsText_data()
{
    QTest::addColumn<int>("markOfMastery");
    QTest::addColumn<bool>("firstBlood");
    QTest::addColumn<int>("marksOnGun");
    QTest::addColumn<int>("achievements");
    QTest::addColumn<QString>("text");

    // The trailing count of other achievements is always shown, even when it is 0.
    QTest::newRow("nothing") << 0 << false << 0 << 0 << "0 інш. досягнень";
    // A mark of mastery of 4 adds nothing, while 3, 2 and 1 add "Знак класності" with the number
    // in front of the rest.
    QTest::newRow("mastery 4 adds nothing") << 4 << false << 0 << 2 << "2 інш. досягнень";
    QTest::newRow("mastery 3") << 3 << false << 0 << 0 << "Знак класності 3, 0 інш. досягнень";
    QTest::newRow("mastery 1") << 1 << false << 0 << 1 << "Знак класності 1, 1 інш. досягнень";
    QTest::newRow("first blood, marks, count")
        << 0 << true << 2 << 5 << "\"Перша кров\", 2 відмітк(а/и) на стволі, 5 інш. досягнень";
    // When all parts are present the order is mastery, first blood, marks on the gun, then the
    // count, joined with commas.
    QTest::newRow("everything") << 2 << true << 3 << 7
                                << "Знак класності 2, \"Перша кров\", 3 відмітк(а/и) на стволі, 7 інш. досягнень";
}

void TestReportDocument::achievementsText()
{
    QFETCH(int, markOfMastery);
    QFETCH(bool, firstBlood);
    QFETCH(int, marksOnGun);
    QFETCH(int, achievements);
    QFETCH(QString, text);

    BattleMetrics metrics = sampleMetrics();
    metrics.markOfMastery = markOfMastery;
    metrics.firstBlood = firstBlood;
    metrics.marksOnGun = marksOnGun;
    metrics.achievements = achievements;
    QVERIFY(buildWith(sampleReplay(), metrics).contains(QStringLiteral("<li><b>Досягнення:</b> %1</li>").arg(text)));
}

void TestReportDocument::emptyMetrics()
{
    // Both the metrics and the behavior are absent, while the recommendations are kept, so only
    // the figures fall back to their empty forms.
    const QString html = buildWith(sampleReplay(), std::nullopt, std::nullopt, sampleRecommendations);

    // Without metrics the vehicle item is empty and there is no tier, and the team falls back to
    // 0, which also removes the result item.
    QVERIFY(html.contains(QStringLiteral("<li><b>Техніка:</b> </li></ul>")));
    QVERIFY(!html.contains(QStringLiteral("Результат бою")));
    // Each of the four result cards shows 0.
    QCOMPARE(html.count(QStringLiteral("text-align: center;'>0</div>")), 4);
    QVERIFY(html.contains(QStringLiteral("<b>Команда:</b> 0</p>")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Постріли / Влучання / Пробиття:</b> 0 / 0 / 0</li>")));
    // With no shots the key metrics give a notice in place of the list, rather than percentages
    // from a division by zero.
    QVERIFY(html.contains(
        QStringLiteral("Ключові метрики ефективності</h2>"
                       "<p style='color:#ffd966;'>Недостатньо даних для розрахунку ключових метрик.</p>")));
    // An empty behavior report adds nothing under its heading.
    QCOMPARE(behaviorSection(html), QString());
}

void TestReportDocument::behaviorAnalysis()
{
    // The behavior description ends in a newline that stays inside the item, and the sample's
    // Armour weakness brings both its own line and an improvement tip; the strengths list precedes
    // the weaknesses.
    QCOMPARE(behaviorSection(sampleDocument()),
             QStringLiteral("<h3 style='margin:12px 0 8px 0; font-size:14px; color:#aabfff;'>Загальна оцінка</h3>") +
                 listOpen +
                 QStringLiteral("<li><b>Оцінка ефективності:</b> Хороший</li>"
                                "<li><b>Детальний опис поведінки:</b> Збалансований стиль гри\n</li></ul>"
                                "<h3 style='margin:12px 0 8px 0; font-size:14px; color:#aabfff;'>Аналіз слабких "
                                "місць</h3>") +
                 listOpen +
                 QStringLiteral("<li><b>Загальна оцінка:</b> 41.3%</li>"
                                "<li><b>Сильні сторони:</b></li><ul style='margin-left: 20px;'>"
                                "<li>Висока точність стрільби</li></ul>"
                                "<li><b>Основні слабкі місця:</b></li><ul style='margin-left: 20px;'>"
                                "<li>Броня майже не приймала удари</li></ul>"
                                "<li><b>Рекомендації для покращення:</b></li><ul style='margin-left: 20px;'>"
                                "<li>Вивчайте тактики використання покриття</li></ul></ul>"));
}

void TestReportDocument::weaknessBlockWithEmptyLists()
{
    BehaviorAssessment behavior = sampleBehavior();
    // Clearing the weaknesses empties the strengths, weaknesses and tips lists, so only the
    // overall rating remains; 11.66 is shown with one decimal as 11.7%.
    behavior.weaknesses = {};
    behavior.weaknesses.overallRating = 11.66;
    const QString section = behaviorSection(buildWith(sampleReplay(), sampleMetrics(), behavior));
    QVERIFY2(section.endsWith(QStringLiteral("Аналіз слабких місць</h3>") + listOpen +
                              QStringLiteral("<li><b>Загальна оцінка:</b> 11.7%</li></ul>")),
             qPrintable(section));
    // A battle without a WN8 has no place on the grade's scale to give.
    behavior.weaknesses.overallRating.reset();
    // Without an overall rating the rating item disappears altogether rather than showing zero or
    // N/A.
    QVERIFY(!buildWith(sampleReplay(), sampleMetrics(), behavior).contains(QStringLiteral("Загальна оцінка:</b>")));
}

// His places in the team, his shares, and the two teams side by side; a team without a rated player shows a dash.
void TestReportDocument::teamContribution()
{
    // The slice ends at the first closing table tag, so both team columns must lie inside the
    // first table after the heading.
    const QString section =
        between(sampleDocument(), QStringLiteral("Внесок у бій команди</h2>"), QStringLiteral("</table>"));
    // 49300 and 1234.4 come from the own team's figures, 30120 from the enemy's, and the dash from
    // the enemy's missing optional value.
    for (const QString& text :
         {u"<b>Місце в команді за шкодою:</b> 1 з 15"_s, u"<b>Місце за базовим досвідом:</b> 2 з 15"_s,
          u"<b>Місце за WN8 бою:</b> 3 з 15"_s, u"<b>Частка команди:</b> 25.0% шкоди, 30.0% знищень"_s,
          u"Ваша команда"_s, u"49,300"_s, u"1,234"_s, u"Противники"_s, u"30,120"_s, u"—"_s})
        QVERIFY2(section.contains(text), qPrintable(text));

    BehaviorAssessment withoutTeam = sampleBehavior();
    // Without a team contribution the whole section, heading included, is left out.
    withoutTeam.teamContribution.reset();
    QVERIFY(!buildWith(sampleReplay(), sampleMetrics(), withoutTeam).contains(u"Внесок у бій команди"_s));
}

void TestReportDocument::dataErrorSuppressesAnalysisAndRecommendations()
{
    // A data error in both the grade and the recommendations replaces the behavior section with
    // its notice and leaves the recommendations with the empty notice.
    const QString html = buildWith(sampleReplay(), sampleMetrics(), sampleBehavior(PerformanceGrade::DataError),
                                   {Recommendation::DataError});
    QCOMPARE(behaviorSection(html), dataErrorNotice);
    QCOMPARE(recommendationsSection(html), noRecommendationsNotice);
    // The figures are still shown.
    QVERIFY(html.contains(QStringLiteral("<li><b>Точність стрільби:</b> 75.00%</li>")));
}

void TestReportDocument::recommendations_data()
{
    QTest::addColumn<QList<Recommendation>>("recommendations");
    QTest::addColumn<QString>("section");

    // The expected texts come from BehaviorTexts itself, so only the list markup and the leading
    // space inside each item are tested here.
    const QString first = BehaviorTexts::recommendationText(Recommendation::LowAccuracy);
    const QString second = BehaviorTexts::recommendationText(Recommendation::FinishingMaster);
    QTest::newRow("two, with leading space")
        << QList<Recommendation>{Recommendation::LowAccuracy, Recommendation::FinishingMaster}
        << listOpen + QStringLiteral("<li> ") + first + QStringLiteral("</li><li> ") + second +
               QStringLiteral("</li></ul>");
    // An empty list gives the same notice as a data error.
    QTest::newRow("none") << QList<Recommendation>() << noRecommendationsNotice;
}

void TestReportDocument::recommendations()
{
    QFETCH(QList<Recommendation>, recommendations);
    QFETCH(QString, section);
    QCOMPARE(recommendationsSection(buildWith(sampleReplay(), sampleMetrics(), sampleBehavior(), recommendations)),
             section);
}

void TestReportDocument::replayTextsAreEscaped()
{
    // Each text the replay supplies holds markup, an ampersand or a placeholder, and each must
    // come out HTML-escaped in its own item.
    const QString hostilePlayer = QStringLiteral("<img src=http://example.invalid/a.png>");
    const QString hostileServer = QStringLiteral("<a href='http://example.invalid'>EU</a>");
    const QString hostileMap = QStringLiteral("Map & <b>bold</b>");
    const QString hostileClan = QStringLiteral("<i>%2</i>");
    const QString hostileVehicle = QStringLiteral("<img src=x>Tank");

    QVariantMap replay = sampleReplay();
    replay.insert(QStringLiteral("playerName"), hostilePlayer);
    replay.insert(QStringLiteral("serverName"), hostileServer);
    // An arena the map list does not know shows the replay's own name.
    replay.insert(QStringLiteral("mapName"), QStringLiteral("999_unknown"));
    replay.insert(QStringLiteral("mapDisplayName"), hostileMap);
    replay.insert(QStringLiteral("vehicles"), QVariantMap{{"1", vehicle(hostilePlayer, hostileClan)}});
    BattleMetrics metrics = sampleMetrics();
    metrics.vehicle.name = hostileVehicle;
    BehaviorAssessment behavior = sampleBehavior();

    const QString html = buildWith(replay, metrics, behavior);
    // No raw image tag, link tag or italic clan may survive anywhere in the document.
    QVERIFY(!html.contains(QStringLiteral("<img")));
    QVERIFY(!html.contains(QStringLiteral("<a ")));
    QVERIFY(!html.contains(QStringLiteral("<i>%2")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Гравець:</b> &lt;img src=http://example.invalid/a.png&gt;</li>")));
    QVERIFY(
        html.contains(QStringLiteral("<li><b>Сервер:</b> &lt;a href='http://example.invalid'&gt;EU&lt;/a&gt;</li>")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Карта:</b> Map &amp; &lt;b&gt;bold&lt;/b&gt;</li>")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Техніка:</b> &lt;img src=x&gt;Tank (рівень X)</li>")));
    // A placeholder in the clan text is not filled with the team.
    QVERIFY(html.contains(QStringLiteral("<b>Клан:</b> &lt;i&gt;%2&lt;/i&gt; &nbsp;&nbsp; <b>Команда:</b> 1</p>")));
}

void TestReportDocument::missingServerAndMap()
{
    // Without a server or any map name the items remain and show N/A instead of being dropped.
    QVariantMap replay = sampleReplay();
    replay.remove(QStringLiteral("serverName"));
    replay.remove(QStringLiteral("mapName"));
    replay.remove(QStringLiteral("mapDisplayName"));
    const QString html = buildWith(replay, sampleMetrics());
    QVERIFY(html.contains(QStringLiteral("<li><b>Сервер:</b> N/A</li>")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Карта:</b> N/A</li>")));
}

// The date is the recorder's, the mode the arena's kind and the kind of battle, the length the battle's clock at its
// end; what the replay does not tell is N/A, and a recording that stopped in the battle gives what it holds.
void TestReportDocument::battleBasics_data()
{
    QTest::addColumn<QVariantMap>("replay");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("length");

    // The sample replay with results gives the date from the US locale, the arena kind with the
    // battle kind in brackets, and the duration 317 seconds as 05:17.
    QTest::newRow("with results") << sampleReplay() << "12/23/2022 12:20 AM"
                                  << "Зустрічний бій (Випадковий бій)"
                                  << "05:17";
    // Without the results, the length has to come from the recording's stream times: the expected
    // 06:49 equals recordingEnd 441.92 less the clock 32.91 at the change to period 3, that is 409
    // seconds, marked as a lower bound. The changed battleType changes the bracketed kind.
    QVariantMap recorded = sampleReplay();
    recorded.remove(QStringLiteral("common"));
    recorded.remove(QStringLiteral("personal"));
    recorded.insert(QStringLiteral("battleType"), 22);
    recorded.insert(
        QStringLiteral("stream_times"),
        QVariantMap{{QStringLiteral("recordingEnd"), 441.92},
                    {QStringLiteral("periodChanges"),
                     QVariantList{QVariantMap{{QStringLiteral("clock"), 2.91}, {QStringLiteral("period"), 2}},
                                  QVariantMap{{QStringLiteral("clock"), 32.91}, {QStringLiteral("period"), 3}}}}});
    QTest::newRow("a recording that stopped in the battle") << recorded << "12/23/2022 12:20 AM"
                                                            << "Зустрічний бій (Ранговий бій)"
                                                            << "щонайменше 06:49";
    QVariantMap bare = sampleReplay();
    // With no date, battle type, arena kind or results, the date and length are N/A and the mode
    // is the standard battle without any bracketed kind.
    for (const char* key : {"dateTime", "battleType", "gameplayID", "common"})
        bare.remove(QString::fromLatin1(key));
    QTest::newRow("nothing told: a standard battle of no known kind") << bare << "N/A"
                                                                      << "Стандартний бій"
                                                                      << "N/A";
    QVariantMap hostile = sampleReplay();
    // An arena kind missing from the program's table is shown by its raw identifier, escaped.
    hostile.insert(QStringLiteral("gameplayID"), QStringLiteral("<b>new</b>"));
    QTest::newRow("a kind of arena the table does not know") << hostile << "12/23/2022 12:20 AM"
                                                             << "&lt;b&gt;new&lt;/b&gt; (Випадковий бій)"
                                                             << "05:17";
}

void TestReportDocument::battleBasics()
{
    QFETCH(QVariantMap, replay);
    QFETCH(QString, date);
    QFETCH(QString, mode);
    QFETCH(QString, length);
    // Each expected value is matched as a whole list item, so extra text before or after it fails
    // the case.
    const QString html = buildWith(replay, sampleMetrics());
    QVERIFY(html.contains(QStringLiteral("<li><b>Дата і час бою:</b> %1</li>").arg(date)));
    QVERIFY(html.contains(QStringLiteral("<li><b>Режим:</b> %1</li>").arg(mode)));
    QVERIFY(html.contains(QStringLiteral("<li><b>Тривалість бою:</b> %1</li>").arg(length)));
}

// A battle without results: the line at the top, what the recording tells, and the timeline; nothing that needs the
// results, and the player's name still escaped.
void TestReportDocument::partialBattleDocument()
{
    // Removing "common" and "personal" leaves a replay without results; the player name holds
    // markup to check escaping on this path as well.
    QVariantMap replay = sampleReplay();
    replay.remove(QStringLiteral("common"));
    replay.remove(QStringLiteral("personal"));
    replay.insert(QStringLiteral("playerName"), QStringLiteral("<b>Recorder</b>"));
    // Metrics of a recorded battle carry damage dealt and received, kills and the team, but no
    // economy or behavior.
    RecordedBattle::Metrics recorded;
    recorded.vehicle.name = QStringLiteral("IS-7");
    recorded.vehicle.tier = 10;
    recorded.figures.damageDealt = 4208;
    recorded.figures.damageReceived = 3010;
    recorded.figures.kills = 2;
    recorded.figures.team = 1;
    const ParsedReplay parsed = ParsedReplay::fromJson(replay);
    const QString html = ReportDocument::buildHtml(parsed, recordedAnalysis(parsed, recorded));

    // The notice must come before the general information, and an index above 0 also proves it is
    // present and not the document's first character.
    const qsizetype notice = html.indexOf(QStringLiteral("Бій без результатів: запис завершився до кінця бою"));
    QVERIFY(notice > 0);
    QVERIFY(notice < html.indexOf(QStringLiteral("Загальна інформація про бій")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Гравець:</b> &lt;b&gt;Recorder&lt;/b&gt;</li>")));
    QVERIFY(html.contains(QStringLiteral("<li><b>Техніка:</b> IS-7 (рівень X)</li>")));
    QVERIFY(!html.contains(QStringLiteral("Результат бою:")));
    // This kind of document has cards for damage dealt, damage received and kills, and no
    // assistance card.
    for (const QString& card : {QStringLiteral("Нанесено шкоди:</div>"), QStringLiteral("Отримано шкоди:</div>"),
                                QStringLiteral("Знищено:</div>")})
        QVERIFY2(html.contains(card), qPrintable(card));
    QVERIFY(html.contains(QStringLiteral(">4,208</div>")));
    QVERIFY(html.contains(QStringLiteral(">3,010</div>")));
    QVERIFY(!html.contains(QStringLiteral("Допомога команді")));
    // Every section that needs the battle's results is left out, the behavior and recommendations
    // headings included.
    for (const QString& heading :
         {QStringLiteral("Бойова ефективність</h2>"), QStringLiteral("Економіка та досвід</h2>"),
          QStringLiteral("Ключові метрики ефективності</h2>"), behaviorHeading, recommendationsHeading})
        QVERIFY2(!html.contains(heading), qPrintable(heading));
    // Even without results the document still closes with the timeline built from the same parsed
    // replay.
    QVERIFY(html.endsWith(BattleTimeline::buildHtml(parsed) + QStringLiteral("</div></div>")));
}

void TestReportDocument::playerResultsBeforeTheTeams_data()
{
    addRealBattleRows();
}

// The reader's own battle first: his cards and figures, then the two teams and the enemies, then the map.
void TestReportDocument::playerResultsBeforeTheTeams()
{
    QFETCH(QString, path);
    const QString html = screenReportOf(path);
    // The screen report adds team, enemy and map sections after the player's own figures; only
    // their order is checked.
    const QStringList headingsInOrder{
        QStringLiteral("Загальна інформація про бій</h2>"),
        QStringLiteral("Результати гравця</h2>"),
        QStringLiteral("Бойова ефективність</h2>"),
        QStringLiteral("Ключові метрики ефективності</h2>"),
        QStringLiteral("Склад команд</h2>"),
        QStringLiteral("Бій проти кожного ворога</h2>"),
        QStringLiteral("Карта бою</h2>"),
        QStringLiteral("Хронологія бою</h2>"),
    };
    const QString outOfOrder = firstOutOfOrder(html, headingsInOrder);
    QVERIFY2(outOfOrder.isEmpty(), qPrintable(outOfOrder));
    // The recorder's row of the scoreboard stays marked.
    const QString teams = between(html, QStringLiteral("Склад команд</h2>"), QStringLiteral("Бій проти"));
    QCOMPARE(teams.count(QStringLiteral("<tr style='background-color:#2c3b55; font-weight:600;'>")), 1);
}

void TestReportDocument::tablesSpanTheWidthWithRoomBetweenColumns_data()
{
    addRealBattleRows();
}

// Laid out as the report's view lays it out: every table takes the whole width, and no cell's text touches its
// neighbour's.
void TestReportDocument::tablesSpanTheWidthWithRoomBetweenColumns()
{
    QFETCH(QString, path);
    QTextDocument document;
    // Setting the text width after the HTML lays the document out at 600 pixels, as the report's
    // view would.
    document.setHtml(screenReportOf(path));
    document.setTextWidth(600);
    const QList<QTextTable*> tables = outerTables(document.rootFrame());
    // Only tables outside other tables are counted, so the comparison's bars inside a cell do not
    // add to the count.
    QVERIFY(tables.size() >= 5); // two teams, enemies, comparison, timeline
    for (const QTextTable* table : tables) {
        // Each outer table must ask for 100% of the width, not a fixed or missing width.
        QCOMPARE(table->format().width(), QTextLength(QTextLength::PercentageLength, 100));
        for (int column = 0; column < table->columns(); ++column) {
            // Only the first and last rows are checked, for every column, and each cell needs at
            // least 3 pixels of padding on both sides, taking the smaller of its left and right
            // padding.
            for (int row : {0, table->rows() - 1})
                QVERIFY2(horizontalPadding(*table, table->cellAt(row, column)) >= 3,
                         qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }
}

// A real battle's long names are cut in the tables; the view shows the whole name as the tooltip of the cut one.
void TestReportDocument::cutNamesCarryTheWholeNameAsTooltip()
{
    QTextDocument document;
    // A single known real replay is used, because its tables contain names long enough to be cut.
    document.setHtml(
        screenReportOf(replaysFolder().filePath(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay"))));
    QStringList tooltips;
    // Every fragment of every block is visited, and only fragments carrying a tooltip are checked.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString tooltip = fragment.charFormat().toolTip();
            if (tooltip.isEmpty())
                continue;
            // A cut name ends in an ellipsis, its tooltip starts with the visible part without the
            // ellipsis, and the tooltip is longer than the shown text.
            QVERIFY2(fragment.text().endsWith(u'…'), qPrintable(fragment.text()));
            QVERIFY2(tooltip.startsWith(fragment.text().chopped(1)), qPrintable(tooltip));
            QVERIFY(tooltip.size() > fragment.text().size());
            tooltips.append(tooltip);
        }
    }
    // A known long name from that replay must be among the collected tooltips, which proves
    // cutting happened at all; the failure message lists every tooltip found.
    QVERIFY2(tooltips.contains(QStringLiteral("appetite4destruction")), qPrintable(tooltips.join(u',')));
}

// QTEST_MAIN supplies main and the application object that QTextDocument needs for layout, then
// runs every slot of the class.
QTEST_MAIN(TestReportDocument)
#include "tst_reportdocument.moc"
