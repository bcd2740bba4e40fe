#include "storage/storeproblem.h"

#include <QSqlError>

namespace {

// SQLite's primary result codes (https://sqlite.org/rescode.html); Qt's driver gives them, or their extended forms
// whose low byte is the primary code, as the error's native code.
enum SqliteResult
{
    sqlitePermission = 3,
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteReadOnly = 8,
    sqliteIoError = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteCannotOpen = 14,
    sqliteNotADatabase = 26,
};

} // namespace

StoreProblem storeProblemOf(const QSqlError& error)
{
    if (error.type() == QSqlError::NoError)
        return StoreProblem::None;
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber)
        return StoreProblem::Other;
    switch (code & 0xff) {
    case sqliteCorrupt:
    case sqliteNotADatabase:
        return StoreProblem::Damaged;
    case sqliteBusy:
    case sqliteLocked:
        return StoreProblem::Busy;
    case sqliteReadOnly:
    case sqlitePermission:
        return StoreProblem::ReadOnly;
    case sqliteFull:
        return StoreProblem::DiskFull;
    case sqliteCannotOpen:
        return StoreProblem::CannotOpen;
    case sqliteIoError:
        return StoreProblem::InputOutput;
    default:
        return StoreProblem::Other;
    }
}
