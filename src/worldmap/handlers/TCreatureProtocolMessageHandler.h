#pragma once
// Turns the server's creature messages into creatures and their changes: full and partial
// creature records, moves, marks, cleared targets and the player's own creature id.

#include "appearances/TAppearanceInstanceFactory.h"
#include "creatures/TCreatureStorage.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_session.pb.h"
#include "shared/IClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace quarn::minimap {
class TMinimapTileStorage;
}

namespace quarn::creatures {

// The client's icon of a protocol icon record: a creature icon (0 to 5) unless the creature
// is a player or the record has none, else a player icon (0 to 22); nothing when the record
// carries neither, or a value outside its table (no picture shows for it).
std::optional<TCreatureOtherIcon> convertProtocolOtherIcon(
    bool hasCreatureIcon, int creatureIcon, bool hasPlayerIcon, int playerIcon, uint16_t number, bool creatureIsPlayer);

class TCreatureProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TCreatureProtocolMessageHandler(std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
        std::shared_ptr<TCreatureStorage> creatureStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clockService);

    // Applies every present field in a fixed order. A direction the client does not know leaves
    // the creature's; an unknown skull, party, guild or speech flag or vocation is none, and an
    // unknown icon is left out: none of them decides more than what is shown.
    virtual void applyCreatureData(TCreature& creature, const protobuf::protocol::CreatureData& record);
    virtual void applyOutfit(const protobuf::protocol::CreatureData& record, TCreature& creature);
    virtual void applyMount(const protobuf::protocol::CreatureData& record, TCreature& creature);
    // Creates a creature for a new id (after dropping the one it replaces) or updates a known
    // one; a record for an unknown id is logged and dropped, so that a creature the client never
    // made costs nothing of the message it comes in.
    virtual void updateOrCreateCreatureFromProtobuf(const protobuf::protocol::CreatureData& record);
    // The explored map learns the two fields of every creature move (path finding avoids creatures).
    void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> tileStorage);

public slots:
    virtual void handleMoveCreature(const quarn::protobuf::protocol::GameserverMessageMoveCreature& MoveCreatureMessage);
    virtual void handleLoginSuccess(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& LoginSuccessMessage);
    virtual void handleSessionDumpStart(
        const quarn::protobuf::protocol::GameserverMessageSessionDumpStart& SessionDumpStartMessage);
    virtual void handleCreatureUpdateMessage(const quarn::protobuf::protocol::GameserverMessageCreatureUpdate& Message);
    virtual void handleCreatureOutfitMessage(const quarn::protobuf::protocol::GameserverMessageCreatureOutfit& Message);
    virtual void handleCreatureHealthMessage(const quarn::protobuf::protocol::GameserverMessageCreatureHealth& Message);
    virtual void handleCreatureSpeedMessage(const quarn::protobuf::protocol::GameserverMessageCreatureSpeed& Message);
    virtual void handleCreatureSkullMessage(const quarn::protobuf::protocol::GameserverMessageCreatureSkull& Message);
    virtual void handleCreaturePartyMessage(const quarn::protobuf::protocol::GameserverMessageCreatureParty& Message);
    virtual void handleInspectionStateMessage(const quarn::protobuf::protocol::GameserverMessageInspectionState& Message);
    virtual void handleCreatureUnpassMessage(const quarn::protobuf::protocol::GameserverMessageCreatureUnpass& Message);
    virtual void handleCreatureDataMessage(const quarn::protobuf::protocol::GameserverMessageCreatureData& Message);
    virtual void handleCreatureLightMessage(const quarn::protobuf::protocol::GameserverMessageCreatureLight& Message);
    virtual void handleCreatureMarksMessage(
        const quarn::protobuf::protocol::GameserverMessageCreatureMarks& CreatureMarksMessage);
    virtual void handleClearTarget(const quarn::protobuf::protocol::GameserverMessageClearTarget& ClearTargetMessage);

private:
    void reportMoveToMinimap(const worldmap::TWorldMapCoordinate& origin, const worldmap::TWorldMapCoordinate& destination);

    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<TCreatureStorage> m_creatureStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clockService;
    std::shared_ptr<minimap::TMinimapTileStorage> m_minimapTileStorage;
};

} // namespace quarn::creatures
