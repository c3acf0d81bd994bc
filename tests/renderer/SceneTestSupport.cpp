/*
 * Lets a test put numbered pictures on map fields and read back the order in which they would be
 * drawn. A session wires real storage, volume and render provider objects to a fake clock; placing
 * fills a field of the storage, and reading the draw list first updates the provider, then turns
 * its records back into picture numbers. The map objects and outfits here replace only the choice
 * of picture.
 */
#include "SceneTestSupport.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"

namespace quarn::renderer::tests {

TScenePicture::TScenePicture(uint32_t number, QSize size, QRect rectangle)
    : m_number(number)
    , m_size(size)
    , m_rectangle(rectangle)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TScenePicture::clone() const
{
    return std::make_unique<TScenePicture>(m_number, m_size, m_rectangle);
}

bool TScenePicture::equals(const sprites::ISpriteIdentifier& other) const
{
    // Another kind of identifier makes the cast null and so compares unequal. Size and rectangle
    // are left out: two pictures with one number are equal, in line with the hash, which is the
    // number.
    const auto* picture = dynamic_cast<const TScenePicture*>(&other);
    return picture && picture->m_number == m_number;
}

std::shared_ptr<const TScenePicture> picture(uint32_t number, int size)
{
    return std::make_shared<TScenePicture>(number, QSize(size, size), QRect(0, 0, size, size));
}

TSceneObject::TSceneObject(const appearances::TAppearanceType& type,
    std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> pictures, bool creature,
    int32_t elevation)
    : TWorldMapAppearanceInstance(type, appearances::TAnimationInfo {})
    , m_pictures(std::move(pictures))
    , m_creature(creature)
    , m_elevation(elevation)
{
}

const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& TSceneObject::getCurrentSpriteInfo() const
{
    // Needs at least one picture, since front on an empty vector is undefined.
    return m_pictures.front();
}

void TSceneObject::appendRenderInfos(const worldmap::TWorldMapCoordinate& field,
    std::vector<appearances::TAppearanceInstanceRenderInfo>& renderInfos) const
{
    for (const auto& shown : m_pictures) {
        appearances::TAppearanceInstanceRenderInfo renderInfo;
        // The render info keeps a bare address, so the appearance type has to outlive it.
        renderInfo.appearanceType = &getAppearanceType();
        renderInfo.spriteInfo = shown;
        renderInfo.field = field;
        renderInfo.displacement = worldmap::TWorldMapSubfieldExtent(0, 0, m_elevation);
        renderInfo.creature = m_creature ? 1 : 0;
        renderInfos.push_back(renderInfo);
    }
}

TSceneOutfit::TSceneOutfit(
    const appearances::TAppearanceType& type, std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> shown)
    : TOutfitAppearanceInstance(type, appearances::ECreatureLookDirection::SOUTH, appearances::TAnimationInfo {})
    , m_shown(std::move(shown))
{
}

const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& TSceneOutfit::getIdleSpriteInfo() const
{
    // The same picture standing or moving, so the outfit's state cannot change a result.
    return m_shown;
}

const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& TSceneOutfit::getMovingSpriteInfo() const
{
    return m_shown;
}

appearances::TAppearanceType sceneType(uint16_t id, void (*configure)(appearances::TAppearanceType&))
{
    auto type = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, id);
    if (configure)
        configure(type);
    return type;
}

// Members are initialised in the order the struct declares them, not in the order of this list.
// The clock must stay declared before the storage, and the viewport before the volume, or null or
// unset pointers would be passed on.
TSceneSession::TSceneSession()
    : storage(std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), clock))
    , volume(std::make_shared<worldmap::TRenderVolumeProvider>(viewport, storage))
    , tracker(std::make_shared<appearances::TAppearanceInstanceTracker>(
          std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()))
    , provider(std::make_shared<TWorldMapRenderProvider>(
          volume, storage, creatures, light, effects, options, tracker, clock))
{
    storage->setStoredVolume(worldmap::TWorldMapCuboid({ 0, 0, 0 }, { 300, 300, 16 }));
    // Only floor 7 is in the render volume, starting at field 100, 100; objects placed far from it
    // are not what these scenes are about.
    volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 7 }, { 18, 14, 1 }));
    options->setBoolOption(config::EClientOption::LightEffectsEnabled, false);
}

void TSceneSession::place(const worldmap::TWorldMapCoordinate& field,
    const std::vector<std::shared_ptr<appearances::TAppearanceInstance>>& instances)
{
    storage->getOrCreateField(field)->setAppearanceInstances(instances);
}

std::vector<uint32_t> TSceneSession::drawnPictures()
{
    // Placements made since the last update reach the list only through this call.
    provider->update();
    std::vector<uint32_t> numbers;
    for (const auto& entry : *provider->getSpriteDrawCommandInfos()) {
        const auto* shown = dynamic_cast<const TScenePicture*>(entry.spriteInfo.get());
        // Zero marks a foreign picture, so a scene should not number its own pictures 0.
        numbers.push_back(shown ? shown->getNumber() : 0);
    }
    return numbers;
}

} // namespace quarn::renderer::tests
