/*
 * Compares two sets of state flags member by member, stopping at the first difference, with the
 * other icons compared last.
 */
#include "creatures/TCreatureStateFlags.h"

namespace quarn::creatures {

bool TCreatureStateFlags::operator==(const TCreatureStateFlags& other) const
{
    return summonMark == other.summonMark && npcSpeechCategory == other.npcSpeechCategory
        && guildFlag == other.guildFlag && partyFlag == other.partyFlag && playerKillerMark == other.playerKillerMark
        && otherIcons == other.otherIcons;
}

} // namespace quarn::creatures
