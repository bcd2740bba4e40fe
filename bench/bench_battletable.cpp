// The battle table over many generated battles (10,000 by default; the first argument sets another count): filling
// the model, sorting by each column, filtering as one types a search word letter by letter, writing the CSV, and
// painting one screen of the table scrolled to its end.
#include "analysis/summary/battlesummary.h"
#include "benchsupport.h"
#include "library/battlecsv.h"
#include "library/battlefilterproxy.h"
#include "library/battletablemodel.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLocale>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace {

// Used when no first argument is given.
constexpr int defaultBattles = 10000;
constexpr int repeatCount = 5;

// One vehicle a generated battle may get; its tag, name, tier and class are copied together, so
// the fields of a battle always agree.
struct Vehicle
{
    const char* tag;
    const char* name;
    int tier;
    const char* vehicleClass;
};

constexpr std::array vehicles{
    Vehicle{"ussr:R45_IS-7", "IS-7", 10, "heavyTank"},
    Vehicle{"germany:G89_Leopard1", "Leopard 1", 10, "mediumTank"},
    Vehicle{"usa:A66_M103", "M103", 9, "heavyTank"},
    Vehicle{"france:F88_AMX_13_105", "AMX 13 105", 10, "lightTank"},
    Vehicle{"uk:GB72_AT15", "AT 15", 7, "AT-SPG"},
    Vehicle{"ussr:R04_T-34", "T-34", 5, "mediumTank"},
    Vehicle{"germany:G_Tiger", "Tiger I", 7, "heavyTank"},
    Vehicle{"china:Ch41_WZ_111_5A", "WZ-111 5A", 10, "heavyTank"},
};

constexpr std::array mapTags{"04_himmelsdorf", "05_prohorovka", "10_hills", "13_erlenberg", "37_caucasus", "114_czech"};

constexpr std::array grades{PerformanceGrade::Reference, PerformanceGrade::VeryGood, PerformanceGrade::Good,
                            PerformanceGrade::Decent,    PerformanceGrade::Average,  PerformanceGrade::Poor};

// The fixed seed gives the same battles on every run for the same count, so timings of different
// runs compare like with like.
QList<BattleSummary> generatedBattles(int count)
{
    QRandomGenerator random(20261216);
    const QDateTime start(QDate(2022, 1, 1), QTime(12, 0));
    QList<BattleSummary> battles;
    battles.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Vehicle& vehicle = vehicles.at(random.bounded(int(vehicles.size())));
        const char* mapTag = mapTags.at(random.bounded(int(mapTags.size())));
        BattleSummary battle;
        // The index is padded to five digits, e.g. 42 becomes battle-00042.wotreplay; from 100000
        // on the number just grows longer.
        battle.filePath = QStringLiteral("/replays/battle-%1.wotreplay").arg(i, 5, 10, QLatin1Char('0'));
        // 4 * 365 * 24 * 3600 = 126,144,000 seconds, so dates spread over about four years from
        // the start.
        battle.recordedAt = start.addSecs(qint64(random.bounded(4 * 365 * 24 * 3600)));
        battle.playerName = QStringLiteral("Player%1").arg(random.bounded(50));
        battle.mapTag = QString::fromLatin1(mapTag);
        battle.vehicleTag = QString::fromLatin1(vehicle.tag);
        battle.vehicleName = QString::fromLatin1(vehicle.name);
        battle.tier = vehicle.tier;
        battle.vehicleClass = QString::fromLatin1(vehicle.vehicleClass);
        battle.result = BattleResult(random.bounded(4));
        battle.damage = random.bounded(8000);
        battle.kills = random.bounded(7);
        battle.assisted = random.bounded(5000);
        battle.xp = random.bounded(2500);
        battle.grade = grades.at(random.bounded(int(grades.size())));
        battles << battle;
    }
    return battles;
}

// Every timed row goes through here, so all of them are the best of the same repeatCount runs.
double bestMs(const std::function<void()>& work)
{
    return BenchSupport::bestMilliseconds(work, repeatCount);
}

constexpr int labelWidth = 40;

