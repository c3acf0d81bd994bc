#include "game/TSpellDataModifications.h"

#include "protobuf/protocol_enums.pb.h"

namespace quarn::game {

void applySpellDataModifications(const TSpellDataModifications& modifications, TSpellInfo& info)
{
    const auto entry = modifications.find(info.enumId);
    if (entry == modifications.end())
        return;
    for (const auto& [type, value] : entry->second) {
        switch (type) {
        case protobuf::protocol::SPELL_MODIFICATION_MANA:
            info.manaCost = value;
            break;
        case protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS:
            info.cooldown = value;
            break;
        case protobuf::protocol::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS:
            info.cooldownSecondaryGroup = value;
            break;
        default:
            break;
        }
    }
}

} // namespace quarn::game
