#pragma once

#include "replay/parsedreplay.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace CliOutput {

// Prints one compact JSON object per line on standard output.
void printJsonLine(const QVariantMap& object);
void printJsonObjectLine(const QJsonObject& object);

// Prints a one-line error on standard error.
void printError(const QString& message);

// Prints what is wrong with a command's options, then the command's usage: "varnholt-cli: PROBLEM\nUSAGE".
void printOptionsError(const QString& problem, const QString& usage);

// Prints text whose lines end in CRLF (the CSV) on standard output, so that it arrives with CRLF. Windows keeps
// standard output in text mode, which writes each LF as CRLF itself; there the text goes out with LF. Returns false
// when the output could not be written.
bool printCrlfText(QByteArray text);

// Runs perFile for every file argument; a file whose replay cannot be read gets an error
// line naming it. Returns 1 when any file failed (or none was given), else 0.
int forEachReplay(const QStringList& files, const std::function<void(const ParsedReplay& replay)>& perFile);

} // namespace CliOutput
