#include "ui/profile/playerprofilepage.h"

#include "gamedata/vehicleclassnames.h"
#include "profile/profileformat.h"
#include "profile/profileinsights.h"
#include "report/profiledocument.h"
#include "report/reportpdf.h"
#include "storage/databasemanager.h"
#include "ui/battlefilterbar.h"
#include "ui/profile/profilecharts.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletablemodel.h"

#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QFutureWatcher>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QXYSeries>
#include <QtConcurrent/QtConcurrentRun>

namespace Texts = ProfilePageTexts;

namespace {

// The cards' object names and their text while no battle is shown, in card order.
struct CardSlot
{
    QStringView objectName;
    QStringView emptyText;
    int row;
    int column;
};

constexpr CardSlot cardSlots[] = {
    {u"battlesCardValue", u"0", 0, 0}, {u"winRateCardValue", u"0%", 0, 1},   {u"damageCardValue", u"0", 0, 2},
    {u"wn8CardValue", u"0", 1, 0},     {u"efficiencyCardValue", u"0", 1, 1}, {u"survivalCardValue", u"0%", 1, 2},
};

constexpr int pageMargin = 30;
constexpr int sectionSpacing = 20;
constexpr int playerBoxMinimumWidth = 250;
constexpr int chartWidth = 460;
constexpr int classTableWidth = 320;
constexpr int classChartMinimumHeight = 260;
constexpr int trendChartMinimumHeight = 220;
constexpr int battlesColumn = 3;
constexpr int mapBattlesColumn = 1;
// The pictures of the charts on paper, in pixels; the document scales them to the page's width.
const QSize paperClassChart(1000, 380);
const QSize paperTrendChart(1000, 420);

QLabel* createLabel(const QString& text, QStringView style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style.toString());
    return label;
}

QTextEdit* createPanel(QWidget* parent, const QString& objectName)
{
    auto* panel = new QTextEdit(parent);
    panel->setObjectName(objectName);
    panel->setReadOnly(true);
    panel->setStyleSheet(ProfileStyles::panel.toString());
    return panel;
}

// A tab page with its vertical layout.
QVBoxLayout* createTabLayout(QWidget* parent)
{
    auto* layout = new QVBoxLayout(new QWidget(parent));
    layout->setSpacing(sectionSpacing);
    return layout;
}

QFrame* createStatCard(QWidget* parent, const QString& caption, QLabel*& valueLabel)
{
    auto* card = new QFrame(parent);
    card->setFrameShape(QFrame::StyledPanel);
    card->setStyleSheet(ProfileStyles::card.toString());
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(16);
    shadow->setOffset(2, 2);
    shadow->setColor(QColor(0, 0, 0, 160));
    card->setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(4);
    valueLabel = new QLabel(QStringLiteral("0"), card);
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setStyleSheet(ProfileStyles::cardValue.toString());
    auto* captionLabel = new QLabel(caption, card);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setStyleSheet(ProfileStyles::cardCaption.toString());
    layout->addWidget(valueLabel);
    layout->addWidget(captionLabel);
    return card;
}

// The view shows the new chart; the view only lets go of the old one, so it is deleted here.
void replaceChart(QChartView* view, std::unique_ptr<QChart> chart)
{
    QChart* old = view->chart();
    view->setChart(chart.release());
    delete old;
}

// The advice names classes by their keys; the player reads them in Ukrainian.
QMap<QString, int> withClassNames(const QMap<QString, int>& byClass)
{
    QMap<QString, int> named;
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        named.insert(VehicleClassNames::fullName(it.key()), it.value());
    return named;
}

QMap<QString, double> withClassNames(const QMap<QString, double>& byClass)
{
    QMap<QString, double> named;
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        named.insert(VehicleClassNames::fullName(it.key()), it.value());
    return named;
}

PlayerStats withClassNames(PlayerStats stats)
{
    stats.battlesByClass = withClassNames(stats.battlesByClass);
    stats.winsByClass = withClassNames(stats.winsByClass);
    stats.damageByClass = withClassNames(stats.damageByClass);
    stats.experienceByClass = withClassNames(stats.experienceByClass);
    return stats;
}

