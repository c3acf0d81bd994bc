#pragma once
// A game session with a daily reward storage, the object names and weights its rewards name and the player's
// capacity, and a wall of three days: fixed objects, a pick of three objects and an XP boost.

#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"

#include <QString>

#include <memory>
#include <vector>

namespace quarn::dailyrewardtest {

inline dailyreward::TObjectKey objectKey(uint16_t typeId)
{
    dailyreward::TObjectKey key;
    key.typeId = typeId;
    return key;
}

class TDailyRewardTestSession : public game::IGameSession {
public:
    std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override { return storage; }
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return objectInfo;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }

    // Registers an object's name and weight (hundredths of an ounce) as the protocol handler does.
    void nameObject(uint16_t typeId, const QString& name, int32_t weight = 0)
    {
        objectInfo->setName(objectKey(typeId), name);
        objectInfo->setValue(objectKey(typeId), weight);
    }

    // Day 1: three of the candle (two prey wildcards beside); day 2: three picks of candle, rope and lamp; day 3: an
    // XP boost of 30. Free and premium rewards are the same but for day 3's premium boost of 60.
    void fillWall(uint8_t pickCount = 3)
    {
        nameObject(candle, QStringLiteral("Tallow Candle"), 1250);
        nameObject(rope, QStringLiteral("Hemp Rope"), 500);
        nameObject(lamp, QStringLiteral("Brass Lamp"), 800);
        storage->clearDailyRewards();
        storage->startAddReward();
        for (const bool premium : { false, true })
            storage->addFixedItemsReward(premium, 2, 0, { objectKey(candle) }, { 3 });
        storage->finishAddReward();
        storage->startAddReward();
        for (const bool premium : { false, true })
            storage->addPickItemsReward(
                premium, pickCount, { objectKey(candle), objectKey(rope), objectKey(lamp) });
        storage->finishAddReward();
        storage->startAddReward();
        for (const bool premium : { false, true })
            storage->addFixedItemsReward(premium, 0, premium ? 60 : 30, {}, {});
        storage->finishAddReward();
    }

    static constexpr uint16_t candle = 3101;
    static constexpr uint16_t rope = 3102;
    static constexpr uint16_t lamp = 3103;

    std::shared_ptr<dailyreward::TDailyRewardStorage> storage = std::make_shared<dailyreward::TDailyRewardStorage>();
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> objectInfo
        = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
};

} // namespace quarn::dailyrewardtest
