#pragma once
// Applies the server's map messages to the client's model: the full map around the player,
// the column, row and floors that arrive when the player moves, single fields, one thing
// created, changed or deleted on a field, the ambient light and the world time. Keeps the
// centre of the map window and the stored volume that follows from it.

#include "appearances/TAppearanceInstanceFactory.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "shared/IClockService.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"

#include <QObject>

#include <memory>

namespace quarn::minimap {
class TMinimapTileStorage;
}

namespace quarn::worldmap {

class TWorldmapProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> worldMapStorage,
        std::shared_ptr<TAmbientLightStorage> ambientLightStorage,
        std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
        std::shared_ptr<effects::TEffectStorage> effectStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clockService, std::shared_ptr<TWorldMapViewport> worldMapViewport,
        std::shared_ptr<creatures::TCreatureProtocolMessageHandler> creatureProtocolMessageHandler);

    TWorldMapCoordinate getCentre() const { return m_centre; }
    // The explored map learns every field this handler writes, and the floor of each new centre.
    void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> tileStorage);

public slots:
    // A map area whose records do not add up to the volume throws std::runtime_error before
    // any record is applied.
    void handleFullMapMessage(const quarn::protobuf::protocol::GameserverMessageFullMap& FullMapMessage);
    void handleLeftColumnMessage(const quarn::protobuf::protocol::GameserverMessageLeftColumn& LeftColumnMessage);
    void handleRightColumnMessage(const quarn::protobuf::protocol::GameserverMessageRightColumn& RightColumnMessage);
    void handleTopRowMessage(const quarn::protobuf::protocol::GameserverMessageTopRow& TopRowMessage);
    void handleBottomRowMessage(const quarn::protobuf::protocol::GameserverMessageBottomRow& BottomRowMessage);
    void handleTopFloorMessage(const quarn::protobuf::protocol::GameserverMessageTopFloor& TopFloorMessage);
    void handleBottomFloorMessage(const quarn::protobuf::protocol::GameserverMessageBottomFloor& BottomFloorMessage);
    void handleFieldDataMessage(const quarn::protobuf::protocol::GameserverMessageFieldData& FieldDataMessage);
    // Create, change and delete for a field outside the stored volume are ignored with a warning.
    void handleCreateOnMapMessage(const quarn::protobuf::protocol::GameserverMessageCreateOnMap& CreateOnMapMessage);
    void handleChangeOnMapMessage(const quarn::protobuf::protocol::GameserverMessageChangeOnMap& ChangeOnMapMessage);
    void handleDeleteOnMapMessage(const quarn::protobuf::protocol::GameserverMessageDeleteOnMap& DeleteOnMapMessage);
    void handleAmbientLightMessage(const quarn::protobuf::protocol::GameserverMessageAmbientLight& AmbientLightMessage);
    void handleQuarnTimeMessage(const quarn::protobuf::protocol::GameserverMessageQuarnTime& QuarnTimeMessage);

private:
    // Moves the centre by (dx, dy, dz) and reads the area for the volume of the new centre.
    void moveCentreAndReadArea(const protobuf::protocol::MapArea& area, int32_t dx, int32_t dy, int32_t dz,
        TWorldMapCuboid (*volumeOfCentre)(const TWorldMapCoordinate&));
    void onCentreChanged();
    // Throws, before anything of the message is applied, when the area does not cover the
    // volume's fields.
    void checkMapArea(const protobuf::protocol::MapArea& area, const TWorldMapCuboid& volume) const;
    // Fills the volume's fields from a checked area.
    void readMapArea(const protobuf::protocol::MapArea& area, const TWorldMapCuboid& volume, bool skyToGround);
    std::shared_ptr<appearances::TAppearanceInstance> makeAppearanceInstanceFromProtocol(
        const protobuf::protocol::AppearanceInstance& record, const TWorldMapCoordinate& coordinate);
    // The stored field, or empty with a warning naming the message when it lies outside.
    std::shared_ptr<TWorldMapField> fieldForMessage(const TWorldMapCoordinate& coordinate, const char* message);
    void reportFieldToMinimap(const TWorldMapCoordinate& coordinate);

    std::shared_ptr<TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_ambientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_effectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clockService;
    std::shared_ptr<TWorldMapViewport> m_worldMapViewport;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_creatureProtocolMessageHandler;
    TWorldMapCoordinate m_centre { 10, 8, 7 };
    std::shared_ptr<minimap::TMinimapTileStorage> m_minimapTileStorage;
};

} // namespace quarn::worldmap