// The table's rows in the order the view shows them.
ProfileTables::Table inViewOrder(const ProfileTables::Table& table, const QSortFilterProxyModel& proxy)
{
    ProfileTables::Table ordered{table.headers, {}};
    for (int row = 0; row < proxy.rowCount(); ++row)
        ordered.rows.append(table.rows.at(proxy.mapToSource(proxy.index(row, 0)).row()));
    return ordered;
}

QString defaultExportPath(const QString& fileNameTemplate, const QString& playerName)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(fileNameTemplate.arg(playerName));
}

} // namespace

PlayerProfilePage::PlayerProfilePage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_watcher(new QFutureWatcher<CalculatedProfile>(this))
    , m_reloadTimer(new QTimer(this))
{
    buildFrame();
    connect(m_watcher, &QFutureWatcherBase::finished, this, &PlayerProfilePage::onProfileCalculated);
    // A batch of saves announces each one; the store is read once after them.
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(0);
    connect(m_reloadTimer, &QTimer::timeout, this, &PlayerProfilePage::reloadStore);
    if (m_store)
        connect(m_store, &DatabaseManager::dataChanged, m_reloadTimer, qOverload<>(&QTimer::start));
    connect(m_playerBox, &QComboBox::currentTextChanged, this, &PlayerProfilePage::onPlayerSelected);
    reloadStore();
}

PlayerProfilePage::~PlayerProfilePage() = default;

void PlayerProfilePage::buildFrame()
{
    setStyleSheet(ProfileStyles::page.toString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    layout->setSpacing(sectionSpacing);
    layout->addLayout(buildHeader());
    layout->addLayout(buildFilters());

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("profileTabs"));
    m_tabs->setStyleSheet(ProfileStyles::tabs.toString());
    m_tabs->addTab(buildOverviewTab(), Texts::overviewTab);
    m_tabs->addTab(buildTrendsTab(), Texts::trendsTab);
    m_tabs->addTab(buildVehiclesTab(), Texts::vehiclesTab);
    m_tabs->addTab(buildMapsTab(), Texts::mapsTab);
    m_tabs->addTab(buildSessionsTab(), Texts::sessionsTab);
    m_tabs->addTab(buildStatisticsTab(), Texts::statisticsTab);
    m_tabs->addTab(buildAnalysisTab(), Texts::analysisTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PlayerProfilePage::onTabChanged);
    layout->addWidget(m_tabs, 1);
}

QLayout* PlayerProfilePage::buildHeader()
{
    auto* header = new QHBoxLayout;
    header->addWidget(createLabel(Texts::headerLabel, ProfileStyles::sectionLabel, this));
    m_playerBox = new QComboBox(this);
    m_playerBox->setObjectName(QStringLiteral("playerBox"));
    m_playerBox->setMinimumWidth(playerBoxMinimumWidth);
    m_playerBox->setStyleSheet(ProfileStyles::playerBox.toString());
    header->addWidget(m_playerBox);
    m_calculatingLabel = createLabel(Texts::calculating, ProfileStyles::hintLabel, this);
    m_calculatingLabel->setObjectName(QStringLiteral("calculatingLabel"));
    m_calculatingLabel->hide();
    header->addWidget(m_calculatingLabel);
    header->addStretch();
    auto* exportButton = new QPushButton(Texts::exportPdfButton, this);
    exportButton->setObjectName(QStringLiteral("exportPdfButton"));
    exportButton->setStyleSheet(ProfileStyles::button.toString());
    connect(exportButton, &QPushButton::clicked, this, &PlayerProfilePage::askAndExportPdf);
    header->addWidget(exportButton);
    return header;
}

QLayout* PlayerProfilePage::buildFilters()
{
    auto* filters = new QHBoxLayout;
    m_filterBar = new BattleFilterBar(BattleFilterBar::Part::BattleType, this);
    m_filterBar->setStyleSheet(ProfileStyles::filterBox.toString());
    connect(m_filterBar, &BattleFilterBar::filterChanged, this, &PlayerProfilePage::requestProfile);
    filters->addWidget(m_filterBar);
    return filters;
}

