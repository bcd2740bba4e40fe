#pragma once

#include <QStringList>

// Subcommands of varnholt-cli. Each takes the arguments after its own name and
// returns the process exit status.
int runParseCommand(const QStringList& arguments);
int runMetricsCommand(const QStringList& arguments);
int runAnalyzeCommand(const QStringList& arguments);
int runReportCommand(const QStringList& arguments);
int runMapCommand(const QStringList& arguments);
int runVehicleCommand(const QStringList& arguments);
int runArenaCommand(const QStringList& arguments);
int runExportStoreCommand(const QStringList& arguments);
int runImportCommand(const QStringList& arguments);
int runListCommand(const QStringList& arguments);
int runProfileCommand(const QStringList& arguments);
int runHeatmapCommand(const QStringList& arguments);
int runPositionsCommand(const QStringList& arguments);
