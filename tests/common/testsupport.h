#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>

class QWidget;

// Tests that run the programs as child processes move the children's application-data folder with XDG_DATA_HOME,
// which only Qt on Linux and the BSDs reads; elsewhere such a child would use the user's own folder, so the test skips.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME()
#else
#define VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME() QSKIP("a child's data folder can be moved only through XDG_DATA_HOME")
#endif

namespace TestSupport {

// In varnholt_testsupport, which every test links; Qt Core only.

// Switches QStandardPaths to its test locations and empties this test's
// application-data folder, so a test never sees the user's store or an earlier run's.
// Returns the folder.
QString isolateAppData();
// Isolates the application-data folder (isolateAppData) and puts a newer vehicle list in it, as a user whose game had
// a patch newer than the built-in list would: it brings tier XI vehicles the built-in list lacks (Taschenratte, Black
// Rock, Object 432U, Leopard 120 Verbessert, in this order). False when the file cannot be written.
bool installNewerVehicleList();

// Points the user's settings (the program's INI file and Qt's own, where the file dialogs keep their history) at the
// folder, so that a test neither reads nor writes the user's configuration.
void isolateSettings(const QString& folder);

// How a program run as a child process ended: its exit code (-1 when it crashed or ran longer than two minutes), its
// standard output's lines that are not empty, and its standard error.
struct ProgramRun
{
    int exitCode = -1;
    QList<QByteArray> lines;
    QString errors;
};

// Runs the program without a display, as on a build server, with the variables set in its environment. Given a
// standard output file (such as /dev/full), the program writes its standard output there, and no lines are read.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QList<std::pair<QString, QString>>& variables = {},
                             const QString& standardOutputFile = {});

// In varnholt_storesupport, for tests that reach into the store's SQLite file.

// Makes the store's database at databasePath refuse every change from now on, as a full disk or a read-only folder
// would (file permissions do not stop root).
void refuseStoreChanges(const QString& databasePath);

// Makes every battle of the store's database at databasePath look summarized by an older version: out of date, with
// no damage, no vehicle id and a "terrible" grade, which a refresh from the replays corrects.
void makeStoredBattlesOutdated(const QString& databasePath);

// The first column of the statement's first row in the database at databasePath, read through a connection of its
// own; invalid when there is none.
QVariant storedValue(const QString& databasePath, const QString& statement);
// Runs one statement on the store through a connection of its own; fails the test when it cannot.
void execute(const QString& databasePath, const QString& statement);

// In varnholt_dialogsupport, for tests of windows.

// Calls the given function on the next modal dialog that is not a message box.
void onNextModalDialog(const std::function<void(QWidget* dialog)>& handle);

} // namespace TestSupport
