#pragma once

#include "profile/playerprofile.h"

#include <QWidget>

class ProfileTableModel;

// The maps the player fought on as a sortable table, the most played first, with the best and the worst marked.
class ProfileMapsTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileMapsTab)

public:
    explicit ProfileMapsTab(QWidget* parent = nullptr);

    void showProfile(const PlayerProfile& profile);

private:
    ProfileTableModel* m_model = nullptr;
};
