/*
 * Checks that one replay's base experience reaches the battle table, its CSV export, the
 * scoreboard and the HTML report as the same number under the same column name. The replay is
 * built from JSON once. It is summarised for the table and the CSV, and passed whole to the
 * scoreboard and report builders. The column title read from the table model is the name the other
 * three outputs are checked against.
 */
#include "analysis/metrics/metricscalculator.h"
#include "analysis/summary/summarizebattle.h"
#include "common/analysissupport.h"
#include "library/battlecsv.h"
#include "library/battletablemodel.h"
#include "report/reportdocument.h"
#include "report/scoreboard.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A battle in which the recorder (account 7, entity 11) earned 1,163 base experience, 6,980 with a premium account,
// reserves and the first victory's multiplier: the figures of a real 1.19 battle.
ParsedReplay premiumBattle()
{
    // The recorder's own results: xp holds the figure with bonuses (6,980) and originalXP the base
    // figure (1,163) that every view is expected to show.
    const QVariantMap personal{{u"accountDBID"_s, 7}, {u"team"_s, 1},          {u"typeCompDescr"_s, 7169},
                               {u"xp"_s, 6980},       {u"originalXP"_s, 1163}, {u"damageDealt"_s, 3175}};
    // Entity 11 is the recorder on team 1 and entity 21 an enemy on team 2; the recorder's entry
    // here carries xp 1163, the base figure, not 6980.
    const QVariantMap vehicles{
        {u"11"_s,
         QVariantList{QVariantMap{{u"accountDBID"_s, 7}, {u"team"_s, 1}, {u"typeCompDescr"_s, 7169}, {u"xp"_s, 1163}}}},
        {u"21"_s,
         QVariantList{QVariantMap{{u"accountDBID"_s, 8}, {u"team"_s, 2}, {u"typeCompDescr"_s, 7169}, {u"xp"_s, 400}}}}};
    // winnerTeam 1 makes the recorder's team the winner; the personal block is keyed by the same
    // vehicle type as the vehicles entries, next to an empty avatar entry.
    return ParsedReplay::fromJson({{u"playerID"_s, 7},
                                   {u"playerName"_s, u"Recorder"_s},
                                   {u"playerVehicle"_s, u"ussr-R45_IS-7"_s},
                                   {u"clientVersionFromXml"_s, u"World of Tanks v.1.19.0.2 #76"_s},
                                   {u"personal"_s, QVariantMap{{u"7169"_s, personal}, {u"avatar"_s, QVariantMap{}}}},
                                   {u"vehicles"_s, vehicles},
                                   {u"common"_s, QVariantMap{{u"winnerTeam"_s, 1}}},
                                   {u"players"_s, QVariantMap{{u"7"_s, QVariantMap{{u"name"_s, u"Recorder"_s}}},
                                                              {u"8"_s, QVariantMap{{u"name"_s, u"Enemy"_s}}}}}});
}

} // namespace

// The battle table, its CSV and the report give the recorder one experience figure under one name.
class TestExperienceFigure final : public QObject
{
    Q_OBJECT

private slots:
    void oneFigureInTheTableTheCsvAndTheReport()
    {
        const ParsedReplay replay = premiumBattle();
        BattleTableModel model;
        model.setBattles({summarizeBattle(replay)});
        // The title is taken from the model, so the CSV, scoreboard and report checks below
        // compare against whatever the table calls this column.
        const QString name = model.headerData(BattleColumns::Xp, Qt::Horizontal).toString();
        QCOMPARE(name, u"Базовий досвід"_s);
        QVERIFY(!model.headerData(BattleColumns::Xp, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
        // The table shows the base figure with a thousands separator, while the CSV cell below
        // holds the bare 1163.
        QCOMPARE(model.index(0, BattleColumns::Xp).data().toString(), u"1,163"_s);

        const QList<QByteArray> csv = BattleCsv::toCsv({summarizeBattle(replay)}).split('\n');
        // Three pieces: the header, the one battle row and an empty piece after the trailing
        // newline.
        QCOMPARE(csv.size(), 3);
        const QStringList header = QString::fromUtf8(csv[0]).trimmed().split(u',');
        const QStringList cells = QString::fromUtf8(csv[1]).trimmed().split(u',');
        // The cell is found at the header position of the table's column name, so a CSV heading
        // that differs from the table's yields an empty value and fails.
        QCOMPARE(cells.value(header.indexOf(name)), u"1163"_s);

        const QList<Scoreboard::Team> teams = Scoreboard::teams(replay);
        QCOMPARE(teams.size(), 2);
        QVERIFY(teams[0].rows.first().recorder);
        // The recorder's row, first on the first team, carries the base 1163, not 6980.
        QCOMPARE(teams[0].rows.first().xp, 1163.0);
        QVERIFY(Scoreboard::html(replay).contains(u"<th style='text-align:right;'>"_s + name + u"</th>"_s));

        // The report needs an analysis built from the calculated metrics as well as the replay.
        const QString report = ReportDocument::buildHtml(replay, analysisWith(replay, calculateMetrics(replay)));
        QVERIFY(report.contains(u"<li><b>"_s + name + u":</b> 1,163</li>"_s));
        // The bonus figure appears in the report under its own label, next to the base one.
        QVERIFY(report.contains(u"<li><b>Досвід з бонусами:</b> 6,980</li>"_s));
    }
};

QTEST_GUILESS_MAIN(TestExperienceFigure)
#include "tst_experiencefigure.moc"
