#include "cli/clioutput.h"
#include "cli/commands.h"

int runParseCommand(const QStringList& arguments)
{
    return CliOutput::forEachReplay(arguments, [](const QVariantMap& replay) { CliOutput::printJsonLine(replay); });
}
