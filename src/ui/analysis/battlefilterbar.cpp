/*
 * Builds the controls above the battle table and reads them back as a BattleFilter. Each combo box
 * keeps its choice's value as item data: a BattleResult number, a class tag, a tier, or a
 * BattlePeriod number. filter() reads those values and never the displayed texts, and every
 * control change emits filterChanged for the page to call filter() again.
 */
#include "ui/analysis/battlefilterbar.h"

#include "library/battletablemodel.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/periodchoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace Texts = AnalysisPageTexts;

namespace {

constexpr int lowestTier = 1;
constexpr int highestTier = 10;
// The result box's "every result", which no BattleResult uses.
constexpr int everyResult = -1;

} // namespace

BattleFilterBar::BattleFilterBar(QWidget* parent)
    : QWidget(parent)
    , m_search(new QLineEdit(this))
    , m_result(new QComboBox(this))
    , m_vehicleClass(new QComboBox(this))
    , m_lowestTier(new QComboBox(this))
    , m_highestTier(new QComboBox(this))
    , m_period(new QComboBox(this))
{
    m_search->setPlaceholderText(Texts::searchPlaceholder);
    m_search->setClearButtonEnabled(true);
    addResultChoices();
    addClassChoices();
    addTierChoices(m_lowestTier);
    addTierChoices(m_highestTier);
    // Selects the top tier, so the default range covers every tier. This runs before
    // connectControls, so no filterChanged is emitted.
    m_highestTier->setCurrentIndex(m_highestTier->count() - 1);
    addPeriodChoices();

    // The search box above the choices, so that the bar stays narrow enough to leave the report its room.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_search);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(8);
    choices->addWidget(m_result);
    choices->addWidget(m_vehicleClass);
    choices->addWidget(new QLabel(Texts::tiersLabel, this));
    choices->addWidget(m_lowestTier);
    choices->addWidget(new QLabel(Texts::tierRangeDash, this));
    choices->addWidget(m_highestTier);
    choices->addWidget(new QLabel(Texts::periodLabel, this));
    choices->addWidget(m_period);
    choices->addStretch();
    layout->addLayout(choices);
    connectControls();
}

void BattleFilterBar::addResultChoices()
{
    // -1 stands for every result, which filter() reads as leaving the results unset.
    m_result->addItem(Texts::allResults, everyResult);
    for (const BattleResult result : {BattleResult::Win, BattleResult::Loss, BattleResult::Draw, BattleResult::Partial})
        m_result->addItem(BattleColumns::resultText(result), int(result));
}

void BattleFilterBar::addClassChoices()
{
    // An empty tag stands for every class.
    m_vehicleClass->addItem(Texts::allClasses, QString());
    for (const VehicleClassChoice& choice : vehicleClassChoices())
        m_vehicleClass->addItem(choice.name, choice.tag);
}

void BattleFilterBar::addTierChoices(QComboBox* box)
{
    // Items for tiers 1 to 10, each holding its tier number as data.
    for (int tier = lowestTier; tier <= highestTier; ++tier)
        box->addItem(BattleColumns::romanTier(tier), tier);
}

void BattleFilterBar::addPeriodChoices()
{
    for (const PeriodChoices::PeriodChoice& choice : PeriodChoices::choices)
        m_period->addItem(choice.text, int(choice.period));
}

void BattleFilterBar::connectControls()
{
    connect(m_search, &QLineEdit::textChanged, this, &BattleFilterBar::filterChanged);
    // currentIndexChanged also fires when the code changes an index, not only when the user picks.
    for (QComboBox* box : {m_result, m_vehicleClass, m_lowestTier, m_highestTier, m_period})
        connect(box, &QComboBox::currentIndexChanged, this, &BattleFilterBar::filterChanged);
}

BattleFilter BattleFilterBar::filter(const QDateTime& now) const
{
    BattleFilter filter;
    filter.searchText = m_search->text();
    const int result = m_result->currentData().toInt();
    // Every result leaves filter.results as BattleFilter's default.
    if (result != everyResult)
        filter.results = {BattleResult(result)};
    filter.vehicleClass = m_vehicleClass->currentData().toString();
    const int first = m_lowestTier->currentData().toInt();
    const int second = m_highestTier->currentData().toInt();
    const int lowest = std::min(first, second);
    const int highest = std::max(first, second);
    // The full range 1 to 10 leaves the tier bounds unset, so battles of an unknown tier still
    // pass. For example, boxes at 8 and 5 give a lowest of 5 and a highest of 8, which are set.
    if (lowest != lowestTier || highest != highestTier) {
        filter.lowestTier = lowest;
        filter.highestTier = highest;
    }
    // The period is counted back from the now passed in, so one call gives a consistent start.
    filter.since = periodStart(BattlePeriod(m_period->currentData().toInt()), now);
    return filter;
}

void BattleFilterBar::setSearchText(const QString& text)
{
    // Setting the text emits textChanged, and so filterChanged, just as typing would.
    m_search->setText(text);
}
