#pragma once

#include "profile/playerprofile.h"

#include <QWidget>

class ProfileTableModel;

// The figures of each vehicle class: battles, wins, average damage and experience, the player's WN8.
class ProfileStatisticsTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileStatisticsTab)

public:
    explicit ProfileStatisticsTab(QWidget* parent = nullptr);

    void showProfile(const PlayerProfile& profile);

private:
    ProfileTableModel* m_model = nullptr;
};
