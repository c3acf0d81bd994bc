/*
 * Defines once, for the whole program, the word tables and loot value words; the header's extern
 * declarations, included first, give these const objects the external linkage that other source
 * files need to link.
 */
#include "config/CharacterConfigurationKeys.h"

namespace quarn::config {

const ::shared::TEnumTextMap<int> statusBarPositionNames {
    { 0, "off" },
    { 1, "top" },
    { 2, "bottom" },
    { 3, "left" },
    { 4, "right" },
};

const ::shared::TEnumTextMap<int> statusBarStyleNames {
    { 0, "default" },
    { 1, "compact" },
    { 2, "large" },
    { 3, "parallel" },
};

const ::shared::TEnumTextMap<int> lootListTypeNames {
    { 0, "blacklist" },
    { 1, "whitelist" },
};

const QString marketLootValueSource = QStringLiteral("market");
const QString npcLootValueSource = QStringLiteral("npc");

} // namespace quarn::config