// printf pads bytes, not letters: the labels are padded as text.
void row(const QString& what, double ms)
{
    std::printf("%s %9.2f ms\n", qPrintable(what.leftJustified(labelWidth)), ms);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::drawOffScreenUnlessTold();
    qInstallMessageHandler(BenchSupport::silenceLog);
    QApplication application(argc, argv);
    // A first argument that is not a number, zero or negative gives 0 or less from toInt, which
    // std::max raises to 1 battle.
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : defaultBattles;
    const QList<BattleSummary> battles = generatedBattles(count);
    std::printf("battle table of %d generated battles, best of %d runs\n", count, repeatCount);

    BattleTableModel model;
    BattleFilterProxy proxy;
    proxy.setSourceModel(&model);
    const QDateTime now = QDateTime::currentDateTime();
    row(QStringLiteral("set the battles (sorted newest first)"), bestMs([&] { model.setBattles(battles); }));

    for (int column = 0; column < BattleColumns::Count; ++column) {
        const double ms = bestMs([&] {
            proxy.sort(column, Qt::AscendingOrder);
            proxy.sort(column, Qt::DescendingOrder);
        });
        // Each run sorts twice, so halving gives the time of one sort.
        row(QStringLiteral("sort by %1, both ways").arg(BattleColumns::title(column)), ms / 2);
    }
    // Puts back the newest-first order, so the filtering and painting below see the rows as the
    // model first had them.
    proxy.sort(BattleColumns::Date, Qt::DescendingOrder);

    // As a person types: each letter narrows the rows the letter before left.
    const QString word = QStringLiteral("himmelsdorf");
    // Starts at the largest double so the first run's time always replaces it and std::min keeps
    // the fastest run for each prefix length.
    QList<double> perLetter(word.size(), std::numeric_limits<double>::max());
    for (int run = 0; run < repeatCount; ++run) {
        // Clears the search before each run, so the first letter always starts from every row
        // rather than from the whole word's few.
        proxy.setFilter({}, now);
        for (qsizetype length = 1; length <= word.size(); ++length) {
            BattleFilter filter;
            filter.searchText = word.left(length);
            QElapsedTimer timer;
            timer.start();
            proxy.setFilter(filter, now);
            // The view asks at once; a proxy may defer its work until then.
            proxy.rowCount();
            // Nanoseconds divided by 1e6 give milliseconds, the unit of every row.
            perLetter[length - 1] = std::min(perLetter[length - 1], timer.nsecsElapsed() / 1e6);
        }
    }
    for (qsizetype length = 1; length <= word.size(); ++length)
        row(QStringLiteral("type \"%1\"").arg(word.left(length)), perLetter.at(length - 1));
    std::printf("%s %9lld rows\n",
                qPrintable(QStringLiteral("rows left after the whole word").leftJustified(labelWidth)),
                static_cast<long long>(proxy.rowCount()));
    // The whole word is set before the timer starts, so each run times only the clearing back to
    // every row.
    double clearing = std::numeric_limits<double>::max();
    for (int run = 0; run < repeatCount; ++run) {
        BattleFilter filter;
        filter.searchText = word;
        proxy.setFilter(filter, now);
        QElapsedTimer timer;
        timer.start();
        proxy.setFilter({}, now);
        proxy.rowCount();
        clearing = std::min(clearing, timer.nsecsElapsed() / 1e6);
    }
    row(QStringLiteral("clear the search (every row back)"), clearing);
    // A filter on the word's first letter alone, built once so the timed loop does not rebuild it.
    const BattleFilter firstLetter = [&] {
        BattleFilter filter;
        filter.searchText = word.left(1);
        return filter;
    }();
    int accepted = 0;
    // Calls the filter straight on the list, outside the proxy, so this row shows what the
    // matching costs without the proxy's own work.
    row(QStringLiteral("the filter alone over every battle"), bestMs([&] {
            accepted = int(std::count_if(battles.begin(), battles.end(), [&](const BattleSummary& battle) {
                return firstLetter.accepts(battle, now);
            }));
        }));
    std::printf("%s %9d rows\n", qPrintable(QStringLiteral("battles with the first letter").leftJustified(labelWidth)),
                accepted);
    // Cleared so the cell text, the CSV and the painting below cover every battle.
    proxy.setFilter({}, now);

    // What a view asks of every cell: dates and figures in each language's conventions.
    qsizetype textLength = 0;
    // Each pass sets the default locale before asking for the text; English stays the default
    // after the loop, for the CSV and the painting that follow.
    for (const QLocale& locale : {QLocale(QLocale::Ukrainian, QLocale::Ukraine), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        row(QStringLiteral("every cell's text, %1").arg(locale.name()), bestMs([&] {
                // Reset inside the timed work so after the last run it holds the characters of one
                // pass, not the sum of all runs.
                textLength = 0;
                for (int r = 0; r < model.rowCount(); ++r) {
                    for (int column = 0; column < BattleColumns::Count; ++column)
                        textLength += model.index(r, column).data().toString().size();
                }
            }));
    }
    std::printf("%s %9lld characters\n", qPrintable(QStringLiteral("text of every cell").leftJustified(labelWidth)),
                static_cast<long long>(textLength));

    // Taken once outside the timed work, so the rows only measure the writing.
    const QList<BattleSummary> shown = proxy.battles();
    qint64 csvBytes = 0;
    row(QStringLiteral("write the CSV of every row"), bestMs([&] {
            // A fresh buffer each run, so its size is that of one CSV.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            BattleCsv::write(buffer, shown);
            csvBytes = buffer.size();
        }));
    // Bytes over 1,048,576, e.g. 5,242,880 bytes print as 5.00 MiB.
    std::printf("%s %9.2f MiB\n", qPrintable(QStringLiteral("CSV size").leftJustified(labelWidth)),
                double(csvBytes) / (1024.0 * 1024.0));

    QTableView view;
    view.setModel(&proxy);
    // Fixed keeps each row the header's default height instead of sizing rows to their contents
    // while painting.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.resize(1000, 700);
    view.show();
    // grab paints the scrolled view; scrolling back to the top makes every run scroll the whole
    // length again instead of staying at the end.
    row(QStringLiteral("paint one screen scrolled to the end"), bestMs([&] {
            view.scrollToBottom();
            view.grab();
            view.scrollToTop();
        }));
    return 0;
}
