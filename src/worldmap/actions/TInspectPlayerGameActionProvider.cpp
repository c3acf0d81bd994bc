/*
 * Appends the inspection entries for one player creature, using the inspection state bits stored
 * on it. The player's own character gets a single inspect entry; another player gets inspect or
 * ask first and then, unless the allow-all option is on, exactly one of allow, revoke or invite.
 */
#include "worldmap/actions/TInspectPlayerGameActionProvider.h"

#include "config/TClientOptions.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionCreatureWithName.h"

namespace quarn::creatures {

namespace {

// These codes must agree with the cases 13 to 17 in TCreaturesGameActionHandler, which turns them
// into requests.
constexpr int32_t inviteToInspectAction = 13;
constexpr int32_t askToInspectAction = 14;
constexpr int32_t allowToInspectAction = 15;
constexpr int32_t inspectAction = 16;
constexpr int32_t revokeInspectInvitationAction = 17;

// The bits of a player's inspection state that choose the entries.
constexpr int invitedBit = 0;
// Bit positions, not masks: 2 selects the third bit.
constexpr int mayInspectBit = 2;
constexpr int askedToInspectBit = 3;

} // namespace

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<TCreatureStorage> creatureStorage, std::shared_ptr<config::TClientOptions> clientOptions)
    : m_creatureStorage(std::move(creatureStorage))
    , m_clientOptions(std::move(clientOptions))
{
}

void TInspectPlayerGameActionProvider::getInspectPlayerGameActions(
    input::TGameActionList& actions, uint32_t creatureId) const
{
    const std::shared_ptr<TCreature> creature = m_creatureStorage->getCreature(creatureId);
    if (!creature || creature->getCreatureType() != TCreature::CreatureTypePlayer)
        return;
    const auto add = [&actions, &creature](int32_t type) {
        actions.push_back(
            std::make_shared<input::TGameActionCreatureWithName>(type, creature->getId(), creature->getDisplayName()));
    };
    if (creature->isPlayer()) {
        add(inspectAction);
        return;
    }
    add(creature->getInspectionStateBit(mayInspectBit) ? inspectAction : askToInspectAction);
    if (m_clientOptions && m_clientOptions->getBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled))
        return;
    // Tested before the invited bit, so with both bits set the entry is allow, not revoke.
    if (creature->getInspectionStateBit(askedToInspectBit))
        add(allowToInspectAction);
    else if (creature->getInspectionStateBit(invitedBit))
        add(revokeInspectInvitationAction);
    else
        add(inviteToInspectAction);
}

} // namespace quarn::creatures
