/*
 * Writes everything the command line prints: compact JSON lines and text on standard output,
 * one-line errors on standard error, and files written whole. Every write to standard output goes
 * through one function that records the errno of the first failure. finishStandardOutput, called
 * last, flushes and turns a recorded failure or a stream error into a message and a failing
 * status. Files go through WholeFile, and pictures are encoded into memory before they are
 * written.
 */
#include "cli/clioutput.h"

#include "fileoutput/wholefile.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>

namespace CliOutput {

namespace {

// The errno of the first write to standard output that failed; 0 while every write went out. The command line is
// single-threaded: only its main thread prints.
int standardOutputError = 0;

void writeToStandardOutput(const QByteArray& bytes)
{
    // errno is cleared first, so that a short write that sets no errno can be told apart and
    // recorded as EIO.
    errno = 0;
    const auto size = static_cast<size_t>(bytes.size());
    // Only the first failure is kept; later ones leave it as it is, so the final message names
    // what went wrong first.
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size && standardOutputError == 0)
        standardOutputError = errno != 0 ? errno : EIO;
}

void printLine(const QJsonDocument& document)
{
    // Compact puts the whole object on one line, and the newline ends it.
    writeToStandardOutput(document.toJson(QJsonDocument::Compact) + '\n');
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

void printCrlfText(QByteArray text)
{
#if defined(Q_OS_WIN)
    text.replace("\r\n", "\n");
#endif
    writeToStandardOutput(text);
}

int finishStandardOutput(int status)
{
    errno = 0;
    // Buffered output can fail only at the flush; such a failure counts the same as a short
    // fwrite.
    if (std::fflush(stdout) != 0 && standardOutputError == 0)
        standardOutputError = errno != 0 ? errno : EIO;
    // ferror also catches an error the stream recorded without a short write count.
    if (standardOutputError == 0 && !std::ferror(stdout))
        return status;
    const QString reason =
        standardOutputError == ENOSPC ? QStringLiteral("the disk is full") : QStringLiteral("it was not written whole");
    printError(QStringLiteral("varnholt-cli: cannot write the standard output: %1").arg(reason));
    // A status that already failed is kept, and only success becomes a failure: 0 gives 1, while 2
    // stays 2.
    return status == 0 ? 1 : status;
}

void printError(const QString& message)
{
    const QByteArray line = message.toUtf8();
    // Standard error is written directly and not tracked, so a failure to write there is not
    // reported.
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fputc('\n', stderr);
}

void printOptionsError(const QString& problem, const QString& usage)
{
    printError(QStringLiteral("varnholt-cli: %1\n%2").arg(problem, usage));
}

void printWriteError(const QString& filePath, const WholeFile::WriteResult& result)
{
    using WholeFile::WriteProblem;
    QString reason;
    switch (result.problem) {
    case WriteProblem::None:
        return;
    case WriteProblem::FolderMissing:
        reason = QStringLiteral("there is no such folder");
        break;
    case WriteProblem::IsFolder:
        reason = QStringLiteral("it is a folder");
        break;
    case WriteProblem::NotPermitted:
        reason = QStringLiteral("there is no permission to write there, or it is read-only");
        break;
    case WriteProblem::DiskFull:
        reason = QStringLiteral("the disk is full");
        break;
    case WriteProblem::Failed:
        // A general failure uses the detail WholeFile gives, or a general reason when that detail
        // is empty.
        reason = result.detail.isEmpty() ? QStringLiteral("it could not be written whole") : result.detail;
        break;
    }
    printError(QStringLiteral("varnholt-cli: cannot write %1: %2").arg(filePath, reason));
}

bool writeFile(const QString& filePath, const QByteArray& content)
{
    const WholeFile::WriteResult written = WholeFile::write(filePath, content);
    // The result tests false when nothing was written; the message is printed here, so callers
    // only need to return their status.
    if (!written)
        printWriteError(filePath, written);
    return written.written();
}

bool writePng(const QString& filePath, const QImage& picture)
{
    QBuffer png;
    // An encoding failure is reported as such, and no file is created.
    if (!png.open(QIODevice::WriteOnly) || !picture.save(&png, "PNG")) {
        printError(QStringLiteral("varnholt-cli: cannot write %1: the picture could not be encoded").arg(filePath));
        return false;
    }
    return writeFile(filePath, png.data());
}

} // namespace CliOutput
