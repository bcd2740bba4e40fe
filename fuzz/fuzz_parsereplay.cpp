// libFuzzer entry: every input is written to a file and read as a replay.
#include "replay/replayparser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Drops every message, so the parser's logging does not flood the fuzzer's output.
void silenceLog(QtMsgType, const QMessageLogContext&, const QString&)
{}

struct FuzzEnvironment
{
    // Built once, on the first input, through the static local below; every input is written to
    // the same file in the same directory.
    FuzzEnvironment()
    {
        qInstallMessageHandler(silenceLog);
        path = directory.filePath(QStringLiteral("input.wotreplay"));
    }
    QTemporaryDir directory;
    QString path;
    ReplayParser parser;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzEnvironment environment;
    QFile file(environment.path);
    // An input that cannot be written is skipped and counts as handled.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    // The result is ignored; only a crash or hang during parsing matters to the fuzzer.
    environment.parser.parseReplay(environment.path);
    return 0;
}
