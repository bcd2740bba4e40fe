#pragma once

#include "profile/playerprofile.h"

#include <QWidget>

class ProfileTableModel;
class QLabel;

// The player's sittings: the latest beside the whole record, then the earlier ones.
class ProfileSessionsTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileSessionsTab)

public:
    explicit ProfileSessionsTab(QWidget* parent = nullptr);

    void showProfile(const PlayerProfile& profile);

private:
    QLabel* m_caption = nullptr;
    ProfileTableModel* m_latestModel = nullptr;
    ProfileTableModel* m_earlierModel = nullptr;
};
