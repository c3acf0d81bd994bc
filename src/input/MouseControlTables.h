#pragma once
// What a mouse click does under each control scheme: rows of (clicked kind,
// button, modifiers) with the game-action codes to try, in order of preference.

#include <map>
#include <utility>
#include <vector>

namespace quarn::input {

// Kinds of clicked things; 0 in a row matches every kind.
enum EMouseControlObjectKind {
    MOUSE_CONTROL_WORLD_MAP = 0,
    MOUSE_CONTROL_BATTLE_LIST_ENTRY = 1,
    MOUSE_CONTROL_PARTY_BATTLE_LIST_ENTRY = 2,
    MOUSE_CONTROL_OBJECT_SLOT = 3,
    MOUSE_CONTROL_CHAT_TAB = 4,
    MOUSE_CONTROL_CHAT_TEXT = 5,
    MOUSE_CONTROL_MINIMAP = 6,
    MOUSE_CONTROL_VIP_ENTRY = 7,
    MOUSE_CONTROL_STASH = 8,
    MOUSE_CONTROL_CYCLOPEDIA_MAP = 9,
    MOUSE_CONTROL_DEPOT_SEARCH = 10,
};

// A row's modifiers that match every combination of Shift, Ctrl and Alt.
constexpr int anyModifiers = 0x0E000000;

struct TMouseControlRow {
    int objectKind;
    // Qt::MouseButton
    int button;
    // Qt::KeyboardModifiers, or anyModifiers
    int modifiers;
    // Game-action type codes in order of preference.
    std::vector<int> actions;
};

using TMouseControlTable = std::vector<TMouseControlRow>;

// The scheme numbers of the client options: 1 classic, 2 legacy, 3 left smart click.
const std::map<int, TMouseControlTable>& mouseControlTables();

// The actions of the first matching row of the clicked kind, else of the last
// matching row of any kind (0), else none.
std::vector<int> findMouseControlActions(const TMouseControlTable& table, int objectKind, int button, int modifiers);
// The same row's actions in place; null where findMouseControlActions gives none.
const std::vector<int>* findMouseControlRowActions(
    const TMouseControlTable& table, int objectKind, int button, int modifiers);

// Keys that stop a movement key from moving the player while held: (Qt key, keypad flag).
extern const std::vector<std::pair<int, bool>> movementBlockingModifierKeys;
// The arrow keys, plain and on the keypad, that the key handler passes to movement.
extern const std::vector<std::pair<int, bool>> movementArrowKeys;

} // namespace quarn::input
