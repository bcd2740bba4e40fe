#pragma once

#include "profile/playerprofile.h"

#include <QWidget>

#include <array>

class ProfileTableModel;
class QChartView;
class QLabel;

// The profile at a glance: six cards (battles, win rate, damage, WN8, efficiency, survival), the classes as a pie
// and as a table.
class ProfileOverviewTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileOverviewTab)

public:
    explicit ProfileOverviewTab(QWidget* parent = nullptr);

    // A profile without battles shows zeros and an empty chart.
    void showProfile(const PlayerProfile& profile);

private:
    static constexpr std::size_t cardCount = 6;

    QLayout* buildCards();
    void showEmptyCards();

    std::array<QLabel*, cardCount> m_cardValues{};
    QChartView* m_classChartView = nullptr;
    ProfileTableModel* m_classModel = nullptr;
    // What the figures cover when some battles have no results; hidden otherwise.
    QLabel* m_coverage = nullptr;
};
