#include "profiletestdata.h"
#include "ui/profile/profilepdf.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ProfileTestData;

class TestProfilePdf final : public QObject
{
    Q_OBJECT

private slots:
    // With battles, charts and all; without, the document alone.
    void printsTheProfile_data()
    {
        QTest::addColumn<QList<Battle>>("battles");
        QTest::newRow("five battles") << fiveBattles();
        QTest::newRow("no battle") << QList<Battle>();
    }

    void printsTheProfile()
    {
        QFETCH(QList<Battle>, battles);
        QTemporaryDir folder;
        const QString path = folder.filePath("profile.pdf");
        QVERIFY(ProfilePdf::print(profileOf(battles), "Усі · рівні 1–11 · Усі класи · Усі типи", path));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }

    void refusesAFolderThatIsMissing()
    {
        QTemporaryDir folder;
        QVERIFY(!ProfilePdf::print(profileOf(fiveBattles()), QString(), folder.filePath("missing/profile.pdf")));
    }
};

QTEST_MAIN(TestProfilePdf)
#include "tst_profilepdf.moc"
