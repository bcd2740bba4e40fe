#pragma once

#include "analysis/summary/battlefilter.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QLineEdit;

// The controls that describe a BattleFilter, over the battle table and the profile alike: the vehicle class, the tier
// range I–XI and the period always; a search box, the result and the kind of battle where the owner asks for them.
// The bar only describes the filter; its owner applies it.
class BattleFilterBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleFilterBar)

public:
    enum class Part
    {
        Search = 0x1,
        Result = 0x2,
        BattleType = 0x4,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    explicit BattleFilterBar(Parts parts, QWidget* parent = nullptr);

    // The filter the controls describe; its period is counted back from the moment it is applied. The full tier range
    // lets battles of an unknown tier through.
    BattleFilter filter() const;
    // The filter in words, for the printed profile: "Сьогодні · рівні 5–10 · Середній танк · Усі типи".
    QString description() const;

    // What the controls are set to, to be kept between starts; restoreState sets them back (an empty state: every
    // battle) and announces one change. The kind of battle is left out: which kinds there are depends on the player.
    QVariantMap state() const;
    void restoreState(const QVariantMap& state);
    // Puts the keyboard into the search box, its text selected.
    void focusSearch();

    // Puts the text in the search box, as if typed.
    void setSearchText(const QString& text);
    // The kinds of battle to offer besides every kind; the chosen kind stays chosen while offered. Silent.
    void setBattleTypes(const QList<int>& battleTypes);
    // Back to every kind of battle, silently.
    void clearBattleType();

signals:
    // Any control changed, while typing too.
    void filterChanged();

private:
    void addChoices();
    void buildLayout();
    QWidget* labelledGroup(const QList<QWidget*>& parts);
    void connectControls();
    // Keeps the range the right way round by taking the other end along.
    void onTierChanged(QComboBox* changed);

    QLineEdit* m_search = nullptr;
    QComboBox* m_result = nullptr;
    QComboBox* m_vehicleClass = nullptr;
    QComboBox* m_lowestTier = nullptr;
    QComboBox* m_highestTier = nullptr;
    QComboBox* m_period = nullptr;
    QComboBox* m_battleType = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BattleFilterBar::Parts)
