#include "report/battletimeline.h"

#include "analysis/metrics/replayidentity.h"
#include "gamewords/damagecausenames.h"
#include "gamewords/damageeventnames.h"
#include "replay/battleclock.h"
#include "replay/shotevent.h"
#include "report/reportlook.h"
#include "report/reporttable.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace BattleTimeline {

namespace {

// Translated where shown, in the context "BattleTimeline".
QString translated(const char* text)
{
    return QCoreApplication::translate("BattleTimeline", text);
}

// %1 is the medium's quiet-notice style.
const char* const noShotEventsNotice = QT_TRANSLATE_NOOP(
    "BattleTimeline", "<p style='%1'><i>Детальний звіт про постріли не знайдено в цьому реплеї.</i></p>");
const char* const noDamageEventsNotice = QT_TRANSLATE_NOOP(
    "BattleTimeline", "<p style='%1'><i>У цьому бою не зафіксовано жодної події, що завдала шкоди.</i></p>");

const QString styleElement =
    QStringLiteral("\n        <style>\n"
                   "            .timeline-table { width: 100%; border-collapse: collapse; margin-top: 10px; "
                   "font-size: 12px; }\n"
                   "            .timeline-table th, .timeline-table td { padding: 7px 9px; text-align: left; "
                   "border-bottom: 1px solid #2f2f2f; }\n"
                   "            .timeline-table th { color: #aabfff; font-weight: 600; background-color: #222; }\n"
                   "            .timeline-table tr:last-child td { border-bottom: none; }\n"
                   "            .timeline-table tr:hover { background-color: #2a2a2a; }\n"
                   "            .damage-dealt { color: #ffd166; font-weight: 600; }\n"
                   "            .damage-received { color: #ff8888; font-weight: 600; }\n"
                   "            .no-damage { color: #888; }\n"
                   "            .friendly-fire { background-color: #4b1f1f; }\n"
                   "            .crit { font-style: italic; color: #ffb3b3; }\n"
                   "            .kill { font-weight: bold; color: #ff7b7b; }\n"
                   "            .vehicle { color: #9aa7b8; }\n"
                   "        </style>\n    ");
// Paper: dark text on white, the same classes in darker shades of the screen's colours, and a smaller type so that
// most events take one line.
const QString paperStyleElement =
    QStringLiteral("<style>"
                   ".timeline-table { width: 100%; border-collapse: collapse; margin-top: 4px; font-size: 8.5pt; }"
                   ".timeline-table th, .timeline-table td { padding: 3px 5px; text-align: left; "
                   "border-bottom: 1px solid #d5dbe5; }"
                   ".timeline-table th { color: #1f4e8c; font-weight: 600; background-color: #eef2f8; }"
                   ".damage-dealt { color: #8a5d00; font-weight: 600; }"
                   ".damage-received { color: #b3261e; font-weight: 600; }"
                   ".no-damage { color: #666666; }"
                   ".friendly-fire { background-color: #fbe3e3; }"
                   ".crit { font-style: italic; color: #9c2a1c; }"
                   ".kill { font-weight: bold; color: #b22222; }"
                   ".vehicle { color: #555555; }"
                   "</style>");
// Qt's rich text takes a table's width from its attribute only, not from the style sheet.
const char* const tableStart = QT_TRANSLATE_NOOP(
    "BattleTimeline",
    "<table class='timeline-table' width='100%'><thead><tr><th>Час</th><th>Атакуючий</th><th>Ціль</th>"
    "<th style='text-align:right;'>Шкода</th><th>Результат</th></tr></thead><tbody>");
const QString tableEnd = QStringLiteral("</tbody></table>");
const QString rowTemplate = QStringLiteral("<tr class='%1'><td>%2</td><td>%3</td><td>%4</td>"
                                           "<td style='text-align:right;' class='%5'>%6</td><td>%7</td></tr>");
const QString nameWithVehicle = QStringLiteral("%1 <span class='vehicle'>(%2)</span>");
const QString critSpan = QStringLiteral(" <span class='crit'>(%1)</span>");
const char* const killSpan = QT_TRANSLATE_NOOP("BattleTimeline", " <span class='kill'>ЗНИЩЕНО!</span>");

// The first flag that is set names the outcome; none set means a plain hit.
struct OutcomeWord
{
    bool ShotEvent::*flag;
    const char* word;
};
const OutcomeWord outcomeWords[] = {
    {&ShotEvent::isPenetration, QT_TRANSLATE_NOOP("BattleTimeline", "Пробиття")},
    {&ShotEvent::isRicochet, QT_TRANSLATE_NOOP("BattleTimeline", "Рикошет")},
    {&ShotEvent::isShellExplosion, QT_TRANSLATE_NOOP("BattleTimeline", "Сплеш")},
    {&ShotEvent::isNoDamage, QT_TRANSLATE_NOOP("BattleTimeline", "Без шкоди")},
};
const char* const plainHitWord = QT_TRANSLATE_NOOP("BattleTimeline", "Влучання");
// The attacker of damage a vehicle did to itself: the vehicle is named once, as the target.
const QString noAttacker = QStringLiteral("—");

// A shot's outcome word; damage of any other cause, and anything a vehicle did to itself, is named by its cause.
QString outcomeWord(const ShotEvent& event)
{
    if (event.cause != DamageCause::Shot || isSelfInflicted(event))
        return damageCauseName(event.cause, isSelfInflicted(event));
    for (const OutcomeWord& candidate : outcomeWords) {
        if (event.*candidate.flag)
            return translated(candidate.word);
    }
    return translated(plainHitWord);
}

QString outcomeText(const ShotEvent& event)
{
    QString outcome = outcomeWord(event);
    // The destruction text becomes one kill mark after the other critical hits; a fire that is the cause already
    // says it burns.
    CriticalHits shownCrits = event.criticalHits;
    shownCrits.setFlag(CriticalHit::Destroyed, false);
    if (event.cause == DamageCause::Fire)
        shownCrits.setFlag(CriticalHit::Fire, false);
    if (shownCrits)
        outcome +=
            critSpan.arg(DamageEventNames::criticalHitNames(shownCrits).join(QStringLiteral(", ")).toHtmlEscaped());
    if (event.criticalHits.testFlag(CriticalHit::Destroyed))
        outcome += translated(killSpan);
    return outcome;
}

QString damageClass(const ShotEvent& event, const QString& playerName)
{
    if (event.damage <= 0)
        return QStringLiteral("no-damage");
    if (event.attackerKnown && event.attackerName == playerName && !isSelfInflicted(event))
        return QStringLiteral("damage-dealt");
    if (event.targetKnown && event.targetName == playerName)
        return QStringLiteral("damage-received");
    return {};
}

using VehicleNames = QHash<quint32, QString>;

// The short vehicle name of every entity the replay names a vehicle for.
VehicleNames vehicleNamesOf(const ParsedReplay& replay)
{
    VehicleNames names;
    const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
    for (auto it = vehicles.cbegin(); it != vehicles.cend(); ++it) {
        if (!it->name.isEmpty())
            names.insert(it.key(), it->name);
    }
    return names;
}

// The names of one timeline, cut as the report's tables cut them.
struct Participants
{
    VehicleNames vehicles;
    const ReportLook& look;
};

// "Tanker (IS-7)", escaped; the name alone when the entity's vehicle is not known.
QString participantHtml(const QString& shownName, quint32 entityId, const Participants& participants)
{
    const QString elidedName = ReportTable::elidedHtml(shownName, participants.look.nameLength);
    const QString vehicle = participants.vehicles.value(entityId);
    return vehicle.isEmpty()
               ? elidedName
               : nameWithVehicle.arg(elidedName, ReportTable::elidedHtml(vehicle, participants.look.vehicleNameLength));
}

QString rowHtml(const ShotEvent& event, const QString& playerName, const Participants& participants,
                const BattleClock& clock)
{
    const bool selfInflicted = isSelfInflicted(event);
    const QString rowClass = event.isFriendlyFire && !selfInflicted ? QStringLiteral("friendly-fire") : QString();
    const QString attacker =
        selfInflicted ? noAttacker
                      : participantHtml(DamageEventNames::shownAttacker(event), event.attackerId, participants);
    return rowTemplate.arg(rowClass, formatEventTime(clock.battleTime(event.timestamp)), attacker,
                           participantHtml(DamageEventNames::shownTarget(event), event.targetId, participants),
                           damageClass(event, playerName), ReportTable::groupedNumber(event.damage),
                           outcomeText(event));
}

} // namespace

QString formatEventTime(float seconds)
{
    // A damaged file's time beyond any battle still reads as a number.
    constexpr double longest = 1e9;
    const double shown = std::isfinite(seconds) ? std::clamp(double(seconds), -longest, longest) : 0.0;
    const long long whole = static_cast<long long>(std::floor(shown));
    const long long magnitude = whole < 0 ? -whole : whole;
    return QStringLiteral("%1%2:%3")
        .arg(whole < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString buildHtml(const ParsedReplay& replay, ReportMedium medium)
{
    if (!replay.shotEvents)
        return translated(noShotEventsNotice).arg(reportLook(medium).quietNotice);
    const QList<ShotEvent>& events = *replay.shotEvents;
    if (events.isEmpty())
        return translated(noDamageEventsNotice).arg(reportLook(medium).quietNotice);

    const Participants participants{vehicleNamesOf(replay), reportLook(medium)};
    const BattleClock clock = battleClock(replay);
    QString html = (medium == ReportMedium::Print ? paperStyleElement : styleElement) + translated(tableStart);
    for (const ShotEvent& event : events)
        html += rowHtml(event, replay.playerName, participants, clock);
    html += tableEnd;
    return html;
}

} // namespace BattleTimeline
