#include "common/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace TestSupport {

namespace {

constexpr int pollIntervalMs = 10;
constexpr int maxPolls = 1000;

// Polls until a modal widget accepted by `matches` exists, then hands it to `handle`.
void whenModal(const std::function<bool(QWidget*)>& matches, const std::function<void(QWidget*)>& handle,
               int pollsLeft = maxPolls)
{
    QTimer::singleShot(pollIntervalMs, qApp, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && matches(modal)) {
            handle(modal);
            return;
        }
        if (pollsLeft > 0)
            whenModal(matches, handle, pollsLeft - 1);
    });
}

} // namespace

void refuseStoreChanges(const QString& databasePath)
{
    const QString connection = QStringLiteral("refuser");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON battles "
                                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                   .arg(QLatin1String(change))));
    }
    QSqlDatabase::removeDatabase(connection);
}

QVariant storedValue(const QString& databasePath, const QString& statement)
{
    const QString connection = QStringLiteral("reader");
    QVariant value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(statement) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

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

void onNextModalDialog(const std::function<void(QWidget* dialog)>& handle)
{
    whenModal([](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) == nullptr; }, handle);
}

} // namespace TestSupport
