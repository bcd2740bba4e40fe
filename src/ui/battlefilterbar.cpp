/*
 * Builds the filter bar's optional search box and its combo boxes, lays them out, and turns what
 * they show into a BattleFilter on demand. The constructor creates only the optional parts its
 * Parts ask for, then fills the choices, builds the layout and connects the controls, in that
 * order: the later steps test which optional boxes exist, and connecting last means filling the
 * boxes announces no change. Each box carries its value as item data, so filter, state and
 * restoreState work with that data rather than with the shown text. The two tier boxes hold the
 * same list, so an index in one stands for the same tier in the other.
 */
#include "ui/battlefilterbar.h"

#include "gamewords/battletypenames.h"
#include "gamewords/vehicleclassnames.h"
#include "library/battletablemodel.h"
#include "ui/filterbartexts.h"
#include "ui/flowlayout.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using Texts = FilterBarTexts;

namespace {

// The result box's "every result", which no BattleResult uses.
constexpr int everyResult = -1;

QComboBox* createBox(const QString& objectName, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    return box;
}

// Each item's text is the Roman numeral and its data the tier number, in ascending order;
// onTierChanged compares and copies indexes between the two boxes on that basis.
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
    // Parts not asked for stay null, and every later method checks for null before touching them.
    if (parts.testFlag(Part::Search)) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("searchBox"));
        m_search->setPlaceholderText(Texts::searchPlaceholder());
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
    // The first entry carries everyResult (-1), so filter() can tell "no result chosen" from a
    // real BattleResult.
    if (m_result) {
        m_result->addItem(Texts::allResults(), everyResult);
        for (const BattleResult result :
             {BattleResult::Win, BattleResult::Loss, BattleResult::Draw, BattleResult::Partial})
            m_result->addItem(BattleColumns::resultText(result), int(result));
    }
    // The first class entry carries an empty string, which filter() copies into vehicleClass
    // unchanged.
    m_vehicleClass->addItem(Texts::allClasses(), QString());
    for (const QString& tag : VehicleClassNames::tags())
        m_vehicleClass->addItem(VehicleClassNames::fullName(tag), tag);
    addTierChoices(m_lowestTier);
    addTierChoices(m_highestTier);
    // The highest box starts at its last entry, so the first range runs from lowestKnownTier to
    // highestKnownTier.
    m_highestTier->setCurrentIndex(m_highestTier->count() - 1);
    for (const FilterBarTexts::PeriodChoice& choice : Texts::periodChoices)
        m_period->addItem(Texts::tr(choice.text), int(choice.period));
    // An empty list leaves only the every-kind entry, which has no data; filter() reads that
    // invalid data as no kind chosen.
    if (m_battleType)
        setBattleTypes({});
}

// The search box above the choices, which wrap onto more lines in a narrow panel; a label stays with its box.
void BattleFilterBar::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (m_search)
        layout->addWidget(m_search);
    // The choices wrap onto more lines when the bar is narrow.
    auto* choices = new FlowLayout;
    if (m_result)
        choices->addWidget(m_result);
    choices->addWidget(m_vehicleClass);
    // The labels and boxes go into one widget, so the flow layout never wraps a label away from
    // its box.
    choices->addWidget(labelledGroup(
        {new QLabel(Texts::tiersLabel(), this), m_lowestTier, new QLabel(Texts::tierRangeDash, this), m_highestTier}));
    choices->addWidget(labelledGroup({new QLabel(Texts::periodLabel(), this), m_period}));
    if (m_battleType)
        choices->addWidget(m_battleType);
    layout->addLayout(choices);
}

QWidget* BattleFilterBar::labelledGroup(const QList<QWidget*>& parts)
{
    auto* group = new QWidget(this);
    // Each part is moved into the new group and placed in a margin-less row.
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QWidget* part : parts) {
        part->setParent(group);
        row->addWidget(part);
    }
    return group;
}

void BattleFilterBar::connectControls()
{
    if (m_search)
        connect(m_search, &QLineEdit::textChanged, this, &BattleFilterBar::filterChanged);
    // Null entries stand for optional boxes that were not made and are skipped.
    for (QComboBox* box : {m_result, m_vehicleClass, m_period, m_battleType}) {
        if (box)
            connect(box, &QComboBox::currentIndexChanged, this, &BattleFilterBar::filterChanged);
    }
    // The tier boxes go through onTierChanged rather than straight to filterChanged, so the range
    // is set right before the change is announced.
    for (QComboBox* box : {m_lowestTier, m_highestTier})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { onTierChanged(box); });
}

