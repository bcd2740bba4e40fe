#pragma once

#include "profile/playerprofile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The player profile laid out as cards and tables of text: the same rows on the page, on paper and in a CSV file.
// Pure. A rate or an average of a group whose battles all lack results reads ProfileTexts::noFigure.
namespace ProfileTables {

// What a figure's colour says: better or worse than the figure it is compared with (or a best or worst map).
enum class Tone
{
    Plain,
    Better,
    Worse,
};

struct Cell
{
    QString text;      // as shown: "1,500", "66.7%"
    QString plainText; // as a spreadsheet reads it: "1500", "66.7"; the text itself for text cells
    // A number for figures (so that 9 sorts before 10), a date for dates, else the text.
    QVariant sortKey;
    QString toolTip;
    Tone tone = Tone::Plain;
    QString colour; // a rating's band colour ("#rrggbb"), which it is shown in over the tone; empty for other figures

    bool isText() const { return sortKey.typeId() == QMetaType::QString; }
};

using Row = QList<Cell>;

struct Table
{
    QStringList headers;
    QList<Row> rows;
};

struct Card
{
    QString caption;
    QString value;
    QString colour; // as Cell::colour
};

// Battles (battles without results included), win rate, average damage, WN8, efficiency, survival. WN8 reads 0 while
// no battle's vehicle has expected values, as every figure of an empty profile does.
QList<Card> cards(const PlayerStats& stats);
// What the figures beside the battle count cover, when it is not every battle counted: empty when every battle has
// its results.
QString resultsCoverage(const PlayerStats& stats);

// The classes in the order players list them (light to artillery), unknown tags after them, named in Ukrainian.
struct ClassShare
{
    QString classTag;
    QString name;
    int battles = 0;
    double percent = 0.0; // of the battles in a known class
};
QList<ClassShare> classShares(const PlayerStats& stats);

// Class, battles, wins, average damage.
Table classTable(const PlayerStats& stats);
// The same with average experience and the player's WN8 (of all his battles).
Table classStatisticsTable(const PlayerStats& stats);
Table vehicleTable(const QList<ProfileBreakdown::VehicleRecord>& vehicles);
// The most played first, among equals by the name shown. The best map's name carries ProfileTexts::bestMapSign and tone
// Better, the worst one worstMapSign and Worse, both with the reason as tooltip.
Table mapTable(const QList<ProfileBreakdown::MapRecord>& maps);

// The latest session's battles, win rate, average damage and WN8 beside the whole record's, with the change: "▲ +3.5"
// (Better) when the session's is higher, "▼ -120" (Worse) when lower. The battle count is not compared: a session
// always holds fewer. No rows without sessions.
Table latestSessionTable(const PlayerProfile& profile);
// "Остання сесія: 15.03.2024, 20:14–22:40"; empty without sessions.
QString latestSessionCaption(const PlayerProfile& profile);
// The sessions before the latest, the latest of them first.
Table earlierSessionsTable(const QList<PlaySession>& sessions);

} // namespace ProfileTables
