/*
 * Defines the menu templates, action orders and slot sets as objects built at program start, so
 * static initialisers in other source files must not count on them being ready.
 */
#include "container/ContainerTables.h"

namespace quarn::container {

const std::vector<int> objectContextMenuTemplate { 9, 11, 246, 3, 4, 26, 27, 28, 12, 20, 21, 1, 29, 22, 23, 144, 275, 1,
    253, 259, 260, 1, 271, 268, 269, 1, 153 };

const std::vector<int> stashContextMenuTemplate { 273, 1, 246, 1, 275, 1, 259, 260 };

const std::vector<int> containerActionProviderOrder { 9, 11, 246, 3, 4, 26, 27, 20, 21, 22, 23, 12, 39, 144, 78, 198,
    253, 259, 260, 268, 269, 271, 275, 1, 153 };

const std::vector<int> inventoryActionProviderOrder { 9, 11, 246, 3, 4, 26, 27, 39, 144, 78, 198, 253, 259, 260, 269,
    271, 275, 153 };

const std::set<int> inventorySlots { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
const std::set<int> equipmentSlots { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };

// Eleven entries pair 0 with 257 (Qt::UserRole is 256) and so on, up to 10 with 267.
const ::shared::TTranslationTable itemListModelRoles(0, 257, 11);

} // namespace quarn::container
