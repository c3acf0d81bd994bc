/*
 * Compares two game-action contexts, strictly in equals and more loosely in isEquivalent. The kind
 * codes are read first and decide which concrete class the contexts are cast to; the casts are
 * unchecked, so they rely on getKind matching the object's real class. isEquivalent settles the
 * looser matches itself and leaves the remaining pairs of one kind to equals. Neither method
 * changes a context.
 */
#include "input/IGameActionContext.h"

#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationDepotSearchGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"

#include <set>
#include <vector>

namespace quarn::input {

namespace {

// The field of either coordinate kind; the caller has checked the kind.
const worldmap::TWorldMapCoordinate& coordinateOf(const IGameActionContext& context)
{
    // A kind other than the plain coordinate is taken to be the one with a stack position, so
    // passing a third kind here would be undefined behaviour.
    if (context.getKind() == GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE)
        return static_cast<const TLocationWorldMapCoordinateContext&>(context).getCoordinate();
    return static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(context).getCoordinate();
}

bool objectTypesEqual(const TObjectApperanceTypeGameActionContext& a, const TObjectApperanceTypeGameActionContext& b)
{
    // The variants must agree before the switch, because b is cast according to a's variant. A
    // liquid and an upgradeable context with the same type id are therefore unequal here, though
    // isEquivalent matches them.
    if (a.getVariant() != b.getVariant() || a.getTypeId() != b.getTypeId())
        return false;
    switch (a.getVariant()) {
    case OBJECT_APPEARANCE_TYPE_CONTEXT_LIQUID:
        return static_cast<const TLiquidObjectApperanceTypeGameActionContext&>(a).getLiquidType()
            == static_cast<const TLiquidObjectApperanceTypeGameActionContext&>(b).getLiquidType();
    case OBJECT_APPEARANCE_TYPE_CONTEXT_UPGRADEABLE:
        return static_cast<const TUpgradeableObjectApperanceTypeGameActionContext&>(a).getTier()
            == static_cast<const TUpgradeableObjectApperanceTypeGameActionContext&>(b).getTier();
    // Other variants are settled by variant and type id alone; one that carries a further value
    // needs its own case.
    default:
        return true;
    }
}

template <class TContext> const TContext& as(const IGameActionContext& context)
{
    return static_cast<const TContext&>(context);
}

} // namespace

bool IGameActionContext::equals(const IGameActionContext& other) const
{
    // Past this check one kind holds for both objects, which is what allows other to be cast by
    // this object's kind in the cases below.
    if (getKind() != other.getKind())
        return false;
    switch (getKind()) {
    case GAME_ACTION_CONTEXT_INVENTORY:
        return as<TLocationInventoryGameActionContext>(*this).getSlot()
            == as<TLocationInventoryGameActionContext>(other).getSlot();
    case GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT: {
        const auto& a = as<TLocationContainerWithSlotGameActionContext>(*this);
        const auto& b = as<TLocationContainerWithSlotGameActionContext>(other);
        return a.getContainerId() == b.getContainerId() && a.getSlot() == b.getSlot();
    }
    // These kinds have no value to compare, so two contexts of the same one are equal.
    case GAME_ACTION_CONTEXT_BATTLE_LIST:
    case GAME_ACTION_CONTEXT_WORLD_MAP:
        return true;
    case GAME_ACTION_CONTEXT_NPC_CHAT_KEYWORD:
        return as<TLocationNPCChatKeywordGameActionContext>(*this).getKeyword()
            == as<TLocationNPCChatKeywordGameActionContext>(other).getKeyword();
    case GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE:
        return objectTypesEqual(
            as<TObjectApperanceTypeGameActionContext>(*this), as<TObjectApperanceTypeGameActionContext>(other));
    case GAME_ACTION_CONTEXT_OBJECT_CREATURE:
        return as<TObjectCreatureGameActionContext>(*this).getCreatureId()
            == as<TObjectCreatureGameActionContext>(other).getCreatureId();
    case GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE:
        return coordinateOf(*this) == coordinateOf(other);
    case GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION:
        return coordinateOf(*this) == coordinateOf(other)
            && as<TLocationWorldMapCoordinateWithStackPositionContext>(*this).getStackPosition()
            == as<TLocationWorldMapCoordinateWithStackPositionContext>(other).getStackPosition();
    case GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM:
    case GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM:
        return as<TLocationDepotSearchGameActionContext>(*this).getEntry()
            == as<TLocationDepotSearchGameActionContext>(other).getEntry();
    // A context that lands here is unequal even to itself, so equals cannot be used to find such a
    // context again. A new kind without a case above behaves the same way.
    default:
        // NPC and player trade entries and unknown locations never denote the same thing twice.
        return false;
    }
}

// The relation is not transitive: a plain field matches that field at stack position 0 and at
// stack position 1, yet those two do not match each other.
bool IGameActionContext::isEquivalent(const IGameActionContext& other) const
{
    // Only kinds within one group can match more loosely than equals allows. The groups share no
    // kind, so at most one applies to a pair.
    static const std::vector<std::set<int32_t>> kindGroups {
        { GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE, GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION },
        { GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE },
    };
    const int32_t kind = getKind();
    const int32_t otherKind = other.getKind();
    bool preliminary = false;
    for (const std::set<int32_t>& group : kindGroups) {
        if (group.count(kind) == 0 || group.count(otherKind) == 0)
            continue;
        // Object types match on the id alone. Coordinates are compared here only when the kinds
        // differ, as with 10 against 11; two of the same kind leave preliminary false, so that
        // equals judges them below, stack position included.
        if (kind == GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE)
            preliminary = as<TObjectApperanceTypeGameActionContext>(*this).getTypeId()
                == as<TObjectApperanceTypeGameActionContext>(other).getTypeId();
        else if (kind != otherKind)
            preliminary = coordinateOf(*this) == coordinateOf(other);
        break;
    }
    // For mixed kinds equals would answer false, so the group result is final; kinds 0 and 1 share
    // no group and end here with false.
    if (kind != otherKind)
        return preliminary;
    return preliminary || equals(other);
}

} // namespace quarn::input
