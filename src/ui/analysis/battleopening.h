#pragma once

#include "analysis/positions/battletracks.h"
#include "replay/parsedreplay.h"
#include "report/battlemapsection.h"
#include "report/reportimages.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

template <typename T> class QFutureWatcher;

// One battle made ready to show, off the window's thread: its replay, its report and its tracks for the minimap.
struct OpenedBattle
{
    ParsedReplay replay;
    // The screen's report, as HTML with its pictures beside it: the view lays it out and paints it off the window's
    // thread too.
    QString report;
    ReportImages reportImages;
    BattleTracks tracks;
    std::optional<BattleMapSection::MissingMap> missingMap; // why the tracks give no map
};

namespace BattleOpening {

// The stored battle of `filePath`, read with a connection of the calling thread to the store at `storePath`, completed
// with what its file adds (the positions, which the store keeps none of, and the stream's times of a battle stored
// before they were kept), analysed once and reported. Nothing when the store does not hold the battle. A file gone
// leaves the stored battle as it is.
std::optional<OpenedBattle> openStored(const QString& storePath, const QString& filePath);
// A replay the store does not hold, analysed and reported.
OpenedBattle open(ParsedReplay replay);

} // namespace BattleOpening

// Opens one battle at a time off the window's thread, the latest asked for winning: a battle asked for while another
// is being opened waits for it and replaces any battle waiting before it, so that moving quickly through the battles
// leaves no queue behind and shows the last one chosen.
class BattleOpener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleOpener)

public:
    using Work = std::function<std::optional<OpenedBattle>()>;

    explicit BattleOpener(QObject* parent = nullptr);
    ~BattleOpener() override;

    // Opens a battle with `work`, on a thread of the pool; `key` names it in opened() and failed().
    void open(const QString& key, Work work);
    // Forgets the battle being opened and any waiting: neither is announced.
    void cancel();

signals:
    void opened(const QString& key, const OpenedBattle& battle);
    void failed(const QString& key);

private:
    void startWaiting();
    void onFinished();

    struct Request
    {
        QString key;
        Work work;
    };

    QFutureWatcher<std::optional<OpenedBattle>>* m_watcher = nullptr;
    bool m_busy = false; // from starting a work until its end is handled
    QString m_runningKey;
    bool m_runningWanted = false;
    std::optional<Request> m_waiting;
};