QWidget* PlayerProfilePage::buildOverviewTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    const QList<ProfileTables::Card> captions = ProfileTables::cards(PlayerStats());
    static_assert(std::size(cardSlots) == cardCount);
    auto* cards = new QGridLayout;
    cards->setSpacing(sectionSpacing);
    for (std::size_t i = 0; i < cardCount; ++i) {
        const CardSlot& slot = cardSlots[i];
        cards->addWidget(createStatCard(this, captions.at(qsizetype(i)).caption, m_cardValues[i]), slot.row,
                         slot.column);
        m_cardValues[i]->setObjectName(slot.objectName.toString());
    }
    layout->addLayout(cards);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setStyleSheet(ProfileStyles::splitter.toString());
    m_classChartView = createChartView(QStringLiteral("classChartView"));
    m_classChartView->setMinimumHeight(classChartMinimumHeight);
    splitter->addWidget(m_classChartView);
    m_classModel = new ProfileTableModel(this);
    splitter->addWidget(createTableView(m_classModel, QStringLiteral("overviewClassTable"), false));
    splitter->setSizes({chartWidth, classTableWidth});
    layout->addWidget(splitter, 1);
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildTrendsTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_damageChartView = createChartView(QStringLiteral("damageChartView"));
    m_winRateChartView = createChartView(QStringLiteral("winRateChartView"));
    m_ratingChartView = createChartView(QStringLiteral("ratingChartView"));
    for (QChartView* view : {m_damageChartView, m_winRateChartView, m_ratingChartView}) {
        view->setMinimumHeight(trendChartMinimumHeight);
        layout->addWidget(view, 1);
    }
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildVehiclesTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_vehicleModel = new ProfileTableModel(this);
    QTableView* view = createTableView(m_vehicleModel, QStringLiteral("vehiclesTable"), true);
    m_vehicleProxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    view->sortByColumn(battlesColumn, Qt::DescendingOrder);
    connect(view, &QTableView::doubleClicked, this, &PlayerProfilePage::onVehicleActivated);
    layout->addWidget(view, 1);

    auto* footer = new QHBoxLayout;
    footer->addWidget(createLabel(Texts::vehiclesHint, ProfileStyles::hintLabel, this));
    footer->addStretch();
    auto* exportButton = new QPushButton(Texts::exportCsvButton, this);
    exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    exportButton->setStyleSheet(ProfileStyles::button.toString());
    connect(exportButton, &QPushButton::clicked, this, &PlayerProfilePage::askAndExportCsv);
    footer->addWidget(exportButton);
    layout->addLayout(footer);
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildMapsTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_mapModel = new ProfileTableModel(this);
    QTableView* view = createTableView(m_mapModel, QStringLiteral("mapsTable"), true);
    view->sortByColumn(mapBattlesColumn, Qt::DescendingOrder);
    layout->addWidget(view, 1);
    layout->addWidget(
        createLabel(Texts::mapsHint.arg(ProfileBreakdown::rankedMapBattles), ProfileStyles::hintLabel, this));
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildSessionsTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_sessionCaption = createLabel(Texts::noSessions, ProfileStyles::sectionLabel, this);
    m_sessionCaption->setObjectName(QStringLiteral("sessionCaption"));
    layout->addWidget(m_sessionCaption);
    m_latestSessionModel = new ProfileTableModel(this);
    QTableView* latest = createTableView(m_latestSessionModel, QStringLiteral("latestSessionTable"), false);
    // A few rows: as tall as they are, the rest of the height for the earlier sessions.
    latest->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    latest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(latest);
    layout->addWidget(createLabel(Texts::earlierSessions, ProfileStyles::sectionLabel, this));
    m_earlierSessionsModel = new ProfileTableModel(this);
    layout->addWidget(createTableView(m_earlierSessionsModel, QStringLiteral("earlierSessionsTable"), false), 1);
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildStatisticsTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_statisticsModel = new ProfileTableModel(this);
    layout->addWidget(createTableView(m_statisticsModel, QStringLiteral("statisticsTable"), false));
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildAnalysisTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_insightsPanel = createPanel(this, QStringLiteral("insightsPanel"));
    m_recommendationsPanel = createPanel(this, QStringLiteral("recommendationsPanel"));
    layout->addWidget(createLabel(Texts::insightsLabel, ProfileStyles::sectionLabel, this));
    layout->addWidget(m_insightsPanel);
    layout->addWidget(createLabel(Texts::recommendationsLabel, ProfileStyles::sectionLabel, this));
    layout->addWidget(m_recommendationsPanel);
    return layout->parentWidget();
}

