/*
 * Turns a QML list of infos into sprites seen through this item's own camera. Changing the list
 * requests a refresh, in which the base class creates an instance per info and writes its serial
 * back into the info. buildDrawCommands later finds the instances by those serials, places their
 * sprites, unites their rectangles and derives scale and origin from the result. The camera exists
 * from componentComplete on; until then a build drops the draw commands.
 */
#include "qmlcomponents/TAppearanceInstanceRenderer.h"

#include "appearances/MonsterAppearanceInstances.h"
#include "appearances/TAppearanceInstanceGenericStorage.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "appearances/TWorldMapAppearanceInstance.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/RaceTables.h"

#include <QtDebug>

#include <algorithm>

namespace quarn::qmlcomponents {

namespace {

// Must equal the field size used by fieldOfPosition in the base class: one supplies the quotient
// and the other the remainder of the same pixel position.
constexpr uint32_t listRendererFieldPixels = 32;

TAppearanceInstanceRenderer* listRenderer(QQmlListProperty<TAppearanceInstanceInfoQmlType>* list)
{
    // The cast holds because getAppearanceInstances puts the renderer itself into the list
    // property as its object.
    return static_cast<TAppearanceInstanceRenderer*>(list->object);
}

void appendToInstanceList(QQmlListProperty<TAppearanceInstanceInfoQmlType>* list, TAppearanceInstanceInfoQmlType* info)
{
    listRenderer(list)->appendAppearanceInstance(info);
}

int countOfInstanceList(QQmlListProperty<TAppearanceInstanceInfoQmlType>* list)
{
    return int(listRenderer(list)->appearanceInstanceInfos().size());
}

// Gives null for an index outside the list, and also for an entry whose info has been destroyed,
// since such entries still count towards the size.
TAppearanceInstanceInfoQmlType* atOfInstanceList(QQmlListProperty<TAppearanceInstanceInfoQmlType>* list, int index)
{
    const auto infos = listRenderer(list)->appearanceInstanceInfos();
    return index >= 0 && size_t(index) < infos.size() ? infos[size_t(index)] : nullptr;
}

void clearInstanceList(QQmlListProperty<TAppearanceInstanceInfoQmlType>* list)
{
    listRenderer(list)->clearAppearanceInstances();
}

} // namespace

TAppearanceInstanceRenderer::TAppearanceInstanceRenderer(QQuickItem* parent)
    : TAppearanceInstanceRendererBase(parent)
{
}

TAppearanceInstanceRenderer::~TAppearanceInstanceRenderer()
{
    m_listConnections.disconnectAll();
}

QQmlListProperty<TAppearanceInstanceInfoQmlType> TAppearanceInstanceRenderer::getAppearanceInstances()
{
    return QQmlListProperty<TAppearanceInstanceInfoQmlType>(
        this, nullptr, &appendToInstanceList, &countOfInstanceList, &atOfInstanceList, &clearInstanceList);
}

void TAppearanceInstanceRenderer::appendAppearanceInstance(TAppearanceInstanceInfoQmlType* info)
{
    // A null entry would have no picture to refresh and no place in the list's order.
    if (!info) {
        qWarning() << "AppearanceInstanceRenderer: a null entry was not added to appearanceInstances";
        return;
    }
    // A changed property needs a new instance, not just a new placement, so the signal leads to a
    // refresh rather than a rebuild.
    m_listConnections.addConnection(connect(info, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged,
        this, &TAppearanceInstanceRendererBase::requestInstancesRefresh));
    m_infos.emplace_back(info);
    emit appearancesChanged(this);
    requestInstancesRefresh();
}

void TAppearanceInstanceRenderer::clearAppearanceInstances()
{
    // The infos are not owned and may live on in QML; without disconnecting, their changes would
    // keep refreshing a renderer that no longer lists them.
    m_listConnections.disconnectAll();
    m_infos.clear();
    emit appearancesChanged(this);
    requestInstancesRefresh();
}

void TAppearanceInstanceRenderer::setCameraPosition(const QPoint& position)
{
    assignAndRebuild(m_cameraPosition, position);
}

void TAppearanceInstanceRenderer::setCenter(bool center)
{
    assignAndRebuild(m_center, center);
}

void TAppearanceInstanceRenderer::setShrinkToFit(bool shrinkToFit)
{
    assignAndRebuild(m_shrinkToFit, shrinkToFit);
}

// Destroyed infos come out as null and keep their place, so callers have to test the entries.
std::vector<TAppearanceInstanceInfoQmlType*> TAppearanceInstanceRenderer::appearanceInstanceInfos() const
{
    std::vector<TAppearanceInstanceInfoQmlType*> infos;
    infos.reserve(m_infos.size());
    for (const auto& info : m_infos)
        infos.push_back(info.data());
    return infos;
}

// Builds a monster instance just to learn what the race looks like: object or outfit, type id and
// outfit configuration. That instance is dropped on return; the info gets one of its own in the
// refresh after QML lists it.
TAppearanceInstanceInfoQmlType* TAppearanceInstanceRenderer::createAppearanceInstanceByRaceID(int RaceID)
{
    if (!getStorage())
        return nullptr;
    // The id is cut to 16 bits, so 65537 would ask for race 1.
    const auto instance = appearances::createMonsterAppearanceInstance(uint16_t(RaceID), *getStorage()->getFactory());
    if (!instance)
        return nullptr;
    TAppearanceInstanceInfoQmlType* info = nullptr;
    if (dynamic_cast<const appearances::TObjectOutfitAppearanceInstance*>(instance.get())) {
        info = new TObjectAppearanceInstanceInfoQmlType();
    } else {
        auto* outfitInfo = new TOutfitAppearanceInstanceQmlType();
        if (const auto* outfit = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(instance.get()))
            outfitInfo->setOutfitConfiguration(outfit->getOutfitConfiguration());
        info = outfitInfo;
    }
    info->setTypeId(TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(instance));
    // Without a parent, an object returned from an invokable belongs to the JavaScript engine,
    // whose collector could delete it.
    info->setParent(this);
    return info;
}

QString TAppearanceInstanceRenderer::getRaceName(int RaceID) const
{
    return ::shared::getMonsterDisplayName(uint16_t(RaceID));
}

void TAppearanceInstanceRenderer::componentComplete()
{
    m_camera = std::make_unique<worldmap::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

// Requires a storage, which buildDrawCommands checks first. An info whose serial finds no
// instance, for example because its type id is unknown, adds nothing.
void TAppearanceInstanceRenderer::appendRenderInfos(
    const TAppearanceInstanceInfoQmlType& info, std::vector<appearances::TAppearanceInstanceRenderInfo>& renderInfos) const
{
    const auto instance = getStorage()->findAppearanceInstance(uint32_t(info.getInstanceSerial()));
    if (!instance)
        return;
    const worldmap::TWorldMapCoordinate field = fieldOfPosition(info.getPosition());
    if (const auto* onMap = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(instance.get())) {
        // An object lies on its field as on the map; the pixels within the field do not count.
        onMap->appendRenderInfos(field, renderInfos);
        return;
    }
    if (!dynamic_cast<const TOutfitAppearanceInstanceQmlType*>(&info)
        || !dynamic_cast<const appearances::TOutfitAppearanceInstance*>(instance.get()))
        return;
    // An outfit stands with its bottom-right corner at the position plus one field.
    appearances::TAppearanceInstanceRenderInfo renderInfo;
    renderInfo.appearanceType = &instance->getAppearanceType();
    renderInfo.spriteInfo = chosenSpriteInfo(*instance, info);
    renderInfo.field = field;
    // The remainder that fieldOfPosition leaves over: position (70, 40) is field (2, 1) plus an
    // offset of (6, 8) pixels.
    renderInfo.movementOffset = worldmap::TWorldMapSubfieldExtent(
        int32_t(uint32_t(info.getPosition().x()) % listRendererFieldPixels),
        int32_t(uint32_t(info.getPosition().y()) % listRendererFieldPixels), 0);
    renderInfos.push_back(std::move(renderInfo));
}

void TAppearanceInstanceRenderer::buildDrawCommands()
{
    m_sprites.clear();
    if (m_infos.empty() || !getStorage() || !m_camera) {
        dropDrawCommands();
        return;
    }
    std::vector<appearances::TAppearanceInstanceRenderInfo> renderInfos;
    for (const auto& info : m_infos) {
        if (info)
            appendRenderInfos(*info, renderInfos);
    }
    QRect bounding;
    for (const auto& renderInfo : renderInfos) {
        // pictureRectangle reads the sprite info through the command, so an entry without one must
        // not get that far.
        if (!renderInfo.spriteInfo)
            continue;
        m_sprites.push_back(placeRenderInfo(renderInfo));
        // Uniting with the initial null rectangle yields the other one, so the origin is not drawn
        // into the bounds.
        bounding = bounding.united(pictureRectangle(m_sprites.back()));
    }

    const float requested = getScaleFactor();
    float chosen = requested;
    // The emptiness test also keeps the divisions below from dividing by zero.
    if (m_shrinkToFit && !bounding.isEmpty()) {
        const float fit = std::min(float(height()) / float(bounding.height()), float(width()) / float(bounding.width()));
        // Fitting can shrink but not enlarge: a 200x200 picture in a 100x50 item fits at
        // min(50/200, 100/200) = 0.25, while a small picture keeps the requested scale.
        chosen = std::min(requested, fit);
    }
    // The fitted scale applies to a centred picture; one placed by camera position keeps the
    // requested scale.
    const float scale = m_center ? chosen : requested;
    const QPoint origin = m_center ? centeredOrigin(bounding, scale) : m_cameraPosition;
    showThroughCamera(*m_camera, origin, scale, m_sprites);
    setCompleteBoundingRect(bounding);
}

} // namespace quarn::qmlcomponents
