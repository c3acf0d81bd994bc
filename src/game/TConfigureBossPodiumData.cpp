/*
 * Copies the server's podium message into plain members once, in the constructor, so the dialog
 * data does not depend on the message afterwards.
 */
#include "game/TConfigureBossPodiumData.h"

#include "appearances/ECreatureLookDirection.h"
#include "protocol/ProtocolEnumConversion.h"

namespace quarn::game {

TConfigureBossPodiumData::TConfigureBossPodiumData(
    const protobuf::protocol::GameserverMessageConfigureBossPodium& message)
    : playerOutfit(makeOutfitDescription(message.outfit()))
    , selectedBossRaceId(static_cast<uint16_t>(message.boss_race_id()))
{
    // The bosses keep the message's order, and no skins leave the list empty.
    for (const auto& skin : message.boss_skins())
        bosses.push_back({ QString::fromStdString(skin.name()), static_cast<int32_t>(skin.race_id()),
            makeOutfitDescription(skin.outfit()) });
    // An absent configuration reads as the record's defaults, all zero.
    const protobuf::protocol::ShowOffSocketConfiguration& podium = message.podium_configuration();
    // Protobuf returns a default instance for an unset nested message, so the chained calls need
    // no presence checks.
    podiumPosition = protocol::toWorldMapCoordinate(podium.target().coordinate());
    podiumStackPosition = static_cast<uint8_t>(podium.target().stack_position());
    podiumTypeId = static_cast<uint16_t>(podium.target().type_id());
    showSocket = podium.show_socket();
    showOutfit = podium.show_outfit();
    // The member still holds its initial 2 here, and that value is handed over as the alternative
    // to the podium's direction.
    lookDirection = static_cast<uint8_t>(appearances::lookDirectionOr(
        podium.direction(), static_cast<appearances::ECreatureLookDirection>(lookDirection)));
}

} // namespace quarn::game
