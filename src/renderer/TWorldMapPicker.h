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

namespace quarn::worldmap {

struct TWorldMapFieldPick {
    bool found = false;
    TWorldMapCoordinate coordinate;
    std::shared_ptr<TWorldMapField> field;
};

struct TWorldMapPickResultValue {
    TWorldMapCoordinate field;
    // The field under the point on the player's floor.
    TWorldMapCoordinate playerFloorField;
    uint8_t lightness = 255;
    uint8_t walkState = 0;
    TWorldMapField::TStackEntry lookInstance;
    TWorldMapField::TStackEntry useInstance;
    TWorldMapField::TStackEntry moveableInstance;
    TWorldMapField::TStackEntry useWithInstance;
    TWorldMapField::TStackEntry corpseContainer;
    std::pair<uint8_t, std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>> creaturePlaceholder;
};

// Empty when nothing was found.
using TWorldMapPickResult = std::optional<TWorldMapPickResultValue>;

class TWorldMapPicker {
public:
    TWorldMapPicker(std::shared_ptr<TRenderVolumeProvider> renderVolumeProvider,
        std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider, std::shared_ptr<TWorldMapStorage> storage);
    virtual ~TWorldMapPicker() = default;

    virtual TWorldMapFieldPick pickField(int32_t x, int32_t y) const;
    // The first coordinate whose field exists and has something lookable at the bottom.
    virtual TWorldMapFieldPick findFirstExistingField(const std::vector<TWorldMapCoordinate>& candidates) const;
    // The field under the point on every floor of the render volume, top floor first.
    virtual std::vector<TWorldMapCoordinate> getCandidateFields(int32_t x, int32_t y) const;
    virtual TWorldMapCoordinate getFieldAt(int32_t x, int32_t y, int32_t z) const;
    virtual TWorldMapPickResult pick(int32_t x, int32_t y) const;
    // The creature drawn under the point on the player's floor, where it is drawn while walking.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pickCreature(
        const QPoint& point) const;

private:
    std::shared_ptr<TRenderVolumeProvider> m_renderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapRenderProvider> m_renderProvider;
    std::shared_ptr<TWorldMapStorage> m_storage;
};

} // namespace quarn::worldmap
