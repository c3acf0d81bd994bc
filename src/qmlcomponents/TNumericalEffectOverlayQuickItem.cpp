/*
 * Turns the numerical effects in the visible volume into one controller per map field.
 * setGameSession supplies the sources and the template; updateNumericalEffects then collects the
 * groups, projects each field to view pixels, feeds its controller and drops controllers whose
 * field has no group left. A geometry change runs the same update.
 */
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"

#include "game/IGameSession.h"
#include "qmlcomponents/OverlayIncubation.h"
#include "qmlcomponents/TNumericEffecstItemController.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapStorage.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

namespace quarn::worldmap {

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

// The controllers go before the component their items were made from.
TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem()
{
    m_controllers.clear();
}

void TNumericalEffectOverlayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    m_renderProvider = session ? session->getNumericalEffectRenderProvider() : nullptr;
    m_renderVolumeProvider = session ? session->getRenderVolumeProvider() : nullptr;
    m_camera = session ? session->getWorldMapCamera() : nullptr;
    m_worldMapStorage = session ? session->getWorldMapStorage() : nullptr;
    // One missing source makes updates return early; a null session clears all four and so stops
    // them.
    m_ready = m_renderProvider && m_renderVolumeProvider && m_camera && m_worldMapStorage;
    if (session && !m_component)
        m_component = qmlcomponents::loadOverlayTemplate(
            qmlEngine(this), QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml"));
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    updateNumericalEffects();
}

void TNumericalEffectOverlayQuickItem::updateNumericalEffects()
{
    if (!m_ready || !m_component)
        return;
    const auto& groups = m_renderProvider->collectNumericalEffects(
        m_renderVolumeProvider->getRenderVolume(), m_renderVolumeProvider->getPlayerAreaFloor());
    for (const auto& group : groups) {
        const auto& field = group.coordinate;
        const auto fieldInfo = m_worldMapStorage->getField(field);
        const int32_t elevation = fieldInfo ? fieldInfo->getElevation() : 0;
        // For x 10, y 5, z 2 and elevation 8 this gives 320 - 8 + 16 + 64 = 392 across and 160 - 8
        // + 8 + 64 = 224 down. A field that is not in the storage counts as elevation 0.
        const QPoint mapPixel(
            32 * field.x - elevation + 16 + 32 * field.z, 32 * field.y - elevation + 8 + 32 * field.z);
        const QPoint position = m_camera->getViewMatrix().map(mapPixel);
        // The lookup inserts an empty pointer for a new field, which the next lines fill.
        auto& controller = m_controllers[field];
        if (!controller)
            controller = std::make_shared<TNumericEffecstItemController>(
                qmlcomponents::startOverlayIncubation(*m_component), this);
        controller->setPositionAndEntries(position, group.entries);
        // Runs after the position is stored, so an item taken now starts at its current place.
        controller->tryTakeItem();
    }
    // The groups come in the order of their fields, as the controllers lie: one pass drops the fields without numbers.
    auto group = groups.begin();
    // With groups A and C and controllers A, B and C, A stays, B is erased because the group has
    // moved on to C, and C stays. Unsorted groups would erase controllers still in use.
    for (auto entry = m_controllers.begin(); entry != m_controllers.end();) {
        while (group != groups.end() && group->coordinate < entry->first)
            ++group;
        if (group != groups.end() && group->coordinate == entry->first)
            ++entry;
        else
            entry = m_controllers.erase(entry);
    }
}

} // namespace quarn::worldmap
