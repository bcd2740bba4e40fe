/*
 * Starts varnholt-cli. It finds the subcommand named by the first argument in a table, creates the
 * application object that command needs, reports ignored user data files, and runs the command on
 * the remaining arguments. Qt's diagnostics are dropped unless VARNHOLT_LOG is set. Each command's
 * status, and that of --version, passes through finishStandardOutput, so a failed write to
 * standard output becomes an error. With no arguments or an unknown name, every command's usage
 * goes to standard error and the exit status is 2.
 */
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "gamedata/userdatafile.h"
#include "version.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <memory>

namespace {

struct Command
{
    const char* name;
    const char* usage;
    int (*run)(const QStringList& arguments);
    bool needsGui; // rendering a document needs a QGuiApplication
};

// Lookup walks this table in order, and the usage text lists the commands in the same order.
const std::array commandTable{
    Command{"parse", "parse FILE...", runParseCommand, false},
    Command{"metrics", "metrics FILE...", runMetricsCommand, false},
    Command{"analyze", "analyze FILE...", runAnalyzeCommand, false},
    Command{"report", "report FILE (--html OUT | --pdf OUT) [--lang uk|en]", runReportCommand, true},
    Command{"map", "map FILE --png OUT [--at SECONDS]", runMapCommand, true},
    Command{"positions", "positions FILE [--csv]", runPositionsCommand, false},
    Command{"vehicle", "vehicle [--version VERSION] TAG|TYPECOMPDESCR...", runVehicleCommand, false},
    Command{"arena", "arena FILE...", runArenaCommand, false},
    Command{"export-store", "export-store OUT.json", runExportStoreCommand, false},
    Command{"import", "import FOLDER|FILE...", runImportCommand, false},
    Command{"list",
            "list [--search TEXT] [--result win|loss|draw|partial] [--class TAG] [--tiers MIN-MAX] "
            "[--since YYYY-MM-DD] [--csv]",
            runListCommand, false},
    Command{"profile",
            "profile [--player NAME] [--since YYYY-MM-DD] [--period today|week|month] [--tiers MIN-MAX] "
            "[--class TAG] [--battle-type N]",
            runProfileCommand, false},
    Command{"heatmap",
            "heatmap --map TAG [--gameplay KIND] --png OUT [--player NAME] [--since YYYY-MM-DD] "
            "[--period today|week|month] [--tiers MIN-MAX] [--class TAG] [--battle-type N]",
            runHeatmapCommand, true},
};

// The readers' diagnostics would mix with the one-line errors on standard error;
// they are shown only when VARNHOLT_LOG is set.
void dropDiagnostics(QtMsgType, const QMessageLogContext&, const QString&)
{}

int printUsage()
{
    QString usage = QStringLiteral("usage:");
    for (const Command& command : commandTable)
        usage += QStringLiteral("\n  varnholt-cli %1").arg(QLatin1String(command.usage));
    // --version is not in the table, so its usage line is added separately.
    usage += QStringLiteral("\n  varnholt-cli --version");
    CliOutput::printError(usage);
    return 2;
}

int printVersion()
{
    // VARNHOLT_VERSION is joined to the surrounding text by string-literal concatenation; the
    // output still goes through finishStandardOutput.
    std::fputs("varnholt-cli " VARNHOLT_VERSION "\n", stdout);
    return 0;
}

// The user's own game data files that are ignored change the figures every command prints, so each one is named with
// its first problem whatever the log says.
void printRejectedDataFiles()
{
    for (const RejectedDataFile& file : rejectedUserDataFiles())
        CliOutput::printError(QStringLiteral("varnholt-cli: ignoring %1, the built-in data serves instead: %2")
                                  .arg(file.path, file.problem.text()));
}

std::unique_ptr<QCoreApplication> createApplication(int& argc, char** argv, bool needsGui)
{
    // Commands that do not draw run with the lighter QCoreApplication.
    if (!needsGui)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Without a display the document is rendered off screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication fails to start without a platform; the offscreen one is chosen only when
    // neither a display nor an explicit platform is given.
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    // The handler is installed before anything else runs, so no diagnostic slips through.
    if (qEnvironmentVariableIsEmpty("VARNHOLT_LOG"))
        qInstallMessageHandler(dropDiagnostics);
    if (argc < 2)
        return printUsage();
    const QByteArray name = argv[1];
    if (name == "--version")
        return CliOutput::finishStandardOutput(printVersion());
    for (const Command& command : commandTable) {
        if (name != command.name)
            continue;
        // The application is created only once the command is known, and it lives until the
        // command has returned.
        const auto application = createApplication(argc, argv, command.needsGui);
        // The program's own application-data folder holds the user's game data files.
        QCoreApplication::setApplicationName(QStringLiteral("Varnholt"));
        // This comes after the application name is set, since that name picks the folder the
        // user's data files are read from.
        printRejectedDataFiles();
        // mid(2) drops the program and the command's name; Qt's own argument list is used because
        // the application now exists.
        const QStringList arguments = QCoreApplication::arguments().mid(2);
        return CliOutput::finishStandardOutput(command.run(arguments));
    }
    // An unknown command name is treated like a missing one.
    return printUsage();
}
