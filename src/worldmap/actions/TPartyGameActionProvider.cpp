/*
 * Chooses party entries by comparing the party flag of the player with that of the clicked
 * creature. Another creature yields at most one membership entry and possibly a join-aggression
 * entry, while clicking the player's own character yields the entries for sharing experience and
 * leaving. The pure decision sits in membershipAction; getPartyGameActions fetches the creatures
 * and builds the actions.
 */
#include "worldmap/actions/TPartyGameActionProvider.h"

#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionSimple.h"

namespace quarn::creatures {

namespace {

// The codes must match the cases in TCreaturesGameActionHandler.
constexpr int32_t joinAggressionAction = 109;
constexpr int32_t inviteToPartyAction = 110;
constexpr int32_t joinPartyAction = 111;
constexpr int32_t revokeInvitationAction = 112;
constexpr int32_t passLeadershipAction = 113;
constexpr int32_t leavePartyAction = 114;

constexpr uint8_t partyFlagNone = 0;
constexpr uint8_t partyFlagLeader = 1;
constexpr uint8_t partyFlagMember = 2;
constexpr uint8_t partyFlagOther = 11;

// The one membership entry the player may choose for another creature, 0 for none: it
// depends on what the player is in a party and what the other creature is to it.
int32_t membershipAction(uint8_t playerFlag, uint8_t otherFlag)
{
    // Flags 0 and 2 are handled alike: towards flag 1 the entry is join, towards 11 none, towards
    // the rest invite.
    const bool playerOutsideParty = playerFlag == partyFlagNone || playerFlag == partyFlagMember;
    if (playerOutsideParty) {
        if (otherFlag == partyFlagLeader)
            return joinPartyAction;
        return otherFlag == partyFlagOther ? 0 : inviteToPartyAction;
    }
    if (playerFlag == partyFlagLeader)
        return otherFlag == partyFlagMember ? revokeInvitationAction : 0;
    // Accepts 4, 6, 8 and 10. A player with 3, 5, 7, 9 or 11 gets no membership entry for others.
    const bool playerLeadsSharingParty = playerFlag >= 4 && playerFlag <= 10 && playerFlag % 2 == 0;
    if (!playerLeadsSharingParty)
        return 0;
    if (otherFlag == partyFlagMember)
        return revokeInvitationAction;
    // Odd flags from 3 to 9: player flag 6 and other flag 5 give pass leadership, while 6 and 4
    // give invite below.
    if (otherFlag >= 3 && otherFlag <= 9 && otherFlag % 2 == 1)
        return passLeadershipAction;
    if (otherFlag == partyFlagNone || otherFlag == partyFlagLeader
        || (otherFlag >= 4 && otherFlag <= 10 && otherFlag % 2 == 0))
        return inviteToPartyAction;
    return 0;
}

} // namespace

TPartyGameActionProvider::TPartyGameActionProvider(
    std::shared_ptr<TCreatureStorage> creatureStorage, std::shared_ptr<game::TPlayerData> playerData)
    : m_creatureStorage(std::move(creatureStorage))
    , m_playerData(std::move(playerData))
{
}

void TPartyGameActionProvider::getPartyGameActions(input::TGameActionList& actions, uint32_t creatureId) const
{
    const std::shared_ptr<TCreature> creature = m_creatureStorage->getCreature(creatureId);
    const std::shared_ptr<TCreature> player = m_creatureStorage->getPlayerCreature();
    if (!creature || !player)
        return;
    const auto named = [&creature](int32_t type) {
        return std::make_shared<input::TGameActionCreatureWithName>(
            type, creature->getId(), creature->getDisplayName());
    };
    if (!creature->isPlayer()) {
        // A result of 0 means no entry, so it is tested before an action is built.
        if (const int32_t action = membershipAction(player->getPartyFlag(), creature->getPartyFlag()))
            actions.push_back(named(action));
    } else if (player->isLeaderOrSharingPartyMember() && !(m_playerData && m_playerData->isFighting())) {
        // Offers the opposite of the current sharing state. While the player is fighting, neither
        // this entry nor leaving is added.
        if (player->isPartyLeader())
            actions.push_back(
                std::make_shared<input::TGameActionSetSharedExperience>(!player->isSharedExperienceEnabled()));
        actions.push_back(std::make_shared<input::TGameActionSimple>(leavePartyAction));
    }
    if (!creature->isPlayer() && creature->hasSharedExperienceState())
        actions.push_back(named(joinAggressionAction));
}

} // namespace quarn::creatures
