/*
 * Checks the text the analysis tab writes into its insights and recommendations panels: the fixed
 * no-data texts before any profile, the heading and best-class line for a player with battles, and
 * a return to the no-data text once a profile without battles is shown.
 */
#include "profiletestdata.h"
#include "ui/profile/profileanalysistab.h"

#include <QTest>
#include <QTextEdit>

using namespace ProfileTestData;

namespace {

QString panelText(const ProfileAnalysisTab& tab, const QString& panelName)
{
    return tab.findChild<QTextEdit*>(panelName)->toPlainText();
}

} // namespace

class TestProfileAnalysisTab final : public QObject
{
    Q_OBJECT

private slots:
    void saysSoWithoutBattles()
    {
        ProfileAnalysisTab tab;
        QCOMPARE(panelText(tab, "insightsPanel"),
                 QString("Немає даних для відображення. Завантажте та проаналізуйте реплеї."));
        QCOMPARE(panelText(tab, "recommendationsPanel"), QString("Немає даних для рекомендацій."));
    }

    // The advice names the classes in Ukrainian.
    void showsTheInsightsOfThePlayer()
    {
        // One won battle of 800 damage in the default heavy vehicle makes heavy the best class
        // with an average of 800.
        Battle battle = withDamage(800);
        battle.won = true;
        ProfileAnalysisTab tab;
        tab.showProfile(profileOf({battle}));
        const QString insights = panelText(tab, "insightsPanel");
        QVERIFY2(insights.startsWith("Аналітичні висновки"), qPrintable(insights));
        QVERIFY(insights.contains("Найефективніший клас: Важкий танк (середня шкода 800)."));
        QVERIFY(panelText(tab, "recommendationsPanel").contains("Більше даних:"));

        // An empty profile shown after a full one replaces the advice rather than keeping it.
        tab.showProfile(profileOf({}));
        QCOMPARE(panelText(tab, "recommendationsPanel"), QString("Немає даних для рекомендацій."));
    }
};

QTEST_MAIN(TestProfileAnalysisTab)
#include "tst_profileanalysistab.moc"
