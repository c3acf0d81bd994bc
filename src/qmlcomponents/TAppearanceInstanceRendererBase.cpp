/*
 * Shared machinery for items that draw appearance instances described by infos. Changes set
 * request flags and schedule a polish; updatePolish then recreates the instances if asked, lets
 * the subclass build its draw commands and passes the animated flag to the storage, in that order.
 * The storage is created in componentComplete from a manager found in the QML root context, and
 * its update signal requests a rebuild. The remaining helpers choose, place, measure and centre
 * sprites for the subclass and wrap them in a camera command.
 */
#include "qmlcomponents/TAppearanceInstanceRendererBase.h"

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceGenericStorage.h"
#include "appearances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "config/PlatformCapabilities.h"
#include "qmlcomponents/RendererClockService.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "worldmap/TWorldMapCamera.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace quarn::qmlcomponents {

namespace {

constexpr int32_t rendererBaseFieldPixels = 32;
constexpr int32_t softwareRenderer = 3;
constexpr int32_t largestShownCount = 255;

int64_t rendererBaseNow()
{
    const auto& clock = rendererClockService();
    // Without a clock the time is 0, so animations are created as starting at 0.
    return clock ? clock->milliseconds() : 0;
}

} // namespace

TAppearanceInstanceRendererBase::TAppearanceInstanceRendererBase(QQuickItem* parent)
    : TScenegraphDrawCommandsRendererQuickItem(parent)
{
}

TAppearanceInstanceRendererBase::~TAppearanceInstanceRendererBase()
{
    m_connections.disconnectAll();
}

// Splits off the field part of a pixel position: (70, 40) gives field (2, 1). A negative
// coordinate wraps first, so -1 lands in field 134217727.
worldmap::TWorldMapCoordinate TAppearanceInstanceRendererBase::fieldOfPosition(const QPoint& position)
{
    // Positions are pixels of the picture; the field is counted from them as unsigned.
    return { int32_t(uint32_t(position.x()) / uint32_t(rendererBaseFieldPixels)),
        int32_t(uint32_t(position.y()) / uint32_t(rendererBaseFieldPixels)), 0 };
}

void TAppearanceInstanceRendererBase::setSmoothTextureFiltering(bool smooth)
{
    assignAndRebuild(m_smoothTextureFiltering, smooth);
}

// Needs a refresh and not just a rebuild, because chosenSpriteInfo depends on this flag and the
// sizes reported to the infos come from its choice. The storage may not exist yet, so telling it
// is left to updatePolish.
void TAppearanceInstanceRendererBase::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    m_passAnimatedOnRequested = true;
    requestInstancesRefresh();
    emit rendererChanged();
}

void TAppearanceInstanceRendererBase::setScaleFactor(float scaleFactor)
{
    assignAndRebuild(m_scaleFactor, scaleFactor);
}

bool TAppearanceInstanceRendererBase::getRendererSupportsGraphicEffects() const
{
    return config::activeRenderer() != softwareRenderer;
}

// Recreates the instances at once instead of waiting for the next polish; the drawing itself still
// follows with that polish.
void TAppearanceInstanceRendererBase::refreshAppearanceInstances()
{
    refreshAppearanceInstanceList();
}

// Repeated requests before the next polish collapse into one rebuild, so setters may call this
// freely.
void TAppearanceInstanceRendererBase::requestDrawCommandsRebuild()
{
    m_rebuildRequested = true;
    polish();
}

// The stronger request: updatePolish follows a refresh with a rebuild, so callers need not ask for
// both.
void TAppearanceInstanceRendererBase::requestInstancesRefresh()
{
    m_refreshRequested = true;
    polish();
}

void TAppearanceInstanceRendererBase::componentComplete()
{
    if (const QQmlEngine* engine = qmlEngine(this)) {
        auto* manager = qvariant_cast<appearances::TAppearanceInstanceGenericStoragesManager*>(
            engine->rootContext()->contextProperty(appearanceInstanceGenericStorageManagerProperty));
        if (manager) {
            // The storage belongs to this renderer alone, so clearing it in a refresh leaves the
            // instances of other renderers untouched.
            m_storage = std::make_shared<appearances::TAppearanceInstanceGenericStorage>(manager->getFactory());
            manager->addStorage(m_storage);
            // An update from the storage keeps the same instances, so placing their sprites anew
            // is enough.
            m_connections.addConnection(connect(m_storage.get(),
                &appearances::TAppearanceInstanceGenericStorage::appearancesUpdated, this,
                &TAppearanceInstanceRendererBase::requestDrawCommandsRebuild));
            emit rendererChanged();
        }
    }
    // Set even when no storage was found; the subclass then still gets its build call and can drop
    // its commands.
    m_refreshRequested = true;
    m_rebuildRequested = true;
    m_passAnimatedOnRequested = true;
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    polish();
}

void TAppearanceInstanceRendererBase::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Centring and shrinking to fit both read the item's size, so the camera has to be worked out
    // again.
    requestDrawCommandsRebuild();
}

