#pragma once
// What the bosstiary tabs' tests share: a cyclopedia session with the real boss storages and bosstiary handler, and
// invented bosses.

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"

#include "CyclopediaTestSupport.h"

namespace quarn::cyclopediatest {

class TBosstiaryTestSession : public TCyclopediaTestSession {
public:
    std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override { return bosstiary; }
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return tracker; }
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return bosstiaryHandler;
    }

    std::shared_ptr<bossbestiary::TBosstiaryStorage> bosstiary = std::make_shared<bossbestiary::TBosstiaryStorage>();
    std::shared_ptr<bossbestiary::TBossTrackerStorage> tracker = std::make_shared<bossbestiary::TBossTrackerStorage>();
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> bosstiaryHandler
        = std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(races, tracker, bosstiary);
};

// Requirements (5, 15, 30), (2, 4, 10), (1, 3, 5) and points (5, 15, 60), (10, 30, 120), (40, 100, 300) by rarity.
inline bossbestiary::TBosstiaryGradeTable unlockKills()
{
    return { { { { 5, 15, 30 }, { 2, 4, 10 }, { 1, 3, 5 } } } };
}
inline bossbestiary::TBosstiaryGradeTable bossPoints()
{
    return { { { { 5, 15, 60 }, { 10, 30, 120 }, { 40, 100, 300 } } } };
}

// `count` bosses "Boss 01" … with 1 to `count` kills, of rarities cycling bane, archfoe, nemesis.
inline std::vector<bossbestiary::TBosstiaryEntry> numberedBosses(int count)
{
    std::vector<bossbestiary::TBosstiaryEntry> bosses;
    for (int i = 1; i <= count; ++i)
        bosses.push_back({ static_cast<uint16_t>(1000 + i), QStringLiteral("Boss %1").arg(i, 2, 10, QChar('0')),
            static_cast<bossbestiary::EBossRarity>(i % 3), i });
    return bosses;
}

} // namespace quarn::cyclopediatest
