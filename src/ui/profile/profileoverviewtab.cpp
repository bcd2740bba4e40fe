/*
 * Builds the overview tab: a grid of six stat cards, a note on result coverage, and a splitter
 * holding the class pie and the class table. The card captions come once from ProfileTables::cards
 * for empty stats. showProfile fills in the values and band colours from the same function, or
 * each slot's empty text when there are no battles, then replaces the chart, the table and the
 * note. cardSlots, m_cardValues and the list cards returns are indexed alike, so they must keep
 * the same order and length.
 */
#include "ui/profile/profileoverviewtab.h"

#include "report/ratingcolours.h"

#include "report/profiletables.h"
#include "ui/profile/profilecharts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletablemodel.h"
#include "ui/profile/profilewidgets.h"

#include <QChartView>
#include <QColor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The cards' object names and their text while no battle is shown, in card order.
struct CardSlot
{
    QStringView objectName;
    QStringView emptyText;
    int row;
    int column;
};

// Row and column place the six cards on a two-by-three grid; the static_assert in buildCards ties
// the count to cardCount.
constexpr CardSlot cardSlots[] = {
    {u"battlesCardValue", u"0", 0, 0}, {u"winRateCardValue", u"0%", 0, 1},   {u"damageCardValue", u"0", 0, 2},
    {u"wn8CardValue", u"0", 1, 0},     {u"efficiencyCardValue", u"0", 1, 1}, {u"survivalCardValue", u"0%", 1, 2},
};

constexpr int cardSpacing = 20;
constexpr int chartWidth = 460;
constexpr int classTableWidth = 320;
constexpr int classChartMinimumHeight = 260;

// valueLabel is an out-parameter set to the new figure label, which the card owns; the caller
// keeps the pointer to update it.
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
    // Centred at its own width, so that a band colour behind the figure stays a badge.
    layout->addWidget(valueLabel, 0, Qt::AlignHCenter);
    layout->addWidget(captionLabel);
    return card;
}

// The style is replaced on every call, so a band colour left by a previous profile goes away. A
// card with no colour gets the plain style; otherwise %1 of bandCardValue gets the band colour and
// %2 the text colour typeColourOn picks for it.
void showCard(QLabel* valueLabel, const ProfileTables::Card& card)
{
    valueLabel->setText(card.value);
    valueLabel->setStyleSheet(
        card.colour.isEmpty() ? ProfileStyles::cardValue.toString()
                              : ProfileStyles::bandCardValue.toString().arg(card.colour, typeColourOn(card.colour)));
}

} // namespace

ProfileOverviewTab::ProfileOverviewTab(QWidget* parent)
    : QWidget(parent)
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    layout->addLayout(buildCards());
    m_coverage = new QLabel(this);
    m_coverage->setObjectName(QStringLiteral("resultsCoverage"));
    m_coverage->setWordWrap(true);
    m_coverage->setStyleSheet(ProfileStyles::hintLabel.toString());
    layout->addWidget(m_coverage);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setStyleSheet(ProfileStyles::splitter.toString());
    m_classChartView = ProfileWidgets::chartView(QStringLiteral("classChartView"), splitter);
    m_classChartView->setMinimumHeight(classChartMinimumHeight);
    splitter->addWidget(m_classChartView);
    m_classModel = new ProfileTableModel(this);
    splitter->addWidget(ProfileWidgets::tableView(m_classModel, QStringLiteral("overviewClassTable"),
                                                  ProfileWidgets::Sorting::Fixed, splitter));
    // Starting widths of 460 for the chart and 320 for the table; the user can drag the splitter
    // afterwards.
    splitter->setSizes({chartWidth, classTableWidth});
    layout->addWidget(splitter, 1);
    // Shows the empty profile, so the cards hold their empty texts before any player.
    showProfile(PlayerProfile());
}

QLayout* ProfileOverviewTab::buildCards()
{
    // Only the captions of these cards are used; their values are overwritten by showProfile.
    const QList<ProfileTables::Card> captions = ProfileTables::cards(PlayerStats());
    static_assert(std::size(cardSlots) == cardCount);
    auto* cards = new QGridLayout;
    cards->setSpacing(cardSpacing);
    for (std::size_t i = 0; i < cardCount; ++i) {
        const CardSlot& slot = cardSlots[i];
        cards->addWidget(createStatCard(this, captions.at(qsizetype(i)).caption, m_cardValues[i]), slot.row,
                         slot.column);
        // This has to come after createStatCard, which is what sets m_cardValues[i].
        m_cardValues[i]->setObjectName(slot.objectName.toString());
    }
    return cards;
}

void ProfileOverviewTab::showProfile(const PlayerProfile& profile)
{
    const PlayerStats& stats = profile.overall;
    // No battles gives the fixed empty texts, not the figures cards() would compute for no
    // battles.
    if (stats.battlesPlayed() == 0) {
        showEmptyCards();
    } else {
        const QList<ProfileTables::Card> cards = ProfileTables::cards(stats);
        for (std::size_t i = 0; i < cardCount; ++i)
            showCard(m_cardValues[i], cards.at(qsizetype(i)));
    }
    // The chart is replaced even for an empty profile, so an old player's pie never stays.
    ProfileWidgets::replaceChart(
        m_classChartView, ProfileCharts::classChart(ProfileTables::classShares(stats), ProfileCharts::Look::Screen));
    m_classModel->setTable(ProfileTables::classTable(stats));
    m_coverage->setText(ProfileTables::resultsCoverage(stats));
    // ProfileTables::resultsCoverage returns an empty text when there is nothing to note, and the
    // label is then hidden.
    m_coverage->setVisible(!m_coverage->text().isEmpty());
}

void ProfileOverviewTab::showEmptyCards()
{
    for (std::size_t i = 0; i < cardCount; ++i)
        showCard(m_cardValues[i], {{}, cardSlots[i].emptyText.toString(), {}});
}
