/*
 * Keeps a map of display controllers in step with the creatures the render provider lists. A
 * refresh first feeds and moves the displays and hands their bars to the text layout, then has the
 * layout place the names. That order matters, because a name's wanted place is worked out from its
 * display's current position. Without a session the same path empties the map and clears the bars.
 */
#include "qmlcomponents/TCreatureHUDOverlayController.h"

#include "chat/text/TMapTextLayout.h"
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
    , m_textLayout(std::make_shared<chat::TMapTextLayout>())
{
}

// The controllers go before the component their items were made from.
TCreatureHUDOverlayController::~TCreatureHUDOverlayController()
{
    // Members are destroyed in reverse order of declaration, so without this line m_component,
    // declared after m_controllers, would go first.
    m_controllers.clear();
}

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    m_renderProvider = session ? session->getCreatureHUDRenderProvider() : nullptr;
    m_viewport = session ? session->getWorldMapViewport() : nullptr;
    m_camera = session ? session->getWorldMapCamera() : nullptr;
    // A component that loaded is kept across later sessions; if it is still null, the next session
    // tries again.
    if (session && !m_component)
        m_component = qmlcomponents::loadOverlayTemplate(
            qmlEngine(m_overlayItem), QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));
    if (!session)
        refreshCreatureHUDs();
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    refreshDisplays();
    placeNames();
}

void TCreatureHUDOverlayController::refreshDisplays()
{
    if (m_renderProvider && m_viewport && m_camera && m_component)
        feedDisplays();
    else
        m_controllers.clear();
    // Rebuilt on both paths above, so that losing the session also hands the layout an empty list
    // and no old bars linger there.
    m_barBoxes.clear();
    for (const auto& entry : m_controllers) {
        const QRectF bars = entry.second->getBarsArea();
        if (!bars.isEmpty())
            m_barBoxes.push_back({ entry.first, bars.x(), bars.y(), bars.width(), bars.height() });
    }
    m_textLayout->setBars(m_barBoxes);
}

void TCreatureHUDOverlayController::feedDisplays()
{
    const auto& infos = m_renderProvider->getCreatureHUDInfos();
    m_listedIds.clear();
    const float scale = m_camera->getScaleFactor();
    const double side = static_cast<double>(scale) * 32.0;
    for (const auto& info : infos) {
        m_listedIds.push_back(info.creatureId);
        // A new id gets a null entry here, which the next lines fill; an id listed twice in a
        // frame feeds the same controller twice, and the later record wins.
        auto& controller = m_controllers[info.creatureId];
        if (!controller)
            controller = std::make_shared<TCreatureHUDController>(
                qmlcomponents::startOverlayIncubation(*m_component), m_overlayItem);
        const auto& p = info.position;
        // Each step of z moves the point by 32 both ways before the camera's matrix applies: x
        // 100, y 200, z 2 gives (164, 264).
        const QPointF point = m_camera->getViewMatrix().map(QPointF(p.x + 32 * p.z, p.y + 32 * p.z));
        m_scaledInfo = info;
        m_scaledInfo.scaleFactor = scale;
        controller->setInfo(m_scaledInfo, QRectF(point, QSizeF(side, side)));
        controller->refreshItem();
    }
    // Sorted for the binary search below, which finds the controllers whose creature is no longer
    // listed.
    std::sort(m_listedIds.begin(), m_listedIds.end());
    for (auto entry = m_controllers.begin(); entry != m_controllers.end();) {
        if (std::binary_search(m_listedIds.begin(), m_listedIds.end(), entry->first))
            ++entry;
        else
            entry = m_controllers.erase(entry);
    }
}

void TCreatureHUDOverlayController::placeNames()
{
    // These bare pointers hold only while m_controllers is unchanged, so the list is made anew on
    // each call.
    m_namedDisplays.clear();
    for (const auto& entry : m_controllers)
        if (entry.second->getItem())
            m_namedDisplays.push_back(entry.second.get());
    // Ordered by y, then x, then id: (96, 64) comes before (0, 96). The id settles equal places,
    // so the order does not hang on the hash map's, which could make names swap places between
    // frames.
    std::sort(m_namedDisplays.begin(), m_namedDisplays.end(), [](const auto* a, const auto* b) {
        const auto& p = a->getInfo().position;
        const auto& q = b->getInfo().position;
        return std::make_tuple(p.y, p.x, a->getInfo().creatureId) < std::make_tuple(q.y, q.x, b->getInfo().creatureId);
    });
    m_nameBoxes.clear();
    for (size_t index = 0; index < m_namedDisplays.size(); ++index) {
        const QRectF asked = m_namedDisplays[index]->getAskedNameArea();
        m_nameBoxes.push_back({ static_cast<uint32_t>(index), asked.x(), asked.y(), asked.width(), asked.height() });
    }
    // Unchanged boxes come back where they were placed; a name whose place over its creature stays is not touched.
    m_textLayout->placeNames(m_overlayItem->width(), m_overlayItem->height(), m_nameBoxes);
    // An empty box belongs to a name that is not showing and is left alone; for the others the
    // identifier leads back to the display.
    for (const auto& box : m_nameBoxes)
        if (box.width > 0 && box.height > 0)
            m_namedDisplays[box.identifier]->placeNameAt(QPointF(box.x, box.y));
}

} // namespace quarn::worldmap
