#include "ui/profile/playerprofilepage.h"

#include "profile/profileaggregation.h"
#include "profile/profileformat.h"
#include "profile/profileinsights.h"
#include "storage/databasemanager.h"
#include "ui/profile/profilestyles.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <span>

using namespace ProfileFormat;

namespace {

struct CardSpec
{
    QStringView caption;
    int row;
    int column;
    QStringView emptyText;
    QStringView objectName;
};

constexpr CardSpec cardSpecs[] = {
    {u"Боїв", 0, 0, u"0", u"battlesCardValue"},
    {u"Перемог %", 0, 1, u"0%", u"winRateCardValue"},
    {u"Шкода", 0, 2, u"0", u"damageCardValue"},
    {u"WN8", 1, 0, u"0", u"wn8CardValue"},
    {u"Ефективність", 1, 1, u"0", u"efficiencyCardValue"},
    {u"Виживання %", 1, 2, u"0%", u"survivalCardValue"},
};

constexpr QStringView classTableHeaders[] = {u"Клас", u"Боїв", u"Перемог", u"Шкода"};
constexpr QStringView statisticsTableHeaders[] = {u"Клас", u"Боїв", u"Перемог", u"Шкода", u"Досвід", u"WN8"};

constexpr int pageMargin = 30;
constexpr int sectionSpacing = 20;
constexpr int playerBoxMinimumWidth = 250;
constexpr int chartWidth = 400;
constexpr int classTableWidth = 300;
constexpr qreal pieSize = 0.7;
constexpr QRgb slicePenColour = qRgb(0x28, 0x28, 0x28);

// The card texts of a player with at least one battle, in card order.
std::array<QString, std::size(cardSpecs)> cardTexts(const PlayerStats& stats)
{
    const int n = stats.battles;
    return {plainInteger(stats.battlesPlayed()),
            percent(n < 1 ? 0.0 : stats.wins * 100.0 / n),
            groupedInteger(average(stats.totalDamage, n)),
            plainInteger(rounded(stats.wn8Score())),
            plainInteger(rounded(stats.efficiencyScore())),
            percent(n < 1 ? 0.0 : stats.survived * 100.0 / n)};
}

// Class, battles, wins and average damage of one class.
QStringList classCells(const PlayerStats& stats, const QString& vehicleClass, int count)
{
    return {vehicleClass, plainInteger(count), plainInteger(stats.winsByClass.value(vehicleClass)),
            groupedInteger(average(stats.damageByClass.value(vehicleClass), count))};
}

QStringList statisticsCells(const PlayerStats& stats, const QString& vehicleClass, int count)
{
    return classCells(stats, vehicleClass, count)
           << groupedInteger(average(stats.experienceByClass.value(vehicleClass), count))
           << plainInteger(rounded(stats.wn8Score()));
}

QStringList headerLabels(std::span<const QStringView> headers)
{
    QStringList labels;
    for (QStringView header : headers)
        labels << header.toString();
    return labels;
}

QTableWidget* createTable(QWidget* parent, const QStringList& headers, const QString& objectName)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(objectName);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setStyleSheet(ProfileStyles::table.toString());
    return table;
}

// Appends one row; every column after the first is centred.
void appendRow(QTableWidget* table, const QStringList& cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column));
        if (column > 0)
            item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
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

QLabel* createSectionLabel(QStringView text, QWidget* parent)
{
    auto* label = new QLabel(text.toString(), parent);
    label->setStyleSheet(ProfileStyles::sectionLabel.toString());
    return label;
}

} // namespace

PlayerProfilePage::PlayerProfilePage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
{
    buildFrame();
    if (m_store)
        connect(m_store, &DatabaseManager::dataChanged, this, &PlayerProfilePage::recalculateAndDisplay);
    connect(m_playerBox, &QComboBox::currentTextChanged, this, &PlayerProfilePage::onPlayerSelected);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PlayerProfilePage::onTabChanged);
    recalculateAndDisplay();
}

