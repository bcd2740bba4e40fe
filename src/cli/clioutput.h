#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class QImage;

namespace WholeFile {
struct WriteResult;
}

namespace CliOutput {

// Prints one compact JSON object per line on standard output.
void printJsonLine(const QVariantMap& object);
void printJsonObjectLine(const QJsonObject& object);

// Prints text whose lines end in CRLF (the CSV) on standard output, so that it arrives with CRLF. Windows keeps
// standard output in text mode, which writes each LF as CRLF itself; there the text goes out with LF.
void printCrlfText(QByteArray text);

// Ends the command's output: flushes standard output and, when any of it could not be written (a full disk, a closed
// pipe), says so on standard error and turns a successful status into 1. Every command's status passes through here.
int finishStandardOutput(int status);

// Prints a one-line error on standard error.
void printError(const QString& message);

// Prints what is wrong with a command's options, then the command's usage: "varnholt-cli: PROBLEM\nUSAGE".
void printOptionsError(const QString& problem, const QString& usage);

// Prints why a file the command writes was not written: "varnholt-cli: cannot write OUT: the disk is full".
void printWriteError(const QString& filePath, const WholeFile::WriteResult& result);

// Write a file the command makes, whole or not at all (WholeFile); false, with the error printed, when it was not
// written.
bool writeFile(const QString& filePath, const QByteArray& content);
// The picture as a PNG file. It is encoded in memory first, so that the encoder never meets a failing device (libpng
// would print errors of its own).
bool writePng(const QString& filePath, const QImage& picture);

} // namespace CliOutput
