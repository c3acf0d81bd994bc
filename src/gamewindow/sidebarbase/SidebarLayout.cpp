/*
 * Converts between the open widgets and the stored layout. Saving groups the widgets by column id
 * in ascending order, and restoring relies on that order: the right-hand columns come first in the
 * stored list, followed by the left-hand ones. The functions keep no state themselves; the guard
 * for a collapsed restore belongs to the caller and is cleared through the reference.
 */
#include "gamewindow/sidebarbase/SidebarLayout.h"

#include "config/OptionFileEnumerations.h"
#include "input/TGameActionOpenContainerInSpecificSidebar.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionToggleWidget.h"

#include <algorithm>
#include <map>

namespace quarn::gamewindow {

config::TSidebarOpenWidgets collectSidebarLayout(
    const std::vector<TSidebarID>& sidebarIds, const std::vector<TOpenWidgetPlace>& widgets, int leftSidebarCount)
{
    std::map<TSidebarID, std::vector<TOpenWidgetPlace>> columns;
    // Indexing creates an empty column, so a sidebar without widgets keeps its place and the
    // columns after it do not shift on restore.
    for (const TSidebarID id : sidebarIds)
        columns[id];
    for (const TOpenWidgetPlace& widget : widgets)
        columns[widget.sidebarId].push_back(widget);

    config::TSidebarOpenWidgets layout;
    layout.leftSidebarCount = leftSidebarCount;
    for (auto& [id, column] : columns) {
        // Widgets with equal numbers stay in the order in which they were passed in.
        std::stable_sort(column.begin(), column.end(),
            [](const TOpenWidgetPlace& a, const TOpenWidgetPlace& b) { return a.identifier < b.identifier; });
        std::vector<config::TSidebarWidgetEntry> entries;
        for (const TOpenWidgetPlace& widget : column)
            if (widget.identifier > 0)
                entries.emplace_back(widget.kind, widget.instance);
        layout.sidebars.push_back(std::move(entries));
    }
    return layout;
}

namespace {

std::shared_ptr<input::IGameAction> makeOpenRequest(const config::TSidebarWidgetEntry& entry, TSidebarID target)
{
    const auto [kind, instance] = entry;
    // Battle lists and containers are told apart by their instance; for the other kinds the kind
    // alone is enough.
    switch (static_cast<config::EWidgetType>(kind)) {
    case config::EWidgetType::BATTLE_LIST:
        return std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
            target, static_cast<uint8_t>(instance));
    case config::EWidgetType::CONTAINER:
        return std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(
            target, static_cast<uint8_t>(instance));
    default:
        return std::make_shared<input::TGameActionToggleWidget>(kind, target);
    }
}

} // namespace

TSidebarLayoutRestore planSidebarLayoutRestore(const config::TSidebarOpenWidgets& stored, double gameWindowWidth)
{
    TSidebarLayoutRestore plan;
    const int storedCount = static_cast<int>(stored.sidebars.size());
    int total = std::max(storedCount, 1);
    // Three stored columns need 3 * 176 + 240 = 768; at 767 only one is restored and the plan
    // counts as collapsed. A single column is kept at any width and never counts as collapsed.
    if (gameWindowWidth > 0 && gameWindowWidth < total * restoredSidebarWidth + gameWindowWidthWithoutSidebars) {
        plan.collapsed = storedCount > 1;
        total = 1;
    }
    // At least one column must remain on the right: 3 in total with 1 on the left gives 2 and 1,
    // while a left count of 3 is dropped to 0.
    plan.leftSidebars = stored.leftSidebarCount < total ? stored.leftSidebarCount : 0;
    plan.rightSidebars = total - plan.leftSidebars;

    const auto addColumn = [&plan, &stored](int storedIndex, TSidebarID target) {
        for (const config::TSidebarWidgetEntry& entry : stored.sidebars[static_cast<size_t>(storedIndex)])
            plan.actions.push_back(makeOpenRequest(entry, target));
    };
    // With nothing stored there is still one right-hand column, but no entry to read for it, hence
    // the bound by storedCount.
    for (int i = 0; i < std::min(storedCount, plan.rightSidebars); ++i)
        addColumn(i, static_cast<TSidebarID>(i));
    // With 2 right and 1 left, stored column 2 goes to firstLeftSidebarId.
    for (int j = 0; j < std::min(storedCount, plan.leftSidebars); ++j)
        if (plan.rightSidebars + j < storedCount)
            addColumn(plan.rightSidebars + j, static_cast<TSidebarID>(firstLeftSidebarId + j));
    return plan;
}

bool isLayoutToBeSaved(
    const config::TSidebarOpenWidgets& current, std::optional<config::TSidebarOpenWidgets>& collapsedRestoreResult)
{
    if (collapsedRestoreResult && *collapsedRestoreResult == current)
        return false;
    // Once the layout has differed, returning to the collapsed one is saved like any other.
    collapsedRestoreResult.reset();
    return true;
}

} // namespace quarn::gamewindow
