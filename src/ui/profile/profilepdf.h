#pragma once

#include "profile/playerprofile.h"

#include <QString>

// The printed profile: its document (ProfileDocument) with the charts drawn for paper, on the window's thread, where
// charts can be drawn.
namespace ProfilePdf {

// The filter is named in the document as the page describes it. False when the file could not be written.
bool print(const PlayerProfile& profile, const QString& filterDescription, const QString& filePath);

} // namespace ProfilePdf
