// Crafted replay files: each must be read without a crash, within memory bounded by a
// small multiple of its size, and end either refused or in a report whose outside
// texts show as text.
#include "common/replayfixture.h"
#include "replay/replaycontent.h"
#include "replay/replayparser.h"
#include "report/enemytable.h"
#include "report/replayreport.h"
#include "report/reporttable.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <tuple>

// Where POSIX exists, a forked child parses and its peak memory is measured; elsewhere the command-line reader
// parses in a child process, which shows that the reader ends normally, without a memory figure.
#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#define VARNHOLT_MEASURES_CHILD_MEMORY
#endif

using ReplayFixture::ReplayFile;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;
constexpr quint32 entityMethodPacket = 8;
constexpr quint32 endOfBattlePacket = 0xFFFFFFFF;
constexpr qint32 healthMethod = 2;

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray tinyValuesJson(qint64 size)
{
    QByteArray json = "{\"items\":[";
    json.reserve(size + 16);
    while (json.size() < size)
        json += "{\"a\":1},";
    json.chop(1);
    return json + "]}";
}

#if defined(VARNHOLT_MEASURES_CHILD_MEMORY)
// Peak resident memory of parsing the file in a child process, in bytes; -1 when the
// child did not end normally.
qint64 peakMemoryOfParsing(const QString& path)
{
    const pid_t child = fork();
    if (child == 0) {
        ReplayParser().parseReplay(path);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return qint64(usage.ru_maxrss) * 1024;
}

qint64 ownPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
#else
// 0 (no figure) when the command-line reader parsed the file in a child process and ended normally; -1 otherwise.
qint64 peakMemoryOfParsing(const QString& path)
{
    QProcess child;
    child.start(QStringLiteral(VARNHOLT_CLI_PATH), {QStringLiteral("parse"), path});
    const bool ended = child.waitForFinished(300000) && child.exitStatus() == QProcess::NormalExit;
    return ended ? 0 : -1;
}

qint64 ownPeakMemory()
{
    return 0;
}
#endif

bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// A health change of a vehicle as the battle stream after the blocks carries it from 1.11.1 on: a call of the
// entity's health method with the new and the old health, the attacker and the reason (0, a shot).
QByteArray healthChange(float clock, quint32 target, qint16 oldHealth, qint16 newHealth, quint32 attacker)
{
    QByteArray arguments(9, '\0');
    qToLittleEndian(newHealth, arguments.data());
    qToLittleEndian(oldHealth, arguments.data() + 2);
    qToLittleEndian(attacker, arguments.data() + 4);
    return ReplayFixture::gamePacket(entityMethodPacket, clock,
                                     ReplayFixture::entityMessage(target, healthMethod, arguments));
}

// A battle of the recorder (entity 101, account 7, team 1) against one enemy (entity 201, account 8) in which every
// name and clan, of block 0's "vehicles" and of the results' "players", is `markup`. The battle stream after the
// blocks has the recorder hit the enemy three times, so block 0's names reach the timeline too.
QByteArray battleOfMarkupNames(const QString& markup)
{
    const QVariantMap firstBlockVehicles{
        {"101", QVariantMap{{"name", markup}, {"clanAbbrev", markup}, {"team", 1}, {"vehicleType", "ussr:R45_IS-7"}}},
        {"201", QVariantMap{{"name", markup}, {"clanAbbrev", markup}, {"team", 2}, {"vehicleType", "usa:A66_M103"}}}};
    const QVariantMap enemyDetails{{"damageDealt", 900}, {"directHits", 3}, {"piercings", 3}, {"targetKills", 1}};
    const QVariantMap recorderResults{{"accountDBID", 7},
                                      {"team", 1},
                                      {"typeCompDescr", 7169},
                                      {"damageDealt", 900},
                                      {"details", QVariantMap{{"(201, 0)", enemyDetails}}}};
    const QVariantMap results{
        {"personal", QVariantMap{{"7169", recorderResults}, {"avatar", QVariantMap{}}}},
        {"common", QVariantMap{{"winnerTeam", 1}}},
        {"players", QVariantMap{{"7", QVariantMap{{"name", markup}, {"clanAbbrev", markup}, {"team", 1}}},
                                {"8", QVariantMap{{"name", markup}, {"clanAbbrev", markup}, {"team", 2}}}}},
        {"vehicles",
         QVariantMap{
             {"101", QVariantList{QVariantMap{{"accountDBID", 7}, {"team", 1}, {"typeCompDescr", 7169}, {"xp", 800}}}},
             {"201",
              QVariantList{QVariantMap{{"accountDBID", 8}, {"team", 2}, {"typeCompDescr", 9505}, {"xp", 300}}}}}}};
    QByteArray packets;
    for (const auto& [clock, oldHealth, newHealth] :
         {std::tuple{60.0f, 1850, 1550}, {70.0f, 1550, 1250}, {80.0f, 1250, 0}})
        packets += healthChange(clock, 201, qint16(oldHealth), qint16(newHealth), 101);
    packets += ReplayFixture::gamePacket(endOfBattlePacket, 90.0f, {});
    return ReplayFile()
        .addJson({{"playerID", 7},
                  {"playerName", markup},
                  {"playerVehicle", "ussr-R45_IS-7"},
                  {"clientVersionFromXml", "World of Tanks v.1.19.0.2 #76"},
                  {"vehicles", firstBlockVehicles}})
        .addJsonArray({results, QVariantMap{}, QVariantMap{}})
        .appendBytes(ReplayFixture::trailingStream(packets))
        .bytes();
}

// The text shows only escaped: with its escaped form taken out, nothing of it is left ("&amp;" stays inside
// "&amp;amp;").
bool showsOnlyEscaped(const QString& html, const QString& text)
{
    const QString escaped = text.toHtmlEscaped();
    return html.contains(escaped) && !QString(html).remove(escaped).contains(text);
}

} // namespace

class HostileReplaysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void readWithBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QVariantMap json{{"playerID", 7}};
        QTest::newRow("block count 4294967295, tiny file")
            << ReplayFile().addJson(json).declareBlockCount(0xFFFFFFFF).bytes();
        QTest::newRow("block size of 2 GiB")
            << ReplayFile().addJson(json).declareBlockCount(2).appendBytes(littleEndian32(0x7FFFFFFF) + "abc").bytes();
        QTest::newRow("JSON nested 100,000 deep")
            << ReplayFile().addBlock(QByteArray(100000, '[') + QByteArray(100000, ']')).bytes();
        QTest::newRow("50 MiB JSON block of tiny values")
            << ReplayFile().addBlock(tinyValuesJson(50 * mebibyte)).bytes();
        QTest::newRow("50 MiB JSON string")
            << ReplayFile().addBlock("{\"playerName\":\"" + QByteArray(50 * mebibyte, 'x') + "\"}").bytes();
        const QByteArray packets = ReplayFixture::damagePackets({{1.0, 2, 7, 100, 0x0002}});
        QTest::newRow("packet length past the end")
            << ReplayFile()
                   .addJson({{"playerID", 7}})
                   .addBattleStream(packets + ReplayFixture::packetWithLength(8, 2.0, 0x7FFFFFFF, "x"))
                   .bytes();
        QTest::newRow("packet length backwards")
            << ReplayFile()
                   .addJson({{"playerID", 7}})
                   .addBattleStream(packets + ReplayFixture::packetWithLength(8, 2.0, -13, {}) + packets)
                   .bytes();
    }

    void readWithBoundedMemory()
    {
        QFETCH(QByteArray, file);
        const QString path = ReplayFixture::writeNewFile(m_folder.path(), file);
        const qint64 peak = peakMemoryOfParsing(path);
        QVERIFY2(peak >= 0, "the reader did not end normally");
        if (peak == 0 || underAddressSanitizer())
            return; // no figure here, or ASan's shadow memory and quarantine make it meaningless
        const qint64 bound = ownPeakMemory() + 64 * mebibyte + 6 * file.size();
        QVERIFY2(peak <= bound, qPrintable(QStringLiteral("peak %1 MiB").arg(peak / mebibyte)));
    }

    void markupFromTheFileShowsAsText()
    {
        const QString markup = QStringLiteral("<img src=x onerror=alert(1)><a href='http://example.invalid'>");
        const QVariantMap vehicles{{"12", QVariantMap{{"name", markup}, {"team", 1}, {"clanAbbrev", markup}}}};
        const QVariantMap personal{{"avatar", QVariantMap{}},
                                   {"1", QVariantMap{{"accountDBID", 7}, {"team", 1}, {"damageDealt", 100}}}};
        const QString path =
            ReplayFixture::writeNewFile(m_folder.path(), ReplayFile()
                                                             .addJson({{"playerID", 7},
                                                                       {"playerName", markup},
                                                                       {"mapDisplayName", markup},
                                                                       {"serverName", markup},
                                                                       {"playerVehicle", "ussr-R45_IS-7"},
                                                                       {"vehicles", vehicles}})
                                                             .addJsonArray({QVariantMap{{"personal", personal}}})
                                                             .bytes());
        const ParsedReplay replay = ReplayParser().parseReplay(path).value();
        QVERIFY(ReplayContent::isUsable(replay));
        const QString html = ReplayReport::buildHtml(replay);
        QVERIFY(!html.contains(QStringLiteral("<img")));
        QVERIFY(!html.contains(QStringLiteral("<a href")));
        QVERIFY(html.contains(markup.toHtmlEscaped()));
    }

    void markupInTheTablesShowsAsText_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("element") << QStringLiteral("<b>x</b>");
        QTest::newRow("script") << QStringLiteral("<script>alert(1)</script>");
        QTest::newRow("entity") << QStringLiteral("&amp;");
        QTest::newRow("quotes") << QStringLiteral("\"x\" 'y' <i title=\"t\">");
    }

    // Names and clans of every player reach the scoreboard, the timeline and the table of enemies; a long one is cut
    // there, its whole text escaped in the tooltip.
    void markupInTheTablesShowsAsText()
    {
        QFETCH(QString, markup);
        const QString path = ReplayFixture::writeNewFile(m_folder.path(), battleOfMarkupNames(markup));
        const ParsedReplay replay = ReplayParser().parseReplay(path).value();
        QCOMPARE(replay.shotEvents.value().size(), 3);

        const QString shown = ReportTable::nameCell(markup).html;
        const QString report = ReplayReport::buildHtml(replay);
        QVERIFY2(report.contains(QStringLiteral("<td>%1 [%1]</td><td>M103 (IX)</td>").arg(shown)),
                 "the scoreboard's name and clan");
        QVERIFY2(report.contains(QStringLiteral("<td>01:00</td><td>%1 <span").arg(shown)), "the timeline's name");
        QVERIFY(showsOnlyEscaped(report, markup));

        const QString enemies = EnemyTable::html(replay);
        QVERIFY2(enemies.contains(QStringLiteral("<td>%1</td><td>M103 (IX)</td>").arg(shown)), qPrintable(enemies));
        QVERIFY(showsOnlyEscaped(enemies, markup));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(HostileReplaysTest)
#include "tst_hostilereplays.moc"
