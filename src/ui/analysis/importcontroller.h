#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace ReplayImport {
struct ImportSummary;
}
class DatabaseManager;
class ImportRunner;
class QProgressBar;
class QProgressDialog;
class QWidget;

// Brings replay files into the store, every one the same way: through the library's import (ImportRunner), which
// parses and stores them on a thread of its own, as the command line's import does. A single chosen file shows the
// runner's progress in the page's bar and then its report; folders and several files show it in a dialog with a
// cancel button and then sum up what came of them.
class ImportController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportController)

public:
    // Dialogs and messages open over the window, which owns the controller; the bar is the window's too. The store is
    // not owned and may be null; when given, it announces what the import stored.
    // A running import is cancelled and waited for when the controller goes.
    ImportController(DatabaseManager* store, QProgressBar* fileProgress, QWidget* window);

    bool isRunning() const;
    // Where the file dialogs start; the home folder until set, or when set empty.
    void setDefaultFolder(const QString& folder);

    // Asks for replay files: one goes in as importFile, several as openReplays.
    void chooseFiles();
    // Asks for a folder and imports it.
    void chooseFolder();
    // One file, with its progress in the bar; a file the store holds already is only pointed out.
    void importFile(const QString& filePath);
    // Every replay under the folders, and the files given, behind the dialog; then what came of it.
    void importReplays(const QStringList& filesOrFolders);
    // As importReplays, then the report of the last file given; the summary appears only when something failed.
    void openReplays(const QStringList& filesOrFolders);

signals:
    // A single file's import started or ended: the window's controls wait for it.
    void busyChanged(bool busy);
    // What the report's place shows meanwhile, or why no report came.
    void statusChanged(const QString& text);
    // The battle of the file is in the store: its report is to be shown.
    void battleStored(const QString& filePath);
    // The file gave a battle that the store did not take from it (it refused, or holds the battle from another file):
    // its report is to be shown from the file.
    void battleNotStored(const QString& filePath);

private:
    enum class Ending
    {
        SingleFile,
        LastFileShown,
        Summary,
    };

    void start(const QStringList& filesOrFolders, Ending ending, const QString& shownFile);
    void openProgressDialog();
    void onProgressed(qsizetype done, qsizetype total);
    void onFinished(const ReplayImport::ImportSummary& summary);
    void finishSingleFile(const ReplayImport::ImportSummary& summary, const QString& filePath);
    void showSummary(const ReplayImport::ImportSummary& summary);

    DatabaseManager* m_store = nullptr;
    QProgressBar* m_fileProgress = nullptr;
    QWidget* m_window = nullptr;
    ImportRunner* m_runner = nullptr;
    QString m_defaultFolder;
    QPointer<QProgressDialog> m_progressDialog;
    QElapsedTimer m_clock;
    Ending m_ending = Ending::Summary;
    // The file whose report shows when the import ends; empty for none.
    QString m_shownFile;
};
