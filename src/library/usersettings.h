#pragma once

#include <QSettings>

// The user's settings of the program: one INI file of the user's on every system, so that a test can point
// QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, …) at a folder of its own.
QSettings userSettings();
