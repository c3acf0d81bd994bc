#pragma once
// The order of the entries of the object and stash context menus, the order in
// which the container offers its actions, and the inventory's slot sets.

#include "shared/TTranslationTable.h"

#include <set>
#include <vector>

namespace quarn::container {

// The game-action code that stands for a separator in a menu template.
constexpr int contextMenuSeparator = 1;

// Menus of container windows and the depot search widget, in game-action codes.
extern const std::vector<int> objectContextMenuTemplate;
// Menus of the depot search widget and the stash dialog.
extern const std::vector<int> stashContextMenuTemplate;
// The order in which the container's action provider offers the actions of a container slot and a depot
// search entry (1 picks the first separator the object provider offers).
extern const std::vector<int> containerActionProviderOrder;
// The order in which it offers the actions of an inventory slot.
extern const std::vector<int> inventoryActionProviderOrder;

// Every inventory slot, the store inbox (11) included.
extern const std::set<int> inventorySlots;
// The slots that hold equipment: all but the store inbox.
extern const std::set<int> equipmentSlots;

// The item list models' role indexes 0 to 10 and their Qt role numbers (Qt::UserRole + 1 + index).
extern const ::shared::TTranslationTable itemListModelRoles;

} // namespace quarn::container
