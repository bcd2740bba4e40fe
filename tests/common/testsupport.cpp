#include "common/testsupport.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace TestSupport {

void isolateSettings(const QString& folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

QString isolateAppData()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    return folder;
}

} // namespace TestSupport
