// Crafted replay files: each must be read without a crash, within memory bounded by a
// small multiple of its size, and end either refused or in a report whose outside
// texts show as text.
#include "common/replayfixture.h"
#include "replay/replayparser.h"
#include "report/replayreport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using ReplayFixture::ReplayFile;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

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
        QVERIFY2(peak > 0, "the reader did not end normally");
        if (underAddressSanitizer())
            return; // its shadow memory and quarantine make the figure meaningless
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
        const QVariantMap replay = ReplayParser().parseReplay(path);
        QVERIFY(ReplayReport::isUsable(replay));
        const QString html = ReplayReport::buildHtml(replay);
        QVERIFY(!html.contains(QStringLiteral("<img")));
        QVERIFY(!html.contains(QStringLiteral("<a href")));
        QVERIFY(html.contains(markup.toHtmlEscaped()));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(HostileReplaysTest)
#include "tst_hostilereplays.moc"
