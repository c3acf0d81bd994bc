#pragma once
// The client's model of the known part of the map: the fields inside one stored volume,
// keyed by coordinate, the placing and moving of creatures on them, and the questions that
// drawing, picking, path finding and the minimap ask about single coordinates. Every change
// of what lies at a coordinate is announced by one signal.

#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "shared/IClockService.h"
#include "shared/TWorldMapCuboid.h"
#include "worldmap/TMinimapDataOfOneField.h"
#include "worldmap/TWaypointCostMap.h"
#include "worldmap/TWorldMapCoordinateWithStackPosition.h"
#include "worldmap/TWorldMapField.h"

#include <QObject>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::worldmap {

class TWorldMapStorage : public QObject {
    Q_OBJECT

public:
    TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> movementSpeedCalculator,
        std::shared_ptr<::shared::IClockService> clockService);

    // Widened by the margins; fields that fall outside are dropped and announced.
    void setStoredVolume(const TWorldMapCuboid& volume);
    TWorldMapCuboid getStoredVolume() const { return m_storedVolume; }
    bool isInStoredVolume(const TWorldMapCoordinate& coordinate) const;
    bool hasField(const TWorldMapCoordinate& coordinate) const { return m_fields.count(coordinate) != 0; }
    std::shared_ptr<TWorldMapField> getField(const TWorldMapCoordinate& coordinate) const;
    std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> getFieldsInVolume(
        const TWorldMapCuboid& volume) const;
    std::vector<std::shared_ptr<creatures::TCreature>> getCreaturesInVolume(const TWorldMapCuboid& volume) const;
    // The same into `creatures`, which are replaced: a caller that keeps its vector allocates nothing per frame.
    void collectCreaturesInVolume(
        const TWorldMapCuboid& volume, std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const;
    // Empty outside the stored volume.
    std::shared_ptr<TWorldMapField> getOrCreateField(const TWorldMapCoordinate& coordinate);
    // An empty field removes the entry; nothing happens outside the stored volume.
    void setField(const TWorldMapCoordinate& coordinate, const std::shared_ptr<TWorldMapField>& field);
    // Moves the creature at `from` to `to`, turns it and starts its step. Throws, changing
    // nothing, when `from` holds no creature or `to` has no field.
    void moveCreature(const TWorldMapCoordinateWithStackPosition& from, const TWorldMapCoordinate& to);
    void addCreaturePlaceholder(
        const std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>& placeholder,
        const TWorldMapCoordinate& coordinate);
    std::shared_ptr<appearances::TAppearanceInstance> getAppearanceInstanceAt(
        const TWorldMapCoordinateWithStackPosition& position) const;
    // Throws std::runtime_error when the position holds no creature placeholder.
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> getCreaturePlaceholderAt(
        const TWorldMapCoordinateWithStackPosition& position) const;
    uint8_t getElevation(const TWorldMapCoordinate& coordinate) const;
    uint16_t getGroundWaypoints(const TWorldMapCoordinate& coordinate) const;
    uint8_t getWalkState(const TWorldMapCoordinate& coordinate) const;
    bool hasUnpassableObject(const TWorldMapCoordinate& coordinate) const;
    bool hasGround(const TWorldMapCoordinate& coordinate) const;
    bool hasTranslucent(const TWorldMapCoordinate& coordinate) const;
    // Whether nothing on the surface floors above covers the coordinate; never underground.
    bool isUncoveredFromAbove(const TWorldMapCoordinate& coordinate) const;
    // A step between neighbouring fields slides; anything else resets the creature's step.
    void startCreatureMovement(const std::shared_ptr<creatures::TCreature>& creature, const TWorldMapCoordinate& from,
        const TWorldMapCoordinate& to, uint8_t fromElevation, uint8_t toElevation);
    void updateAnimations(int64_t timestamp);
    // The walking costs of the start's floor: blocked fields and, except at start and
    // destination, fields with creatures or things to avoid are left out.
    std::shared_ptr<minimap::TWaypointCostMap> makeWaypointCostMap(
        const TWorldMapCoordinate& start, const TWorldMapCoordinate& destination) const;
    void setAdditionalColumns(int32_t left, int32_t right);
    void setAdditionalRows(int32_t top, int32_t bottom);
    std::shared_ptr<minimap::TMinimapDataOfOneField> getMinimapDataOfField(const TWorldMapCoordinate& coordinate) const;
    std::map<TWorldMapCoordinate, minimap::TMinimapDataOfOneField> getMinimapDataOfFloor(int32_t floor) const;
    // Returns isBlocked.
    static bool fillMinimapDataOfField(const TWorldMapField& field, minimap::TMinimapDataOfOneField& data);
    const std::map<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>& getFields() const { return m_fields; }

signals:
    void informationAtWorldMapCoordinateHasChanged(quarn::worldmap::TWorldMapCoordinate Coordinate);
    void storedVolumeHasChanged(quarn::worldmap::TWorldMapCuboid NewStoredVolume);

private slots:
    void onFieldChanged(const quarn::worldmap::TWorldMapField* pWorldMapField);

private:
    void connectField(const std::shared_ptr<TWorldMapField>& field);

    TWorldMapCuboid m_storedVolume;
    std::map<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>> m_fields;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_movementSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_clockService;
    int32_t m_additionalColumnsLeft = 0;
    int32_t m_additionalColumnsRight = 0;
    int32_t m_additionalRowsTop = 0;
    int32_t m_additionalRowsBottom = 0;
};

} // namespace quarn::worldmap

Q_DECLARE_METATYPE(quarn::worldmap::TWorldMapCuboid)
