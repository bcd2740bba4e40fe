#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace CliOutput {

// Prints one compact JSON object per line on standard output.
void printJsonLine(const QVariantMap& object);

// Prints a one-line error on standard error.
void printError(const QString& message);

// From here on, standard output takes bytes as they are. Windows opens it in text mode, which would turn the CSV's
// CRLF line ends into CR CR LF; other systems never translate.
void writeStandardOutputUnchanged();

// Runs perFile for every file argument; a file whose replay cannot be read gets an error
// line naming it. Returns 1 when any file failed (or none was given), else 0.
int forEachReplay(const QStringList& files, const std::function<void(const QVariantMap& replay)>& perFile);

} // namespace CliOutput
