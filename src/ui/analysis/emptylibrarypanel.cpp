/*
 * Shows a message in the empty library's place and, when a replays folder was given and holds
 * replays, a button that asks for their import. setReplayFolder starts a count on the background
 * pool, watched by m_counter; onCounted takes the result, and showText chooses among counting, the
 * offer with its count and the plain message.
 */
#include "ui/analysis/emptylibrarypanel.h"

#include "background/backgroundpool.h"
#include "library/replayimport.h"
#include "localformat/localformat.h"
#include "ui/analysis/analysispagetexts.h"

#include <QDir>
#include <QFutureWatcher>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using Texts = AnalysisPageTexts;

EmptyLibraryPanel::EmptyLibraryPanel(QWidget* parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
    , m_importButton(new QPushButton(this))
    , m_counter(new QFutureWatcher<qsizetype>(this))
{
    m_text->setObjectName(QStringLiteral("emptyLibraryText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_importButton->setObjectName(QStringLiteral("importGameFolderButton"));
    m_importButton->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_text);
    layout->addWidget(m_importButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_counter, &QFutureWatcherBase::finished, this, &EmptyLibraryPanel::onCounted);
    connect(m_importButton, &QPushButton::clicked, this, [this] { emit importRequested(m_folder); });
    showText();
}

// A count under way finishes on its own thread; its result is then dropped.
EmptyLibraryPanel::~EmptyLibraryPanel()
{
    // Disconnected first, so a count ending during the wait does not reach onCounted on a panel
    // being destroyed; the wait keeps the watcher until the pool's task is done.
    m_counter->disconnect(this);
    m_counter->waitForFinished();
}

void EmptyLibraryPanel::setReplayFolder(const QString& folder)
{
    m_folder = folder;
    // The count is zeroed before counting, so a missing or empty folder leaves no offer from an
    // earlier one.
    m_found = 0;
    if (!folder.isEmpty() && QDir(folder).exists()) {
        // A new future replaces any count still running for an earlier folder; the watcher then
        // follows the new one only.
        m_counter->setFuture(QtConcurrent::run(BackgroundPool::instance(),
                                               [folder] { return ReplayImport::replayFilesUnder({folder}).size(); }));
    }
    showText();
}

bool EmptyLibraryPanel::isCounting() const
{
    return m_counter->isRunning();
}

void EmptyLibraryPanel::onCounted()
{
    // A cancelled count, or one with no result, leaves the last count as it was.
    if (m_counter->isCanceled() || m_counter->future().resultCount() < 1)
        return;
    m_found = m_counter->result();
    showText();
}

void EmptyLibraryPanel::showText()
{
    // The offer waits for the count to end, so while counting the button is hidden.
    const bool offer = !isCounting() && m_found > 0;
    if (isCounting())
        m_text->setText(Texts::emptyLibraryCounting());
    else if (offer)
        m_text->setText(Texts::emptyLibraryWithReplays().arg(QDir::toNativeSeparators(m_folder)).arg(m_found));
    else
        m_text->setText(Texts::emptyLibrary());
    // The button's text is set even while it is hidden, so it is current when the offer appears.
    m_importButton->setText(Texts::importGameFolderButton().arg(LocalFormat::wholeNumber(m_found)));
    m_importButton->setVisible(offer);
}
