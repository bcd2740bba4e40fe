#include "cli/clioutput.h"

#include "replay/replayparser.h"

#include <QJsonDocument>

#include <cstdio>

namespace CliOutput {

namespace {

void printLine(const QJsonDocument& document)
{
    const QByteArray line = document.toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
}

} // namespace

void printJsonLine(const QVariantMap& object)
{
    printLine(QJsonDocument::fromVariant(object));
}

void printJsonObjectLine(const QJsonObject& object)
{
    printLine(QJsonDocument(object));
}

void printError(const QString& message)
{
    const QByteArray line = message.toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fputc('\n', stderr);
}

void printOptionsError(const QString& problem, const QString& usage)
{
    printError(QStringLiteral("varnholt-cli: %1\n%2").arg(problem, usage));
}

bool printCrlfText(QByteArray text)
{
#if defined(Q_OS_WIN)
    text.replace("\r\n", "\n");
#endif
    const auto size = static_cast<size_t>(text.size());
    return std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
}

int forEachReplay(const QStringList& files, const std::function<void(const ParsedReplay& replay)>& perFile)
{
    if (files.isEmpty()) {
        printError(QStringLiteral("varnholt-cli: no replay file given"));
        return 1;
    }
    const ReplayParser parser;
    int status = 0;
    for (const QString& file : files) {
        const std::optional<ParsedReplay> replay = parser.parseReplay(file);
        if (!replay) {
            printError(QStringLiteral("varnholt-cli: cannot read replay file: %1").arg(file));
            status = 1;
            continue;
        }
        perFile(*replay);
    }
    std::fflush(stdout);
    return status;
}

} // namespace CliOutput
