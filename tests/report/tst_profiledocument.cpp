/*
 * Checks the player-profile report built from battle summaries. ProfileTables turns a
 * PlayerProfile into tables of cells and into cards, and ProfileDocument renders them as HTML, as
 * CSV and as a footer line; ReportPdf prints that HTML to PDF. Each test describes battles as
 * Battle values, which summaryOf turns into BattleSummary records and profileOf into a profile via
 * buildPlayerProfile. The test then inspects cell texts, tones, colours, sort keys or the rendered
 * output. The expected texts depend on the installed translator: initTestCase installs Ukrainian,
 * some tests switch language, and cleanup restores Ukrainian after each test.
 */
#include "language/translators.h"
#include "profile/profileinsights.h"
#include "report/profiledocument.h"
#include "report/profileinsighttexts.h"
#include "report/profiletables.h"
#include "report/reportpdf.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ProfileTables::Cell;
using ProfileTables::Table;
using ProfileTables::Tone;

// This is the base time of every battle: recordedAt is an offset in minutes from it, and profiles
// are built as of one day later.
const QDateTime monday(QDate(2024, 3, 11), QTime(20, 0));

// The defaults describe one won T-54 battle on Himmelsdorf with 1000 damage at the base time; each
// test changes only the fields it needs.
struct Battle
{
    QString vehicle = QStringLiteral("T-54");
    QString map = QStringLiteral("Himmelsdorf");
    int minutesAfterMonday = 0;
    BattleResult result = BattleResult::Win;
    int damage = 1000;
};

BattleSummary summaryOf(const QString& player, const Battle& battle)
{
    BattleSummary summary;
    // The path joins vehicle and minute, so battles that differ in either get distinct files.
    summary.filePath = QStringLiteral("/replays/%1-%2.wotreplay").arg(battle.vehicle).arg(battle.minutesAfterMonday);
    summary.recordedAt = monday.addSecs(battle.minutesAfterMonday * 60LL);
    summary.battleType = 1;
    summary.playerName = player;
    summary.mapTag = battle.map;
    summary.vehicleTag = QStringLiteral("ussr:") + battle.vehicle;
    // The tier and class are fixed: mediumTank shows as "Середній танк", and survived is always
    // true, so survival shows as 100.0 in the CSV.
    summary.vehicleName = battle.vehicle;
    // The T-54 is rated against its expected values; no other vehicle here has any.
    summary.typeCompDescr = battle.vehicle == QStringLiteral("T-54") ? 7937 : 0;
    summary.tier = 9;
    summary.vehicleClass = QStringLiteral("mediumTank");
    summary.result = battle.result;
    summary.damage = battle.damage;
    summary.survived = true;
    return summary;
}

PlayerProfile profileOf(const QString& player, const QList<Battle>& battles)
{
    QList<BattleSummary> summaries;
    for (const Battle& battle : battles)
        summaries << summaryOf(player, battle);
    // The profile uses a default BattleFilter and treats the day after the base time as now.
    return buildPlayerProfile(summaries, player, BattleFilter(), monday.addDays(1));
}

// Battles on the given map, a minute apart from `from` on.
QList<Battle> onMap(const QString& map, int count, BattleResult result, int from)
{
    // Each battle keeps the Battle defaults apart from map, result and minute.
    QList<Battle> battles;
    for (int i = 0; i < count; ++i) {
        Battle battle;
        battle.map = map;
        battle.result = result;
        battle.minutesAfterMonday = from + i;
        battles << battle;
    }
    return battles;
}

// Gathers a row's cell texts in order, so a whole row can be compared at once.
QStringList texts(const ProfileTables::Row& row)
{
    QStringList result;
    for (const Cell& cell : row)
        result << cell.text;
    return result;
}

// This gives a plain-toned cell with the string in its first three fields. number differs by
// putting a double third, which writesCsv relies on to tell numbers from text.
Cell text(const QString& value)
{
    return {value, value, value, {}, Tone::Plain, {}};
}

Cell number(double value, const QString& plain)
{
    return {plain, plain, value, {}, Tone::Plain, {}};
}

