#pragma once

#include "library/battlefilter.h"

#include <QDateTime>
#include <QWidget>

class QComboBox;
class QLineEdit;

// The controls above the battle table: a search box and the result, class, tier range and period to show. It only
// describes a BattleFilter; the page applies it.
class BattleFilterBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleFilterBar)

public:
    explicit BattleFilterBar(QWidget* parent = nullptr);

    // The filter the controls describe, the period counted back from now. A tier range given backwards is read the
    // right way round; the full range lets battles of an unknown tier through.
    BattleFilter filter(const QDateTime& now) const;
    // Puts the text in the search box, as if typed.
    void setSearchText(const QString& text);

signals:
    // Any control changed, while typing too.
    void filterChanged();

private:
    void addResultChoices();
    void addClassChoices();
    void addTierChoices(QComboBox* box);
    void addPeriodChoices();
    void connectControls();

    QLineEdit* m_search = nullptr;
    QComboBox* m_result = nullptr;
    QComboBox* m_vehicleClass = nullptr;
    QComboBox* m_lowestTier = nullptr;
    QComboBox* m_highestTier = nullptr;
    QComboBox* m_period = nullptr;
};
