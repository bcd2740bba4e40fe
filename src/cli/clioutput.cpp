#include "cli/clioutput.h"

#include "replay/replayparser.h"

#include <QJsonDocument>

#include <cstdio>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#endif

namespace CliOutput {

void printJsonLine(const QVariantMap& object)
{
    const QByteArray line = QJsonDocument::fromVariant(object).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString& message)
{
    const QByteArray line = message.toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fputc('\n', stderr);
}

void writeStandardOutputUnchanged()
{
    std::fflush(stdout);
#if defined(Q_OS_WIN)
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

int forEachReplay(const QStringList& files, const std::function<void(const QVariantMap& replay)>& perFile)
{
    if (files.isEmpty()) {
        printError(QStringLiteral("varnholt-cli: no replay file given"));
        return 1;
    }
    const ReplayParser parser;
    int status = 0;
    for (const QString& file : files) {
        const QVariantMap replay = parser.parseReplay(file);
        if (replay.isEmpty()) {
            printError(QStringLiteral("varnholt-cli: cannot read replay file: %1").arg(file));
            status = 1;
            continue;
        }
        perFile(replay);
    }
    std::fflush(stdout);
    return status;
}

} // namespace CliOutput
