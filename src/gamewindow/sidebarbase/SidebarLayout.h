#pragma once
// The stored layout of the movable sidebar widgets and the live one: what a save writes for the widgets that
// stand in the columns, and the columns and open requests that bring a stored layout back.

#include "config/SidebarWidgetSettings.h"
#include "gamewindow/sidebarbase/TSidebarID.h"
#include "input/IGameAction.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarn::gamewindow {

// An open widget as the layout sees it: its kind and instance (battle list or container id, else 0), its
// number in its column (0 or less when it has none) and the id of the column it stands in.
struct TOpenWidgetPlace {
    int kind = 0;
    int instance = 0;
    int identifier = -1;
    TSidebarID sidebarId = noSidebarId;
};

// One column per existing column id and per id a widget reports (255 for a widget outside every column, so
// after the left-hand ones), in ascending id; each lists its widgets with a number above 0 by their numbers.
config::TSidebarOpenWidgets collectSidebarLayout(
    const std::vector<TSidebarID>& sidebarIds, const std::vector<TOpenWidgetPlace>& widgets, int leftSidebarCount);

struct TSidebarLayoutRestore {
    int rightSidebars = 1;
    int leftSidebars = 0;
    // The open requests in the order they are to be published; each opens its widget at the bottom of its column.
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    // A window too narrow for the stored columns left some of them out.
    bool collapsed = false;
};

// Every column needs this much width besides what the map keeps.
constexpr int restoredSidebarWidth = 176;
constexpr int gameWindowWidthWithoutSidebars = 240;

// `gameWindowWidth` 0 or less: not known yet, every stored column is restored.
TSidebarLayoutRestore planSidebarLayoutRestore(const config::TSidebarOpenWidgets& stored, double gameWindowWidth);

// Storing the layout that a collapsed restore produced would lose the columns the narrow window left out: it
// is kept back (`collapsedRestoreResult` holds it) until the layout differs, which ends the guard.
bool isLayoutToBeSaved(
    const config::TSidebarOpenWidgets& current, std::optional<config::TSidebarOpenWidgets>& collapsedRestoreResult);

} // namespace quarn::gamewindow
