#pragma once

#include "profile/playerprofile.h"

#include <QWidget>

class QTextEdit;

// The advice drawn from the profile: what the figures say, and what to work on.
class ProfileAnalysisTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileAnalysisTab)

public:
    explicit ProfileAnalysisTab(QWidget* parent = nullptr);

    // A profile without battles gives no advice, and says so.
    void showProfile(const PlayerProfile& profile);

private:
    QTextEdit* m_insights = nullptr;
    QTextEdit* m_recommendations = nullptr;
};
