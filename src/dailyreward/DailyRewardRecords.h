/*
 * Plain value types that the protocol handler and the storage fill and that readers get back
 * through the storage's getters. A reward is held through a shared base pointer, and getType tells
 * which concrete class stands behind it before a cast. The collectability and history enums carry
 * fixed numbers because integers from server messages are range-checked against them and then
 * cast.
 */
#pragma once
// The daily reward wall's values: the rewards of one position (free and premium), the objects they hold, the
// resting-area bonuses a streak unlocks and the collection history.

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::dailyreward {

enum class EDailyRewardType : int32_t { PickItems = 1, FixedItems = 2 };
// The message handler accepts 0 up to NotCollectable, so the values must stay gapless with that
// one last.
enum class EDailyRewardCollectability : int32_t { FullyCollectable = 0, PartiallyCollectable = 1, NotCollectable = 2 };
enum class EDailyRewardHistoryKind : int32_t { Collection = 0, SupportTool = 1, JokerGained = 2 };
using EDailyRewardStreakState = qmlcomponents::TQuarnEnumsQmlType::EDailyRewardStreakState;

using TObjectKey = appearances::TObjectAppearanceInstanceTypeID;

struct TDailyRewardItemWithCount {
    TObjectKey key;
    uint8_t count = 0;
};
using TDailyRewardItemWithCountList = std::vector<TDailyRewardItemWithCount>;

class TDailyRewardBasic {
public:
    virtual ~TDailyRewardBasic() = default;
    virtual EDailyRewardType getType() const = 0;
};

class TDailyRewardPickItems : public TDailyRewardBasic {
public:
    TDailyRewardPickItems(uint8_t pickCount, std::vector<TObjectKey> objects)
        : pickCount(pickCount)
        , objects(std::move(objects))
    {
    }
    EDailyRewardType getType() const override { return EDailyRewardType::PickItems; }

    uint8_t pickCount;
    std::vector<TObjectKey> objects;
};

class TDailyRewardFixedItems : public TDailyRewardBasic {
public:
    TDailyRewardFixedItems(uint32_t preyWildcards, int32_t xpBoost, TDailyRewardItemWithCountList items)
        : preyWildcards(preyWildcards)
        , xpBoost(xpBoost)
        , items(std::move(items))
    {
    }
    EDailyRewardType getType() const override { return EDailyRewardType::FixedItems; }

    uint32_t preyWildcards;
    int32_t xpBoost;
    TDailyRewardItemWithCountList items;
};

struct TRestingAreaBonus {
    uint16_t neededRewardStreakLength = 0;
    QString name;
};

// A pair stored by finishAddReward has both pointers set. Copying a pair copies the pointers, so
// the copies share the same reward objects.
struct TDailyRewardPair {
    std::shared_ptr<TDailyRewardBasic> freeReward;
    std::shared_ptr<TDailyRewardBasic> premiumReward;
};

struct TDailyRewardHistoryEntry {
    uint32_t timestamp = 0;
    EDailyRewardHistoryKind kind = EDailyRewardHistoryKind::Collection;
    QString description;
    uint16_t newRewardStreakLength = 0;

    // The storage compares whole history lists with this to decide whether to signal a change, so
    // a field left out here could change unnoticed.
    bool operator==(const TDailyRewardHistoryEntry& other) const
    {
        return timestamp == other.timestamp && kind == other.kind && description == other.description
            && newRewardStreakLength == other.newRewardStreakLength;
    }
};

} // namespace quarn::dailyreward

// Must stand outside the namespace, with the full type name, and lets the list travel in a
// QVariant.
Q_DECLARE_METATYPE(quarn::dailyreward::TDailyRewardItemWithCountList)
