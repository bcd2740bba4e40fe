#pragma once

#include "analysis/summary/battlesummary.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The battle table as CSV, for spreadsheet programs: UTF-8 with a byte order mark (so that they read Cyrillic), a
// header row with the table's column titles, then one line per battle with the table's columns and texts, CRLF line
// ends and RFC 4180 quoting. A figure is a plain number (the length in seconds, WN8 whole) and a figure the recording
// lacks an empty cell; the mode is its code, "ctf" or "domination".
//
// Texts come from replay files, which anyone can write: a text cell that a spreadsheet would run as a formula (starting
// with =, +, -, @, a tab or a carriage return) is prefixed with an apostrophe: "=HYPERLINK(…)" -> "'=HYPERLINK(…)".
namespace BattleCsv {

// The battles in the given order; false when the device would not take every byte.
bool write(QIODevice& device, const QList<BattleSummary>& battles);
QByteArray toCsv(const QList<BattleSummary>& battles);

// One text cell, neutralised and quoted where needed: a,b -> "a,b"; say "hi" -> "say ""hi"""; -1 -> '-1.
QString textCell(const QString& text);

} // namespace BattleCsv
