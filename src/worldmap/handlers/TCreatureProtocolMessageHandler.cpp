/*
 * Applies the server's creature messages to the creature storage and the world map storage. Most
 * handlers pass the creature record they carry to updateOrCreateCreatureFromProtobuf, which finds
 * or creates the creature and lets applyCreatureData write the fields that are present. Moves,
 * marks, the player's id and a cleared target have handlers of their own. A record or mark for an
 * unknown creature is logged and dropped, while a move for one throws. The minimap storage is
 * optional and is set after construction.
 */
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"

#include "appearances/ColorTables.h"
#include "appearances/ECreatureLookDirection.h"
#include "minimap/TMinimapTileStorage.h"
#include "worldmap/ProtocolCoordinates.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::creatures {

namespace protocol = quarn::protobuf::protocol;

namespace {
// Stands for no colour in a permanent mark, so it is compared before the index is turned into a
// colour.
constexpr uint32_t noMarkColour = 255;
constexpr uint32_t temporaryMark = 1;
constexpr uint32_t permanentMark = 2;

QColor colourOfIndex(uint32_t index)
{
    // Only the low byte counts: index 258 gives the colour of index 2.
    return appearances::colorFromEightBitIndex(static_cast<uint8_t>(index));
}

// A flag or vocation the client only keeps and shows: one it does not know is none at all, so that
// nothing draws, lists, filters or offers anything for it, and the creature that carries it is kept.
uint8_t declaredValueOrNone(int value, bool (*isDeclared)(int))
{
    // The full int is tested before it is narrowed, so an undeclared 257 becomes 0 and is not
    // mistaken for 1.
    return isDeclared(value) ? static_cast<uint8_t>(value) : 0;
}

// An icon the protocol declares, or nothing: no picture stands for another.
template <typename TIcon> std::optional<TCreatureOtherIcon> declaredIcon(int value, bool (*isDeclared)(int), uint16_t number)
{
    if (!isDeclared(value))
        return std::nullopt;
    // TIcon records which of the two enums the byte belongs to, as the same number can occur in
    // both.
    return TCreatureOtherIcon { TIcon { static_cast<uint8_t>(value) }, number };
}
} // namespace

// Chooses between the two icon kinds a record entry may carry. For a creature that is no player
// the creature icon wins, and if its value is undeclared the result is empty without trying the
// player icon. For a player the creature icon is skipped, so an entry with both gives the player
// icon.
std::optional<TCreatureOtherIcon> convertProtocolOtherIcon(
    bool hasCreatureIcon, int creatureIcon, bool hasPlayerIcon, int playerIcon, uint16_t number, bool creatureIsPlayer)
{
    if (hasCreatureIcon && !creatureIsPlayer)
        return declaredIcon<TCreatureIcon>(creatureIcon, &protocol::ECreatureIcon_IsValid, number);
    if (hasPlayerIcon)
        return declaredIcon<TPlayerIcon>(playerIcon, &protocol::EPlayerIcon_IsValid, number);
    return std::nullopt;
}

TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage, std::shared_ptr<TCreatureStorage> creatureStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clockService)
    : m_worldMapStorage(std::move(worldMapStorage))
    , m_creatureStorage(std::move(creatureStorage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clockService(std::move(clockService))
{
}

// Equal ids mean an update of a creature already stored, and different ids mean a new creature
// that takes the place of another. For example, creature 7 replacing 7 changes creature 7, while
// creature 7 replacing 5 removes 5 and creates 7.
void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(const protocol::CreatureData& record)
{
    const uint32_t id = record.creature_id();
    const uint32_t removeId = record.replaced_creature_id();
    std::shared_ptr<TCreature> creature;
    const bool isNew = id != removeId;
    if (!isNew) {
        creature = m_creatureStorage->getCreature(id);
        if (!creature) {
            // An update is never turned into a creation: the record may be partial, and a creature
            // made from it would lack the rest.
            qWarning().noquote() << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found")
                                        .arg(id);
            return;
        }
    } else {
        // The replaced creature goes first, before the new one is created.
        m_creatureStorage->removeCreature(removeId);
        creature = m_creatureStorage->createCreature(id);
    }
    applyCreatureData(*creature, record);
    // Runs after the record has been applied, so whoever hears the announcement of the player's
    // creature sees it with its name, look and other values already set.
    if (isNew) {
        creature->renewSequenceNumber();
        if (creature->isPlayer())
            m_creatureStorage->announcePlayerCreature(creature);
    }
}

// A record may hold any subset of the fields; a field that is absent leaves the creature's value
// as it was. The order matters in two places: the direction is set before outfit and mount, which
// are built facing that way, and the creature type before the icons, whose choice depends on it.
void TCreatureProtocolMessageHandler::applyCreatureData(TCreature& creature, const protocol::CreatureData& record)
{
    if (record.has_name())
        creature.setName(QString::fromStdString(record.name()));
    if (record.has_health_percent())
        creature.setHealthPercent(static_cast<uint8_t>(record.health_percent()));
    if (record.has_mana_percent())
        creature.setManaPercent(static_cast<uint8_t>(record.mana_percent()));
    // A direction the client does not know leaves the creature facing as it did.
    if (record.has_direction())
        creature.setLookDirection(static_cast<uint8_t>(appearances::lookDirectionOr(
            record.direction(), static_cast<appearances::ECreatureLookDirection>(creature.getLookDirection()))));
    // The colour is read only together with an intensity; a record with a colour alone changes no
    // light.
    if (record.has_light_intensity())
        creature.setLight({ static_cast<uint8_t>(record.light_intensity()), colourOfIndex(record.light_color()) });
    if (record.has_speed())
        creature.setSpeed(static_cast<uint16_t>(record.speed()));
    if (record.has_player_killer_flag())
        creature.setPlayerKillerMark(
            declaredValueOrNone(record.player_killer_flag(), &protocol::EPlayerKillerFlag_IsValid));
    if (record.has_party_flag())
        creature.setPartyFlag(declaredValueOrNone(record.party_flag(), &protocol::EPartyFlag_IsValid));
    if (record.has_inspection_state())
        creature.setInspectionState(static_cast<uint8_t>(record.inspection_state()));
    if (record.has_guild_flag())
        creature.setGuildFlag(declaredValueOrNone(record.guild_flag(), &protocol::EGuildFlag_IsValid));
    if (record.has_creature_type())
        creature.setCreatureType(static_cast<uint8_t>(record.creature_type()));
    if (record.has_summoner_id())
        creature.setMasterId(record.summoner_id());
    if (record.has_npc_speech_flag())
        creature.setNpcSpeechCategory(declaredValueOrNone(record.npc_speech_flag(), &protocol::ENpcSpeechFlag_IsValid));
    if (record.has_unpassable())
        creature.setUnpassable(record.unpassable());
    if (record.has_mark_color()) {
        // The low byte is compared, in line with colourOfIndex, which uses the low byte as well.
        // 255 removes the mark, and any other value sets a colour.
        if (static_cast<uint8_t>(record.mark_color()) == noMarkColour)
            creature.clearPermanentMark();
        else
            creature.setPermanentMarkColour(colourOfIndex(record.mark_color()));
    }
    // The creature keeps the shared experience range as its status flag.
    if (record.has_in_shared_experience_range())
        creature.setStatusFlag(record.in_shared_experience_range());
    if (record.has_vocation())
        creature.setVocation(declaredValueOrNone(record.vocation(), &protocol::EVocation_IsValid));
    // A repeated protobuf field cannot tell an empty list from an absent one, so this separate
    // field does. If it is present, the list replaces all icons, and an empty list removes them;
    // if it is absent, the icons stay.
    if (record.has_other_icons_included()) {
        // The creature's type is already the record's: a creature icon shows only on one that is no player.
        const bool isPlayer = creature.isOfPlayerType();
        creature.clearIcons();
        for (const auto& icon : record.other_icons())
            if (const auto converted = convertProtocolOtherIcon(icon.has_creature_icon(), icon.creature_icon(),
                    icon.has_player_icon(), icon.player_icon(), static_cast<uint16_t>(icon.count()), isPlayer))
                creature.addIcon(*converted);
    }
    // Kept after the direction above, because both calls read the creature's look direction to
    // build their instances.
    applyOutfit(record, creature);
    applyMount(record, creature);
}

void TCreatureProtocolMessageHandler::applyOutfit(const protocol::CreatureData& record, TCreature& creature)
{
    // Without an outfit in the record the present look stays, which differs from an outfit record
    // that describes nothing.
    if (!record.has_outfit())
        return;
    // A look record with neither an outfit nor an object gives null: the creature shows no body.
    creature.setOutfitInstance(m_appearanceInstanceFactory->createOutfitInstanceFromProtocol(
        record.outfit(), static_cast<appearances::ECreatureLookDirection>(creature.getLookDirection())));
}

void TCreatureProtocolMessageHandler::applyMount(const protocol::CreatureData& record, TCreature& creature)
{
    if (!record.has_mount())
        return;
    // A mount with outfit id 0 means the creature has dismounted. Only the mounted flag is
    // cleared; the mount instance is not touched. A record without a mount changes neither.
    if (record.mount().outfit_id() == 0) {
        creature.setMounted(0);
        return;
    }
    // The instance is set before the flag, so the creature is not marked as mounted while it still
    // has an old mount or none.
    creature.setMountInstance(m_appearanceInstanceFactory->createOutfitInstanceFromProtocol(
        record.mount(), static_cast<appearances::ECreatureLookDirection>(creature.getLookDirection())));
    creature.setMounted(1);
}

// Handles two forms of a move. Without a creature id, the message names the field and stack
// position, and the world map storage does the whole move. With an id, the creature is looked up
// and its placeholder is carried from field to field here. Both forms end with a report to the
// minimap.
void TCreatureProtocolMessageHandler::handleMoveCreature(const protocol::GameserverMessageMoveCreature& MoveCreatureMessage)
{
    const auto destination = worldmap::coordinateOf(MoveCreatureMessage.to_position());
    if (!MoveCreatureMessage.has_creature_id()) {
        const auto origin = worldmap::coordinateOf(MoveCreatureMessage.from_position());
        m_worldMapStorage->moveCreature({ origin, static_cast<uint8_t>(MoveCreatureMessage.stack_position()) },
            destination);
        reportMoveToMinimap(origin, destination);
        return;
    }
    const auto creature = m_creatureStorage->getCreature(MoveCreatureMessage.creature_id());
    if (!creature)
        throw std::runtime_error(
            QStringLiteral("no creature with id %1 found").arg(MoveCreatureMessage.creature_id()).toStdString());
    // The placeholder is what stands on a field for the creature. This check, like those for the
    // creature and the destination, comes before the first change, so a throw leaves the map as it
    // was.
    const auto placeholder = creature->getPlaceholder();
    if (!placeholder)
        throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
    // The start is the creature's own stored position; the message's from_position is not read in
    // this form.
    const auto origin = creature->getPosition();
    // A creature has one placeholder: it leaves the field it stood on, as in a move by position. The destination
    // is checked first, so that a failed move loses no creature.
    if (!m_worldMapStorage->getField(destination))
        throw std::runtime_error("target field not existing");
    // Both elevations are read before the placeholder is moved, so the movement gets the values
    // from before the change.
    const uint8_t toElevation = m_worldMapStorage->getElevation(destination);
    const uint8_t fromElevation = m_worldMapStorage->getElevation(origin);
    // The origin field may no longer be there; then nothing has to be removed and the move still
    // goes on.
    if (const auto originField = m_worldMapStorage->getField(origin))
        originField->removeCreaturePlaceholder(originField->getStackPosition(placeholder));
    // Follows the removal, so the placeholder does not stand on two fields at once.
    m_worldMapStorage->addCreaturePlaceholder(placeholder, destination);
    m_worldMapStorage->startCreatureMovement(creature, origin, destination, fromElevation, toElevation);
    reportMoveToMinimap(origin, destination);
}

void TCreatureProtocolMessageHandler::setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> tileStorage)
{
    // Passing null turns the minimap reports off again.
    m_minimapTileStorage = std::move(tileStorage);
}

void TCreatureProtocolMessageHandler::reportMoveToMinimap(
    const worldmap::TWorldMapCoordinate& origin, const worldmap::TWorldMapCoordinate& destination)
{
    // The creature no longer blocks its old field and now blocks the new one: path finding must learn both.
    if (!m_minimapTileStorage)
        return;
    // Callers get here after the world map storage has made the move, so the tile storage is told
    // about fields that already hold their new content.
    m_minimapTileStorage->updateFieldIfOnCurrentFloor(origin);
    m_minimapTileStorage->updateFieldIfOnCurrentFloor(destination);
}

void TCreatureProtocolMessageHandler::handleLoginSuccess(const protocol::GameserverMessageLoginSuccess& LoginSuccessMessage)
{
    // Tells the storage which creature is the player's own; the id is taken from the message
    // alone, so the creature need not have been received yet.
    m_creatureStorage->setPlayerId(LoginSuccessMessage.player_creature_id());
}

void TCreatureProtocolMessageHandler::handleSessionDumpStart(
    const protocol::GameserverMessageSessionDumpStart& SessionDumpStartMessage)
{
    // The start of a session dump names the player's creature just as a login does.
    m_creatureStorage->setPlayerId(SessionDumpStartMessage.player_creature_id());
}

void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(const protocol::GameserverMessageCreatureUpdate& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(const protocol::GameserverMessageCreatureOutfit& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// Goes through the general record path, where presence decides what changes. A record with id 7 in
// both id fields and only a health percentage alters the health of creature 7 and nothing else.
// With differing ids it would be treated as a new creature.
void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(const protocol::GameserverMessageCreatureHealth& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(const protocol::GameserverMessageCreatureSpeed& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(const protocol::GameserverMessageCreatureSkull& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(const protocol::GameserverMessageCreatureParty& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(
    const protocol::GameserverMessageInspectionState& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(const protocol::GameserverMessageCreatureUnpass& Message)
{
    // The unpassable flag changes on the creature only; unlike a move, this sends no report to the
    // minimap.
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(const protocol::GameserverMessageCreatureData& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(const protocol::GameserverMessageCreatureLight& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// Sets or clears a coloured mark on one creature. Unlike the handlers above, it carries no
// creature record and can never create a creature.
void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(
    const protocol::GameserverMessageCreatureMarks& CreatureMarksMessage)
{
    const auto creature = m_creatureStorage->getCreature(CreatureMarksMessage.creature_id());
    if (!creature) {
        qWarning().noquote() << QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found")
                                    .arg(CreatureMarksMessage.creature_id());
        return;
    }
    const uint32_t index = CreatureMarksMessage.mark_color();
    // A permanent mark stays until 255 clears it or another colour replaces it. A temporary one is
    // stored with the current clock time in milliseconds. Other mark types change nothing.
    if (CreatureMarksMessage.mark_type() == permanentMark) {
        if (static_cast<uint8_t>(index) == noMarkColour)
            creature->clearPermanentMark();
        else
            creature->setPermanentMarkColour(colourOfIndex(index));
    } else if (CreatureMarksMessage.mark_type() == temporaryMark)
        creature->setTemporaryMark(colourOfIndex(index), m_clockService->milliseconds());
}

// Drops the attack or follow target only if the message names the current one. With attack id 9
// and follow id 4, a message for 4 ends the following, and one for 6 changes nothing, so a late
// message about an earlier target does not cancel a newer one. The attack is tested first, and at
// most one of the two is reset.
void TCreatureProtocolMessageHandler::handleClearTarget(const protocol::GameserverMessageClearTarget& ClearTargetMessage)
{
    const uint32_t id = ClearTargetMessage.creature_id();
    if (id == m_creatureStorage->getAttackId())
        m_creatureStorage->setAttackedCreature(0);
    else if (id == m_creatureStorage->getFollowId())
        m_creatureStorage->setFollowedCreature(0);
}

} // namespace quarn::creatures