// Flags are cleared before the work they stand for, so a request raised during that work is not
// lost. The refresh must come before the rebuild, which looks instances up by the serials the
// refresh assigns.
void TAppearanceInstanceRendererBase::updatePolish()
{
    bool built = false;
    if (m_refreshRequested) {
        m_refreshRequested = false;
        refreshAppearanceInstanceList();
        // Set here as well because the refresh returns early without a storage and would then not
        // request the rebuild itself.
        m_rebuildRequested = true;
        built = true;
    }
    if (m_rebuildRequested) {
        m_rebuildRequested = false;
        buildDrawCommands();
        built = true;
    }
    // Without a storage the flag stays set, so the setting is passed on once there is one.
    if (m_passAnimatedOnRequested && m_storage) {
        m_passAnimatedOnRequested = false;
        m_storage->setAnimated(m_animated);
        update();
        return;
    }
    if (built)
        update();
}

// Replaces the stored instances with new ones made from the current infos and reports sprite
// measurements back. An info that yields no instance is skipped; one whose instance has no sprite
// keeps its old measurements but still gets the new serial.
void TAppearanceInstanceRendererBase::refreshAppearanceInstanceList()
{
    if (!m_storage)
        return;
    m_storage->clear();
    // Read once, so instances created in the same refresh share one start time and animate in
    // step.
    const int64_t now = rendererBaseNow();
    for (TAppearanceInstanceInfoQmlType* info : appearanceInstanceInfos()) {
        if (!info)
            continue;
        const std::shared_ptr<appearances::TAppearanceInstance> instance = createInstance(*info, now);
        if (!instance)
            continue;
        const auto spriteInfo = chosenSpriteInfo(*instance, *info);
        if (spriteInfo) {
            const appearances::TAppearanceType& type = instance->getAppearanceType();
            info->setShift(QPoint(type.shiftX, type.shiftY));
            info->setElevation(type.elevation);
            info->setSpriteSize(spriteInfo->getSize());
            info->setBoundingRect(spriteInfo->getRectangle());
        }
        info->setInstanceSerial(int32_t(instance->getSerialNumber()));
        m_storage->addAppearanceInstance(instance);
    }
    requestDrawCommandsRebuild();
}

// The info's class and then the flags of its appearance type decide which instance is made.
// Returns null for an id the factory does not know. Needs a storage, whose factory it uses.
std::shared_ptr<appearances::TAppearanceInstance> TAppearanceInstanceRendererBase::createInstance(
    const TAppearanceInstanceInfoQmlType& info, int64_t now) const
{
    using appearances::EAppearanceKind;
    appearances::TAppearanceInstanceFactory& factory = *m_storage->getFactory();
    const auto typeId = uint16_t(info.getTypeId());
    const appearances::TAnimationInfo animation { now };
    const worldmap::TWorldMapCoordinate field = fieldOfPosition(info.getPosition());

    if (const auto* object = dynamic_cast<const TObjectAppearanceInstanceInfoQmlType*>(&info)) {
        if (!factory.hasAppearanceType(EAppearanceKind::OBJECT, typeId))
            return nullptr;
        const appearances::TAppearanceType& type = factory.getAppearanceType(EAppearanceKind::OBJECT, typeId);
        if (type.cumulative) {
            // Clamped before narrowing to 8 bits: 300 becomes 255, where a bare cast would give
            // 44.
            const int count = std::clamp(object->getCumulativeCount(), 0, largestShownCount);
            return factory.createCumulativeObjectInstance(typeId, uint8_t(count), animation);
        }
        if (type.liquidPool || type.liquidContainer)
            return factory.createLiquidObjectInstance(
                typeId, appearances::ELiquidType(object->getLiquidType()), animation);
        // A plain object shows the pattern of its field; a hangable one the column of its hook.
        auto instance = factory.createObjectInstance(typeId, field, animation);
        // The cast gives null for objects that do not hang, which are returned unchanged.
        if (auto* hangable = dynamic_cast<appearances::THangableObjectAppearanceInstance*>(instance.get()))
            hangable->setHookDirection(int32_t(object->getHookDirection()));
        return instance;
    }

    const auto* outfitInfo = dynamic_cast<const TOutfitAppearanceInstanceQmlType*>(&info);
    if (!outfitInfo)
        return nullptr;
    if (factory.hasAppearanceType(EAppearanceKind::OUTFIT, typeId)) {
        const auto direction = appearances::ECreatureLookDirection(outfitInfo->getLookDirection());
        auto outfit = factory.createOutfitInstance(typeId, direction, outfitInfo->getOutfitConfiguration(), animation);
        outfit->setStepDuration(outfitInfo->getMovementSpeedInMillisecondsPerField(), now);
        outfit->updatePatterns(uint8_t(direction), uint8_t(direction), outfitInfo->isMounted() ? 1 : 0, true);
        return outfit;
    }
    // An outfit info whose id exists just as an object type is shown as that object; direction,
    // mount and outfit configuration then play no part.
    if (factory.hasAppearanceType(EAppearanceKind::OBJECT, typeId))
        return factory.createObjectInstance(typeId, field, animation);
    return nullptr;
}

