/*
 * Checks a replay file in a fixed order: the file system, then the parser, then whether the parsed
 * replay holds what the command needs. It stops at the first failing check and records it as a
 * Problem. readOrExplain prints that problem's English text on standard error. forEach does the
 * same for a list of files and keeps going past failures.
 */
#include "cli/replayinput.h"

#include "cli/clioutput.h"
#include "replay/replaycontent.h"
#include "replay/replayparser.h"

#include <QFile>
#include <QFileInfo>

namespace ReplayInput {

namespace {

// The file system's answer, before the parser is asked.
Reading fileProblem(const QString& filePath)
{
    // Existence is checked before the folder test, and opening before the size test, so an empty
    // file that cannot be opened reports CannotOpen.
    const QFileInfo info(filePath);
    if (!info.exists())
        return {std::nullopt, Problem::NoSuchFile, {}};
    if (info.isDir())
        return {std::nullopt, Problem::IsFolder, {}};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, Problem::CannotOpen, file.errorString()};
    // Only regular files are tested for a size of zero.
    if (info.isFile() && info.size() == 0)
        return {std::nullopt, Problem::Empty, {}};
    // A default Reading has no replay and Problem::None, so read goes on to the parser.
    return {};
}

bool meetsNeed(const ParsedReplay& replay, Need need)
{
    switch (need) {
    case Need::Blocks:
        return true;
    case Need::Battle:
        return ReplayContent::isUsable(replay);
    case Need::Map:
        return !replay.mapTag.isEmpty();
    }
    // Reached only for a Need value outside the enum.
    return false;
}

Problem unmetNeed(Need need)
{
    // Need::Blocks is always met, so only Map and Battle reach this.
    return need == Need::Map ? Problem::NoMap : Problem::NoBattle;
}

} // namespace

Reading read(const QString& filePath, Need need)
{
    Reading reading = fileProblem(filePath);
    if (reading.problem != Problem::None)
        return reading;
    std::optional<ParsedReplay> replay = ReplayParser().parseReplay(filePath);
    if (!replay)
        return {std::nullopt, Problem::NotAReplay, {}};
    // A header alone is not enough: a replay with no readable block fails even for Need::Blocks.
    if (replay->blocks.isEmpty())
        return {std::nullopt, Problem::NoBlock, {}};
    if (!meetsNeed(*replay, need))
        return {std::nullopt, unmetNeed(need), {}};
    // The problem is still None and the detail empty, as fileProblem left them.
    reading.replay = std::move(replay);
    return reading;
}

QString problemText(const Reading& reading)
{
    switch (reading.problem) {
    case Problem::None:
        // None falls through to the empty text at the end.
        break;
    case Problem::NoSuchFile:
        return QStringLiteral("no such file");
    case Problem::IsFolder:
        return QStringLiteral("it is a folder");
    case Problem::CannotOpen:
        return QStringLiteral("it cannot be opened (%1)").arg(reading.detail);
    case Problem::Empty:
        return QStringLiteral("the file is empty");
    case Problem::NotAReplay:
        return QStringLiteral("it is not a replay");
    case Problem::NoBlock:
        return QStringLiteral("it is damaged or not a replay: none of its blocks can be read");
    case Problem::NoBattle:
        return QStringLiteral("it holds no battle: neither the battle's results nor its recording can be read");
    case Problem::NoMap:
        return QStringLiteral("it names no map");
    }
    return {};
}

std::optional<ParsedReplay> readOrExplain(const QString& filePath, Need need)
{
    Reading reading = read(filePath, need);
    if (!reading.replay)
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot read %1: %2").arg(filePath, problemText(reading)));
    return std::move(reading.replay);
}

int forEach(const QStringList& files, Need need, const std::function<void(const ParsedReplay& replay)>& perFile)
{
    // An empty file list is itself a failure, with exit code 1.
    if (files.isEmpty()) {
        CliOutput::printError(QStringLiteral("varnholt-cli: no replay file given"));
        return 1;
    }
    int status = 0;
    // An unreadable file sets the status but does not stop the loop. perFile runs only on readable
    // files, in the given order.
    for (const QString& file : files) {
        const std::optional<ParsedReplay> replay = readOrExplain(file, need);
        if (!replay) {
            status = 1;
            continue;
        }
        perFile(*replay);
    }
    return status;
}

} // namespace ReplayInput
