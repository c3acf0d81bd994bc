#pragma once
// Answers what lies under a point of the world map (in world pixels): the field across the
// visible floors, the objects on it that a look, use, move or use-with acts on, the creature
// drawn there and how bright the light is at that place.

#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapStorage.h"

#include <QPoint>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quarn::renderer {

struct TWorldMapFieldPick {
    bool found = false;
    worldmap::TWorldMapCoordinate coordinate;
    std::shared_ptr<worldmap::TWorldMapField> field;
};

struct TWorldMapPickResultValue {
    worldmap::TWorldMapCoordinate field;
    // The field under the point on the player's floor.
    worldmap::TWorldMapCoordinate playerFloorField;
    uint8_t lightness = 255;
    uint8_t walkState = 0;
    worldmap::TWorldMapField::TStackEntry lookInstance;
    worldmap::TWorldMapField::TStackEntry useInstance;
    worldmap::TWorldMapField::TStackEntry moveableInstance;
    worldmap::TWorldMapField::TStackEntry useWithInstance;
    worldmap::TWorldMapField::TStackEntry corpseContainer;
    std::pair<uint8_t, std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>> creaturePlaceholder;
};

// Empty when nothing was found.
using TWorldMapPickResult = std::optional<TWorldMapPickResultValue>;

class TWorldMapPicker {
public:
    TWorldMapPicker(std::shared_ptr<worldmap::TRenderVolumeProvider> renderVolumeProvider,
        std::shared_ptr<TWorldMapRenderProvider> renderProvider, std::shared_ptr<worldmap::TWorldMapStorage> storage);
    virtual ~TWorldMapPicker() = default;

    virtual TWorldMapFieldPick pickField(int32_t x, int32_t y) const;
    // The first coordinate whose field exists and has something lookable at the bottom.
    virtual TWorldMapFieldPick findFirstExistingField(
        const std::vector<worldmap::TWorldMapCoordinate>& candidates) const;
    // The field under the point on every floor of the render volume, top floor first.
    virtual std::vector<worldmap::TWorldMapCoordinate> getCandidateFields(int32_t x, int32_t y) const;
    virtual worldmap::TWorldMapCoordinate getFieldAt(int32_t x, int32_t y, int32_t z) const;
    virtual TWorldMapPickResult pick(int32_t x, int32_t y) const;
    // The creature drawn under the point on the player's floor, where it is drawn while walking.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pickCreature(
        const QPoint& point) const;

private:
    std::shared_ptr<worldmap::TRenderVolumeProvider> m_renderVolumeProvider;
    std::shared_ptr<TWorldMapRenderProvider> m_renderProvider;
    std::shared_ptr<worldmap::TWorldMapStorage> m_storage;
};

} // namespace quarn::renderer
