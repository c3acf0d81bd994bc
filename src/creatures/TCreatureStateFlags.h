#pragma once
// The state marks of a creature as its head-up display shows them: five state bytes and the
// list of other icons, compared as a whole so that the display changes only when one does.

#include "creatures/TCreatureOtherIcon.h"

#include <cstdint>
#include <vector>

namespace quarn::creatures {

struct TCreatureStateFlags {
    uint8_t summonMark = 0;
    uint8_t npcSpeechCategory = 0;
    uint8_t guildFlag = 0;
    uint8_t partyFlag = 0;
    uint8_t playerKillerMark = 0;
    std::vector<TCreatureOtherIcon> otherIcons;

    // Equal state bytes and equal icons in the same order.
    bool operator==(const TCreatureStateFlags& other) const;
    bool operator!=(const TCreatureStateFlags& other) const { return !(*this == other); }
};

} // namespace quarn::creatures
