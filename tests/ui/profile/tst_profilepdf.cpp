/*
 * Checks that ProfilePdf::print writes a PDF for a profile with battles and for one without, and
 * that it reports a missing target folder as FolderMissing. It also checks that suggestedFileName
 * turns a player name and a date into a file name. Each _data slot feeds the slot of the same name
 * through QFETCH or QTEST.
 */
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
        // The result of print is tested as a bool here and read for its problem field below. The
        // description is the text BattleFilterBar gives for an untouched filter.
        QVERIFY(ProfilePdf::print(profileOf(battles), "Усі · рівні 1–11 · Усі класи · Усі типи", path));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Only the five-byte PDF header is checked, not the contents.
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }

    void suggestedFileName_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain name") << "Tanker_UA"
                                    << "profile-Tanker_UA-2026-01-15.pdf";
        QTest::newRow("letters of any alphabet") << "Танкіст-7"
                                                 << "profile-Танкіст-7-2026-01-15.pdf";
        QTest::newRow("what no file system takes") << "a/b\\c:d*e?f\"g<h>i|j k"
                                                   << "profile-a_b_c_d_e_f_g_h_i_j_k-2026-01-15.pdf";
        QTest::newRow("dots and spaces at the ends") << " ..Tanker.. "
                                                     << "profile-Tanker-2026-01-15.pdf";
        // Once slashes and end dots are dropped nothing is left, so the name part and its hyphen
        // vanish, just as for a null player.
        QTest::newRow("nothing usable") << "../"
                                        << "profile-2026-01-15.pdf";
        QTest::newRow("no player") << QString() << "profile-2026-01-15.pdf";
    }

    void suggestedFileName()
    {
        QFETCH(QString, player);
        QTEST(ProfilePdf::suggestedFileName(player, QDate(2026, 1, 15)), "fileName");
    }

    void refusesAFolderThatIsMissing()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("missing/profile.pdf");
        // The folder missing/ is never created, so print must refuse before writing anything.
        QCOMPARE(ProfilePdf::print(profileOf(fiveBattles()), QString(), target).problem,
                 WholeFile::WriteProblem::FolderMissing);
    }
};

QTEST_MAIN(TestProfilePdf)
#include "tst_profilepdf.moc"
