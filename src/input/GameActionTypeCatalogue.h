#pragma once
// Every game-action type code the client produces or handles: the class that carries it,
// what it asks for, the context-menu caption and the hotkey actions that produce it.

#include <cstdint>
#include <vector>

namespace quarn::input {

struct TGameActionTypeInfo {
    int32_t code;
    // Empty where no class is named for the code (the session-dump player's pause and resume).
    const char* className;
    const char* meaning;
    // Translation ids under which a context menu shows the action; some codes have two
    // (chosen by the place or by the action's flag).
    std::vector<const char*> contextMenuCaptionIds;
    // Names of the hotkey actions that produce the action.
    std::vector<const char*> hotkeyActionNames;
};

// Ordered by code; codes that are not used have no row.
const std::vector<TGameActionTypeInfo>& gameActionTypeCatalogue();
// The row of a code; null for a code that is not used.
const TGameActionTypeInfo* findGameActionType(int32_t code);

} // namespace quarn::input