void PlayerProfilePage::buildFrame()
{
    setStyleSheet(ProfileStyles::page.toString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    layout->setSpacing(sectionSpacing);

    auto* header = new QHBoxLayout;
    header->addWidget(createSectionLabel(ProfileStyles::headerLabel, this));
    m_playerBox = new QComboBox(this);
    m_playerBox->setObjectName(QStringLiteral("playerBox"));
    m_playerBox->setMinimumWidth(playerBoxMinimumWidth);
    m_playerBox->setStyleSheet(ProfileStyles::playerBox.toString());
    header->addWidget(m_playerBox);
    header->addStretch();
    layout->addLayout(header);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("profileTabs"));
    m_tabs->setStyleSheet(ProfileStyles::tabs.toString());
    m_tabs->addTab(buildOverviewTab(), ProfileStyles::overviewTab.toString());
    m_tabs->addTab(buildStatisticsTab(), ProfileStyles::statisticsTab.toString());
    m_tabs->addTab(buildAnalysisTab(), ProfileStyles::analysisTab.toString());
    layout->addWidget(m_tabs, 1);
}

QWidget* PlayerProfilePage::buildOverviewTab()
{
    QVBoxLayout* layout = createTabLayout(this);

    static_assert(std::size(cardSpecs) == cardCount);
    auto* cards = new QGridLayout;
    cards->setSpacing(sectionSpacing);
    for (std::size_t i = 0; i < std::size(cardSpecs); ++i) {
        const CardSpec& spec = cardSpecs[i];
        cards->addWidget(createStatCard(this, spec.caption.toString(), m_cardValues[i]), spec.row, spec.column);
        m_cardValues[i]->setObjectName(spec.objectName.toString());
    }
    layout->addLayout(cards);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setStyleSheet(ProfileStyles::splitter.toString());
    m_chartView = new QChartView(this);
    m_chartView->setObjectName(QStringLiteral("classChartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing, true);
    auto* chart = new QChart;
    chart->setBackgroundBrush(QColor(u"#2e2e2e"));
    chart->legend()->setLabelColor(Qt::white);
    chart->setTitleBrush(QBrush(Qt::white));
    chart->setAnimationOptions(QChart::AllAnimations);
    m_chartView->setChart(chart);
    splitter->addWidget(m_chartView);

    m_classTable = createTable(this, headerLabels(classTableHeaders), QStringLiteral("overviewClassTable"));
    splitter->addWidget(m_classTable);
    splitter->setSizes({chartWidth, classTableWidth});
    layout->addWidget(splitter);
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildStatisticsTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_statisticsTable = createTable(this, headerLabels(statisticsTableHeaders), QStringLiteral("statisticsTable"));
    layout->addWidget(m_statisticsTable);
    return layout->parentWidget();
}

QWidget* PlayerProfilePage::buildAnalysisTab()
{
    QVBoxLayout* layout = createTabLayout(this);
    m_insightsPanel = createPanel(this, QStringLiteral("insightsPanel"));
    m_recommendationsPanel = createPanel(this, QStringLiteral("recommendationsPanel"));
    layout->addWidget(createSectionLabel(ProfileStyles::insightsLabel, this));
    layout->addWidget(m_insightsPanel);
    layout->addWidget(createSectionLabel(ProfileStyles::recommendationsLabel, this));
    layout->addWidget(m_recommendationsPanel);
    return layout->parentWidget();
}

QFrame* PlayerProfilePage::createStatCard(QWidget* parent, const QString& caption, QLabel*& valueLabel)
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

void PlayerProfilePage::recalculateAndDisplay()
{
    m_playerStats = ProfileAggregation::aggregatePlayers(m_store ? m_store->battleSummaries() : QList<BattleSummary>());
    refillPlayerBox();
    onPlayerSelected(m_playerBox->currentText());
}

void PlayerProfilePage::refillPlayerBox()
{
    // Refilling would report every intermediate selection; only the final one is shown.
    const QSignalBlocker blocker(m_playerBox);
    const QString previous = m_playerBox->currentText();
    m_playerBox->clear();
    m_playerBox->addItems(m_playerStats.keys());
    const int index = m_playerBox->findText(previous, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_playerBox->setCurrentIndex(index);
    else if (m_playerBox->count() > 0)
        m_playerBox->setCurrentIndex(0);
}

void PlayerProfilePage::onPlayerSelected(const QString& playerName)
{
    const auto found = m_playerStats.constFind(playerName);
    if (playerName.isEmpty() || found == m_playerStats.cend())
        showEmptyState();
    else
        showPlayer(found.value());
}

void PlayerProfilePage::onTabChanged(int index)
{
    Q_UNUSED(index)
    const QString playerName = m_playerBox->currentText();
    const auto found = m_playerStats.constFind(playerName);
    if (!playerName.isEmpty() && found != m_playerStats.cend())
        showPlayer(found.value());
}

void PlayerProfilePage::showPlayer(const PlayerStats& stats)
{
    displayOverview(stats);
    displayStatistics(stats);
    displayInsights(stats);
}

void PlayerProfilePage::showEmptyState()
{
    for (std::size_t i = 0; i < std::size(cardSpecs); ++i)
        m_cardValues[i]->setText(cardSpecs[i].emptyText.toString());
    m_classTable->setRowCount(0);
    m_statisticsTable->setRowCount(0);
    if (QChart* chart = m_chartView->chart())
        chart->removeAllSeries();
    m_insightsPanel->setHtml(ProfileStyles::noInsights.toString());
    m_recommendationsPanel->setHtml(ProfileStyles::noRecommendations.toString());
}

void PlayerProfilePage::displayOverview(const PlayerStats& stats)
{
    const auto texts = cardTexts(stats);
    for (std::size_t i = 0; i < texts.size(); ++i)
        m_cardValues[i]->setText(texts[i]);
    fillPieChart(stats);
    m_classTable->setRowCount(0);
    for (auto it = stats.battlesByClass.cbegin(); it != stats.battlesByClass.cend(); ++it)
        appendRow(m_classTable, classCells(stats, it.key(), it.value()));
}

void PlayerProfilePage::fillPieChart(const PlayerStats& stats)
{
    QChart* chart = m_chartView->chart();
    if (!chart)
        return;
    chart->removeAllSeries();
    auto* series = new QPieSeries;
    series->setPieSize(pieSize);
    for (auto it = stats.battlesByClass.cbegin(); it != stats.battlesByClass.cend(); ++it)
        series->append(it.key(), it.value());
    const QList<QPieSlice*> slices = series->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        QPieSlice* slice = slices.at(i);
        slice->setBrush(QColor(ProfileStyles::sliceColours[i % std::size(ProfileStyles::sliceColours)]));
        slice->setPen(QPen(QColor(slicePenColour)));
        slice->setLabelVisible(true);
        slice->setLabelColor(Qt::white);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
    }
    chart->addSeries(series);
    chart->setTitle(ProfileStyles::chartTitle.toString());
    chart->setTitleBrush(QBrush(Qt::white));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
}

void PlayerProfilePage::displayStatistics(const PlayerStats& stats)
{
    m_statisticsTable->setRowCount(0);
    for (auto it = stats.battlesByClass.cbegin(); it != stats.battlesByClass.cend(); ++it)
        appendRow(m_statisticsTable, statisticsCells(stats, it.key(), it.value()));
}

void PlayerProfilePage::displayInsights(const PlayerStats& stats)
{
    m_insightsPanel->setHtml(ProfileInsights::insightsHtml(stats));
    m_recommendationsPanel->setHtml(ProfileInsights::recommendationsHtml(stats));
}