QImage solidPicture(QColor colour)
{
    // A single-coloured picture lets its pixels be found again on a rendered PDF page.
    QImage image(400, 160, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Pixels of the first page close to the colour, at 72 dots per inch.
int pixelsOfColour(const QString& pdfPath, QColor colour)
{
    QPdfDocument pdf;
    // Returns -1 when the PDF cannot be loaded, so a failed load never passes as "no pixels".
    if (pdf.load(pdfPath) != QPdfDocument::Error::None)
        return -1;
    // Rendering at the page's size in points gives one pixel per point, that is 72 dots per inch.
    const QImage page = pdf.render(0, pdf.pagePointSize(0).toSize()).convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // Each channel may differ by up to 15, so shades near the colour count too.
            if (qAbs(pixel.red() - colour.red()) < 16 && qAbs(pixel.green() - colour.green()) < 16 &&
                qAbs(pixel.blue() - colour.blue()) < 16)
                ++count;
        }
    }
    return count;
}

} // namespace

// These declarations let Cell and Tone be test-data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(ProfileTables::Cell)
Q_DECLARE_METATYPE(ProfileTables::Tone)

class ProfileDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Ukrainian texts and figures, such as the comma decimal and the non-breaking-space grouping,
    // are what most expected values assume.
    void initTestCase() { Translators::install(Language::Ukrainian); }

    // Each row puts the hostile text into one of player, vehicle or map; hostile is the raw form
    // that must not appear.
    void escapesNamesFromReplays_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("hostile");
        const QString script = QStringLiteral("<script>alert(1)</script>");
        QTest::newRow("player") << script << "T-54"
                                << "Himmelsdorf" << script;
        QTest::newRow("vehicle") << "Tester"
                                 << "<img src=x onerror=1>"
                                 << "Himmelsdorf"
                                 << "<img src=x onerror=1>";
        QTest::newRow("map") << "Tester"
                             << "T-54"
                             << "<b>Prokhorovka</b>"
                             << "<b>Prokhorovka</b>";
        QTest::newRow("ampersand and quote") << "Tester"
                                             << "M&M's \"tank\""
                                             << "Himmelsdorf"
                                             << "M&M's \"tank\"";
    }

    void escapesNamesFromReplays()
    {
        QFETCH(QString, player);
        QFETCH(QString, vehicle);
        QFETCH(QString, map);
        QFETCH(QString, hostile);
        Battle battle;
        battle.vehicle = vehicle;
        battle.map = map;
        const QString html = ProfileDocument::html(profileOf(player, {battle}), {}, QStringLiteral("Усі"));
        // On failure, the whole HTML is printed to show where the raw text leaked.
        QVERIFY2(!html.contains(hostile), qPrintable(html));
        QVERIFY(html.contains(hostile.toHtmlEscaped()));
    }

    // Expected values: T-54 has 10 battles, 5 of them won, so 50,0%, with 1 000 average damage
    // grouped by a non-breaking space. Himmelsdorf's 5 wins mark it ▲ Better, Prokhorovka's 5
    // losses mark it ▼ Worse, and Mines, with one battle, gets no mark.
    void tabulatesVehiclesMapsAndSessions()
    {
        // Two sittings: five wins on Himmelsdorf, then (next day) five losses on Prokhorovka and one more battle.
        QList<Battle> battles = onMap(QStringLiteral("Himmelsdorf"), 5, BattleResult::Win, 0);
        battles << onMap(QStringLiteral("Prokhorovka"), 5, BattleResult::Loss, 24 * 60);
        Battle other;
        other.vehicle = QStringLiteral("IS-7");
        other.map = QStringLiteral("Mines");
        // Ten minutes after the second sitting began, so the IS-7 battle falls in the same
        // session.
        other.minutesAfterMonday = 24 * 60 + 10;
        battles << other;
        const PlayerProfile profile = profileOf(QStringLiteral("Tester"), battles);

        const Table vehicles = ProfileTables::vehicleTable(profile.vehicles);
        QCOMPARE(vehicles.rows.size(), 2);
        QCOMPARE(texts(vehicles.rows.first()).mid(0, 6),
                 QStringList({"T-54", "9", "Середній танк", "10", "50,0%", "1\u00A0000"}));

        const Table maps = ProfileTables::mapTable(profile.maps);
        QCOMPARE(maps.rows.size(), 3);
        QCOMPARE(maps.rows.at(0).first().text, QString("▲ Himmelsdorf"));
        QCOMPARE(maps.rows.at(0).first().tone, Tone::Better);
        QVERIFY(maps.rows.at(0).first().toolTip.contains("5"));
        QCOMPARE(maps.rows.at(1).first().text, QString("▼ Prokhorovka"));
        QCOMPARE(maps.rows.at(1).first().tone, Tone::Worse);
        QCOMPARE(maps.rows.at(2).first().text, QString("Mines"));

        const Table latest = ProfileTables::latestSessionTable(profile);
        // The latest session has 6 battles against 11 in all; the change column is empty in this
        // row.
        QCOMPARE(texts(latest.rows.at(0)), QStringList({"Боїв", "6", "11", ""}));
        // Wins are 1 of 6 (the Mines battle keeps the default win), so 16,7%, against 6 of 11, so
        // 54,5%. The difference, 16.67 minus 54.55, is -37.88, shown as "▼ -37,9".
        QCOMPARE(texts(latest.rows.at(1)).mid(0, 3), QStringList({"Перемог %", "16,7%", "54,5%"}));
        QCOMPARE(latest.rows.at(1).at(3).text, QString("▼ -37,9"));
        QCOMPARE(latest.rows.at(1).at(3).tone, Tone::Worse);
        // Only the Monday sitting is an earlier session.
        QCOMPARE(ProfileTables::earlierSessionsTable(profile.sessions).rows.size(), 1);

        const QString html = ProfileDocument::html(profile, {}, QStringLiteral("Усі"));
        const QStringList names = {"T-54", "IS-7", "Mines", "▲ Himmelsdorf", "▼ Prokhorovka", "▼ -37,9"};
        for (const QString& name : names)
            QVERIFY2(html.contains(name), qPrintable(name));
    }

    void comparesTheLatestSession_data()
    {
        QTest::addColumn<int>("earlierDamage");
        QTest::addColumn<int>("latestDamage");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Tone>("tone");
        // Two earlier battles and one in the latest session: the session's 2000 against the record's 1333.
        QTest::newRow("better") << 1000 << 2000 << "▲ +667" << Tone::Better;
        QTest::newRow("worse") << 2000 << 1000 << "▼ -667" << Tone::Worse;
        QTest::newRow("same") << 1000 << 1000 << "=" << Tone::Plain;
    }

    void comparesTheLatestSession()
    {
        QFETCH(int, earlierDamage);
        QFETCH(int, latestDamage);
        QFETCH(QString, change);
        QFETCH(Tone, tone);
        QList<Battle> battles = onMap(QStringLiteral("Mines"), 2, BattleResult::Win, 0);
        for (Battle& battle : battles)
            battle.damage = earlierDamage;
        Battle latest;
        latest.damage = latestDamage;
        // Ten hours after the first two battles, which the expected figures treat as a new
        // session.
        latest.minutesAfterMonday = 10 * 60;
        battles << latest;
        const Table table = ProfileTables::latestSessionTable(profileOf(QStringLiteral("Tester"), battles));
        // This is row 2, column 3: the change in average damage.
        const Cell cell = table.rows.at(2).at(3);
        QCOMPARE(cell.text, change);
        QCOMPARE(cell.tone, tone);
    }

    void leavesFiguresOfBattlesWithoutResultsOut()
    {
        Battle partial;
        partial.result = BattleResult::Partial;
        const PlayerProfile profile = profileOf(QStringLiteral("Tester"), {partial});
        const ProfileTables::Row row = ProfileTables::vehicleTable(profile.vehicles).rows.first();
        // A battle without results still counts as a battle, but every figure from column 4 to
        // column 9 shows a dash.
        QCOMPARE(row.at(3).text, QString("1"));
        for (int column = 4; column <= 9; ++column)
            QCOMPARE(row.at(column).text, QString("—"));
    }

    // One won T-54 battle (expected 1390.248 damage, 1.547 spots, 0.900 kills, 0.831 defence, 51.107 % wins) of 1,000
    // damage and nothing else: WN8 888, "average"; EFF at tier IX 373, "very bad". A vehicle without expected values
    // has no WN8 to colour.
    void coloursRatingsByTheirBand()
    {
        // The IS-7 summary gets typeCompDescr 0, so it has no expected values to rate against.
        Battle unrated;
        unrated.vehicle = QStringLiteral("IS-7");
        unrated.minutesAfterMonday = 10;
        const PlayerProfile rated = profileOf(QStringLiteral("Tester"), {Battle()});

        const QList<ProfileTables::Card> cards = ProfileTables::cards(rated.overall);
        // Card 3 carries WN8 and card 4 EFF, each with its band colour.
        QCOMPARE(cards.at(3).value, QString("888"));
        QCOMPARE(cards.at(3).colour, QString("#ccb800"));
        QCOMPARE(cards.at(4).value, QString("373"));
        QCOMPARE(cards.at(4).colour, QString("#fe0e00"));
        const Cell wn8 = ProfileTables::vehicleTable(rated.vehicles).rows.first().at(9);
        QCOMPARE(wn8.text, QString("888"));
        QCOMPARE(wn8.colour, QString("#ccb800"));
        QVERIFY(ProfileDocument::html(rated, {}, QStringLiteral("Усі")).contains("color:#ccb800"));

        const PlayerProfile withUnrated = profileOf(QStringLiteral("Tester"), {Battle(), unrated});
        // The IS-7 row is expected first in the vehicle table.
        const ProfileTables::Row isSeven = ProfileTables::vehicleTable(withUnrated.vehicles).rows.first();
        QCOMPARE(isSeven.first().text, QString("IS-7"));
        const Cell none = isSeven.at(9);
        QCOMPARE(none.text, QString("—"));
        QVERIFY(none.colour.isEmpty());
        // The unrated battle leaves the overall WN8 at 888 instead of pulling it down.
        QCOMPARE(ProfileTables::cards(withUnrated.overall).at(3).value, QString("888"));
    }

    // Compared as text, "9" would sort after "10". A double sort key keeps 9 below 10.
    void sortsFiguresAsNumbers()
    {
        QList<Battle> battles = onMap(QStringLiteral("Mines"), 10, BattleResult::Win, 0);
        battles << onMap(QStringLiteral("Erlenberg"), 9, BattleResult::Win, 100);
        const Table maps = ProfileTables::mapTable(profileOf(QStringLiteral("Tester"), battles).maps);
        const QVariant ten = maps.rows.at(0).at(1).sortKey;
        const QVariant nine = maps.rows.at(1).at(1).sortKey;
        QCOMPARE(ten.typeId(), int(QMetaType::Double));
        QVERIFY(QVariant::compare(nine, ten) == QPartialOrdering::Less);
    }

    void embedsTheChartsInThePrintedProfile()
    {
        // The marker colour is not expected anywhere else on the page, so finding it proves the
        // chart was printed.
        const QColor marker(0xd0, 0x20, 0xd0);
        const PlayerProfile profile = profileOf(QStringLiteral("Tester"), {Battle()});
        const QString html =
            ProfileDocument::html(profile, {{QStringLiteral("Шкода"), solidPicture(marker)}}, QStringLiteral("Усі"));
        // The chart is embedded as a base64 PNG data URI rather than as a file link.
        QVERIFY(html.contains("src='data:image/png;base64,"));
        QVERIFY(html.contains("Шкода"));

        QTemporaryDir folder;
        const QString pdfPath = folder.filePath("profile.pdf");
        QVERIFY(ReportPdf::printHtml(html, ProfileDocument::footerLine(profile, QDate(2024, 3, 12)), pdfPath));
        QVERIFY2(pixelsOfColour(pdfPath, marker) > 1000, "the chart picture is not on the page");

        const QString withoutPicture = folder.filePath("plain.pdf");
        QVERIFY(
            ReportPdf::printHtml(ProfileDocument::html(profile, {}, QStringLiteral("Усі")), QString(), withoutPicture));
        // The same profile without the picture must show none of the colour, which rules out a
        // false match from other drawing.
        QCOMPARE(pixelsOfColour(withoutPicture, marker), 0);
    }

    // The rows cover these rules. A field holding a comma, a quote or a line break is quoted, with
    // inner quotes doubled. Text starting with =, +, - or @ gets a leading apostrophe, and the
    // field is then quoted if needed. Numeric cells keep a leading minus as it is, and Cyrillic is
    // written as UTF-8.
    void writesCsv_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain text") << text("T-54") << QByteArray("T-54");
        QTest::newRow("comma") << text("Object 140, mod") << QByteArray("\"Object 140, mod\"");
        QTest::newRow("quote") << text("the \"Rat\"") << QByteArray("\"the \"\"Rat\"\"\"");
        QTest::newRow("line break") << text("two\nlines") << QByteArray("\"two\nlines\"");
        QTest::newRow("formula =") << text("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("formula +") << text("+1") << QByteArray("'+1");
        QTest::newRow("formula -") << text("-2+3") << QByteArray("'-2+3");
        QTest::newRow("formula @") << text("@SUM(A1)") << QByteArray("'@SUM(A1)");
        QTest::newRow("negative number") << number(-120, "-120") << QByteArray("-120");
        QTest::newRow("decimal") << number(66.7, "66.7") << QByteArray("66.7");
        QTest::newRow("Cyrillic") << text("Середній танк") << QString("Середній танк").toUtf8();
    }

    void writesCsv()
    {
        QFETCH(Cell, cell);
        QFETCH(QByteArray, field);
        // The table has two headers and one row, whose second cell is the number 3.
        const Table table{{QStringLiteral("Техніка"), QStringLiteral("Боїв")}, {{cell, number(3, "3")}}};
        const QByteArray csv = ProfileDocument::csv(table);
        // The output starts with the UTF-8 byte-order mark; the checks below skip its 3 bytes.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QByteArray header = QString("Техніка,Боїв\r\n").toUtf8();
        QCOMPARE(csv.mid(3, header.size()), header);
        // Every line, the header included, ends in CRLF.
        QCOMPARE(csv.mid(3 + header.size()), field + ",3\r\n");
    }

    void writesTheVehicleTableAsCsv()
    {
        Battle battle;
        // A vehicle name that would be a spreadsheet formula, used to check the apostrophe guard
        // on real table output.
        battle.vehicle = QStringLiteral("=cmd|' /C calc'!A0");
        const PlayerProfile profile = profileOf(QStringLiteral("Tester"), {battle, Battle()});
        // After the byte-order mark.
        const QString csv =
            QString::fromUtf8(ProfileDocument::csv(ProfileTables::vehicleTable(profile.vehicles)).mid(3));
        const QStringList lines = csv.split("\r\n", Qt::SkipEmptyParts);
        // One header line and one line per vehicle.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), QString("Техніка,Рівень,Клас,Боїв,Перемог %,Сер. шкода,Знищено,Допомога,Виживання %,"
                                        "WN8,Останній бій"));
        // Unlike the Ukrainian screen text, the CSV uses dot decimals, no grouping and an ISO date
        // and time.
        QVERIFY2(lines.contains(QString("T-54,9,Середній танк,1,100.0,1000,0.00,0,100.0,888,2024-03-11T20:00:00")),
                 qPrintable(csv));
        // The preceding line break makes sure the name is the first field of its line and starts
        // with the apostrophe.
        QVERIFY(csv.contains("\n'=cmd|' /C calc'!A0,"));
    }
    void speaksTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mapsSection");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        // The footer's date follows each language's own date format.
        QTest::newRow("Ukrainian") << Language::Ukrainian << "Профіль гравця: Tester"
                                   << "Мапи"
                                   << "Сер. шкода"
                                   << "Профіль гравця Tester · 15.03.2024";
        QTest::newRow("English") << Language::English << "Player profile: Tester"
                                 << "Maps"
                                 << "Avg. damage"
                                 << "Player profile Tester · 3/15/2024";
    }

    void speaksTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, mapsSection);
        QFETCH(QString, header);
        QFETCH(QString, footer);
        // install reports failure, so a missing translation fails here rather than in the text
        // checks.
        QVERIFY(Translators::install(language));
        const PlayerProfile profile = profileOf(QStringLiteral("Tester"), {Battle()});
        const QString html = ProfileDocument::html(profile, {}, QStringLiteral("Усі"));
        QVERIFY2(html.contains(title), qPrintable(html));
        QVERIFY2(html.contains(mapsSection), qPrintable(html));
        QVERIFY(ProfileTables::mapTable(profile.maps).headers.contains(header));
        QCOMPARE(ProfileDocument::footerLine(profile, QDate(2024, 3, 15)), footer);
    }

    // Maps are kept and grouped by their arena tags; the table and the remarks name them in the language installed,
    // from the map list, a tag the list does not know as it stands, and the battles whose replay named no map in the
    // language's words. The table puts maps played as often in the order of the names it shows.
    void namesMapsInTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("strongMap");
        // The poligon tag is unknown to the map list, so it shows as the tag itself, and an empty
        // tag shows as the unknown-map text. Both 5-battle maps are expected with poligon first.
        QTest::newRow("Ukrainian") << Language::Ukrainian
                                   << QStringList{"▼ 99_poligon", "▲ Прохорівка", "Невідома мапа"}
                                   << "Сильна карта:</b> Прохорівка";
        QTest::newRow("English") << Language::English << QStringList{"▼ 99_poligon", "▲ Prokhorovka", "Unknown map"}
                                 << "Strong map:</b> Prokhorovka";
    }

    void namesMapsInTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, names);
        QFETCH(QString, strongMap);
        QVERIFY(Translators::install(language));
        const PlayerProfile profile =
            profileOf(QStringLiteral("Tester"), onMap(QStringLiteral("05_prohorovka"), 5, BattleResult::Win, 0) +
                                                    onMap(QStringLiteral("99_poligon"), 5, BattleResult::Loss, 10) +
                                                    onMap(QString(), 1, BattleResult::Loss, 20));
        // The profile keeps Prokhorovka first by tag, while the table reorders the maps by their
        // shown names.
        QCOMPARE(profile.maps.at(0).mapTag, QStringLiteral("05_prohorovka"));
        QCOMPARE(profile.maps.at(2).mapTag, QString());
        const Table table = ProfileTables::mapTable(profile.maps);
        QCOMPARE(table.rows.size(), 3);
        QStringList shown;
        for (const ProfileTables::Row& row : table.rows)
            shown << row.at(0).text;
        QCOMPARE(shown, names);
        // The advice names the strong map by its translated name.
        const QString insights = ProfileInsightTexts::adviceHtml(ProfileInsights::advice(profile.overall));
        QVERIFY2(insights.contains(strongMap), qPrintable(insights));
    }

    // The line under the cards takes the plural form of its count as the language has it: Ukrainian's one (1, 21),
    // few (2, 22, 1234) and many (5, 11), English's one and other; the count is grouped as the language's figures.
    void coverageTakesThePluralFormOfItsCount_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("battles");
        QTest::addColumn<QString>("start");
        const QList<std::pair<int, QString>> ukrainian{
            {1, "1 бій, 0 з"},   {2, "2 бої, 0 з"},   {5, "5 боїв, 0 з"},           {11, "11 боїв, 0 з"},
            {21, "21 бій, 0 з"}, {22, "22 бої, 0 з"}, {1234, "1\u00A0234 бої, 0 з"}};
        for (const auto& [battles, start] : ukrainian)
            QTest::addRow("uk %d", battles) << Language::Ukrainian << battles << start;
        const QList<std::pair<int, QString>> english{{1, "1 battle, 0 with"},        {2, "2 battles, 0 with"},
                                                     {5, "5 battles, 0 with"},       {11, "11 battles, 0 with"},
                                                     {21, "21 battles, 0 with"},     {22, "22 battles, 0 with"},
                                                     {1234, "1,234 battles, 0 with"}};
        for (const auto& [battles, start] : english)
            QTest::addRow("en %d", battles) << Language::English << battles << start;
    }

    // Battles recorded without their results only, so that the line is shown for any count.
    void coverageTakesThePluralFormOfItsCount()
    {
        QFETCH(Language, language);
        QFETCH(int, battles);
        QFETCH(QString, start);
        QVERIFY(Translators::install(language));
        // Only partialBattles is set.
        PlayerStats stats;
        stats.partialBattles = battles;
        const QString coverage = ProfileTables::resultsCoverage(stats);
        QVERIFY2(coverage.startsWith(start), qPrintable(coverage));
    }

    // This runs after each test function, so a language switch never leaks into the next test.
    void cleanup()
    {
        // The other tests read the texts as written, and the figures as Ukrainian writes them.
        Translators::install(Language::Ukrainian);
    }
};

// QTEST_MAIN creates a GUI application object, as the painting and PDF tests here use one.
QTEST_MAIN(ProfileDocumentTest)
#include "tst_profiledocument.moc"
