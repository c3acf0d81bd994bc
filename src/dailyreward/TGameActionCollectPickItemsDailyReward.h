#pragma once
// The reward wall collects the current pick-items reward with the objects the player picked.

#include "dailyreward/DailyRewardRecords.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionCollectPickItemsDailyReward : public TGameActionSimple {
public:
    explicit TGameActionCollectPickItemsDailyReward(dailyreward::TDailyRewardItemWithCountList pickedItems)
        : TGameActionSimple(243)
        , m_pickedItems(std::move(pickedItems))
    {
    }
    const dailyreward::TDailyRewardItemWithCountList& getPickedItems() const { return m_pickedItems; }

private:
    dailyreward::TDailyRewardItemWithCountList m_pickedItems;
};

} // namespace quarn::input
