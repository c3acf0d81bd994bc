/*
 * Translates in both directions between the skill wheel and the protocol messages. Requests become
 * protobuf messages that leave through the send signals; incoming grids are checked, converted and
 * published as game actions, while the balance of unspent points goes straight into the storage.
 * The handler keeps no state of its own besides the shared storage.
 */
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include "config/TSkillWheelStorage.h"
#include "cyclopedia/CyclopediaIdentifiers.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "input/TGameActionSimple.h"
#include "protocol/ProtocolEnumConversion.h"
#include "skillwheel/SkillWheelTables.h"

#include <stdexcept>

namespace quarn::skillwheel {

namespace pp = protobuf::protocol;

TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

void TSkillWheelProtocolMessageHandler::requestSkillGrid(quint32 creatureId)
{
    pp::GameclientMessageRequestSkillGrid message;
    message.set_creature_id(creatureId);
    emit sendRequestSkillGrid(message);
}

void TSkillWheelProtocolMessageHandler::applySkillGrid(const std::array<uint32_t, 36>& tilePoints)
{
    pp::GameclientMessageApplySkillGrid message;
    // Only the points are added, without tile numbers, so their order in the list is what tells
    // the tiles apart.
    for (uint32_t points : tilePoints)
        message.add_tile_points(points);
    emit sendApplySkillGrid(message);
}

void TSkillWheelProtocolMessageHandler::requestSkillGridViaCyclopedia(quint32 creatureId)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(creatureId);
    message.set_data_type(static_cast<pp::ECharacterInfoDataType>(protocol::convertClientCharacterInfoType(
        static_cast<int32_t>(cyclopedia::ECharacterInfoDataType::INSPECT_CHARACTER_SKILLWHEEL))));
    emit sendRequestSkillGridViaCyclopedia(message);
}

void TSkillWheelProtocolMessageHandler::handleSkillGridMessage(const pp::GameserverMessageSkillGrid& Message)
{
    // This test must precede the copy: tilePoints has 36 places, and a 37th entry would be written
    // past its end. A wrong count publishes simple action 306 in place of the dialog. The leading
    // :: is needed because plain skillwheel means quarn::skillwheel here.
    if (Message.tile_points_size() != ::skillwheel::tileCount) {
        emit publishGameAction(std::make_shared<input::TGameActionSimple>(306));
        return;
    }
    std::array<uint32_t, 36> tilePoints {};
    std::copy(Message.tile_points().begin(), Message.tile_points().end(), tilePoints.begin());
    const uint8_t vocation = protocol::convertProtocolVocation(Message.vocation());
    const auto openMode = ::skillwheel::skillWheelMessageValues.toSecond(Message.open_mode());
    if (!openMode)
        throw std::runtime_error("unhandled enum value");
    emit publishGameAction(std::make_shared<input::TGameActionOpenOrUpdateSkillWheelDialog>(
        *openMode, vocation, Message.player_id(), Message.total_skill_points(), tilePoints));
}

void TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& Message)
{
    // Balances of other resource types are ignored.
    if (Message.resource_type() == pp::RESOURCE_UNSPENT_SKILL_POINTS)
        m_pStorage->setUnspentSkillPoints(Message.signed_amount());
}

} // namespace quarn::skillwheel
