#pragma once

#include "fileoutput/wholefile.h"
#include "profile/playerprofile.h"

#include <QDate>
#include <QString>

class QWidget;

// The printed profile: its document (ProfileDocument) with the charts drawn for paper, on the window's thread, where
// charts can be drawn.
namespace ProfilePdf {

// The filter is named in the document as the page describes it. The file is written whole or not at all.
WholeFile::WriteResult print(const PlayerProfile& profile, const QString& filterDescription, const QString& filePath);

// The same document, shown as it comes out on paper to set up its pages and print it; over the parent, not blocking.
void preview(const PlayerProfile& profile, const QString& filterDescription, QWidget* parent);

// The name a saved profile is offered under: the player's name with what a file name cannot hold (on any system)
// made "_", and the day in ISO form. ("Tanker UA", 2026-01-15) -> "profile-Tanker_UA-2026-01-15.pdf"; a name with
// nothing usable leaves the day alone: "profile-2026-01-15.pdf".
QString suggestedFileName(const QString& playerName, const QDate& day);

} // namespace ProfilePdf