// A sortable view sorts through a proxy by the cells' sort keys, so that figures sort as numbers.
QTableView* PlayerProfilePage::createTableView(ProfileTableModel* model, const QString& objectName, bool sortable)
{
    auto* view = new QTableView(this);
    view->setObjectName(objectName);
    if (sortable) {
        auto* proxy = new QSortFilterProxyModel(view);
        proxy->setSourceModel(model);
        proxy->setSortRole(ProfileTableModel::sortRole);
        view->setModel(proxy);
        view->setSortingEnabled(true);
    } else {
        view->setModel(model);
    }
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->hide();
    view->setAlternatingRowColors(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setStyleSheet(ProfileStyles::table.toString());
    return view;
}

QChartView* PlayerProfilePage::createChartView(const QString& objectName)
{
    auto* view = new QChartView(this);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setStyleSheet(QString());
    return view;
}

void PlayerProfilePage::reloadStore()
{
    m_reloadTimer->stop();
    m_battles = m_store ? m_store->battleSummaries() : QList<BattleSummary>();
    m_players = profilePlayers(m_battles);
    refillPlayerBox();
    requestProfile();
}

void PlayerProfilePage::refillPlayerBox()
{
    // Refilling would report every intermediate selection; only the final one is shown.
    const QSignalBlocker blocker(m_playerBox);
    const QString previous = m_playerBox->currentText();
    m_playerBox->clear();
    m_playerBox->addItems(m_players);
    const int index = m_playerBox->findText(previous, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_playerBox->setCurrentIndex(index);
    else if (m_playerBox->count() > 0)
        m_playerBox->setCurrentIndex(0);
}

void PlayerProfilePage::onPlayerSelected(const QString& playerName)
{
    Q_UNUSED(playerName)
    // Another player has other kinds of battle.
    m_filterBar->clearBattleType();
    requestProfile();
}

void PlayerProfilePage::recalculateAndDisplay()
{
    reloadStore();
}

void PlayerProfilePage::requestProfile()
{
    const quint64 request = ++m_pendingRequest;
    const QString player = m_playerBox->currentText();
    if (player.isEmpty() || !m_players.contains(player)) {
        m_watcher->cancel();
        m_profile = PlayerProfile();
        m_shownRequest = request;
        m_calculatingLabel->hide();
        showEmptyState();
        return;
    }
    m_calculatingLabel->show();
    m_watcher->setFuture(QtConcurrent::run(
        [battles = m_battles, player, filter = m_filterBar->filter(), now = QDateTime::currentDateTime(), request] {
            return CalculatedProfile{request, buildPlayerProfile(battles, player, filter, now)};
        }));
}

void PlayerProfilePage::onProfileCalculated()
{
    if (m_watcher->isCanceled() || m_watcher->future().resultCount() < 1)
        return;
    CalculatedProfile calculated = m_watcher->result();
    // A request made since supersedes this one.
    if (calculated.request != m_pendingRequest)
        return;
    m_profile = std::move(calculated.profile);
    m_shownRequest = calculated.request;
    m_calculatingLabel->hide();
    m_filterBar->setBattleTypes(m_profile.battleTypes);
    if (m_profile.overall.battlesPlayed() == 0)
        showEmptyState();
    else
        showProfile();
}

void PlayerProfilePage::onTabChanged(int /*index*/)
{
    if (m_profile.playerName.isEmpty() || m_profile.playerName != m_playerBox->currentText())
        return;
    showOverview(m_profile.overall);
    m_statisticsModel->setTable(ProfileTables::classStatisticsTable(m_profile.overall));
    showInsights(m_profile.overall);
}

void PlayerProfilePage::showProfile()
{
    showOverview(m_profile.overall);
    showTrends(m_profile.trends);
    m_vehicleModel->setTable(ProfileTables::vehicleTable(m_profile.vehicles));
    m_mapModel->setTable(ProfileTables::mapTable(m_profile.maps));
    showSessions();
    m_statisticsModel->setTable(ProfileTables::classStatisticsTable(m_profile.overall));
    showInsights(m_profile.overall);
}

void PlayerProfilePage::showEmptyState()
{
    for (std::size_t i = 0; i < cardCount; ++i)
        m_cardValues[i]->setText(cardSlots[i].emptyText.toString());
    replaceChart(m_classChartView, ProfileCharts::classChart({}, ProfileCharts::Look::Screen));
    m_classModel->setTable(ProfileTables::classTable(PlayerStats()));
    showTrends({});
    m_vehicleModel->setTable(ProfileTables::vehicleTable({}));
    m_mapModel->setTable(ProfileTables::mapTable({}));
    m_sessionCaption->setText(Texts::noSessions);
    m_latestSessionModel->setTable(ProfileTables::latestSessionTable(PlayerProfile()));
    m_earlierSessionsModel->setTable(ProfileTables::earlierSessionsTable({}));
    m_statisticsModel->setTable(ProfileTables::classStatisticsTable(PlayerStats()));
    m_insightsPanel->setHtml(Texts::noInsights);
    m_recommendationsPanel->setHtml(Texts::noRecommendations);
}

void PlayerProfilePage::showOverview(const PlayerStats& stats)
{
    const QList<ProfileTables::Card> cards = ProfileTables::cards(stats);
    for (std::size_t i = 0; i < cardCount; ++i)
        m_cardValues[i]->setText(cards.at(qsizetype(i)).value);
    replaceChart(m_classChartView,
                 ProfileCharts::classChart(ProfileTables::classShares(stats), ProfileCharts::Look::Screen));
    m_classModel->setTable(ProfileTables::classTable(stats));
}

void PlayerProfilePage::showTrends(const QList<ProfileTrends::TrendPoint>& points)
{
    using namespace ProfileCharts;
    replaceChart(m_damageChartView, damageChart(points, Look::Screen));
    replaceChart(m_winRateChartView, winRateChart(points, Look::Screen));
    replaceChart(m_ratingChartView, ratingChart(points, Look::Screen));
    for (QChartView* view : {m_damageChartView, m_winRateChartView, m_ratingChartView})
        followTrendSeries(view->chart());
}

// Each series with one point per battle shows the battle under the pointer and opens it on a click.
void PlayerProfilePage::followTrendSeries(QChart* chart)
{
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QXYSeries*>(series);
        if (!line || line->count() != m_profile.trends.size())
            continue;
        const QString figureName = line->name();
        connect(line, &QXYSeries::hovered, this, [this, line, figureName](const QPointF& point, bool hovered) {
            const qsizetype index = ProfileCharts::nearestPoint(m_profile.trends, point.x());
            showBattleTip(index < 0 ? point : line->at(int(index)), hovered, figureName);
        });
        connect(line, &QXYSeries::clicked, this, &PlayerProfilePage::openBattleAt);
    }
}

void PlayerProfilePage::showBattleTip(const QPointF& point, bool hovered, const QString& figureName)
{
    const qsizetype index = ProfileCharts::nearestPoint(m_profile.trends, point.x());
    if (!hovered || index < 0) {
        QToolTip::hideText();
        return;
    }
    const ProfileTrends::TrendPoint& battle = m_profile.trends.at(index);
    const QString figure = point.y() == double(ProfileFormat::rounded(point.y()))
                               ? ProfileFormat::groupedInteger(point.y())
                               : QString::number(point.y(), 'f', 1);
    QToolTip::showText(QCursor::pos(),
                       Texts::battleToolTip.arg(battle.at.toString(Texts::battleDateFormat), battle.mapName,
                                                battle.vehicleName, figureName, figure),
                       this);
}

void PlayerProfilePage::openBattleAt(const QPointF& point)
{
    const qsizetype index = ProfileCharts::nearestPoint(m_profile.trends, point.x());
    if (index >= 0)
        emit battleRequested(m_profile.trends.at(index).filePath);
}

void PlayerProfilePage::showSessions()
{
    m_sessionCaption->setText(m_profile.sessions.isEmpty() ? Texts::noSessions
                                                           : ProfileTables::latestSessionCaption(m_profile));
    m_latestSessionModel->setTable(ProfileTables::latestSessionTable(m_profile));
    m_earlierSessionsModel->setTable(ProfileTables::earlierSessionsTable(m_profile.sessions));
}

void PlayerProfilePage::showInsights(const PlayerStats& stats)
{
    const PlayerStats named = withClassNames(stats);
    m_insightsPanel->setHtml(ProfileInsights::insightsHtml(named));
    m_recommendationsPanel->setHtml(ProfileInsights::recommendationsHtml(named));
}

void PlayerProfilePage::onVehicleActivated(const QModelIndex& index)
{
    const int row = m_vehicleProxy->mapToSource(index).row();
    if (row >= 0 && row < m_profile.vehicles.size())
        emit vehicleRequested(m_profile.vehicles.at(row).vehicleName);
}

bool PlayerProfilePage::exportPdf(const QString& filePath)
{
    using namespace ProfileCharts;
    const QList<ProfileDocument::ChartPicture> charts{
        {Texts::chartTitle,
         picture(classChart(ProfileTables::classShares(m_profile.overall), Look::Paper), paperClassChart)},
        {Texts::damageChartTitle, picture(damageChart(m_profile.trends, Look::Paper), paperTrendChart)},
        {Texts::winRateChartTitle, picture(winRateChart(m_profile.trends, Look::Paper), paperTrendChart)},
        {Texts::ratingChartTitle, picture(ratingChart(m_profile.trends, Look::Paper), paperTrendChart)},
    };
    const QList<ProfileDocument::ChartPicture> shown =
        m_profile.overall.battlesPlayed() > 0 ? charts : QList<ProfileDocument::ChartPicture>();
    return ReportPdf::printHtml(ProfileDocument::html(m_profile, shown, m_filterBar->description()),
                                ProfileDocument::footerLine(m_profile, QDate::currentDate()), filePath);
}

bool PlayerProfilePage::exportVehiclesCsv(const QString& filePath) const
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot write the vehicles table to" << filePath << file.errorString();
        return false;
    }
    file.write(ProfileDocument::csv(inViewOrder(m_vehicleModel->table(), *m_vehicleProxy)));
    return file.commit();
}

void PlayerProfilePage::askAndExportPdf()
{
    const QString filePath = QFileDialog::getSaveFileName(
        this, Texts::exportPdfCaption, defaultExportPath(Texts::pdfFileName, m_profile.playerName), Texts::pdfFilter);
    if (!filePath.isEmpty() && !exportPdf(filePath))
        QMessageBox::warning(this, Texts::exportFailedTitle, Texts::exportFailed.arg(filePath));
}

void PlayerProfilePage::askAndExportCsv()
{
    const QString filePath = QFileDialog::getSaveFileName(
        this, Texts::exportCsvCaption, defaultExportPath(Texts::csvFileName, m_profile.playerName), Texts::csvFilter);
    if (!filePath.isEmpty() && !exportVehiclesCsv(filePath))
        QMessageBox::warning(this, Texts::exportFailedTitle, Texts::exportFailed.arg(filePath));
}
