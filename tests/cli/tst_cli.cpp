/*
 * Runs the built command-line program as a child process and checks its exit code, its standard
 * output line by line (JSON, CSV or a version line) and its standard error. The helpers in the
 * anonymous namespace prepare the inputs: real replays from the build's replay folder, broken or
 * synthetic replay files, and a store filled by the program's own import under a temporary
 * XDG_DATA_HOME. Tests that read the store call storeTwoBattles first, so they depend on import
 * working. Each slot with a _data twin runs once per table row. Across the tests, exit code 0
 * means success, 1 a failed input, store or write, and 2 a usage error.
 */
#include "common/gradewordsstore.h"
#include "common/hiddennamebattle.h"
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "storage/storedreplay.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using CliResult = TestSupport::ProgramRun;

// Takes the program path baked in at build time; with no variable pairs given, none is set by this
// call.
CliResult runCli(const QStringList& arguments, const QList<std::pair<QString, QString>>& variables = {})
{
    return TestSupport::runWithoutDisplay(QStringLiteral(VARNHOLT_CLI_PATH), arguments, variables);
}

// A device that takes no byte: every write fails as on a full disk.
const QString fullDevice = QStringLiteral("/dev/full");

QString realReplay(const QString& name)
{
    // The file is not checked here, so a wrong name only shows up later, as the program's own
    // error about the path.
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name);
}

// The battle with results that most tests compare figures against: an M103 at tier IX on caucasus.
const QString fullReplay = QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay");
// The battle without results that the tests treat as partial; in the profile test it is the 60TP
// at tier 10.
const QString partialReplay = QStringLiteral("1-1_18_1_1-115_sweden-NA.wotreplay");

