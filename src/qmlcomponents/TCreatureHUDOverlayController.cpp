#include "qmlcomponents/TCreatureHUDOverlayController.h"

#include "game/IGameSession.h"
#include "qmlcomponents/OverlayIncubation.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "worldmap/TWorldMapCamera.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>
#include <tuple>

namespace quarn::worldmap {

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem* overlayItem)
    : m_overlayItem(overlayItem)
{
}

// The controllers go before the component their items were made from.
TCreatureHUDOverlayController::~TCreatureHUDOverlayController()
{
    m_controllers.clear();
}

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    m_renderProvider = session ? session->getCreatureHUDRenderProvider() : nullptr;
    m_viewport = session ? session->getWorldMapViewport() : nullptr;
    m_camera = session ? session->getWorldMapCamera() : nullptr;
    if (session && !m_component)
        m_component = qmlcomponents::loadOverlayTemplate(
            qmlEngine(m_overlayItem), QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));
    if (!session)
        refreshCreatureHUDs();
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    if (!m_renderProvider || !m_viewport || !m_camera || !m_component) {
        m_controllers.clear();
        return;
    }
    const auto& infos = m_renderProvider->getCreatureHUDInfos();
    m_listedIds.clear();
    const float scale = m_camera->getScaleFactor();
    const double side = static_cast<double>(scale) * 32.0;
    for (const auto& info : infos) {
        m_listedIds.push_back(info.creatureId);
        auto& controller = m_controllers[info.creatureId];
        if (!controller)
            controller = std::make_shared<TCreatureHUDController>(
                qmlcomponents::startOverlayIncubation(*m_component), m_overlayItem);
        const auto& p = info.position;
        const QPointF point = m_camera->getViewMatrix().map(QPointF(p.x + 32 * p.z, p.y + 32 * p.z));
        m_scaledInfo = info;
        m_scaledInfo.scaleFactor = scale;
        controller->setInfo(m_scaledInfo, QRectF(point, QSizeF(side, side)));
        controller->refreshItem();
    }
    std::sort(m_listedIds.begin(), m_listedIds.end());
    for (auto entry = m_controllers.begin(); entry != m_controllers.end();) {
        if (std::binary_search(m_listedIds.begin(), m_listedIds.end(), entry->first))
            ++entry;
        else
            entry = m_controllers.erase(entry);
    }
    separateNames();
}

void TCreatureHUDOverlayController::separateNames()
{
    m_nameOrder.clear();
    for (const auto& entry : m_controllers)
        m_nameOrder.push_back(entry.second.get());
    std::sort(m_nameOrder.begin(), m_nameOrder.end(), [](const auto* a, const auto* b) {
        const auto& p = a->getInfo().position;
        const auto& q = b->getInfo().position;
        return std::make_tuple(p.y, p.x, a->getInfo().creatureId) < std::make_tuple(q.y, q.x, b->getInfo().creatureId);
    });
    m_placedNames.clear();
    for (TCreatureHUDController* controller : m_nameOrder) {
        const QRectF centred = controller->getNameArea();
        if (centred.isEmpty())
            continue;
        // Each step clears one placed name; a name can clear each of them once.
        const auto cleared = [this](QRectF area, bool upwards) {
            for (size_t step = 0; step <= m_placedNames.size(); ++step) {
                const auto hit = std::find_if(m_placedNames.begin(), m_placedNames.end(),
                    [&area](const QRectF& placed) { return placed.intersects(area); });
                if (hit == m_placedNames.end())
                    break;
                area.moveTop(upwards ? hit->top() - area.height() - 1 : hit->bottom() + 1);
            }
            return area;
        };
        QRectF area = cleared(centred, true);
        if (area.top() < 0)
            area = cleared(centred, false);
        if (area.top() != centred.top())
            controller->moveNameTo(area.top());
        m_placedNames.push_back(area);
    }
}

} // namespace quarn::worldmap
