#pragma once

#include "replay/parsedreplay.h"
#include "ui/analysis/battleopening.h"
#include "ui/analysis/reportpageview.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class BattleOpener;
class DatabaseManager;
class MinimapReplayView;
class ReportPdfExport;
class QTabWidget;

// The report of one battle, or a status text in its place, with the PDF export of the report shown and of stored
// battles; beside the report, a tab that plays the battle back on its minimap. A stored battle's report goes when the
// store no longer holds the battle, so that nothing deleted stays on screen or can be exported. The report document
// itself is built without the view (report/replayreport.h).
class ReportView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportView)

public:
    // The store is not owned and may be null; it must outlive the view.
    explicit ReportView(DatabaseManager* store, QWidget* parent = nullptr);

    // Where the PDF dialogs for stored battles start.
    void setDefaultFolder(const QString& folder);

    // The report of a stored battle, read, analysed and written off the window's thread (with the positions from the
    // replay file, which the store keeps none of) and shown once ready; the report shown stays until then. False,
    // with the view unchanged, when the store does not hold the battle.
    bool showStoredBattle(const QString& filePath);
    // The report of a file the store does not hold (it refused the battle, or keeps it from another file), read off
    // the window's thread; the status of a failed analysis when the file gives no battle.
    void showBattleOfFile(const QString& filePath);
    // A text instead of a report: what to do, what is happening, what failed.
    void showStatus(const QString& text);
    // The first status: how to get a report.
    void showInstructions();
    bool showsReport() const { return m_showsReport; }

    // The report shown, as PDF; tells the user when no report is shown.
    void exportShownReport();
    // The report shown as it comes out on paper, to set up its pages and print it; tells the user when no report is
    // shown.
    void previewShownReport();
    // The reports of stored battles, as PDF.
    void exportStoredReports(const QStringList& filePaths);

signals:
    // A PDF export ended and the user has been told.
    void pdfExportFinished(bool written);
    // A report came in place of a status text (true), or went (false): what the report's exports follow.
    void reportShownChanged(bool shown);
    // The report shown is whole and its first screen painted: what the replay file adds to a stored battle (its map,
    // the replay tab) has come, or is known not to come.
    void reportCompleted();

private:
    // Shows a battle's report and its minimap, whatever it came from.
    void render(const OpenedBattle& battle, ReportPageView::Place place);
    void onOpened(const QString& filePath, const OpenedBattle& battle);
    void onOpeningFailed();
    void setShowsReport(bool shows);
    // The instructions in place of a stored battle's report once the store no longer holds the battle.
    void dropReportOfRemovedBattle();
    void showOnMinimap(const OpenedBattle& battle);

    QTabWidget* m_tabs = nullptr;
    ReportPageView* m_pages = nullptr;
    MinimapReplayView* m_minimap = nullptr;
    ReportPdfExport* m_pdfExport = nullptr;
    BattleOpener* m_opener = nullptr;
    DatabaseManager* m_store = nullptr;
    // Set by render, cleared whenever the view shows a status text instead.
    bool m_showsReport = false;
    // The file path of the stored battle whose report is shown; empty while a file's report or a status is.
    QString m_shownStoredBattle;
    // Whether the battle being opened, the last one asked for, is a stored one.
    bool m_openingStored = false;
    // The replay of the report shown, which the PDF export prints.
    ParsedReplay m_shownReplay;
};
