#include "ui/battlefilterbar.h"

#include "gamedata/battletypenames.h"
#include "gamedata/vehicleclassnames.h"
#include "library/battletablemodel.h"
#include "ui/filterbartexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Texts = FilterBarTexts;

namespace {

// The result box's "every result", which no BattleResult uses.
constexpr int everyResult = -1;

QComboBox* createBox(const QString& objectName, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    return box;
}

void addTierChoices(QComboBox* box)
{
    for (int tier = BattleFilter::lowestKnownTier; tier <= BattleFilter::highestKnownTier; ++tier)
        box->addItem(BattleColumns::romanTier(tier), tier);
}

} // namespace

BattleFilterBar::BattleFilterBar(Parts parts, QWidget* parent)
    : QWidget(parent)
    , m_vehicleClass(createBox(QStringLiteral("classBox"), this))
    , m_lowestTier(createBox(QStringLiteral("lowestTierBox"), this))
    , m_highestTier(createBox(QStringLiteral("highestTierBox"), this))
    , m_period(createBox(QStringLiteral("periodBox"), this))
{
    if (parts.testFlag(Part::Search)) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("searchBox"));
        m_search->setPlaceholderText(Texts::searchPlaceholder);
        m_search->setClearButtonEnabled(true);
    }
    if (parts.testFlag(Part::Result))
        m_result = createBox(QStringLiteral("resultBox"), this);
    if (parts.testFlag(Part::BattleType))
        m_battleType = createBox(QStringLiteral("battleTypeBox"), this);
    addChoices();
    buildLayout();
    connectControls();
}

void BattleFilterBar::addChoices()
{
    if (m_result) {
        m_result->addItem(Texts::allResults, everyResult);
        for (const BattleResult result :
             {BattleResult::Win, BattleResult::Loss, BattleResult::Draw, BattleResult::Partial})
            m_result->addItem(BattleColumns::resultText(result), int(result));
    }
    m_vehicleClass->addItem(Texts::allClasses, QString());
    for (const QString& tag : VehicleClassNames::tags())
        m_vehicleClass->addItem(VehicleClassNames::fullName(tag), tag);
    addTierChoices(m_lowestTier);
    addTierChoices(m_highestTier);
    m_highestTier->setCurrentIndex(m_highestTier->count() - 1);
    for (const FilterBarTexts::PeriodChoice& choice : Texts::periodChoices)
        m_period->addItem(choice.text, int(choice.period));
    if (m_battleType)
        setBattleTypes({});
}

// The search box above the choices, so that the bar stays narrow enough to leave the report its room.
void BattleFilterBar::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (m_search)
        layout->addWidget(m_search);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(8);
    if (m_result)
        choices->addWidget(m_result);
    choices->addWidget(m_vehicleClass);
    choices->addWidget(new QLabel(Texts::tiersLabel, this));
    choices->addWidget(m_lowestTier);
    choices->addWidget(new QLabel(Texts::tierRangeDash, this));
    choices->addWidget(m_highestTier);
    choices->addWidget(new QLabel(Texts::periodLabel, this));
    choices->addWidget(m_period);
    if (m_battleType)
        choices->addWidget(m_battleType);
    choices->addStretch();
    layout->addLayout(choices);
}

void BattleFilterBar::connectControls()
{
    if (m_search)
        connect(m_search, &QLineEdit::textChanged, this, &BattleFilterBar::filterChanged);
    for (QComboBox* box : {m_result, m_vehicleClass, m_period, m_battleType}) {
        if (box)
            connect(box, &QComboBox::currentIndexChanged, this, &BattleFilterBar::filterChanged);
    }
    for (QComboBox* box : {m_lowestTier, m_highestTier})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { onTierChanged(box); });
}

void BattleFilterBar::onTierChanged(QComboBox* changed)
{
    QComboBox* other = changed == m_lowestTier ? m_highestTier : m_lowestTier;
    const bool upsideDown = m_lowestTier->currentIndex() > m_highestTier->currentIndex();
    if (upsideDown) {
        const QSignalBlocker blocker(other);
        other->setCurrentIndex(changed->currentIndex());
    }
    emit filterChanged();
}

BattleFilter BattleFilterBar::filter() const
{
    BattleFilter filter;
    if (m_search)
        filter.searchText = m_search->text();
    if (m_result && m_result->currentData().toInt() != everyResult)
        filter.results = {BattleResult(m_result->currentData().toInt())};
    filter.vehicleClass = m_vehicleClass->currentData().toString();
    const int first = m_lowestTier->currentData().toInt();
    const int second = m_highestTier->currentData().toInt();
    filter.lowestTier = std::min(first, second);
    filter.highestTier = std::max(first, second);
    filter.period = BattlePeriod(m_period->currentData().toInt());
    if (m_battleType && m_battleType->currentData().isValid())
        filter.battleType = m_battleType->currentData().toInt();
    return filter;
}

QString BattleFilterBar::description() const
{
    const BattleFilter shown = filter();
    QStringList parts{m_period->currentText(), Texts::tierRange.arg(shown.lowestTier).arg(shown.highestTier),
                      m_vehicleClass->currentText()};
    if (m_battleType)
        parts << m_battleType->currentText();
    return parts.join(Texts::descriptionSeparator);
}

void BattleFilterBar::setSearchText(const QString& text)
{
    if (m_search)
        m_search->setText(text);
}

void BattleFilterBar::setBattleTypes(const QList<int>& battleTypes)
{
    if (!m_battleType)
        return;
    const QSignalBlocker blocker(m_battleType);
    const QVariant chosen = m_battleType->currentData();
    m_battleType->clear();
    m_battleType->addItem(Texts::allBattleTypes);
    for (const int battleType : battleTypes)
        m_battleType->addItem(BattleTypeNames::name(battleType), battleType);
    m_battleType->setCurrentIndex(std::max(0, m_battleType->findData(chosen)));
}

void BattleFilterBar::clearBattleType()
{
    if (!m_battleType)
        return;
    const QSignalBlocker blocker(m_battleType);
    m_battleType->setCurrentIndex(0);
}
