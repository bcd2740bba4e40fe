#include "cli/clioutput.h"
#include "cli/commands.h"

int runReportCommand(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    CliOutput::printError(QStringLiteral("varnholt-cli: report is not available yet"));
    return 1;
}
