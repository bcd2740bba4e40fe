#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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

ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QList<std::pair<QString, QString>>& variables, const QString& standardOutputFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(program, arguments);
    process.waitForFinished(120000);
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            run.lines << line;
    }
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool installNewerVehicleList()
{
    const QString folder = isolateAppData();
    QFile file(QDir(folder).filePath(QStringLiteral("vehicles.csv")));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly))
        return false;
    file.write("tag,nation,tier,class,premium,short_name,name,type_comp_descr,tier_history,first_version,last_version\n"
               "germany:G990_Taschenratte,germany,11,heavyTank,0,Taschenratte,Taschenratte,16000017,2.0:11,2.0,2.0\n"
               "usa:A990_Black_Rock,usa,11,heavyTank,0,Black Rock,Black Rock,16000033,2.0:11,2.0,2.0\n"
               "ussr:R990_Object_432U,ussr,11,mediumTank,0,Объект 432У,"
               "Объект 432У,16000001,2.0:11,2.0,2.0\n"
               "germany:G991_Leopard_120,germany,11,mediumTank,0,Leopard 120 Verbessert,Leopard 120 Verbessert,"
               "16000273,2.0:11,2.0,2.0\n");
    return file.flush();
}

} // namespace TestSupport
