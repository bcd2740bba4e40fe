#pragma once

// What the benchmarks share: the real replays, read once, and a store file of many
// battles built from them.

#include "replay/replayparser.h"
#include "storage/storefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QVariantMap>

#include <optional>

#include <algorithm>
#include <functional>
#include <limits>

namespace BenchSupport {

// Before the application object: a benchmark with widgets, charts or fonts draws off screen unless told otherwise, so
// that it runs on a machine without a display.
inline void drawOffScreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void silenceLog(QtMsgType, const QMessageLogContext&, const QString&)
{}

// Wall time of the least disturbed of several runs, in milliseconds.
inline double bestMilliseconds(const std::function<void()>& work, int repeats)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < repeats; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Every readable replay of the real-replays folder, in name order.
inline QList<ParsedReplay> parsedRealReplays()
{
    const ReplayParser parser;
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    QList<ParsedReplay> replays;
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        if (std::optional<ParsedReplay> replay = parser.parseReplay(folder.filePath(name)))
            replays << std::move(*replay);
    }
    return replays;
}

// A copy of a replay as a battle of its own: its own path and arena id.
inline ParsedReplay battleCopy(ParsedReplay replay, const QString& path, quint64 arenaUniqueId)
{
    replay.filePath = path;
    replay.blocks.insert(QStringLiteral("arenaUniqueID"), qulonglong(arenaUniqueId));
    if (replay.results)
        replay.results->arenaUniqueId = arenaUniqueId;
    return replay;
}

// The replays.json of an earlier version after `count` saves of the replays in turn, each a battle of its own (its own
// path and arena id).
inline QByteArray storeFileOf(const QList<ParsedReplay>& replays, int count)
{
    QList<QByteArray> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/replays/battle-%1.wotreplay").arg(i, 4, 10, QLatin1Char('0'));
        const ParsedReplay replay = battleCopy(replays.at(i % replays.size()), path, quint64(i + 1));
        records << StoreFile::serialiseRecord(
            {{QStringLiteral("filePath"), path}, {QStringLiteral("analysisData"), replay.toJson()}});
    }
    return StoreFile::assemble(records);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace BenchSupport