void BattleFilterBar::onTierChanged(QComboBox* changed)
{
    QComboBox* other = changed == m_lowestTier ? m_highestTier : m_lowestTier;
    // Example: lowest at V (index 4), highest at VII (index 6); the user sets highest to III
    // (index 2). The range is upside down, so the lowest box moves to index 2 and the range
    // becomes III–III.
    const bool upsideDown = m_lowestTier->currentIndex() > m_highestTier->currentIndex();
    if (upsideDown) {
        // Blocking the other box keeps its own onTierChanged from running, so the user's one
        // change emits one filterChanged.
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
    // Left at the filter's default when every result is chosen.
    if (m_result && m_result->currentData().toInt() != everyResult)
        filter.results = {BattleResult(m_result->currentData().toInt())};
    filter.vehicleClass = m_vehicleClass->currentData().toString();
    const int first = m_lowestTier->currentData().toInt();
    const int second = m_highestTier->currentData().toInt();
    // The ends are ordered here as well, so a filter never has its lowest tier above its highest,
    // whatever the boxes hold.
    filter.lowestTier = std::min(first, second);
    filter.highestTier = std::max(first, second);
    filter.period = BattlePeriod(m_period->currentData().toInt());
    // The every-kind entry has no data, so battleType is set only for a real kind.
    if (m_battleType && m_battleType->currentData().isValid())
        filter.battleType = m_battleType->currentData().toInt();
    return filter;
}

QString BattleFilterBar::description() const
{
    // Built from filter(), so the tier numbers come out ordered; the search text and the result
    // are not part of the description.
    const BattleFilter shown = filter();
    QStringList parts{m_period->currentText(), Texts::tierRange().arg(shown.lowestTier).arg(shown.highestTier),
                      m_vehicleClass->currentText()};
    if (m_battleType)
        parts << m_battleType->currentText();
    return parts.join(Texts::descriptionSeparator);
}

namespace {

// Keys of the saved state: a key renamed here leaves a saved value unread, and restoreState falls
// back to that control's default.
const QString searchKey = QStringLiteral("search");
const QString resultKey = QStringLiteral("result");
const QString classKey = QStringLiteral("class");
const QString lowestTierKey = QStringLiteral("lowestTier");
const QString highestTierKey = QStringLiteral("highestTier");
const QString periodKey = QStringLiteral("period");

// Chooses the entry whose data is the value; the box stays as it is for a value it does not offer.
void chooseData(QComboBox* box, const QVariant& value)
{
    // A null box is an optional part that was not made; an invalid value leaves the box as it is.
    if (!box || !value.isValid())
        return;
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

QVariantMap BattleFilterBar::state() const
{
    // The kind of battle is left out, and the search text and result are added only when those
    // parts exist.
    QVariantMap state{{classKey, m_vehicleClass->currentData()},
                      {lowestTierKey, m_lowestTier->currentData()},
                      {highestTierKey, m_highestTier->currentData()},
                      {periodKey, m_period->currentData()}};
    if (m_search)
        state.insert(searchKey, m_search->text());
    if (m_result)
        state.insert(resultKey, m_result->currentData());
    return state;
}

void BattleFilterBar::restoreState(const QVariantMap& state)
{
    {
        // One change is announced, after every control is set.
        const QSignalBlocker blocker(this);
        if (m_search)
            m_search->setText(state.value(searchKey).toString());
        // Each missing key falls back to every result, every class, the full tier range or every
        // period, so an empty state lets every battle through.
        chooseData(m_result, state.value(resultKey, everyResult));
        chooseData(m_vehicleClass, state.value(classKey, QString()));
        chooseData(m_lowestTier, state.value(lowestTierKey, BattleFilter::lowestKnownTier));
        chooseData(m_highestTier, state.value(highestTierKey, BattleFilter::highestKnownTier));
        chooseData(m_period, state.value(periodKey, int(BattlePeriod::All)));
    }
    emit filterChanged();
}

void BattleFilterBar::focusSearch()
{
    if (!m_search)
        return;
    m_search->setFocus(Qt::ShortcutFocusReason);
    // Selecting the text makes the next keystroke replace the old search.
    m_search->selectAll();
}

void BattleFilterBar::setSearchText(const QString& text)
{
    // setText emits textChanged, which is connected to filterChanged, so the owner hears of it as
    // of typing.
    if (m_search)
        m_search->setText(text);
}

void BattleFilterBar::setBattleTypes(const QList<int>& battleTypes)
{
    if (!m_battleType)
        return;
    // Without the blocker, clearing and refilling the box would emit currentIndexChanged and so
    // filterChanged.
    const QSignalBlocker blocker(m_battleType);
    // Read before clear(), which drops the chosen entry.
    const QVariant chosen = m_battleType->currentData();
    m_battleType->clear();
    m_battleType->addItem(Texts::allBattleTypes());
    for (const int battleType : battleTypes)
        m_battleType->addItem(BattleTypeNames::name(battleType), battleType);
    // Example: kind 7 was chosen and the new list is {1, 2}; findData gives -1 and max turns it
    // into 0, the every-kind entry.
    m_battleType->setCurrentIndex(std::max(0, m_battleType->findData(chosen)));
}

void BattleFilterBar::clearBattleType()
{
    if (!m_battleType)
        return;
    const QSignalBlocker blocker(m_battleType);
    // Index 0 is the every-kind entry; the blocker keeps filterChanged from firing, so the owner
    // is not told.
    m_battleType->setCurrentIndex(0);
}
