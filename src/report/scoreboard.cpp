/*
 * Builds the scoreboard section of a replay's report. teams() groups the result's vehicles into
 * teams by team number, makes a row per player, adds each player's battle WN8 by his vehicle's
 * entity id, sorts each team by experience and moves one team to the front. html() turns those
 * teams into a section heading, then, for each team, a heading coloured by its outcome and a table
 * of its rows. Both need the replay's battle results and give nothing without them. The columns
 * array and the cells in rowHtml must keep the same order and count, or values land under the
 * wrong titles.
 */
#include "report/scoreboard.h"

#include "analysis/metrics/replayidentity.h"
#include "analysis/rating/battlerating.h"
#include "pictures/outcomecolours.h"
#include "report/ratingcolours.h"
#include "report/reportlook.h"
#include "report/reporttable.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Scoreboard {

namespace {

// A vehicle that lived to the end has no death reason.
constexpr int survivedDeathReason = -1;

// Translated where shown, in the context "Scoreboard".
QString translated(const char* text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation and the Ukrainian source text shows.
    return QCoreApplication::translate("Scoreboard", text);
}

// Only marked for extraction here; translated() turns it into the installed language each time
// html() runs.
const char* const heading = QT_TRANSLATE_NOOP("Scoreboard", "Склад команд");
// The team's number and its outcome.
const char* const teamHeading = QT_TRANSLATE_NOOP("Scoreboard", "Команда %1: %2");

// The titles break at the soft hyphens in a narrow pane, and the names keep a share of the width that holds a name
// of the cut length whole.
const ReportTable::ColumnText columns[] = {
    {QT_TRANSLATE_NOOP("Scoreboard", "Гравець"), ReportTable::Alignment::Left, 24},
    {QT_TRANSLATE_NOOP("Scoreboard", "Техніка"), ReportTable::Alignment::Left, 15},
    {QT_TRANSLATE_NOOP("Scoreboard", "Шко\u00ADда"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("Scoreboard", "Допо\u00ADмога"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("Scoreboard", "Зни\u00ADщено"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("Scoreboard", "Забло\u00ADковано"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("Scoreboard", "Базовий досвід"), ReportTable::Alignment::Right},
    {"WN8", ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("Scoreboard", "Ви\u00ADжив"), ReportTable::Alignment::Centre},
};

// Only the survived column uses these marks; any death reason other than -1 shows the cross.
const QString survivedMark = u"✔"_s;
const QString destroyedMark = u"✘"_s;
// Shown in the WN8 column, without a badge colour, for a player whose vehicle has no expected
// values.
const QString noRating = u"—"_s;

// An outcome's text stays untranslated until drawn; its colour is resolved per medium through
// on().
struct Outcome
{
    const char* text;
    AccentColour colour;
};
const Outcome victoryOutcome{QT_TRANSLATE_NOOP("Scoreboard", "перемога"), OutcomeColours::victory};
const Outcome defeatOutcome{QT_TRANSLATE_NOOP("Scoreboard", "поразка"), OutcomeColours::defeat};
const Outcome drawOutcome{QT_TRANSLATE_NOOP("Scoreboard", "нічия"), OutcomeColours::draw};

// Each player's battle WN8 by his vehicle's entity id; a player whose vehicle has no expected values is missing.
QHash<quint32, double> wn8ByEntity(const QList<PlayerRating>& players)
{
    // Players without a rating are left out, so teams() keeps their row's wn8 empty rather than 0.
    QHash<quint32, double> wn8;
    for (const PlayerRating& player : players) {
        if (player.rating)
            wn8.insert(player.entityId, player.rating->wn8);
    }
    return wn8;
}

// Each player as the battle showed him: the recorder as himself, every other player by the name and clan the others
// saw (none where he hid his name).
Row rowOf(const ReplayVehicle& entry, const ParsedReplay& replay, const VehicleIdentity& vehicle)
{
    // teams() skips entries without an account id, so the 0 default is not reached from there.
    const quint64 accountId = entry.accountId.value_or(0);
    Row row;
    row.player = ReplayIdentity::resultPlayerName(accountId, replay);
    // A player missing from the results' players gets the default entry, so his clan is empty and
    // playerCell shows the name alone.
    row.clan = replay.results->players.value(accountId).clanAbbrev;
    row.vehicle = vehicle.name;
    row.tier = vehicle.tier;
    row.damage = entry.damageDealt;
    // Radio and track assistance add up: 300 + 150 gives 450.
    row.assisted = entry.damageAssistedRadio + entry.damageAssistedTrack;
    row.kills = entry.kills;
    row.blocked = entry.damageBlockedByArmor;
    row.xp = entry.xp;
    row.survived = entry.deathReason == survivedDeathReason;
    row.recorder = ReplayIdentity::isRecorder(entry, replay);
    return row;
}

ReportTable::Cell wn8Cell(const std::optional<double>& wn8)
{
    // No rating means a dash, not 0, so a vehicle without expected values is not shown as a poor
    // battle.
    if (!wn8)
        return ReportTable::textCell(noRating);
    // Unbroken: Qt would break a badge's figure after its comma when the column is narrow.
    return ReportTable::numberCell(*wn8, bandBadgeStyle(wn8Colour(wn8Band(*wn8))) + u" white-space:nowrap;"_s);
}

QString rowHtml(const Row& row, const QList<ReportTable::Column>& columns, ReportMedium medium)
{
    // In the order of the columns array: player, vehicle, damage, assistance, kills, blocked,
    // experience, WN8, survived.
    const QList<ReportTable::Cell> cells{ReportTable::playerCell(row.player, row.clan, medium),
                                         ReportTable::vehicleCell(row.vehicle, row.tier, medium),
                                         ReportTable::numberCell(row.damage),
                                         ReportTable::numberCell(row.assisted),
                                         ReportTable::numberCell(row.kills),
                                         ReportTable::numberCell(row.blocked),
                                         ReportTable::numberCell(row.xp),
                                         wn8Cell(row.wn8),
                                         ReportTable::textCell(row.survived ? survivedMark : destroyedMark)};
    return ReportTable::row(
        columns, cells, row.recorder ? ReportTable::RowEmphasis::Highlighted : ReportTable::RowEmphasis::Plain, medium);
}

const Outcome& outcomeOf(const Team& team, int winnerTeam)
{
    // A winner team of 0 is a draw, whatever each team's won says.
    if (winnerTeam == 0)
        return drawOutcome;
    return team.won ? victoryOutcome : defeatOutcome;
}

} // namespace

QList<Team> teams(const ParsedReplay& replay)
{
    // Works out the ratings itself; a caller that has them already uses the overload below so they
    // are not worked out twice.
    return teams(replay, playerRatings(replay));
}

QList<Team> teams(const ParsedReplay& replay, const QList<PlayerRating>& players)
{
    if (!replay.results || replay.results->players.isEmpty())
        return {};
    const int winnerTeam = replay.results->winnerTeam;
    const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
    const QHash<quint32, double> wn8 = wn8ByEntity(players);

    // QMap keeps the teams in ascending number order, which is the order left behind the first
    // team.
    QMap<int, Team> byNumber;
    int recorderTeam = 0;
    for (const ReplayVehicle& entry : replay.vehicles) {
        const int number = entry.team;
        // Entries with team 0 or without an account id get no row.
        if (number == 0 || !entry.accountId)
            continue;
        Team& team = byNumber[number];
        team.number = number;
        // With winnerTeam 0 no team matches, so no team is marked as won.
        team.won = number == winnerTeam;
        team.rows.append(rowOf(entry, replay, vehicles.value(entry.entityId)));
        // Only a rated player gets a value; the others keep an empty optional.
        if (wn8.contains(entry.entityId))
            team.rows.last().wn8 = wn8.value(entry.entityId);
        // Where several rows carry the recorder mark, the last one seen decides the team.
        if (team.rows.constLast().recorder)
            recorderTeam = number;
    }
    QList<Team> result = byNumber.values();
    for (Team& team : result)
        std::stable_sort(team.rows.begin(), team.rows.end(), [](const Row& a, const Row& b) { return a.xp > b.xp; });
    // Winner 2: team 2 before team 1. A draw with the recorder in team 2: the same. With no
    // recorder found firstTeam is 0, nothing matches and the ascending order stays.
    const int firstTeam = winnerTeam != 0 ? winnerTeam : recorderTeam;
    std::stable_partition(result.begin(), result.end(),
                          [firstTeam](const Team& team) { return team.number == firstTeam; });
    return result;
}

QString html(const ParsedReplay& replay, ReportMedium medium)
{
    return html(replay, playerRatings(replay), medium);
}

QString html(const ParsedReplay& replay, const QList<PlayerRating>& players, ReportMedium medium)
{
    const QList<Team> battleTeams = teams(replay, players);
    // No teams means no section at all, not even its heading.
    if (battleTeams.isEmpty())
        return {};
    // Safe to read: teams() returned rows, so the results are present.
    const int winnerTeam = replay.results->winnerTeam;
    // Translated once per call and shared by every team's table.
    const QList<ReportTable::Column> tableColumns = ReportTable::translatedColumns("Scoreboard", columns);
    QString text = ReportTable::sectionHeading(translated(heading), medium);
    for (const Team& team : battleTeams) {
        const Outcome& outcome = outcomeOf(team, winnerTeam);
        // For example "Команда 1: перемога", in the victory colour for the medium.
        text += ReportTable::groupHeading(
            translated(teamHeading).arg(QString::number(team.number), translated(outcome.text)),
            outcome.colour.on(medium), medium);
        text += ReportTable::open(tableColumns, medium);
        for (const Row& row : team.rows)
            text += rowHtml(row, tableColumns, medium);
        text += ReportTable::close();
    }
    return text;
}

} // namespace Scoreboard
