#pragma once
// Where a game action happens or on what it acts: a location (slot, map field, list) or an
// object (a type or a creature). Immutable values held by shared pointer.

#include <cstdint>
#include <memory>

namespace quarn::input {

enum EGameActionContextKind : int32_t {
    GAME_ACTION_CONTEXT_INVENTORY = 0,
    GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT = 1,
    GAME_ACTION_CONTEXT_BATTLE_LIST = 2,
    GAME_ACTION_CONTEXT_WORLD_MAP = 3,
    GAME_ACTION_CONTEXT_NPC_TRADE = 4,
    GAME_ACTION_CONTEXT_PLAYER_TRADE = 5,
    GAME_ACTION_CONTEXT_UNKNOWN_LOCATION = 6,
    GAME_ACTION_CONTEXT_NPC_CHAT_KEYWORD = 7,
    GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE = 8,
    GAME_ACTION_CONTEXT_OBJECT_CREATURE = 9,
    GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE = 10,
    GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION = 11,
    GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM = 12,
    GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM = 13,
};

class IGameActionContext {
public:
    virtual ~IGameActionContext() = default;
    virtual int32_t getKind() const = 0;

    // Exact equality: same kind and same identifying values (flag bytes of a container
    // slot do not count; unknown locations and trade entries never equal anything).
    bool equals(const IGameActionContext& other) const;
    // Same place or object: a field equals the same field with a stack position, and an
    // object type matches whatever its liquid or tier.
    bool isEquivalent(const IGameActionContext& other) const;
};

} // namespace quarn::input
