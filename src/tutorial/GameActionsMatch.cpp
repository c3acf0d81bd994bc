/*
 * Decides whether an action the player performed counts as the one that was expected.
 * gameActionsMatch first demands equal type numbers and then hands both actions to a comparison
 * for that type, which casts them to their class and compares the parts that matter. Contexts are
 * compared either exactly or by the looser isEquivalent, depending on the action. A failed cast,
 * or data a comparison insists on but does not find, yields no match rather than an error.
 */
#include "tutorial/GameActionsMatch.h"

#include "input/IGameActionContext.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseWith.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "sound/TGameActionSendChatMessage.h"

#include <optional>

namespace quarn::tutorial {

namespace {

using TContextPointer = std::shared_ptr<input::IGameActionContext>;

// These numbers must agree with what getType() returns for the actions; the switch in
// gameActionsMatch relies on them.
constexpr int32_t matchedUseType = 3;
constexpr int32_t matchedUseWithType = 4;
constexpr int32_t matchedOpenInNewWindowType = 27;
constexpr int32_t matchedAttackType = 33;
constexpr int32_t matchedMoveObjectType = 39;
constexpr int32_t matchedMovementIntentType = 41;
constexpr int32_t matchedGreetType = 70;
constexpr int32_t matchedNpcChatMessageType = 203;

// Two absent contexts are alike; an absent one is like no present one.
bool matchContextsEqual(const TContextPointer& Expected, const TContextPointer& Actual)
{
    if (!Expected || !Actual)
        return !Expected && !Actual;
    return Expected->equals(*Actual);
}

// Treats absent contexts as matchContextsEqual does, but leaves it to the expected context to say
// what is equivalent. Moves and use-with actions compare their locations this way, whereas plain
// uses demand exact equality.
bool matchContextsEquivalent(const TContextPointer& Expected, const TContextPointer& Actual)
{
    if (!Expected || !Actual)
        return !Expected && !Actual;
    return Expected->isEquivalent(*Actual);
}

// The type id when the context names an object type, of whatever variant.
std::optional<uint16_t> matchObjectTypeId(const TContextPointer& Context)
{
    // The kind check is what justifies the unchecked static_cast below.
    if (!Context || Context->getKind() != input::GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE)
        return std::nullopt;
    return static_cast<const input::TObjectApperanceTypeGameActionContext&>(*Context).getTypeId();
}

// Attacks are creature actions, greetings an action of their own; both name the creature.
std::optional<uint32_t> matchCreatureId(const input::IGameAction& Action)
{
    if (const auto* creature = dynamic_cast<const input::TGameActionCreature*>(&Action))
        return creature->getCreatureId();
    if (const auto* greeting = dynamic_cast<const input::TGameActionStartTalkingToNPC*>(&Action))
        return greeting->getCreatureId();
    return std::nullopt;
}

// Unlike absent contexts, two absent intents do not match: both actions must carry one.
bool movementIntentsMatch(const input::IGameAction& Expected, const input::IGameAction& Actual)
{
    const auto* expected = dynamic_cast<const input::TGameActionPlayerMovementIntent*>(&Expected);
    const auto* actual = dynamic_cast<const input::TGameActionPlayerMovementIntent*>(&Actual);
    return expected && actual && expected->getIntent() && actual->getIntent()
        && expected->getIntent()->equals(*actual->getIntent());
}

bool movesMatch(const input::IGameAction& Expected, const input::IGameAction& Actual)
{
    const auto* expected = dynamic_cast<const input::TGameActionMoveObject*>(&Expected);
    const auto* actual = dynamic_cast<const input::TGameActionMoveObject*>(&Actual);
    if (!expected || !actual)
        return false;
    // The type is tested for presence as well as equality, because two empty optionals compare
    // equal: without the test, two moves whose contexts name no object type would pass this part.
    // Only the id counts here, not the variant, and the count must be the same, so moving 3 pieces
    // does not match an expected 5.
    const std::optional<uint16_t> actualType = matchObjectTypeId(actual->getObjectContext());
    return matchContextsEquivalent(expected->getSourceLocationContext(), actual->getSourceLocationContext())
        && matchContextsEquivalent(expected->getDestinationLocationContext(), actual->getDestinationLocationContext())
        && actualType && actualType == matchObjectTypeId(expected->getObjectContext())
        && expected->getCount() == actual->getCount();
}

// Location and object must both be exactly equal; a context absent from both actions counts as
// equal.
bool usesMatch(const input::IGameAction& Expected, const input::IGameAction& Actual)
{
    const auto* expected = dynamic_cast<const input::TGameActionUse*>(&Expected);
    const auto* actual = dynamic_cast<const input::TGameActionUse*>(&Actual);
    return expected && actual && matchContextsEqual(expected->getLocationContext(), actual->getLocationContext())
        && matchContextsEqual(expected->getObjectContext(), actual->getObjectContext());
}

bool useWithsMatch(const input::IGameAction& Expected, const input::IGameAction& Actual)
{
    const auto* expected = dynamic_cast<const input::TGameActionUseWith*>(&Expected);
    const auto* actual = dynamic_cast<const input::TGameActionUseWith*>(&Actual);
    if (!expected || !actual)
        return false;
    // A target counts only if both its location and its object are there. An action with just one
    // of them is treated as having none, but the comparisons of the target contexts below still
    // tell it from an action with neither.
    const auto hasTarget = [](const input::TGameActionUseWith& Action) {
        return Action.getTargetLocationContext() && Action.getTargetObjectContext();
    };
    // The exact comparison of the object contexts would accept two absent ones, so this id is
    // required to make sure that an object type is named at all.
    const std::optional<uint16_t> actualType = matchObjectTypeId(actual->getObjectContext());
    // The same object type: same id and the same liquid or upgrade, as exact equality of the contexts says.
    return hasTarget(*expected) == hasTarget(*actual)
        && matchContextsEquivalent(expected->getLocationContext(), actual->getLocationContext())
        && matchContextsEquivalent(expected->getTargetLocationContext(), actual->getTargetLocationContext())
        && actualType && matchContextsEqual(expected->getObjectContext(), actual->getObjectContext())
        && matchContextsEqual(expected->getTargetObjectContext(), actual->getTargetObjectContext());
}

bool npcChatMessagesMatch(const input::IGameAction& Expected, const input::IGameAction& Actual)
{
    const auto* expected = dynamic_cast<const input::TGameActionSendChatMessage*>(&Expected);
    const auto* actual = dynamic_cast<const input::TGameActionSendChatMessage*>(&Actual);
    // Only the text is compared, as it stands; any other data in the chat message has no
    // influence.
    return expected && actual && expected->getText() == actual->getText();
}

} // namespace

bool gameActionsMatch(
    const std::shared_ptr<input::IGameAction>& Expected, const std::shared_ptr<input::IGameAction>& Actual)
{
    // A missing action matches nothing, not even another missing one. Since both types are equal
    // from here on, switching on the expected one is enough, and an attack is never compared with
    // a greeting although they share a branch.
    if (!Expected || !Actual || Expected->getType() != Actual->getType())
        return false;
    switch (Expected->getType()) {
    case matchedMovementIntentType:
        return movementIntentsMatch(*Expected, *Actual);
    case matchedMoveObjectType:
        return movesMatch(*Expected, *Actual);
    case matchedAttackType:
    case matchedGreetType: {
        // The expected id must exist, because two empty optionals would compare equal. Two attacks
        // on creature 7 match; two actions from which no id can be read do not.
        const std::optional<uint32_t> expected = matchCreatureId(*Expected);
        return expected && expected == matchCreatureId(*Actual);
    }
    // Opening in a new window is compared like a plain use, yet the two do not match each other,
    // as their types 3 and 27 already differ above.
    case matchedUseType:
    case matchedOpenInNewWindowType:
        return usesMatch(*Expected, *Actual);
    case matchedNpcChatMessageType:
        return npcChatMessagesMatch(*Expected, *Actual);
    case matchedUseWithType:
        return useWithsMatch(*Expected, *Actual);
    // A type without a case does not match even an identical action, so a newly supported action
    // needs both a constant and a case here.
    default:
        return false;
    }
}

} // namespace quarn::tutorial
