#pragma once
// One tile of the reward wall: which kind of reward the position holds for the player.

#include <QObject>

namespace quarn::dailyreward {

class TQmlDailyReward : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPickItemsReward READ isPickItemsReward CONSTANT)
    Q_PROPERTY(bool isFixedItemsReward READ isFixedItemsReward CONSTANT)
    Q_PROPERTY(bool containsXPBoost READ containsXPBoost CONSTANT)

public:
    TQmlDailyReward(bool isPickItemsReward, bool isFixedItemsReward, bool containsXPBoost)
        : m_isPickItemsReward(isPickItemsReward)
        , m_isFixedItemsReward(isFixedItemsReward)
        , m_containsXPBoost(containsXPBoost)
    {
    }

    bool isPickItemsReward() const { return m_isPickItemsReward; }
    bool isFixedItemsReward() const { return m_isFixedItemsReward; }
    bool containsXPBoost() const { return m_containsXPBoost; }

private:
    bool m_isPickItemsReward;
    bool m_isFixedItemsReward;
    bool m_containsXPBoost;
};

} // namespace quarn::dailyreward
