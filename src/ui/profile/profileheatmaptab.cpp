/*
 * Runs the heatmap tab's work on the background pool. showBattles picks the player's filtered
 * battles, reads their stored paths once, orders the map and battle-kind choices and builds the
 * heatmap for the choice kept from before. A change in the box rebuilds only the heatmap, from the
 * battles and paths already held. Each run carries a number taken from m_pendingRequest, and
 * onCalculated keeps a result only while its number is still the latest, then refills the box and
 * redraws the view and caption. Workers get copies of m_shown and never touch the tab, and the
 * destructor waits for a running task.
 */
#include "ui/profile/profileheatmaptab.h"

#include "background/backgroundpool.h"
#include "gamewords/gameplaynames.h"
#include "gamewords/mapnames.h"
#include "localformat/localformat.h"
#include "ui/profile/heatmapview.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profilewidgets.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using Texts = ProfilePageTexts;

namespace {

constexpr int choiceBoxMinimumWidth = 320;

// The choice shown before, while the player still has it; else his most played map of a known kind of battle.
qsizetype chosenIndex(const QList<HeatmapChoice>& choices, const QString& mapTag, const QString& gameplay)
{
    // First pass: a choice matching both the map tag and the kind of battle keeps the earlier
    // selection across a new player or filter.
    for (qsizetype index = 0; index < choices.size(); ++index) {
        if (choices.at(index).mapTag == mapTag && choices.at(index).gameplay == gameplay)
            return index;
    }
    // Second pass: after inShownOrder the first choice with a gameplay is the most played one of a
    // known kind; for [(A, no gameplay, 30), (B, standard, 20)] this gives 1.
    for (qsizetype index = 0; index < choices.size(); ++index) {
        if (!choices.at(index).gameplay.isEmpty())
            return index;
    }
    // With no known kind anywhere the first choice is taken; an empty list gives -1, which
    // showBattles reads as nothing to build and setCurrentIndex as no selection.
    return choices.isEmpty() ? -1 : 0;
}

// The choices as the profile orders them, the most played first; among equals by the names the box shows.
QList<HeatmapChoice> inShownOrder(QList<HeatmapChoice> choices)
{
    // A stable sort, so choices equal in both battles and shown name keep the order MapHeatmaps
    // gave them.
    std::stable_sort(choices.begin(), choices.end(), [](const HeatmapChoice& left, const HeatmapChoice& right) {
        if (left.battles != right.battles)
            return left.battles > right.battles;
        return MapNames::shownName(left.mapTag) < MapNames::shownName(right.mapTag);
    });
    return choices;
}

QString choiceText(const HeatmapChoice& choice)
{
    // The two names fill %1 and %2 in one pass; the next arg then fills the lowest placeholder
    // left, %3, with the count.
    return Texts::heatmapChoice.arg(MapNames::shownName(choice.mapTag), GameplayNames::name(choice.gameplay))
        .arg(LocalFormat::wholeNumber(choice.battles));
}

} // namespace

// The watcher is the tab's child, so it is deleted with the tab.
ProfileHeatmapTab::ProfileHeatmapTab(PathReader readPaths, QWidget* parent)
    : QWidget(parent)
    , m_readPaths(std::move(readPaths))
    , m_watcher(new QFutureWatcher<Calculated>(this))
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    auto* controls = new QHBoxLayout;
    m_choiceBox = new QComboBox(this);
    m_choiceBox->setObjectName(QStringLiteral("heatmapChoiceBox"));
    m_choiceBox->setMinimumWidth(choiceBoxMinimumWidth);
    m_choiceBox->setStyleSheet(ProfileStyles::playerBox.toString());
    controls->addWidget(m_choiceBox);
    m_timeButton = new QRadioButton(Texts::heatmapWherePlayed(), this);
    m_timeButton->setObjectName(QStringLiteral("heatmapTimeButton"));
    // Both buttons share a parent and are auto-exclusive, so exactly one is checked and layers()
    // always yields one layer.
    m_timeButton->setChecked(true);
    m_destructionsButton = new QRadioButton(Texts::heatmapWhereDestroyed(), this);
    m_destructionsButton->setObjectName(QStringLiteral("heatmapDestructionsButton"));
    controls->addWidget(m_timeButton);
    controls->addWidget(m_destructionsButton);
    controls->addStretch();
    layout->addLayout(controls);
    m_view = new HeatmapView(this);
    m_view->setObjectName(QStringLiteral("heatmapView"));
    layout->addWidget(m_view, 1);
    m_caption = ProfileWidgets::label(QString(), ProfileStyles::hintLabel, this);
    m_caption->setObjectName(QStringLiteral("heatmapCaption"));
    m_caption->setWordWrap(true);
    layout->addWidget(m_caption);

    connect(m_watcher, &QFutureWatcherBase::finished, this, &ProfileHeatmapTab::onCalculated);
    connect(m_choiceBox, &QComboBox::currentIndexChanged, this, &ProfileHeatmapTab::onChoiceChanged);
    // Only the time button is connected: with exclusive buttons, clicking either one toggles it,
    // so this one connection redraws for both.
    connect(m_timeButton, &QRadioButton::toggled, this, &ProfileHeatmapTab::showHeatmap);
    // The first draw uses the empty m_shown, which gives the no-battles caption.
    showHeatmap();
}

