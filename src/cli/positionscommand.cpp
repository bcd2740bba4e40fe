/*
 * Implements the positions command. The replay is read for its blocks, and its vehicle positions
 * are flattened into one list sorted by clock and then by entity. Names and teams come from a
 * roster built from the first block, and each sample is printed either as a JSON line or as a CSV
 * row. Every float passes through its shortest decimal text, so both outputs show the stream's
 * values without the digits that widening adds. The replay file is opened twice: once by the
 * replay reader and once more to read the first block's vehicles.
 */
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"

#include "replay/replayblocks.h"
#include "replay/vehiclepositions.h"
#include "replay/vehicleroster.h"

#include <QFile>

#include <algorithm>
#include <charconv>

namespace {

const QString usage = QStringLiteral("usage: varnholt-cli positions FILE [--csv]");
// The column order must match the fields printCsv joins for each row; the header ends in CRLF like
// every row.
const QByteArray csvHeader = "clock,entityId,name,team,x,z,height,yaw\r\n";

// One sample tagged with the vehicle it belongs to, so the samples of all vehicles can be sorted
// together in one list.
struct EntityPosition
{
    quint32 entityId = 0;
    PositionSample sample;
};

// Prints the problem together with the usage line, then returns 2, the exit code for bad
// arguments.
int usageError(const QString& problem)
{
    CliOutput::printOptionsError(problem, usage);
    return 2;
}

// The stream's floats in their shortest form: 0.1f prints as 0.1, not as the double 0.10000000149011612.
QByteArray shortestText(float value)
{
    // A float's shortest text is far shorter than 32 characters. to_chars writes no terminating
    // zero, so result.ptr gives the length.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, result.ptr - text);
}

// Parses the shortest text as a double, so the JSON carries the nearest double to 0.1 rather than
// 0.1f widened.
double shortestDouble(float value)
{
    return shortestText(value).toDouble();
}

// Names and teams come from the first block: the battle results, when present, replace "vehicles" with entries
// that have no names.
VehicleRoster firstBlockRoster(const QString& filePath)
{
    // A file that cannot be opened, or whose blocks cannot be read, gives an empty roster: every
    // name then prints empty and every team as 0.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<ReplayBlocks> blocks = readReplayBlocks(file);
    return blocks ? VehicleRoster(blocks->firstBlockVehicles) : VehicleRoster();
}

// Every sample of every vehicle, earliest first; samples at one clock in entity order.
QList<EntityPosition> inClockOrder(const VehiclePositions& positions)
{
    QList<EntityPosition> all;
    all.reserve(positions.sampleCount());
    for (auto it = positions.byEntity.cbegin(); it != positions.byEntity.cend(); ++it) {
        for (const PositionSample& sample : it.value())
            all.append({it.key(), sample});
    }
    // std::sort is not stable. Breaking ties on the entity id keeps samples that share a clock in
    // a fixed order from run to run.
    std::sort(all.begin(), all.end(), [](const EntityPosition& left, const EntityPosition& right) {
        if (left.sample.clock != right.sample.clock)
            return left.sample.clock < right.sample.clock;
        return left.entityId < right.entityId;
    });
    return all;
}

// One JSON object per sample. An entity missing from the roster gets an empty name and team 0,
// exactly as in the CSV.
void printJsonLines(const QList<EntityPosition>& positions, const VehicleRoster& roster)
{
    for (const EntityPosition& position : positions) {
        const PositionSample& sample = position.sample;
        CliOutput::printJsonLine({{QStringLiteral("clock"), shortestDouble(sample.clock)},
                                  {QStringLiteral("entityId"), position.entityId},
                                  {QStringLiteral("name"), roster.nameOf(position.entityId).value_or(QString())},
                                  {QStringLiteral("team"), roster.teamOf(position.entityId).value_or(0)},
                                  {QStringLiteral("x"), shortestDouble(sample.x)},
                                  {QStringLiteral("z"), shortestDouble(sample.z)},
                                  {QStringLiteral("height"), shortestDouble(sample.height)},
                                  {QStringLiteral("yaw"), shortestDouble(sample.yaw)}});
    }
}

// A field with a comma, a quote or a line break goes in quotes, its quotes doubled.
QByteArray csvField(const QString& text)
{
    QByteArray field = text.toUtf8();
    // A carriage return triggers quoting as well as a line feed. For example, a"b becomes "a""b",
    // while a plain name is left as it is.
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    field.replace("\"", "\"\"");
    return '"' + field + '"';
}

void printCsv(const QList<EntityPosition>& positions, const VehicleRoster& roster)
{
    // The whole table is built in memory, header first, and printed in one call.
    QByteArray text = csvHeader;
    for (const EntityPosition& position : positions) {
        const PositionSample& sample = position.sample;
        const QList<QByteArray> fields{shortestText(sample.clock),
                                       QByteArray::number(position.entityId),
                                       csvField(roster.nameOf(position.entityId).value_or(QString())),
                                       QByteArray::number(roster.teamOf(position.entityId).value_or(0)),
                                       shortestText(sample.x),
                                       shortestText(sample.z),
                                       shortestText(sample.height),
                                       shortestText(sample.yaw)};
        text += fields.join(',') + "\r\n";
    }
    CliOutput::printCrlfText(text);
}

} // namespace

// positions FILE [--csv]: every vehicle position the battle stream holds, earliest first, one JSON object per line
// or a CSV table with a header.
int runPositionsCommand(const QStringList& arguments)
{
    // --csv may stand anywhere, even more than once; removeAll drops every copy, so only file
    // arguments are left.
    QStringList files = arguments;
    const bool csv = files.removeAll(QStringLiteral("--csv")) > 0;
    // No file, or two or more files, is a usage error with exit code 2.
    if (files.size() != 1)
        return usageError(files.isEmpty() ? QStringLiteral("no replay file given")
                                          : QStringLiteral("positions takes one replay file"));
    const QString& filePath = files.first();
    // Need::Blocks suffices, because positions come from the battle stream, so a replay without
    // results still works.
    const std::optional<ParsedReplay> replay = ReplayInput::readOrExplain(filePath, ReplayInput::Need::Blocks);
    if (!replay)
        return 1;
    // A replay whose blocks were read may still lack a readable battle stream. That fails with 1
    // rather than printing an empty output.
    if (!replay->positions) {
        CliOutput::printError(
            QStringLiteral("varnholt-cli: cannot read %1: its battle stream is missing or cannot be read")
                .arg(filePath));
        return 1;
    }
    const QList<EntityPosition> positions = inClockOrder(*replay->positions);
    const VehicleRoster roster = firstBlockRoster(filePath);
    if (csv)
        printCsv(positions, roster);
    else
        printJsonLines(positions, roster);
    return 0;
}
