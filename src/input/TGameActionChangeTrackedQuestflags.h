#pragma once
// Tracks (mode 0) or untracks (mode 1) quests.

#include "input/TGameActionSimple.h"

#include <vector>

namespace quarn::input {

class TGameActionChangeTrackedQuestflags : public TGameActionSimple {
public:
    TGameActionChangeTrackedQuestflags(const std::vector<uint16_t>& questFlagIds, int32_t mode)
        : TGameActionSimple(251)
        , m_questFlagIds(questFlagIds)
        , m_mode(mode)
    {
    }
    const std::vector<uint16_t>& getQuestFlagIds() const { return m_questFlagIds; }
    int32_t getMode() const { return m_mode; }

private:
    std::vector<uint16_t> m_questFlagIds;
    int32_t m_mode;
};

} // namespace quarn::input
