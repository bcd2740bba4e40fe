#pragma once

#include "replay/parsedreplay.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The replay files a command reads, and why one cannot be read: each command says so on standard error, naming the
// file, and fails, rather than printing an empty result.
namespace ReplayInput {

// What a command needs of a replay. Every command needs the file to be a replay with at least one block it can
// read; the analyses need a battle in it, the arena its map.
enum class Need
{
    Blocks,
    Battle, // ReplayContent::isUsable: the battle's results, or its recording (a partial battle)
    Map,
};

// Why a replay file cannot be read, from the first check that fails: the file system's, then the parser's, then the
// command's need.
enum class Problem
{
    None,
    NoSuchFile,
    IsFolder,
    CannotOpen, // it is there but cannot be opened: no permission, a lock; the detail says the system's words
    Empty,
    NotAReplay, // too short for a replay's header
    NoBlock,    // a header, but not one block could be read: damaged, cut short or not a replay at all
    NoBattle,   // neither the battle's results nor its recording
    NoMap,
};

struct Reading
{
    std::optional<ParsedReplay> replay; // when it could be read for the need
    Problem problem = Problem::None;
    QString detail;
};

Reading read(const QString& filePath, Need need);

// Why the file cannot be read, in the command line's English: "no such file", "it is not a replay".
QString problemText(const Reading& reading);

// Reads the file; nothing, with "varnholt-cli: cannot read FILE: WHY" on standard error, when it cannot be read.
std::optional<ParsedReplay> readOrExplain(const QString& filePath, Need need);

// Runs perFile for every file that can be read for the need; each other file gets its error line. Returns 1 when any
// file failed (or none was given), else 0.
int forEach(const QStringList& files, Need need, const std::function<void(const ParsedReplay& replay)>& perFile);

} // namespace ReplayInput