ProfileHeatmapTab::~ProfileHeatmapTab()
{
    // Blocks until a running task ends, so none is left working while the tab is destroyed.
    m_watcher->waitForFinished();
}

void ProfileHeatmapTab::showBattles(const QList<BattleSummary>& battles, const QString& playerName,
                                    const BattleFilter& filter)
{
    // Results carrying an older number are dropped in onCalculated. setFuture does not stop the
    // previous task; the watcher just stops following it.
    const quint64 request = ++m_pendingRequest;
    // Everything is captured by value. The previous choice's tags come from m_shown now, and the
    // clock is read now, so the filter is judged at the moment of the call.
    m_watcher->setFuture(QtConcurrent::run(
        BackgroundPool::instance(),
        [battles, playerName, filter, request, readPaths = m_readPaths, mapTag = m_shown.heatmap.mapTag,
         gameplay = m_shown.heatmap.gameplay, now = QDateTime::currentDateTime()] {
            Calculated calculated;
            calculated.request = request;
            calculated.battles = MapHeatmaps::playerBattles(battles, playerName, filter, now);
            // Without a reader or without battles the paths stay empty; choices and heatmap are
            // still built from the battles alone.
            if (readPaths && !calculated.battles.isEmpty()) {
                QStringList filePaths;
                filePaths.reserve(calculated.battles.size());
                for (const BattleSummary& battle : std::as_const(calculated.battles))
                    filePaths.append(battle.filePath);
                calculated.paths = readPaths(filePaths);
            }
            calculated.choices = inShownOrder(MapHeatmaps::choices(calculated.battles, calculated.paths));
            const qsizetype index = chosenIndex(calculated.choices, mapTag, gameplay);
            // For -1 the default heatmap stays, and showHeatmap then reports no battles.
            if (index >= 0) {
                const HeatmapChoice& choice = calculated.choices.at(index);
                calculated.heatmap =
                    MapHeatmaps::build(calculated.battles, calculated.paths, choice.mapTag, choice.gameplay);
            }
            return calculated;
        }));
}

void ProfileHeatmapTab::onChoiceChanged(int index)
{
    // Ignores -1, which the box reports when it has no selection, and any index outside the shown
    // choices.
    if (index < 0 || index >= m_shown.choices.size())
        return;
    const quint64 request = ++m_pendingRequest;
    // The lambda copies m_shown and is mutable so the copy can be changed. Battles, paths and
    // choices carry over, so the result replaces m_shown whole without reading the paths again.
    m_watcher->setFuture(QtConcurrent::run(
        BackgroundPool::instance(), [shown = m_shown, choice = m_shown.choices.at(index), request]() mutable {
            shown.request = request;
            shown.heatmap = MapHeatmaps::build(shown.battles, shown.paths, choice.mapTag, choice.gameplay);
            return shown;
        }));
}

void ProfileHeatmapTab::onCalculated()
{
    // A cancelled future or one without a result leaves the shown heatmap as it is.
    if (m_watcher->isCanceled() || m_watcher->future().resultCount() < 1)
        return;
    Calculated calculated = m_watcher->result();
    if (calculated.request != m_pendingRequest)
        return;
    m_shown = std::move(calculated);
    // Now equal to m_pendingRequest, so isCalculating() turns false until the next request.
    m_shownRequest = m_shown.request;
    // The box is refilled before the redraw, since fillChoices only reads m_shown.
    fillChoices();
    showHeatmap();
}

void ProfileHeatmapTab::fillChoices()
{
    // Blocks the box's signals, so clearing and refilling it does not call onChoiceChanged and
    // start another run.
    const QSignalBlocker blocker(m_choiceBox);
    m_choiceBox->clear();
    for (const HeatmapChoice& choice : std::as_const(m_shown.choices))
        m_choiceBox->addItem(choiceText(choice));
    // Looked up by the heatmap's own tags, so the selected item is the one the picture was built
    // for.
    m_choiceBox->setCurrentIndex(int(chosenIndex(m_shown.choices, m_shown.heatmap.mapTag, m_shown.heatmap.gameplay)));
}

HeatmapLayers ProfileHeatmapTab::layers() const
{
    const bool time = m_timeButton->isChecked();
    return HeatmapLayers{time, !time};
}

void ProfileHeatmapTab::showHeatmap()
{
    const MapHeatmap& heatmap = m_shown.heatmap;
    m_view->showHeatmap(heatmap, layers());
    QString caption;
    // The caption is the no-battles text or the coverage (the choice's battles with their plural
    // form, then how many have a path). Then it gets the no-picture note when choices exist but
    // there is no arena, or the legend with the destruction count when there is one.
    if (m_shown.choices.isEmpty())
        caption = Texts::heatmapNoBattles();
    else
        caption = Texts::heatmapCoverage(heatmap.battles).arg(LocalFormat::wholeNumber(heatmap.battlesWithPath()));
    if (!m_shown.choices.isEmpty() && !heatmap.arena)
        caption += Texts::heatmapNoPicture();
    else if (heatmap.arena)
        caption += Texts::heatmapLegend().arg(LocalFormat::wholeNumber(double(heatmap.destructions.size())));
    m_caption->setText(caption);
}