// The arguments with FILE and OUT put in their places.
QStringList filledIn(QStringList arguments, const QString& file, const QString& output)
{
    // FILE is replaced before OUT, each as a substring of every argument. Because the list arrives
    // by value, a data row's template stays unchanged for the next row.
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    arguments.replaceInStrings(QStringLiteral("OUT"), output);
    return arguments;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file, so a caller
    // cannot tell the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The input files that cannot be read, in the folder: their names are the kinds of the table below.
void writeUnreadableInputs(const QTemporaryDir& folder)
{
    // Only three of the four input names are written; the "missing" row's file is never created,
    // so its path stays absent.
    QFile empty(folder.filePath("empty.wotreplay"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // A real replay cut short inside its first block, as a copy broken off part-way leaves it.
    QFile damaged(folder.filePath("damaged.wotreplay"));
    // The write must report exactly 1000 bytes, which holds only while the real replay is at least
    // that long.
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write(contentOf(realReplay(fullReplay)).left(1000)) == 1000);
    damaged.close();
    // Whole, but of no battle: no results, no recording.
    QVERIFY(ReplayFixture::ReplayFile()
                .addJson({{"mapName", "37_caucasus"}, {"gameplayID", "ctf"}, {"clientVersionFromXml", "1.19.0.2"}})
                .write(folder.filePath("no battle.wotreplay")));
}

// Imports a battle with results (caucasus.wotreplay, December 2022) and an older one without (sweden.wotreplay) into
// the store under the data home.
void storeTwoBattles(const QTemporaryDir& dataHome)
{
    // The replays sit inside the data home, beside the store the import makes there, so one
    // temporary folder holds everything and is removed with it.
    const QString replays = dataHome.filePath("replays");
    QVERIFY(QDir().mkpath(replays));
    // The short names matter: the list tests read each battle's map back from the base name of its
    // stored file, caucasus or sweden.
    QVERIFY(QFile::copy(realReplay(fullReplay), QDir(replays).filePath("caucasus.wotreplay")));
    QVERIFY(QFile::copy(realReplay(partialReplay), QDir(replays).filePath("sweden.wotreplay")));
    // The callers assume both battles are stored, so an import that exits other than 0 fails the
    // test here.
    QCOMPARE(runCli({"import", replays}, {{"XDG_DATA_HOME", dataHome.path()}}).exitCode, 0);
}

} // namespace

// Each private slot is one test; a slot named with _data fills a table, and QTest runs the slot of
// the same name once per row of that table.
class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void subcommandsPrintOneJsonLinePerFile_data()
    {
        // These keys must be present in the first line; other keys may be there too, since only
        // containment is checked.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("parse") << "parse" << QStringList{"filePath", "personal", "playerName", "vehicles"};
        QTest::newRow("metrics") << "metrics" << QStringList{"filePath", "metrics"};
        QTest::newRow("analyze") << "analyze" << QStringList{"filePath",        "metrics",   "battle",  "behaviour",
                                                             "recommendations", "benchmark", "economy", "players"};
        QTest::newRow("arena") << "arena" << QStringList{"filePath", "map", "gameplay", "version", "arena"};
    }

    void subcommandsPrintOneJsonLinePerFile()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, keys);
        const QString path = realReplay(fullReplay);
        // The same path is given twice, so the check is one line per file argument, not one per
        // distinct file.
        const CliResult result = runCli({command, path, path});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 2);
        // Only the first line is inspected; the second is only counted.
        const QJsonObject object = QJsonDocument::fromJson(result.lines.first()).object();
        for (const QString& key : keys)
            QVERIFY2(object.contains(key), qPrintable(key));
        // filePath echoes the argument exactly as it was passed.
        QCOMPARE(object.value("filePath").toString(), path);
    }

    void metricsOfARealBattle()
    {
        const CliResult result = runCli({"metrics", realReplay(fullReplay)});
        // lines.value(0) gives an empty array when nothing was printed, so a missing line fails on
        // the comparisons below instead of reading out of range.
        const QJsonObject metrics = QJsonDocument::fromJson(result.lines.value(0)).object().value("metrics").toObject();
        QCOMPARE(metrics.value("totalDamageDealt").toDouble(), 3175.0);
        QCOMPARE(metrics.value("cleanVehicleName").toString(), QString("M103"));
        QCOMPARE(metrics.value("vehicleTier").toInt(), 9);
        QCOMPARE(metrics.value("vehicleTag").toString(), QString("usa:A66_M103"));
        // "tag" means the vehicle was found through its tag, the same word the vehicle command
        // prints as foundBy.
        QCOMPARE(metrics.value("vehicleIdentifiedBy").toString(), QString("tag"));
    }

    // The M103 battle (3,175 damage, 2 spotted, 3 kills, 16 capture points at tier IX) against the M103's row:
    // 1,523.418 damage, 1.075 spots, 0.848 kills, 0.731 defence. Kills count only as far as damage backs them
    // (rFRAGc = rDAMAGEc + 0.2), so WN8 = 4,745.5; EFF = 3,007.1.
    void analyzeSetsTheBattleAgainstTheVehicle()
    {
        // A fresh, empty data home, so no earlier store takes part in the analysis.
        QTemporaryDir dataHome;
        const CliResult result = runCli({"analyze", realReplay(fullReplay)}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject line = QJsonDocument::fromJson(result.lines.value(0)).object();
        const QJsonObject benchmark = line.value("benchmark").toObject();
        // The 4,745.5 of the comment comes out as 4746. QJsonValue::toInt returns 0 for a number
        // with a fraction, so this check also requires that the line carries a whole, rounded
        // number. EFF follows the same path: 3,007.1 becomes 3007.
        QCOMPARE(benchmark.value("wn8").toInt(), 4746);
        QCOMPARE(benchmark.value("efficiency").toInt(), 3007);
        QCOMPARE(benchmark.value("band").toString(), QString("superUnicum"));
        QCOMPARE(benchmark.value("expectedDamage").toDouble(), 1523.418);
        // Expected values are printed as in the table, with their three decimals and no rounding.
        QCOMPARE(benchmark.value("expectedWinRate").toDouble(), 50.776);
        const QJsonObject behaviour = line.value("behaviour").toObject();
        // The prediction carries the same expected damage as a string without decimals: 1523.418
        // shows as "1523".
        QCOMPARE(behaviour.value("performancePrediction").toObject().value("expectedDamage").toString(),
                 QString("1523"));
        QCOMPARE(behaviour.value("historicalComparison").toObject().value("basis").toString(),
                 QString("vehicleAverage"));

        const QJsonArray players = line.value("players").toArray();
        // Both teams, 30 players, each with a name, a vehicle and numeric WN8 and efficiency.
        QCOMPARE(players.size(), 30);
        int recorders = 0;
        for (const QJsonValue& player : players) {
            const QJsonObject object = player.toObject();
            QVERIFY(!object.value("name").toString().isEmpty() && !object.value("vehicle").toString().isEmpty());
            QVERIFY(object.value("wn8").isDouble() && object.value("efficiency").isDouble());
            // The recorder is found by the player name in the detailed report. Exactly one player
            // may match, and that player must carry the benchmark's WN8.
            if (object.value("name").toString() ==
                line.value("behaviour").toObject().value("detailedReport").toObject().value("playerName").toString()) {
                ++recorders;
                QCOMPARE(object.value("wn8").toInt(), 4746);
            }
        }
        QCOMPARE(recorders, 1);
        // Recorded at 00:20:18 on the recorder's clock, the arena made at 08:20:13 UTC: he was eight hours behind.
        const QJsonObject battle = line.value("battle").toObject();
        QCOMPARE(battle.value("date").toString(), QString("2022-12-23T00:20:18-08:00"));
        QCOMPARE(battle.value("mode").toString(), QString("ctf"));
        // 317 seconds is the battle's length taken from the results; for the partial battle the
        // length comes from the recording instead.
        QCOMPARE(battle.value("lengthSeconds").toInt(), 317);
        // Analysing reads a store where there is one, and never creates one.
        QVERIFY(QDir(dataHome.path()).isEmpty());
    }

    // The M103 battle earned 72,894 credits and cost 16,147 for the repair, 41,240 for ammunition and 20,000 for
    // consumables; a battle without results has no economy.
    void analyzeReckonsTheCredits()
    {
        QTemporaryDir dataHome;
        const CliResult result = runCli({"analyze", realReplay(fullReplay), realReplay(partialReplay)},
                                        {{"XDG_DATA_HOME", dataHome.path()}});
        // Both files are analysed in one run: one line each, in argument order.
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 2);
        const QJsonObject economy = QJsonDocument::fromJson(result.lines[0]).object().value("economy").toObject();
        // Worked: 72,894 − 16,147 − 41,240 − 20,000 = −4,493, so the net may be negative.
        // toVariantMap requires exactly these five keys and no others.
        QCOMPARE(economy.toVariantMap(), (QVariantMap{{"credits", 72894.0},
                                                      {"repairCost", 16147.0},
                                                      {"ammunitionCost", 41240.0},
                                                      {"consumablesCost", 20000.0},
                                                      {"net", -4493.0}}));
        const QJsonObject partial = QJsonDocument::fromJson(result.lines[1]).object();
        // The partial battle keeps the economy key with a null value rather than leaving it out.
        QVERIFY(partial.contains("economy") && partial.value("economy").isNull());
    }

    // The battle itself, once stored, is no history of its own.
    void analyzeLeavesTheBattleOutOfItsHistory()
    {
        QTemporaryDir dataHome;
        // Both replays are stored first, so the caucasus battle being analysed is already in the
        // store.
        storeTwoBattles(dataHome);
        const CliResult result = runCli({"analyze", realReplay(fullReplay)}, {{"XDG_DATA_HOME", dataHome.path()}});
        const QJsonObject history = QJsonDocument::fromJson(result.lines.value(0))
                                        .object()
                                        .value("behaviour")
                                        .toObject()
                                        .value("historicalComparison")
                                        .toObject();
        // The store's only M103 battle is the one being analysed. With it left out, no battle of
        // that vehicle remains, so the basis falls back to the vehicle's average, as in the run
        // without a store.
        QCOMPARE(history.value("basis").toString(), QString("vehicleAverage"));
    }

    // Without results the figures come from the recording, and the line says the battle is partial.
    void battleWithoutResultsIsPartial_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("metrics") << "metrics";
        QTest::newRow("analyze") << "analyze";
    }

    void battleWithoutResultsIsPartial()
    {
        QFETCH(QString, command);
        // The partial replay comes first, so lines[0] is its line: output order follows argument
        // order.
        const CliResult result =
            runCli({command, realReplay("1-1_18_1_1-115_sweden-NA.wotreplay"), realReplay(fullReplay)});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 2);
        const QJsonObject partial = QJsonDocument::fromJson(result.lines[0]).object();
        QCOMPARE(partial.value("partial").toBool(), true);
        const QJsonObject metrics = partial.value("metrics").toObject();
        // The recording alone gives 4208 damage dealt, 3010 received and 2 kills.
        QCOMPARE(metrics.value("totalDamageDealt").toInt(), 4208);
        QCOMPARE(metrics.value("damageReceived").toInt(), 3010);
        QCOMPARE(metrics.value("kills").toInt(), 2);
        // A battle with results has no "partial" key at all, rather than a false one.
        QVERIFY(!QJsonDocument::fromJson(result.lines[1]).object().contains("partial"));
        // Without results, no offset from UTC, and the length the recording holds.
        if (command == u"analyze") {
            const QJsonObject battle = partial.value("battle").toObject();
            QCOMPARE(battle.value("date").toString(), QString("2022-10-22T23:08:07"));
            QCOMPARE(battle.value("mode").toString(), QString("ctf"));
            // 409 seconds is how long the recording ran. list shows null instead for this battle,
            // since a stopped recording is not the battle's length.
            QCOMPARE(battle.value("lengthSeconds").toInt(), 409);
        }
    }

    // A battle without results still has the recorder's track: its places are measured as a whole battle's.
    void partialBattleKeepsItsPlaces()
    {
        QTemporaryDir dataHome;
        const CliResult result = runCli({"analyze", realReplay(partialReplay)}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject behaviour =
            QJsonDocument::fromJson(result.lines.value(0)).object().value("behaviour").toObject();
        // QJsonObject keeps its keys sorted, so the list must be exactly these two; the sections
        // that need results are absent.
        QCOMPARE(behaviour.keys(), (QStringList{"mapAnalysis", "positioning"}));
        const QJsonObject positioning = behaviour.value("positioning").toObject();
        // distanceDriven is printed as a string; converted, it must exceed 100.
        QVERIFY(positioning.value("distanceDriven").toString().toDouble() > 100);
        QVERIFY(!positioning.value("ownThird").isNull());
        QVERIFY(!behaviour.value("mapAnalysis").toObject().value("preferredZone").toString().isEmpty());
    }

    // The store in the old file's layout; an earlier version's replays.json is brought in first.
    void exportStoreWritesTheOldLayout()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        const QString folder = QDir(dataHome.path()).filePath("Varnholt");
        QVERIFY(QDir().mkpath(folder));
        // The legacy store: a JSON array of entries with analysisData and filePath, indented four
        // spaces, with a trailing newline.
        const QByteArray legacy =
            "[\n    {\n        \"analysisData\": {\n            \"playerName\": \"Old\"\n        },\n"
            "        \"filePath\": \"/r/old.wotreplay\"\n    }\n]\n";
        QFile legacyFile(QDir(folder).filePath("replays.json"));
        QVERIFY(legacyFile.open(QIODevice::WriteOnly) && legacyFile.write(legacy) == legacy.size());
        legacyFile.close();

        const QString output = dataHome.filePath("export.json");
        // No SQLite store exists yet, so export-store first brings replays.json into the store,
        // then writes the store out in the old layout.
        const CliResult result = runCli({"export-store", output}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        QFile exported(output);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // Byte for byte: the export must reproduce the legacy file's formatting, including its
        // indentation and final newline.
        QCOMPARE(exported.readAll(), legacy);
        QVERIFY(!QFile::exists(legacyFile.fileName()));
        // The legacy file is renamed, not deleted: exactly one replays.json.migrated-* file is
        // left in the folder.
        QCOMPARE(QDir(folder).entryList({"replays.json.migrated-*"}).size(), 1);
    }

    // Players who hid their names in battle go by the names the battle showed, in every output: the analysis'
    // players, the parsed replay, the report, and what the store keeps and exports; the recorder, who hid his name
    // from the others, goes by his own.
    void hiddenNamesStayHidden()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        // One environment shared by analyze, import and export-store, so all three use the same
        // store; parse and report run without it.
        const QList<std::pair<QString, QString>> home{{"XDG_DATA_HOME", dataHome.path()}};
        const QString replays = dataHome.filePath("replays");
        QVERIFY(QDir().mkpath(replays));
        const QString path = QDir(replays).filePath("hidden.wotreplay");
        ReplayFixture::ReplayFile file;
        // The fixture holds the first block from HiddenNameBattle, then three result blocks of
        // which only the first has content, then a battle stream with a single damage packet.
        file.addJson(HiddenNameBattle::firstBlock())
            .addJsonArray({HiddenNameBattle::results(), QVariantMap(), QVariantMap()})
            .addBattleStream(ReplayFixture::damagePackets({{65.4, 21, 11, 350, 0x0002}}));
        QVERIFY(file.write(path));

        const CliResult analyzed = runCli({"analyze", path}, home);
        QCOMPARE(analyzed.exitCode, 0);
        QStringList players;
        for (const QJsonValue& player :
             QJsonDocument::fromJson(analyzed.lines.value(0)).object().value("players").toArray())
            players << player.toObject().value("name").toString();
        // Sorted, so the comparison does not depend on the order the program lists the players in.
        players.sort();
        // The enemy who hid his name appears under the name the battle showed, and the recorder
        // under his own name.
        QCOMPARE(players, QStringList({"Ally", "Recorder", "ShownEnemy"}));

        const CliResult parsed = runCli({"parse", path});
        QCOMPARE(parsed.exitCode, 0);
        const QString html = dataHome.filePath("report.html");
        QCOMPARE(runCli({"report", path, "--html", html, "--lang", "en"}).exitCode, 0);
        QFile report(html);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray reportText = report.readAll();
        // The report must not carry the alias the recorder was shown under to the other players.
        QVERIFY(!reportText.contains(HiddenNameBattle::recorderAlias.toUtf8()));

        QCOMPARE(runCli({"import", replays}, home).exitCode, 0);
        // The place where import creates the store under the data home.
        const QString store = QDir(dataHome.path()).filePath("Varnholt/varnholt.sqlite");
        const std::optional<ParsedReplay> keptReplay =
            StoredReplay::decode(TestSupport::storedValue(store, "SELECT replay FROM battles").toByteArray());
        QVERIFY(keptReplay);
        const QByteArray kept = QJsonDocument(QJsonObject::fromVariantMap(keptReplay->toJson())).toJson();
        const QString exportPath = dataHome.filePath("export.json");
        QCOMPARE(runCli({"export-store", exportPath}, home).exitCode, 0);
        QFile exported(exportPath);
        QVERIFY(exported.open(QIODevice::ReadOnly));

        const QList<std::pair<const char*, QByteArray>> outputs{{"analyze", analyzed.lines.value(0)},
                                                                {"parse", parsed.lines.value(0)},
                                                                {"report", reportText},
                                                                {"store", kept},
                                                                {"export-store", exported.readAll()}};
        // For each output, the shown enemy and the recorder must appear, and the hidden name and
        // clan must not; the output's label names the failing case.
        for (const auto& [output, text] : outputs) {
            QVERIFY2(text.contains(HiddenNameBattle::shownEnemy.toUtf8()), output);
            QVERIFY2(text.contains(HiddenNameBattle::recorder.toUtf8()), output);
            QVERIFY2(!text.contains(HiddenNameBattle::hiddenEnemy.toUtf8()), output);
            QVERIFY2(!text.contains(HiddenNameBattle::hiddenClan.toUtf8()), output);
        }
    }

    // The summary is one JSON line; a file that could not be stored fails the run and says why, in English as every
    // message of the command line, whatever the system's language; a file that only bears a replay's name is in no
    // count.
    void importPrintsItsSummary()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        const QString replays = dataHome.filePath("replays");
        QVERIFY(QDir().mkpath(replays));
        // The one file that imports normally.
        QVERIFY(QFile::copy(realReplay(fullReplay), QDir(replays).filePath("battle.wotreplay")));
        const QString broken = QDir(replays).filePath("broken.wotreplay");
        // A fixture that declares one block but holds none; the program reports it as damaged.
        QVERIFY(ReplayFixture::ReplayFile().declareBlockCount(1).write(broken));
        // An empty file beside them; it counts in no total, neither skipped nor failed.
        QFile empty(QDir(replays).filePath("empty.wotreplay"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        const CliResult result =
            runCli({"import", replays}, {{"XDG_DATA_HOME", dataHome.path()}, {"LC_ALL", "uk_UA.UTF-8"}});
        // A single failed file makes the whole import exit 1, although the other file was stored.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.lines.size(), 1);
        const QJsonObject summary = QJsonDocument::fromJson(result.lines.first()).object();
        // QJsonObject keys come sorted, so the summary must hold exactly these five.
        QCOMPARE(summary.keys(), QStringList({"failed", "failures", "imported", "skipped", "withoutResults"}));
        QCOMPARE(summary.value("imported").toInt(), 1);
        QCOMPARE(summary.value("skipped").toInt(), 0);
        QCOMPARE(summary.value("failed").toInt(), 1);
        QCOMPARE(summary.value("failures").toArray().size(), 1);
        const QJsonObject failure = summary.value("failures").toArray().first().toObject();
        QCOMPARE(failure.value("file").toString(), broken);
        const QString reason("it is damaged or not a replay: none of its blocks can be read");
        QCOMPARE(failure.value("reason").toString(), reason);
        // Standard error repeats the same reason on one line, prefixed with the program name and
        // the file.
        QCOMPARE(result.errors, "varnholt-cli: cannot import " + broken + ": " + reason + "\n");
    }

    // The stored battles as the table filters them, newest first: one JSON line each, or the table's CSV.
    void listPrintsTheStoredBattlesThatPassTheFilter_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("maps");
        // Maps in output order: the caucasus battle is the newer one, so it comes first.
        QTest::newRow("everything, newest first") << QStringList{} << QStringList{"caucasus", "sweden"};
        // "partial" is a result the filter accepts, and only the battle without results has it.
        QTest::newRow("result") << QStringList{"--result", "partial"} << QStringList{"sweden"};
        QTest::newRow("class and tiers") << QStringList{"--class", "heavyTank", "--tiers", "9-9"}
                                         << QStringList{"caucasus"};
        // Lower-case m103 still finds the M103: the search ignores case.
        QTest::newRow("search, any case") << QStringList{"--search", "m103"} << QStringList{"caucasus"};
        QTest::newRow("since a date") << QStringList{"--since", "2022-12-01"} << QStringList{"caucasus"};
        // Neither battle is a draw: the command still exits 0, with no line printed.
        QTest::newRow("nothing passes") << QStringList{"--result", "draw"} << QStringList{};
    }

    void listPrintsTheStoredBattlesThatPassTheFilter()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QStringList, options);
        QFETCH(QStringList, maps);
        QTemporaryDir dataHome;
        storeTwoBattles(dataHome);

        const CliResult result = runCli(QStringList{"list"} + options, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        QStringList shownMaps;
        for (const QByteArray& line : result.lines) {
            const QJsonObject battle = QJsonDocument::fromJson(line).object();
            // Every line has exactly these fifteen keys, even where a value is null.
            QCOMPARE(battle.keys(),
                     QStringList({"assisted", "class", "damage", "date", "file", "grade", "kills", "lengthSeconds",
                                  "map", "mode", "result", "tier", "vehicle", "wn8", "xp"}));
            // The base name of the stored file gives back caucasus or sweden, the names
            // storeTwoBattles gave the copies.
            shownMaps << QFileInfo(battle.value("file").toString()).baseName();
        }
        QCOMPARE(shownMaps, maps);
    }

    void listedFiguresFollowTheRecording()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        storeTwoBattles(dataHome);
        const CliResult result = runCli({"list"}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.lines.size(), 2);
        // In newest-first order, lines[1] is the older sweden battle.
        const QJsonObject partial = QJsonDocument::fromJson(result.lines[1]).object();
        QCOMPARE(partial.value("result").toString(), QString("partial"));
        // Damage and kills come from the recording, the same figures metrics prints for this
        // replay.
        QCOMPARE(partial.value("damage").toInt(), 4208);
        QCOMPARE(partial.value("kills").toInt(), 2);
        // The recording stopped in the battle: its length is not the battle's.
        for (const char* missing : {"assisted", "xp", "grade", "wn8", "lengthSeconds"})
            QVERIFY2(partial.value(missing).isNull(), missing);
        QCOMPARE(partial.value("mode").toString(), QString("ctf"));
        const QJsonObject full = QJsonDocument::fromJson(result.lines[0]).object();
        QCOMPARE(full.value("vehicle").toString(), QString("M103"));
        QCOMPARE(full.value("tier").toInt(), 9);
        QCOMPARE(full.value("class").toString(), QString("heavyTank"));
        QCOMPARE(full.value("damage").toInt(), 3175);
        // xp and grade only need to be present here; their values are not fixed.
        QVERIFY(full.value("xp").toInt() > 0);
        QVERIFY(!full.value("grade").toString().isEmpty());
        QCOMPARE(full.value("mode").toString(), QString("ctf"));
        QCOMPARE(full.value("lengthSeconds").toInt(), 317);
        // The same WN8 that analyze gives this battle.
        QCOMPARE(full.value("wn8").toInt(), 4746);
    }

    // Battles whose figures an earlier version made are summarized again before the list is made.
    void listShowsTodaysFiguresOfBattlesStoredEarlier()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        storeTwoBattles(dataHome);
        // Only records the output before the summaries are marked outdated, so it can be compared
        // with the output afterwards.
        const CliResult current = runCli({"list"}, {{"XDG_DATA_HOME", dataHome.path()}});
        const QString store = QDir(dataHome.path()).filePath("Varnholt/varnholt.sqlite");
        // The later check counts rows at summary_version 0, so rows in that state are what the
        // next list must summarize again.
        TestSupport::makeStoredBattlesOutdated(store);

        const CliResult refreshed = runCli({"list"}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(refreshed.exitCode, 0);
        // Summarizing again must give the same lines, byte for byte.
        QCOMPARE(refreshed.lines, current.lines);
        // No row is left at summary_version 0, so the new summaries were written back to the
        // store, not only used for printing.
        QCOMPARE(TestSupport::storedValue(store, "SELECT COUNT(*) FROM battles WHERE summary_version = 0").toInt(), 0);
    }

    // A store written while grades were kept as words lists its battles as it did then, byte for byte.
    void listOfAStoreThatKeptGradeWords()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        const QString folder = QDir(dataHome.path()).filePath("Varnholt");
        QVERIFY(QDir().mkpath(folder));
        // Ten grade words, the last one empty, one per battle, as an earlier version stored them.
        const QStringList words{"Еталонний", "Дуже хороший", "Хороший",
                                "Непоганий", "Посередній",   "Нижче середнього",
                                "Поганий",   "Жахливий",     "Неможливо визначити (помилка даних)",
                                ""};
        QList<GradeWordsStore::Battle> battles;
        for (qsizetype day = 0; day < words.size(); ++day) {
            GradeWordsStore::Battle battle;
            // Day d gives the file /r/d.wotreplay and a date on day d + 10, so day 0 is the oldest
            // of the ten and day 9 the newest.
            battle.filePath = QString("/r/%1.wotreplay").arg(day);
            battle.recordedAt = QString("2022-12-%1T19:05:00").arg(day + 10);
            battle.grade = words.at(day);
            battles << battle;
        }
        // A partial battle dated before all the others, with no grade.
        GradeWordsStore::Battle partial;
        partial.filePath = "/r/partial.wotreplay";
        partial.recordedAt = "2022-11-30T19:05:00";
        partial.result = "partial";
        battles << partial;
        QVERIFY(GradeWordsStore::write(QDir(folder).filePath("varnholt.sqlite"), battles));

        // One template for every expected line: %1 assisted, %2 date, %3 file name, %4 grade as
        // JSON, %5 result, %6 xp. The fields the test never sets, such as IS-7, 2345 damage and
        // the map, must come from GradeWordsStore::Battle's own values.
        const QString line = QString::fromUtf8(
            R"({"assisted":%1,"class":"heavyTank","damage":2345,"date":"%2T19:05:00","file":"/r/%3.wotreplay",)"
            R"("grade":%4,"kills":2,"lengthSeconds":null,"map":"Хіммельсдорф","mode":null,"result":"%5","tier":10,)"
            R"("vehicle":"IS-7","wn8":null,"xp":%6})");
        QList<QByteArray> expected;
        // Newest first: day 9 down to day 0, then the partial battle, which is the oldest.
        for (qsizetype day = words.size() - 1; day >= 0; --day)
            expected << line.arg("800", QString("2022-12-%1").arg(day + 10), QString::number(day),
                                 '"' + words.at(day) + '"', "win", "1200")
                            .toUtf8();
        // For the partial battle, assisted, grade and xp are null and the result is "partial".
        expected << line.arg("null", "2022-11-30", "partial", "null", "partial", "null").toUtf8();
        const CliResult json = runCli({"list"}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(json.lines, expected);

        const CliResult csv = runCli({"list", "--csv"}, {{"XDG_DATA_HOME", dataHome.path()}});
        // One header line plus one row per battle: 11 + 1 = 12 lines.
        QCOMPARE(csv.lines.size(), battles.size() + 1);
        // Row words.size() − day holds that day: day 9 is row 1, right under the header, and day 0
        // is row 10. Each row ends with its grade word and the CR of its line ending.
        for (qsizetype day = 0; day < words.size(); ++day)
            QVERIFY2(csv.lines.at(words.size() - day).endsWith(',' + words.at(day).toUtf8() + '\r'),
                     csv.lines.at(words.size() - day).constData());
        // The partial row: 2345 damage, 2 kills, three empty cells, and a dash in place of a
        // grade.
        QVERIFY(csv.lines.last().endsWith(",2345,2,,,,—\r"));
    }

    void listAsCsv()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        storeTwoBattles(dataHome);
        // Tiers 9-10 keep both battles, the M103 at 9 and the 60TP at 10.
        const CliResult result = runCli({"list", "--csv", "--tiers", "9-10"}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 3);
        // The UTF-8 byte order mark comes first; mid(3) skips its three bytes before the header is
        // compared.
        QVERIFY(result.lines[0].startsWith("\xEF\xBB\xBF"));
        // Twelve columns. The lines end in CR because the rows end in CRLF, while the output is
        // split into lines at LF only.
        QCOMPARE(
            QString::fromUtf8(result.lines[0].mid(3)),
            QStringLiteral("Дата,Мапа,Техніка,Результат,Режим,Тривалість,Шкода,Знищено,Допомога,Базовий досвід,WN8,"
                           "Оцінка\r"));
        // The vehicle cell joins the name, the tier in Roman numerals and a short class word.
        QVERIFY(result.lines[1].contains("M103 · IX · ТТ"));
        // The partial row has its damage and kills, followed by empty cells where results would
        // be.
        QVERIFY(result.lines[2].contains(",4208,2,,,"));
    }

    // Both stored battles are the same player's: one with results (M103, tier 9, a win) and one without (60TP, tier
    // 10); the vehicles come most played first, then by name.
    void profilePrintsThePlayersFigures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("battles");
        QTest::addColumn<int>("withResults");
        QTest::addColumn<QStringList>("vehicles");
        // Without options the profile takes the player with the most battles; both stored battles
        // belong to one player.
        QTest::newRow("the most played player") << QStringList{} << 2 << 1 << QStringList{"60TP", "M103"};
        QTest::newRow("named") << QStringList{"--player", "_Dacite"} << 2 << 1 << QStringList{"60TP", "M103"};
        QTest::newRow("since a date") << QStringList{"--since", "2022-12-01"} << 1 << 1 << QStringList{"M103"};
        // Tier 10 keeps only the 60TP battle, which has no results, so there are no wins.
        QTest::newRow("tier") << QStringList{"--tiers", "10"} << 1 << 0 << QStringList{"60TP"};
        // Neither vehicle is a medium tank: zero battles, yet one profile line is still printed.
        QTest::newRow("class") << QStringList{"--class", "mediumTank"} << 0 << 0 << QStringList{};
        // The battle type is given as a number; a name such as "random" is a usage error.
        QTest::newRow("random battles") << QStringList{"--battle-type", "1"} << 2 << 1 << QStringList{"60TP", "M103"};
        // Neither stored battle falls in the current day, so the profile is empty.
        QTest::newRow("today") << QStringList{"--period", "today"} << 0 << 0 << QStringList{};
        // An unknown player still exits 0 with one profile line, counting nothing.
        QTest::newRow("unknown player") << QStringList{"--player", "Nobody"} << 0 << 0 << QStringList{};
    }

    void profilePrintsThePlayersFigures()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QStringList, options);
        QFETCH(int, battles);
        QFETCH(int, withResults);
        QFETCH(QStringList, vehicles);
        QTemporaryDir dataHome;
        storeTwoBattles(dataHome);

        const CliResult result = runCli(QStringList{"profile"} + options, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 1);
        const QJsonObject profile = QJsonDocument::fromJson(result.lines[0]).object();
        // Exactly six sections, whatever the filter lets through.
        QCOMPARE(profile.keys(), QStringList({"cards", "classes", "maps", "player", "sessions", "vehicles"}));
        const QJsonObject cards = profile.value("cards").toObject();
        QCOMPARE(cards.value("battles").toInt(), battles);
        QCOMPARE(cards.value("battlesWithResults").toInt(), withResults);
        // The one battle with results is a win, so wins equals battlesWithResults in every row.
        QCOMPARE(cards.value("wins").toInt(), withResults);
        QStringList shownVehicles;
        for (const QJsonValue& vehicle : profile.value("vehicles").toArray())
            shownVehicles << vehicle.toObject().value("vehicle").toString();
        // Each vehicle has one battle, so the order falls back to the name: 60TP before M103.
        QCOMPARE(shownVehicles, vehicles);
    }

    // The caucasus battle is the one of the two with a path; the filter applies as the profile's does.
    void heatmapDrawsThePlayersMap_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("battles");
        // Only the caucasus replay has a path, so every passing case counts exactly one battle.
        QTest::newRow("the most played player") << QStringList{"--map", "37_caucasus"} << 0 << 1;
        QTest::newRow("named, with the kind of battle")
            << QStringList{"--player", "_Dacite", "--map", "37_caucasus", "--gameplay", "ctf"} << 0 << 1;
        // Tier 10 leaves out the M103 battle, so there is nothing to draw: the run exits 1.
        QTest::newRow("filtered out") << QStringList{"--map", "37_caucasus", "--tiers", "10"} << 1 << 0;
        QTest::newRow("a map he did not play") << QStringList{"--map", "10_hills"} << 1 << 0;
        QTest::newRow("a kind he did not play")
            << QStringList{"--map", "37_caucasus", "--gameplay", "assault"} << 1 << 0;
    }

    void heatmapDrawsThePlayersMap()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(int, battles);
        QTemporaryDir dataHome;
        storeTwoBattles(dataHome);
        const QString output = dataHome.filePath("heatmap.png");

        const CliResult result =
            runCli(QStringList{"heatmap", "--png", output} + options, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, exitCode);
        QImage picture;
        // A picture exists exactly when the run succeeded: a failing run writes no file.
        QCOMPARE(picture.load(output, "PNG"), exitCode == 0);
        if (exitCode != 0) {
            // On failure, standard output stays empty and the reason goes to standard error.
            QVERIFY(result.lines.isEmpty());
            QVERIFY(!result.errors.isEmpty());
            return;
        }
        // The picture has a fixed size of 1024 by 1024, whatever the options.
        QCOMPARE(picture.size(), QSize(1024, 1024));
        QCOMPARE(result.lines.size(), 1);
        const QJsonObject summary = QJsonDocument::fromJson(result.lines[0]).object();
        QCOMPARE(summary.value("player").toString(), QString("_Dacite"));
        QCOMPARE(summary.value("gameplay").toString(), QString("ctf"));
        QCOMPARE(summary.value("battles").toInt(), battles);
        QCOMPARE(summary.value("battlesWithPath").toInt(), battles);
        // At least one cell was occupied for more than zero seconds, so the path really was drawn.
        QVERIFY(summary.value("busiestCellSeconds").toDouble() > 0);
    }

    void vehiclePrintsWhatEachTagResolvesTo()
    {
        // Three forms, with --version 0.9.8 given: a tag with a dash for the separator, an old
        // tag, and a numeric type id. One line per tag, in argument order.
        const CliResult result = runCli({"vehicle", "--version", "0.9.8", "germany-G113_SP_I_C", "ussr:KV1", "11777"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 3);
        const QJsonObject spIC = QJsonDocument::fromJson(result.lines[0]).object();
        QCOMPARE(spIC.value("tag").toString(), QString("germany-G113_SP_I_C"));
        QCOMPARE(spIC.value("name").toString(), QString("SP I C"));
        QCOMPARE(spIC.value("tier").toInt(), 7);
        QCOMPARE(spIC.value("class").toString(), QString("lightTank"));
        QCOMPARE(spIC.value("premium").toBool(), false);
        QCOMPARE(spIC.value("foundBy").toString(), QString("tag"));
        // ussr:KV1 is found through the old tags rather than the current ones.
        QCOMPARE(QJsonDocument::fromJson(result.lines[1]).object().value("foundBy").toString(), QString("oldTag"));
        const QJsonObject byId = QJsonDocument::fromJson(result.lines[2]).object();
        // 11777 resolves to ussr:R80_KV1 through its typeCompDescr.
        QCOMPARE(byId.value("resolvedTag").toString(), QString("ussr:R80_KV1"));
        QCOMPARE(byId.value("foundBy").toString(), QString("typeCompDescr"));
    }

    void arenaPrintsTheBattlesGeometry()
    {
        const CliResult result = runCli({"arena", realReplay(fullReplay)});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject line = QJsonDocument::fromJson(result.lines.value(0)).object();
        QCOMPARE(line.value("map").toString(), QString("37_caucasus"));
        QCOMPARE(line.value("gameplay").toString(), QString("ctf"));
        QCOMPARE(line.value("version").toString(), QString("1.19.0.2"));
        const QJsonObject arena = line.value("arena").toObject();
        // A 1000 by 1000 square centred on 0; the positions test allows one unit beyond it.
        QCOMPARE(arena.value("box").toObject(),
                 QJsonObject({{"minX", -500}, {"minZ", -500}, {"maxX", 500}, {"maxZ", 500}}));
        // One base each, as an [x, z] pair. (A list built as {QJsonArray{...}} would be a copy under Clang.)
        const QJsonArray team1Bases = arena.value("team1Bases").toArray();
        const QJsonArray team2Bases = arena.value("team2Bases").toArray();
        QCOMPARE(team1Bases.size(), 1);
        QCOMPARE(team2Bases.size(), 1);
        QCOMPARE(team1Bases.first().toArray(), QJsonArray({-376.74307, 371.2892}));
        QCOMPARE(team2Bases.first().toArray(), QJsonArray({345.80475, -399.46674}));
        // Spawns and control points are empty arrays, not null, on this map.
        for (const char* key : {"team1Spawns", "team2Spawns", "controlPoints"})
            QCOMPARE(arena.value(key).toArray(), QJsonArray());
    }

    void arenaOfAnUnknownMapIsNull()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("nowhere.wotreplay");
        // A map name the program has no geometry for.
        QVERIFY(
            ReplayFixture::ReplayFile()
                .addJson(
                    {{"mapName", "999_nowhere"}, {"gameplayID", "domination"}, {"clientVersionFromXml", "1.19.0.2"}})
                .write(path));
        const CliResult result = runCli({"arena", path});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject line = QJsonDocument::fromJson(result.lines.value(0)).object();
        QCOMPARE(line.value("gameplay").toString(), QString("domination"));
        // The arena key is present with a null value, not left out.
        QVERIFY(line.contains("arena"));
        QVERIFY(line.value("arena").isNull());
    }

    // The expected values behind WN8: the vehicle's own row, its tier and class's average, or nothing.
    void vehiclePrintsItsExpectedValues_data()
    {
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QJsonValue>("expectedDamage");
        QTest::addColumn<QJsonValue>("expectedWinRate");
        QTest::addColumn<QJsonValue>("fromClassAverage");
        QTest::newRow("own row") << "ussr:R04_T-34" << QJsonValue(491.322) << QJsonValue(54.807) << QJsonValue(false);
        QTest::newRow("own row by id") << "11777" << QJsonValue(638.437) << QJsonValue(54.992) << QJsonValue(false);
        // QJsonValue() is Null, the same as the row below; for the class average these two columns
        // are never compared, because the slot returns early.
        QTest::newRow("tier 5 heavy without a row")
            << "ussr:R80_KV1_G0_5" << QJsonValue() << QJsonValue() << QJsonValue(true);
        QTest::newRow("unknown vehicle") << "ussr:R999_Nothing" << QJsonValue(QJsonValue::Null)
                                         << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null);
    }

    void vehiclePrintsItsExpectedValues()
    {
        QFETCH(QString, vehicle);
        QFETCH(QJsonValue, fromClassAverage);
        const CliResult result = runCli({"vehicle", vehicle});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 1);
        const QJsonObject object = QJsonDocument::fromJson(result.lines[0]).object();
        // expectedFromClassAverage is false for a vehicle's own row, true for the class average,
        // and null for an unknown vehicle.
        QCOMPARE(object.value("expectedFromClassAverage"), fromClassAverage);
        for (const char* key : {"expectedDamage", "expectedSpot", "expectedFrag", "expectedDef", "expectedWinRate"})
            QCOMPARE(object.value(key).isNull(), fromClassAverage.isNull());
        if (fromClassAverage.toBool()) {
            // The mean of the table's tier 5 heavies: a damage figure and a plausible win rate.
            QVERIFY(object.value("expectedDamage").toDouble() > 0);
            QVERIFY(object.value("expectedWinRate").toDouble() > 40 && object.value("expectedWinRate").toDouble() < 70);
            return;
        }
        if (!fromClassAverage.isNull()) {
            // QTEST compares the value with the column of that name in the current row.
            QTEST(object.value("expectedDamage"), "expectedDamage");
            QTEST(object.value("expectedWinRate"), "expectedWinRate");
        }
    }

    // The user's own wn8-expected.csv: a good one serves; one that is ignored is named on standard error with its line
    // and why, without VARNHOLT_LOG, and the figures stay the built-in ones.
    void userDataFileIsTakenOrNamed_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<qint64>("size"); // zero bytes up to it; 0 for none
        QTest::addColumn<double>("expectedDamage");
        QTest::addColumn<QString>("error");
        // A good file replaces the built-in row: the T-34's expected damage becomes 500 instead of
        // 491.322.
        QTest::newRow("good") << QByteArray("1,ussr:R04_T-34,500,1.4,1,1.2,55\n") << qint64(0) << 500.0 << QString();
        QTest::newRow("expected damage near 0")
            << QByteArray("1,ussr:R04_T-34,500,1.4,1,1.2,55\n11777,ussr:R80_KV1,1e-300,0.9,1.2,1.1,55\n") << qint64(0)
            << 491.322 << "line 3: column 3 (exp_damage) should be a decimal from 20 to 20000, not \"1e-300\"";
        // Worked: 38,000,000 bytes ÷ 1,048,576 = 36.24 MiB, printed as 36.2, above the 2.0 MiB
        // limit, so the file is not read at all.
        QTest::newRow("38 MB")
            << QByteArray("1,ussr:R04_T-34,500,1.4,1,1.2,55\n") << qint64(38'000'000) << 491.322
            << "the file has 36.2 MiB, more than the 2.0 MiB any game data file needs, and was not read";
    }

    void userDataFileIsTakenOrNamed()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QByteArray, rows);
        QFETCH(qint64, size);
        QFETCH(QString, error);
        QTemporaryDir dataHome;
        // The program looks for wn8-expected.csv in the Varnholt folder under the data home.
        QVERIFY(QDir().mkpath(dataHome.filePath("Varnholt")));
        const QString path = dataHome.filePath("Varnholt/wn8-expected.csv");
        {
            // The file is closed at the end of this block, before the program runs and reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("type_comp_descr,tag,exp_damage,exp_spot,exp_frag,exp_def,exp_win_rate\n" + rows) > 0);
            // resize pads the file with zero bytes up to the row's size.
            if (size > 0)
                QVERIFY(file.resize(size));
        }

        const CliResult result = runCli({"vehicle", "ussr:R04_T-34"}, {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 1);
        QTEST(QJsonDocument::fromJson(result.lines[0]).object().value("expectedDamage").toDouble(), "expectedDamage");
        if (error.isEmpty())
            QCOMPARE(result.errors, QString());
        else
            QCOMPARE(result.errors,
                     "varnholt-cli: ignoring " + path + ", the built-in data serves instead: " + error + "\n");
    }

    // The recorder of the caucasus battle ("playerName" of block 0) drives from clock 0; every line names the vehicle.
    void positionsPrintsEveryPositionInClockOrder()
    {
        const CliResult result = runCli({"positions", realReplay(fullReplay)});
        QCOMPARE(result.exitCode, 0);
        // The full battle gives more than 10,000 positions.
        QCOMPARE_GT(result.lines.size(), 10000);
        const QSet<QString> keys{"clock", "entityId", "name", "team", "x", "z", "height", "yaw"};
        double previousClock = 0;
        QSet<QString> names;
        for (const QByteArray& line : std::as_const(result.lines)) {
            const QJsonObject position = QJsonDocument::fromJson(line).object();
            const QStringList positionKeys = position.keys();
            // A set comparison: order does not matter, but every line must carry exactly these
            // eight keys.
            QCOMPARE(QSet<QString>(positionKeys.cbegin(), positionKeys.cend()), keys);
            // The clock never goes backwards from one line to the next.
            QCOMPARE_GE(position.value("clock").toDouble(), previousClock);
            previousClock = position.value("clock").toDouble();
            // Every position lies inside the arena box, with one unit to spare.
            QVERIFY(std::abs(position.value("x").toDouble()) <= 501 && std::abs(position.value("z").toDouble()) <= 501);
            QVERIFY(position.value("team").toInt() == 1 || position.value("team").toInt() == 2);
            names.insert(position.value("name").toString());
        }
        // No line has an empty name.
        QVERIFY(!names.contains(QString()));
        const QJsonObject first = QJsonDocument::fromJson(result.lines.first()).object();
        // The first position is at clock 0.
        QCOMPARE(first.value("clock").toDouble(), 0.0);
        // The recorder's name, taken from parse's playerName, must be among the names that drove.
        const QString recorder = QJsonDocument::fromJson(runCli({"parse", realReplay(fullReplay)}).lines.value(0))
                                     .object()
                                     .value("playerName")
                                     .toString();
        QVERIFY(names.contains(recorder));
    }

    void positionsAsCsv()
    {
        const CliResult json = runCli({"positions", realReplay(partialReplay)});
        const CliResult csv = runCli({"positions", realReplay(partialReplay), "--csv"});
        QCOMPARE(csv.exitCode, 0);
        // The CSV has the same rows as the JSON output, plus its header.
        QCOMPARE(csv.lines.size(), json.lines.size() + 1);
        QCOMPARE(csv.lines.first(), QByteArray("clock,entityId,name,team,x,z,height,yaw\r"));
        const QJsonObject object = QJsonDocument::fromJson(json.lines.last()).object();
        // chopped(1) drops the CR of the line ending before splitting; the row must come out as
        // exactly eight cells.
        const QList<QByteArray> row = csv.lines.last().chopped(1).split(',');
        QCOMPARE(row.size(), 8);
        QCOMPARE(row.at(0).toDouble(), object.value("clock").toDouble());
        // entityId is compared as an unsigned 32-bit number.
        QCOMPARE(row.at(1).toUInt(), quint32(object.value("entityId").toInteger()));
        QCOMPARE(QString::fromUtf8(row.at(2)), object.value("name").toString());
        QCOMPARE(row.at(3).toInt(), object.value("team").toInt());
        QCOMPARE(row.at(4).toDouble(), object.value("x").toDouble());
        QCOMPARE(row.at(5).toDouble(), object.value("z").toDouble());
        QCOMPARE(row.at(6).toDouble(), object.value("height").toDouble());
        QCOMPARE(row.at(7).toDouble(), object.value("yaw").toDouble());
    }

    // Every command that reads replay files fails on one it cannot read, with one line naming the file and why, and
    // writes nothing.
    void unreadableInputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("reason");
        // Every command that reads replays, with FILE and OUT standing where filledIn puts the
        // input and output paths.
        const QList<std::pair<const char*, QStringList>> commands{
            {"parse", {"parse", "FILE"}},
            {"metrics", {"metrics", "FILE"}},
            {"analyze", {"analyze", "FILE"}},
            {"arena", {"arena", "FILE"}},
            {"positions", {"positions", "FILE", "--csv"}},
            {"map", {"map", "FILE", "--png", "OUT"}},
            {"report", {"report", "FILE", "--html", "OUT"}},
            {"import", {"import", "FILE"}},
        };
        const QList<std::pair<QString, QString>> inputs{
            {"missing", "no such file"},
            {"empty", "the file is empty"},
            {"damaged", "it is damaged or not a replay: none of its blocks can be read"},
        };
        // The "no battle" file can be read, so only the commands that need a battle reject it: 8 ×
        // 3 + 4 = 28 rows in all.
        const QStringList needBattle{"metrics", "analyze", "report", "import"};
        for (const auto& [name, arguments] : commands) {
            for (const auto& [input, reason] : inputs)
                QTest::addRow("%s, %s", name, qPrintable(input)) << arguments << input << reason;
            if (needBattle.contains(name))
                QTest::addRow("%s, no battle", name) << arguments << "no battle"
                                                     << "it holds no battle";
        }
    }

    void unreadableInputFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QString, reason);
        // import alone needs the store, so only it depends on the data home.
        if (arguments.first() == "import") {
            VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        }
        QTemporaryDir folder;
        writeUnreadableInputs(folder);
        const QString file = folder.filePath(input + ".wotreplay");
        // The output for map and report, in the same temporary folder as the inputs.
        const QString output = folder.filePath("out");

        // The data home is the input folder itself, so import's store would be made beside the
        // inputs and removed with them.
        const CliResult result = runCli(filledIn(arguments, file, output), {{"XDG_DATA_HOME", folder.path()}});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains(file + ": " + reason), qPrintable(result.errors));
        // Exactly one line of error, though the file is named and explained.
        QCOMPARE(result.errors.count('\n'), 1);
        // No output file is left behind after the failure.
        QVERIFY(!QFile::exists(output));
        if (arguments.first() != "import") {
            QVERIFY(result.lines.isEmpty());
            return;
        }
        // import still prints its summary, and the first failure names the file, with the reason
        // at the start of its text.
        const QJsonObject failure =
            QJsonDocument::fromJson(result.lines.value(0)).object().value("failures").toArray().first().toObject();
        QCOMPARE(failure.value("file").toString(), file);
        QVERIFY2(failure.value("reason").toString().startsWith(reason), qPrintable(failure.value("reason").toString()));
    }

    // The commands that read the store fail when it cannot be opened: here its folder's place holds a file.
    void unusableStoreFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("list") << QStringList{"list"};
        QTest::newRow("profile") << QStringList{"profile"};
        QTest::newRow("heatmap") << QStringList{"heatmap", "--map", "37_caucasus", "--png", "OUT"};
        QTest::newRow("export-store") << QStringList{"export-store", "OUT"};
        QTest::newRow("import") << QStringList{"import", realReplay(fullReplay)};
    }

    void unusableStoreFails()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QStringList, arguments);
        QTemporaryDir dataHome;
        // A plain file named Varnholt takes the place of the folder the store lives in, so the
        // store cannot be opened.
        QFile blocker(dataHome.filePath("Varnholt"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString output = dataHome.filePath("out");
        // No row uses FILE, so it is filled with nothing; OUT becomes a path that must never be
        // created.
        const CliResult result = runCli(filledIn(arguments, {}, output), {{"XDG_DATA_HOME", dataHome.path()}});
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.lines.isEmpty());
        // The message starts with the program's name and names the store as what could not be
        // opened.
        QVERIFY2(result.errors.startsWith("varnholt-cli: cannot open the store "), qPrintable(result.errors));
        QVERIFY(!QFile::exists(output));
    }

    // Whatever a command could not write, to standard output or to its file, fails it with the reason.
    void failedWriteFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("toStandardOutput");
        const QString replay = realReplay(fullReplay);
        // Rows with true write their result to standard output; rows with false write it to
        // /dev/full as a file.
        QTest::newRow("parse") << QStringList{"parse", replay} << true;
        QTest::newRow("metrics") << QStringList{"metrics", replay} << true;
        QTest::newRow("analyze") << QStringList{"analyze", replay} << true;
        QTest::newRow("arena") << QStringList{"arena", replay} << true;
        QTest::newRow("positions as CSV") << QStringList{"positions", replay, "--csv"} << true;
        QTest::newRow("vehicle") << QStringList{"vehicle", "ussr:R04_T-34"} << true;
        QTest::newRow("profile") << QStringList{"profile"} << true;
        QTest::newRow("version") << QStringList{"--version"} << true;
        QTest::newRow("map") << QStringList{"map", replay, "--png", fullDevice} << false;
        QTest::newRow("report as HTML") << QStringList{"report", replay, "--html", fullDevice} << false;
        QTest::newRow("report as PDF") << QStringList{"report", replay, "--pdf", fullDevice} << false;
        QTest::newRow("export-store") << QStringList{"export-store", fullDevice} << false;
    }

    void failedWriteFails()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QStringList, arguments);
        QFETCH(bool, toStandardOutput);
        // Skipped where /dev/full does not exist.
        if (!QFileInfo::exists(fullDevice))
            QSKIP("no /dev/full here");
        QTemporaryDir dataHome;
        // The last argument sends standard output to /dev/full for the rows with true; an empty
        // string leaves it as usual.
        const CliResult result = TestSupport::runWithoutDisplay(QStringLiteral(VARNHOLT_CLI_PATH), arguments,
                                                                {{"XDG_DATA_HOME", dataHome.path()}},
                                                                toStandardOutput ? fullDevice : QString());
        QCOMPARE(result.exitCode, 1);
        // The message names what could not be written: the standard output, or the file's path.
        const QString written = toStandardOutput ? QStringLiteral("the standard output") : fullDevice;
        QVERIFY2(result.errors.contains("cannot write " + written + ": the disk is full"), qPrintable(result.errors));
        // Exactly one line of error.
        QCOMPARE(result.errors.count('\n'), 1);
        // Written to, not replaced by a file renamed over it.
        QVERIFY(QFileInfo::exists(fullDevice) && !QFileInfo(fullDevice).isFile());
    }

    // A file that could not be written whole leaves what was at its place as it was, and no part of itself: the
    // program runs with a limit on the size of a file it writes, which it meets on the way.
    void failedFileWriteLeavesTheTargetAlone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("map") << QStringList{"map", "FILE", "--png", "OUT"};
        QTest::newRow("report as HTML") << QStringList{"report", "FILE", "--html", "OUT"};
        QTest::newRow("report as PDF") << QStringList{"report", "FILE", "--pdf", "OUT"};
    }

    void failedFileWriteLeavesTheTargetAlone()
    {
        QFETCH(QStringList, arguments);
#if !defined(Q_OS_LINUX)
        QSKIP("the limit is set through a POSIX shell's ulimit");
#endif
        QTemporaryDir folder;
        const QString output = folder.filePath("out");
        QFile before(output);
        // 14 bytes of earlier content, which must survive the failed write.
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("what was there") == 14);
        before.close();
        // Ignoring SIGXFSZ turns a write past the limit into a failed write (EFBIG) instead of the end of the program.
        const QString limited = QStringLiteral("trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"");
        // Under sh -c, the word after the script becomes $0 and the rest "$@", so exec replaces
        // the shell with the program, running the given arguments under the size limit.
        const CliResult result = TestSupport::runWithoutDisplay(
            QStringLiteral("/bin/sh"), QStringList{"-c", limited, QStringLiteral(VARNHOLT_CLI_PATH)} +
                                           filledIn(arguments, realReplay(fullReplay), output));
        QCOMPARE(result.exitCode, 1);
        // The message names the output path with a reason; the reason itself is not fixed here.
        QVERIFY2(result.errors.startsWith("varnholt-cli: cannot write " + output + ": "), qPrintable(result.errors));
        // The earlier content is untouched.
        QCOMPARE(contentOf(output), QByteArray("what was there"));
        // No other file, hidden temporary files included, is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
    }

    void unreadableFileFailsButOthersArePrinted()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath("missing.wotreplay");
        // A missing file first, then a readable one: the failure must not stop the next file.
        const CliResult result = runCli({"parse", missing, realReplay(fullReplay)});
        QCOMPARE(result.exitCode, 1);
        // The readable file's line is still printed, though the run exits 1.
        QCOMPARE(result.lines.size(), 1);
        QVERIFY(result.errors.contains(missing));
        // A single error line, for the missing file.
        QCOMPARE(result.errors.count('\n'), 1);
    }

    void versionIsTheBuildsVersion()
    {
        const CliResult result = runCli({"--version"});
        QCOMPARE(result.exitCode, 0);
        // The adjacent literals join, so the only line is "varnholt-cli " followed by the build's
        // version.
        QCOMPARE(result.lines, QList<QByteArray>{"varnholt-cli " VARNHOLT_VERSION});
        QVERIFY(result.errors.isEmpty());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Every row is a mistake in the arguments, which the program must reject before reading
        // any replay or store.
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("import without a file") << QStringList{"import"};
        QTest::newRow("vehicle without a tag") << QStringList{"vehicle"};
        QTest::newRow("positions without a file") << QStringList{"positions", "--csv"};
        QTest::newRow("positions of two files") << QStringList{"positions", "a.wotreplay", "b.wotreplay"};
        QTest::newRow("vehicle with a bad version") << QStringList{"vehicle", "--version", "new", "ussr:R45_IS-7"};
        QTest::newRow("list with an unknown result") << QStringList{"list", "--result", "victory"};
        QTest::newRow("list with an unknown class") << QStringList{"list", "--class", "tank"};
        QTest::newRow("list with tiers backwards") << QStringList{"list", "--tiers", "9-5"};
        QTest::newRow("list with a bad date") << QStringList{"list", "--since", "yesterday"};
        QTest::newRow("list without a search text") << QStringList{"list", "--search"};
        QTest::newRow("list with an unknown option") << QStringList{"list", "--all"};
        QTest::newRow("profile with an unknown period") << QStringList{"profile", "--period", "yesterday"};
        QTest::newRow("profile with a named battle type") << QStringList{"profile", "--battle-type", "random"};
        QTest::newRow("profile without a player name") << QStringList{"profile", "--player"};
        QTest::newRow("heatmap without a map") << QStringList{"heatmap", "--png", "out.png"};
        QTest::newRow("heatmap without a picture") << QStringList{"heatmap", "--map", "37_caucasus"};
        QTest::newRow("heatmap with an unknown option")
            << QStringList{"heatmap", "--map", "37_caucasus", "--png", "out.png", "--size", "10"};
    }

    void usageErrors()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QFETCH(QStringList, arguments);
        QTemporaryDir dataHome;
        const CliResult result = runCli(arguments, {{"XDG_DATA_HOME", dataHome.path()}});
        // Usage errors exit 2, apart from the 1 of a failed input, store or write.
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.lines.isEmpty());
        // Standard error carries the usage text; standard output stays empty.
        QVERIFY(result.errors.contains("usage"));
    }
};

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
