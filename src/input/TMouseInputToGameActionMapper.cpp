/*
 * Keeps one stored table per control scheme and a working copy that clicks are matched against.
 * insertScheme fills the store, selectScheme copies a table out of it and adapts the copy for
 * scheme 1, and both lookups read that copy. Until selectScheme has run the copy is empty, so a
 * lookup has no rows to match.
 */
#include "input/TMouseInputToGameActionMapper.h"

#include <QDebug>
#include <Qt>

#include <algorithm>

namespace quarn::input {

namespace {

constexpr int32_t classicControlScheme = 1;

TMouseControlTable::iterator findMouseControlRow(TMouseControlTable& table, int kind, int button, int modifiers)
{
    // The modifiers must be equal, not merely contained, and the first matching row wins.
    return std::find_if(table.begin(), table.end(), [&](const TMouseControlRow& row) {
        return row.objectKind == kind && row.button == button && row.modifiers == modifiers;
    });
}

// The classic scheme's rows for where the quick loot sits: 0 on a right click, 1 on
// Shift with a right click (the table as it stands), 2 on a left click.
void applyLootScheme(TMouseControlTable& table, int32_t lootScheme)
{
    const int worldMap = MOUSE_CONTROL_WORLD_MAP;
    const int objectSlot = MOUSE_CONTROL_OBJECT_SLOT;
    if (lootScheme == 0) {
        const auto rightClick = findMouseControlRow(table, worldMap, Qt::RightButton, Qt::NoModifier);
        if (rightClick != table.end()) {
            auto& actions = rightClick->actions;
            const auto use = std::find(actions.begin(), actions.end(), 3);
            // Puts 12 right behind 3, or last when the row has no 3: { 33, 3, 5 } would become {
            // 33, 3, 12, 5 }.
            actions.insert(use == actions.end() ? actions.end() : use + 1, 12);
        }
        const auto shiftRightClick = findMouseControlRow(table, worldMap, Qt::RightButton, Qt::ShiftModifier);
        if (shiftRightClick != table.end())
            shiftRightClick->actions = { 3, 5, 4, 26, 27, 158 };
        const auto slotLeftClick = findMouseControlRow(table, objectSlot, Qt::LeftButton, Qt::NoModifier);
        // Goes in front of the left-click row, or at the end when there is none. The row iterators
        // found earlier are not used after this insertion, which may invalidate them.
        table.insert(slotLeftClick,
            TMouseControlRow { objectSlot, Qt::RightButton, Qt::NoModifier, { 33, 34, 3, 5, 4, 26, 27, 158 } });
    } else if (lootScheme == 2) {
        const auto leftClick = findMouseControlRow(table, worldMap, Qt::LeftButton, Qt::NoModifier);
        if (leftClick != table.end())
            leftClick->actions.insert(leftClick->actions.begin(), 12);
        const auto shiftRightClick = findMouseControlRow(table, worldMap, Qt::RightButton, Qt::ShiftModifier);
        if (shiftRightClick != table.end())
            table.erase(shiftRightClick);
    }
}

} // namespace

void TMouseInputToGameActionMapper::insertScheme(int32_t controlScheme, TMouseControlTable table)
{
    m_schemes[controlScheme] = std::move(table);
}

void TMouseInputToGameActionMapper::selectScheme(int32_t controlScheme, int32_t lootScheme)
{
    // The scheme number comes from the options file; an unknown one must not leave the
    // options slot with an exception.
    if (m_schemes.count(controlScheme) == 0) {
        qWarning().noquote() << QStringLiteral("Mouse control scheme %1 has no table; scheme %2 is used.")
                                    .arg(controlScheme)
                                    .arg(classicControlScheme);
        controlScheme = classicControlScheme;
    }
    // Stores the number after the fallback, so getControlScheme reports 1 and not the unknown
    // number asked for.
    m_controlScheme = controlScheme;
    const auto scheme = m_schemes.find(controlScheme);
    if (scheme == m_schemes.end()) {
        m_activeTable.clear();
        return;
    }
    // The loot changes must go into a copy. Made in the stored table, they would pile up:
    // selecting scheme 1 with loot scheme 0 twice would insert 12 twice.
    m_activeTable = scheme->second;
    if (controlScheme == classicControlScheme)
        applyLootScheme(m_activeTable, lootScheme);
}

std::vector<int32_t> TMouseInputToGameActionMapper::findMouseActionTypes(
    int32_t placeKind, int32_t button, int32_t modifiers) const
{
    return findMouseControlActions(m_activeTable, placeKind, button, modifiers);
}

// The order of the row decides, not that of the candidates: with types { 12, 3 } and candidates of
// type 3 and then 12, the action of type 12 is returned.
std::shared_ptr<IGameAction> TMouseInputToGameActionMapper::resolveMouseClickAction(
    int32_t placeKind, int32_t button, int32_t modifiers, const TGameActionList& candidates) const
{
    // The first type of the row that a candidate has, as selectGameActionsByType would put first.
    if (const std::vector<int>* types = findMouseControlRowActions(m_activeTable, placeKind, button, modifiers))
        for (const int32_t type : *types)
            if (std::shared_ptr<IGameAction> action = findGameActionByType(candidates, type))
                return action;
    // Covers both a click without a row and a row whose types no candidate has.
    return nullptr;
}

} // namespace quarn::input
