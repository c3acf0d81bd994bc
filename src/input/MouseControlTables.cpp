/*
 * Holds the click tables of the three control schemes, the lookup that picks a row from them, and
 * two key lists for movement. A lookup takes one scheme's table from mouseControlTables and scans
 * its rows in order, preferring rows of the clicked kind over rows of kind 0. Row order is
 * therefore part of the data: among rows of a specific kind the first match wins, among rows of
 * kind 0 the last.
 */
#include "input/MouseControlTables.h"

#include <Qt>

namespace quarn::input {

namespace {

// The Qt flags are kept as plain int because the lookup compares whole values with ==, not single
// bits. A row for Alt does not match Ctrl+Alt, which is why several rows appear once with A and
// again with CA.
constexpr int L = Qt::LeftButton;
constexpr int R = Qt::RightButton;
constexpr int M = Qt::MiddleButton;
constexpr int none = Qt::NoModifier;
constexpr int S = Qt::ShiftModifier;
constexpr int C = Qt::ControlModifier;
constexpr int A = Qt::AltModifier;
constexpr int CA = Qt::ControlModifier | Qt::AltModifier;
constexpr int SC = Qt::ShiftModifier | Qt::ControlModifier;
// This value equals Shift, Ctrl and Alt combined, so a row cannot ask for exactly those three held
// together: it would match every modifier state.
constexpr int any = anyModifiers;

// Action lists shared by several rows: use and open; use, open and the
// message; attack; attack and the message; attack or use; look.
const std::vector<int> useActions { 3, 5, 4, 26, 27 };
// The schemes below copy these lists while they are being constructed, so the lists must stay
// above them in this file.
const std::vector<int> useActionsOrMessage { 3, 5, 4, 26, 27, 158 };
const std::vector<int> attackActions { 33, 34 };
const std::vector<int> attackActionsOrMessage { 33, 34, 158 };
const std::vector<int> attackOrUseActions { 33, 34, 3, 5, 4, 26, 27, 158 };
const std::vector<int> lookActions { 9, 10, 158 };

// A row of a specific kind replaces the kind 0 row entirely, with no merging of actions.
// Shift+right on kind 3 gives only 158 here, not the 12 of kind 0, while Shift+left on kind 1 has
// no row of its own and falls back to lookActions.
const TMouseControlTable classicScheme {
    { 0, L, none, { 41 } },
    { 0, M, none, lookActions },
    { 0, L, S, lookActions },
    { 0, L, C, { 2, 158 } },
    { 0, L, A, { 33, 158 } },
    { 0, L, CA, { 33, 158 } },
    { 0, R, none, attackOrUseActions },
    { 0, R, C, { 2, 158 } },
    { 0, R, S, { 12 } },
    { 1, L, none, attackActions },
    { 1, R, none, { 2 } },
    { 2, L, none, lookActions },
    { 2, R, none, { 2 } },
    { 3, L, none, { 12 } },
    { 3, L, A, useActions },
    { 3, L, CA, useActions },
    { 3, R, S, { 158 } },
    { 4, R, any, { 2 } },
    { 5, R, any, { 2 } },
    { 6, R, any, { 2 } },
    { 6, L, SC, { 24 } },
    { 6, L, any, { 41 } },
    { 7, R, any, { 2 } },
    { 8, L, none, { 273 } },
    { 8, R, none, { 2 } },
    { 9, L, none, { 279 } },
    { 9, R, any, { 2 } },
    { 9, L, SC, { 24 } },
    { 9, L, S, { 41 } },
    { 10, R, none, { 2 } },
};

// The kind 0 row for the right button with any modifiers must precede its exact rows, since the
// last match wins there: Ctrl+right ends at useActionsOrMessage and Alt+right stays at 158. For
// kind 6 it is the reverse: the SC row comes before the any row, or Ctrl+Shift+left would give 41
// instead of 24.
const TMouseControlTable legacyScheme {
    { 0, L, none, { 41 } },
    { 0, M, none, { 41 } },
    { 0, L, S, lookActions },
    { 0, L, C, useActionsOrMessage },
    { 0, L, A, attackActionsOrMessage },
    { 0, L, CA, attackActionsOrMessage },
    { 0, R, any, { 158 } },
    { 0, R, C, useActionsOrMessage },
    { 0, R, none, { 2, 158 } },
    { 0, R, S, { 12 } },
    { 1, L, none, attackActions },
    { 1, L, C, { 2 } },
    { 2, L, none, lookActions },
    { 2, L, C, { 2 } },
    { 3, L, A, { 2 } },
    { 3, L, CA, { 2 } },
    { 3, R, S, { 12 } },
    { 4, R, any, { 2 } },
    { 5, R, any, { 2 } },
    { 6, R, any, { 2 } },
    { 6, L, SC, { 24 } },
    { 6, L, any, { 41 } },
    { 7, R, any, { 2 } },
    { 8, L, none, { 273 } },
    { 8, R, none, { 2 } },
    { 9, L, none, { 279 } },
    { 9, R, any, { 2 } },
    { 9, L, SC, { 24 } },
    { 9, L, S, { 41 } },
    { 10, R, none, { 2 } },
};

// Kinds 1 and 2 have no rows here, so a plain left click on them falls back to the kind 0 row and
// gives 198.
const TMouseControlTable leftSmartClickScheme {
    { 0, L, none, { 198 } },
    { 0, L, S, lookActions },
    { 0, L, C, { 41, 158 } },
    { 0, L, A, { 12, 158 } },
    { 0, M, none, { 41, 158 } },
    { 0, R, none, { 2, 158 } },
    { 3, L, C, { 27 } },
    { 3, L, A, { 12 } },
    { 6, L, SC, { 24 } },
    { 4, R, any, { 2 } },
    { 5, R, any, { 2 } },
    { 7, R, any, { 2 } },
    { 8, L, none, { 273 } },
    { 8, R, none, { 2 } },
    { 9, L, none, { 279 } },
    { 9, R, any, { 2 } },
    { 9, L, SC, { 24 } },
    { 9, L, S, { 41 } },
    { 10, R, none, { 2 } },
};

} // namespace

const std::map<int, TMouseControlTable>& mouseControlTables()
{
    // The tables are copied on the first call, so that call must come after this file's constants
    // are constructed, not from another file's static initializer.
    static const std::map<int, TMouseControlTable> tables {
        { 1, classicScheme },
        { 2, legacyScheme },
        { 3, leftSmartClickScheme },
    };
    return tables;
}

const std::vector<int>* findMouseControlRowActions(
    const TMouseControlTable& table, int objectKind, int button, int modifiers)
{
    const TMouseControlRow* anyKindRow = nullptr;
    for (const TMouseControlRow& row : table) {
        const bool matches = (row.objectKind == objectKind || row.objectKind == 0) && row.button == button
            && (row.modifiers == modifiers || row.modifiers == anyModifiers);
        if (!matches)
            continue;
        // A row of the clicked kind ends the scan at once, even if a kind 0 row matched earlier.
        if (row.objectKind != 0)
            return &row.actions;
        // Later matches overwrite earlier ones. A click on kind 0 itself also takes this path, so
        // it gets the last matching row too.
        anyKindRow = &row;
    }
    // The pointer refers into the caller's table and stays valid only while that table lives and
    // is not modified.
    return anyKindRow ? &anyKindRow->actions : nullptr;
}

std::vector<int> findMouseControlActions(const TMouseControlTable& table, int objectKind, int button, int modifiers)
{
    const std::vector<int>* actions = findMouseControlRowActions(table, objectKind, button, modifiers);
    return actions ? *actions : std::vector<int> {};
}

const std::vector<std::pair<int, bool>> movementBlockingModifierKeys {
    { Qt::Key_Shift, false },
    { Qt::Key_Control, false },
    { Qt::Key_Alt, false },
    { Qt::Key_Meta, false },
    { Qt::Key_AltGr, false },
};

// Qt reports the same key code for a keypad arrow as for a plain one, so each arrow is listed
// twice and only the flag tells them apart.
const std::vector<std::pair<int, bool>> movementArrowKeys {
    { Qt::Key_Up, false },
    { Qt::Key_Down, false },
    { Qt::Key_Left, false },
    { Qt::Key_Right, false },
    { Qt::Key_Up, true },
    { Qt::Key_Down, true },
    { Qt::Key_Left, true },
    { Qt::Key_Right, true },
};

} // namespace quarn::input
