#pragma once
// Hand-built scenes for the draw-list tests: pictures of a chosen size named by a number,
// map objects and outfits that show them, and a session's world objects around a render
// provider with the render volume set by hand.

#include "support/TFakeClockService.h"

#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TWorldMapAppearanceInstance.h"
#include "renderer/TWorldMapRenderProvider.h"

#include <memory>
#include <vector>

namespace quarn::renderer::tests {

class TScenePicture : public appearances::IAppearanceInstanceSpriteInfo {
public:
    TScenePicture(uint32_t number, QSize size, QRect rectangle);
    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    uint32_t hash() const override { return m_number; }
    int32_t getVariant() const override { return VariantSpritesheet; }
    QRect getRectangle() const override { return m_rectangle; }
    QSize getSize() const override { return m_size; }
    uint32_t getNumber() const { return m_number; }

private:
    uint32_t m_number;
    QSize m_size;
    QRect m_rectangle;
};

std::shared_ptr<const TScenePicture> picture(uint32_t number, int size = 32);

// Shows its pictures on its field, one render info each; `creature` marks them as a creature's.
class TSceneObject : public appearances::TWorldMapAppearanceInstance {
public:
    TSceneObject(const appearances::TAppearanceType& type,
        std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> pictures, bool creature = false,
        int32_t elevation = 0);
    const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& getCurrentSpriteInfo() const override;
    void appendRenderInfos(const worldmap::TWorldMapCoordinate& field,
        std::vector<appearances::TAppearanceInstanceRenderInfo>& renderInfos) const override;

private:
    std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> m_pictures;
    bool m_creature;
    int32_t m_elevation;
};

class TSceneOutfit : public appearances::TOutfitAppearanceInstance {
public:
    TSceneOutfit(const appearances::TAppearanceType& type,
        std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> shown);
    const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& getIdleSpriteInfo() const override;
    const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& getMovingSpriteInfo() const override;

private:
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_shown;
};

appearances::TAppearanceType sceneType(uint16_t id, void (*configure)(appearances::TAppearanceType&) = nullptr);

struct TSceneSession {
    TSceneSession();

    // Replaces the field's stack.
    void place(const worldmap::TWorldMapCoordinate& field,
        const std::vector<std::shared_ptr<appearances::TAppearanceInstance>>& instances);
    // The draw list after an update, as picture numbers (0 for other pictures).
    std::vector<uint32_t> drawnPictures();

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<worldmap::TWorldMapStorage> storage;
    std::shared_ptr<worldmap::TWorldMapViewport> viewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume;
    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TAmbientLightStorage> light = std::make_shared<worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<effects::TEffectStorage> effects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<appearances::TAppearanceInstanceTracker> tracker;
    std::shared_ptr<TWorldMapRenderProvider> provider;
};

} // namespace quarn::renderer::tests
