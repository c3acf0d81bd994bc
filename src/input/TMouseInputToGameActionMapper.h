#pragma once
// Turns a mouse click into one game action: the clicked place's kind, the button and the
// modifiers pick, by the selected control and loot scheme, the action types to look for in
// the candidate list of the clicked place. One per client.

#include "input/ContextMenuTemplates.h"
#include "input/MouseControlTables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace quarn::input {

class TMouseInputToGameActionMapper {
public:
    virtual ~TMouseInputToGameActionMapper() = default;

    // Adds or replaces the table of a control scheme; takes effect with the next selectScheme.
    void insertScheme(int32_t controlScheme, TMouseControlTable table);
    // Makes the scheme's table active; scheme 1 is first changed by the loot scheme. A scheme
    // without a table falls back to scheme 1 (logged); without a table 1 either the active
    // table becomes empty and no click does anything.
    void selectScheme(int32_t controlScheme, int32_t lootScheme);
    int32_t getControlScheme() const { return m_controlScheme; }
    const TMouseControlTable& getActiveTable() const { return m_activeTable; }

    // The action types of the active table for the click, in order of preference; empty when no row matches.
    std::vector<int32_t> findMouseActionTypes(int32_t placeKind, int32_t button, int32_t modifiers) const;
    // The first candidate of the first listed type that has one, or an empty pointer.
    std::shared_ptr<IGameAction> resolveMouseClickAction(
        int32_t placeKind, int32_t button, int32_t modifiers, const TGameActionList& candidates) const;

private:
    int32_t m_controlScheme = 0;
    TMouseControlTable m_activeTable;
    std::map<int32_t, TMouseControlTable> m_schemes;
};

} // namespace quarn::input
