#include "common/testsupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace TestSupport {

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

void makeStoredBattlesOutdated(const QString& databasePath)
{
    const QString connection = QStringLiteral("outdater");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec(QStringLiteral("UPDATE battles SET summary_version = 0, damage = 0, type_comp_descr = 0, "
                                          "grade = 'terrible'")));
    }
    QSqlDatabase::removeDatabase(connection);
}

void execute(const QString& databasePath, const QString& statement)
{
    const QString connection = QStringLiteral("executor");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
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

} // namespace TestSupport