// Moving or idle sprites are chosen when an outfit info meets an outfit instance; other pairs take
// the current sprite. The refresh measures with this choice and the list renderer draws outfits
// with it, so reported size and picture agree.
std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> TAppearanceInstanceRendererBase::chosenSpriteInfo(
    const appearances::TAppearanceInstance& instance, const TAppearanceInstanceInfoQmlType& info) const
{
    const auto* outfit = dynamic_cast<const appearances::TOutfitAppearanceInstance*>(&instance);
    const auto* outfitInfo = dynamic_cast<const TOutfitAppearanceInstanceQmlType*>(&info);
    if (!outfit || !outfitInfo)
        return instance.getCurrentSpriteInfo();
    // A still outfit shows its first sprite whether or not it is marked as moving.
    if (!m_animated)
        return instance.getFirstSpriteInfo();
    return outfitInfo->isMoving() ? outfit->getMovingSpriteInfo() : outfit->getIdleSpriteInfo();
}

renderer::TAppearanceInstanceSpriteScenegraphDrawCommand TAppearanceInstanceRendererBase::placeRenderInfo(
    const appearances::TAppearanceInstanceRenderInfo& renderInfo)
{
    const auto [field, offset] = renderInfo.getCoordinateAndExtent();
    // The record of the world map's draw list knows where a sprite of that size lands.
    const renderer::TAppearanceInstanceSpriteDrawCommandInfo placed(
        renderInfo.spriteInfo, field, offset.x, offset.y, 0, { 0, 0 }, 0);
    return renderer::TAppearanceInstanceSpriteScenegraphDrawCommand(renderInfo.spriteInfo, placed.x, placed.y);
}

// Gives the content rectangle in picture pixels: content at (4, 6) in a sprite placed at (32, 0)
// lies at (36, 6). The cast relies on the command coming from placeRenderInfo, which uses an
// appearance sprite info as identifier.
QRect TAppearanceInstanceRendererBase::pictureRectangle(
    const renderer::TAppearanceInstanceSpriteScenegraphDrawCommand& sprite)
{
    // The command's target starts at the sprite's top-left, where the node draws the texture from.
    const auto& spriteInfo = static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(sprite.getSpriteIdentifier());
    const QRect rectangle = spriteInfo.getRectangle();
    return rectangle.translated(sprite.getTargetRect().topLeft());
}

// The view is the item's size divided by the scale. An item 100 wide at scale 2 shows 50 pixels; a
// picture 20 wide with its left edge at 10 gets the origin 10 - (50 - 20) / 2 = -5, leaving 15
// pixels on either side. A picture larger than the view makes the difference negative and is cut
// evenly. The 1e9 bound keeps the conversions to int32_t in range.
QPoint TAppearanceInstanceRendererBase::centeredOrigin(const QRect& rectangle, float scale) const
{
    const double viewWidth = width() / double(scale);
    const double viewHeight = height() / double(scale);
    // A scale of zero (an item without size) or NaN shows nothing sensible; keep the picture's corner.
    if (!std::isfinite(viewWidth) || !std::isfinite(viewHeight) || std::abs(viewWidth) > 1e9
        || std::abs(viewHeight) > 1e9)
        return rectangle.topLeft();
    return { rectangle.left() - (int32_t(viewWidth) - rectangle.width()) / 2,
        rectangle.top() - (int32_t(viewHeight) - rectangle.height()) / 2 };
}

void TAppearanceInstanceRendererBase::showThroughCamera(worldmap::TWorldMapCamera& camera, const QPoint& origin,
    float scale, const std::vector<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>& sprites)
{
    // Written as a negated comparison so that NaN, which compares false, is turned away along with
    // zero and negative scales.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        m_drawCommands.reset();
        update();
        return;
    }
    camera.setViewportOrigin(worldmap::TWorldMapSubfieldCoordinate(origin.x(), origin.y(), 0));
    if (scale != camera.getScaleFactor())
        camera.setScaleKeepingPoint(scale);
    auto command = renderer::makeCameraScenegraphDrawCommand(camera.getViewMatrix());
    for (const auto& sprite : sprites) {
        // The camera command owns its children while the caller keeps its sprites, so copies go in
        // and the filtering setting touches those alone.
        std::unique_ptr<renderer::IScenegraphDrawCommand> copy = sprite.clone();
        // A sprite command's copy is a sprite command.
        static_cast<renderer::TSpriteScenegraphDrawCommand&>(*copy).setSmoothTextureFiltering(m_smoothTextureFiltering);
        command->addChild(std::move(copy));
    }
    // Swapped in when complete, so the previous commands stay in place while the new ones are put
    // together.
    m_drawCommands = std::move(command);
    update();
}

void TAppearanceInstanceRendererBase::setCompleteBoundingRect(const QRect& rectangle)
{
    // If QML sizes the item from this rectangle, the resize leads back here through
    // geometryChanged and a rebuild; the comparison ends that circle once the rectangle stays the
    // same.
    if (rectangle == m_completeBoundingRect)
        return;
    m_completeBoundingRect = rectangle;
    emit completeBoundingRectChanged();
}

} // namespace quarn::qmlcomponents
