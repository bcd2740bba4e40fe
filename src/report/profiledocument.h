#pragma once

#include "profile/playerprofile.h"
#include "report/profiletables.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

// The player profile on paper and in a spreadsheet. Pure: the page hands in the profile and pictures of its charts.
namespace ProfileDocument {

struct ChartPicture
{
    QString caption;
    QImage image;
};

// The profile as HTML for ReportPdf::printHtml: dark text on white, the cards, the classes, the charts, the vehicle,
// map and session tables. filterLine says which battles were summed up ("Усі · рівні 1–11"). Every name that comes
// from a replay (player, vehicle, map) is escaped. The charts are embedded as PNG data: URLs, which Qt's rich text
// loads by itself.
QString html(const PlayerProfile& profile, const QList<ChartPicture>& charts, const QString& filterLine);

// The footer of every printed page: "Профіль гравця Tester · 15.03.2024".
QString footerLine(const PlayerProfile& profile, const QDate& printedOn);

// The table as a CSV file (RFC 4180): UTF-8 with a byte-order mark, so that spreadsheets read the Cyrillic right,
// comma-separated, CRLF line ends, a field quoted when it holds a comma, a quote or a line break. Figures are written
// plain ("1500", "66.7"). A text cell starting with = + - @ (or a tab or carriage return) is prefixed with ' so that a
// spreadsheet does not run it as a formula: a vehicle named "=HYPERLINK(...)" stays text.
QByteArray csv(const ProfileTables::Table& table);

} // namespace ProfileDocument
