#include "gamewindow/minimap/TMinimapController.h"

#include "config/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"
#include "input/ContextMenuTemplates.h"
#include "input/GameActionFactories.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapGameActionProvider.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapQuickItem.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "worldmap/TAmbientLightStorage.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <cmath>

namespace quarn::gamewindow {

namespace {

constexpr int32_t minimapContextMenuType = 2;
constexpr int32_t minimapCyclopediaMapTab = 4;
constexpr float minimapCyclopediaMapScale = 0.0625F;
constexpr int minimapDefaultCursor = 3;
// Where the minimap looks before the player is known.
const worldmap::TWorldMapCoordinate minimapStartCentre(32369, 32215, 7);

// Halves away from zero, in single precision.
int roundMinimapStep(float value)
{
    return static_cast<int>(std::round(value));
}

} // namespace

TMinimapController::TMinimapController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper)
    : m_mouseMapper(std::move(mouseMapper))
    , m_visibleArea(std::make_shared<minimap::TMinimapVisibleArea>())
    , m_gameActionProvider(std::make_shared<minimap::TMinimapGameActionProvider>())
{
    m_visibleArea->setCentre(minimapStartCentre);
}

TMinimapController::~TMinimapController() = default;

void TMinimapController::attachQuickItem(QQuickItem* item)
{
    TSidebarPanelControllerBase::attachQuickItem(item);
    m_itemConnections.disconnectAll();
    m_minimapItem = item ? item->findChild<minimap::TMinimapQuickItem*>(QStringLiteral("minimap")) : nullptr;
    m_timeDisplayItem = item ? item->findChild<QQuickItem*>(QStringLiteral("timedisplay")) : nullptr;
    if (m_minimapItem) {
        auto* minimapItem = m_minimapItem.data();
        m_itemConnections.addConnection(connect(minimapItem, &QQuickItem::widthChanged, this,
            &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_itemConnections.addConnection(connect(minimapItem, &QQuickItem::heightChanged, this,
            &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_itemConnections.addConnection(connect(minimapItem, &minimap::TMinimapQuickItem::entered, this, [] {
            if (const auto& cursor = TMouseCursorController::instance())
                cursor->onMinimapEntered();
        }));
        m_itemConnections.addConnection(connect(minimapItem, &minimap::TMinimapQuickItem::left, this, [] {
            if (const auto& cursor = TMouseCursorController::instance())
                cursor->onMinimapExited();
        }));
        if (m_renderProvider)
            minimapItem->setProviders(m_renderProvider, m_visibleArea);
        applyViewportSize();
    }
    onMinimapDataChanged();
}

void TMinimapController::releaseQuickItem()
{
    m_itemConnections.disconnectAll();
    m_minimapItem = nullptr;
    m_timeDisplayItem = nullptr;
    m_markerOverlay.reset();
    TSidebarPanelControllerBase::releaseQuickItem();
}

void TMinimapController::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    m_sessionConnections.disconnectAll();
    m_ambientLightStorage.reset();
    if (session) {
        m_ambientLightStorage = session->getAmbientLightStorage();
        if (m_ambientLightStorage) {
            m_sessionConnections.addConnection(connect(m_ambientLightStorage.get(),
                &worldmap::TAmbientLightStorage::normalizedQuarnTimeOfDayWasChanged, this,
                &TMinimapController::updateTimeDisplay));
            m_sessionConnections.addConnection(
                connect(m_ambientLightStorage.get(), &worldmap::TAmbientLightStorage::interpolatedQuarnTimeOfDayChanged,
                    this, &TMinimapController::updateTimeDisplay));
        }
        m_playerCreature = session->getPlayerCreature().lock();
        if (m_playerCreature) {
            connectToPlayerCreature();
        } else {
            m_sessionConnections.addConnection(
                connect(session.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                    [this](std::weak_ptr<creatures::TCreature> player) {
                        m_playerCreature = player.lock();
                        if (m_playerCreature)
                            connectToPlayerCreature();
                    }));
        }
    } else {
        if (m_tileStorage)
            m_tileStorage->saveAllTilesToDisk();
        m_playerCreature.reset();
    }
    m_visibleArea->setConfiguration(session ? session->getCharacterConfigurationManager() : nullptr);
}

void TMinimapController::connectToPlayerCreature()
{
    m_sessionConnections.addConnection(connect(m_playerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
        &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection));
}

void TMinimapController::setMinimapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& tileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& markerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& staticDataStorage)
{
    if (tileStorage) {
        m_tileStorage = tileStorage;
        m_renderProvider = std::make_shared<minimap::TMinimapRenderProvider>(tileStorage, m_visibleArea);
        if (m_minimapItem)
            m_minimapItem->setProviders(m_renderProvider, m_visibleArea);
        connect(tileStorage.get(), &minimap::TMinimapTileStorage::minimapTileChanged, this,
            &TMinimapController::onMinimapDataChanged);
        connect(tileStorage.get(), &minimap::TMinimapTileStorage::reloadVisibleMinimap, this, [this] {
            const worldmap::TWorldMapCoordinate upper = m_visibleArea->getUpperCorner();
            m_tileStorage->reloadTilesInArea(
                m_visibleArea->getTopLeftCorner(), worldmap::TWorldMapCoordinate(upper.x - 1, upper.y - 1, upper.z));
        });
    }
    if (markerStorage) {
        m_markerStorage = markerStorage;
        m_markerRenderProvider = std::make_shared<minimap::TMinimapMarkerRenderProvider>(m_visibleArea, markerStorage);
        QQuickItem* overlayItem = panelQuickItem()
            ? panelQuickItem()->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"))
            : nullptr;
        m_markerOverlay = std::make_shared<minimap::TMinimapMarkerOverlayController>(
            overlayItem, m_markerRenderProvider, m_visibleArea);
        connect(markerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
            &TMinimapController::onMinimapDataChanged);
    }
    m_staticDataStorage = staticDataStorage;
    if (!panelQuickItem())
        return;
    applyViewportSize();
    onMinimapDataChanged();
    onMinimapDataChanged();
}

int TMinimapController::scrollStep() const
{
    return roundMinimapStep(12.0F / m_visibleArea->getScaleFactor());
}

void TMinimapController::applyViewportSize()
{
    if (m_minimapItem)
        m_visibleArea->setPixelSize(
            static_cast<int32_t>(m_minimapItem->width()), static_cast<int32_t>(m_minimapItem->height()));
}

void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    applyViewportSize();
    onMinimapDataChanged();
}

void TMinimapController::onMinimapDataChanged()
{
    if (m_tileStorage)
        m_tileStorage->ensureTilesForArea(m_visibleArea->getTopLeftCorner(), m_visibleArea->getExtent());
    bool crosshairVisible = false;
    if (m_playerCreature) {
        m_lastPlayerPosition = m_playerCreature->getPosition();
        crosshairVisible = m_lastPlayerPosition.z == m_visibleArea->getFloor();
    }
    if (m_minimapItem) {
        if (crosshairVisible) {
            const QPoint point = m_visibleArea->fieldToPixel(m_lastPlayerPosition.x, m_lastPlayerPosition.y);
            m_minimapItem->setProperty("crosshairX", point.x());
            m_minimapItem->setProperty("crosshairY", point.y());
            bool dark = false;
            if (m_tileStorage) {
                const auto& tiles = m_tileStorage->getTiles();
                const auto tile = tiles.find(minimap::TMinimapTile::tileIdOf(m_lastPlayerPosition));
                dark = tile != tiles.end() && tile->second->isLoaded()
                    && tile->second->getColor(m_lastPlayerPosition).blue() == 255;
            }
            m_minimapItem->setProperty("crosshairIsDark", dark);
        }
        m_minimapItem->setProperty("crosshairVisible", crosshairVisible);
        m_minimapItem->refresh();
    }
    if (m_markerOverlay)
        m_markerOverlay->refreshMinimapMarkers();
    updateMouseCursor();
    emit currentLayerChanged();
}

void TMinimapController::onPlayerPositionChanged(worldmap::TWorldMapCoordinate Position)
{
    if (!m_playerCreature || Position == m_visibleArea->getCentre())
        return;
    m_lastPlayerPosition = Position;
    m_visibleArea->setCentre(Position);
    onMinimapDataChanged();
}

void TMinimapController::onCenterButtonClicked()
{
    if (!m_playerCreature)
        return;
    m_lastPlayerPosition = m_playerCreature->getPosition();
    if (m_lastPlayerPosition != m_visibleArea->getCentre())
        m_visibleArea->setCentre(m_lastPlayerPosition);
    onMinimapDataChanged();
}

void TMinimapController::onZoomOutButtonClicked()
{
    m_visibleArea->zoomOut();
    onMinimapDataChanged();
}

void TMinimapController::onZoomInButtonClicked()
{
    m_visibleArea->zoomIn();
    onMinimapDataChanged();
}

void TMinimapController::onMoveUpButtonClicked()
{
    m_visibleArea->changeFloor(-1);
    onMinimapDataChanged();
}

void TMinimapController::onMoveDownButtonClicked()
{
    m_visibleArea->changeFloor(1);
    onMinimapDataChanged();
}

int TMinimapController::currentLayer() const
{
    return m_visibleArea->getFloor();
}

void TMinimapController::setCurrentLayer(int value)
{
    if (value == m_visibleArea->getFloor())
        return;
    m_visibleArea->setFloor(value);
    onMinimapDataChanged();
    emit currentLayerChanged();
}

void TMinimapController::scroll(int dx, int dy)
{
    if (dx != 0)
        m_visibleArea->moveHorizontally(dx);
    if (dy != 0)
        m_visibleArea->moveVertically(dy);
}

void TMinimapController::onMinimapRoseButtonClicked(int offsetX, int offsetY)
{
    if (offsetX == 0 && offsetY == 0) {
        onCenterButtonClicked();
        return;
    }
    const int step = scrollStep();
    scroll(offsetX * step, offsetY * step);
    onMinimapDataChanged();
}

void TMinimapController::emulateClickOnAutomapRose()
{
    if (std::isnan(m_rosePositionU) || std::isnan(m_rosePositionV)) {
        onMinimapDataChanged();
        return;
    }
    if (std::hypot(2 * m_rosePositionU - 1, 2 * m_rosePositionV - 1) <= 0.33) {
        onCenterButtonClicked();
        return;
    }
    const int step = scrollStep();
    const auto direction = [](double position) { return position >= 0.66 ? 1 : position <= 0.33 ? -1 : 0; };
    scroll(direction(m_rosePositionU) * step, direction(m_rosePositionV) * step);
    onMinimapDataChanged();
}

void TMinimapController::onMinimapDragged(int DeltaX, int DeltaY)
{
    const float scale = m_visibleArea->getScaleFactor();
    const float fx = static_cast<float>(DeltaX) / scale + m_dragRemainderX;
    const float fy = static_cast<float>(DeltaY) / scale + m_dragRemainderY;
    const int dx = roundMinimapStep(fx);
    const int dy = roundMinimapStep(fy);
    scroll(dx, dy);
    m_dragRemainderX = fx - static_cast<float>(dx);
    m_dragRemainderY = fy - static_cast<float>(dy);
    onMinimapDataChanged();
}

void TMinimapController::onMinimapMouseMoved(int x, int y)
{
    m_mouseX = x;
    m_mouseY = y;
    updateMouseCursor();
}

void TMinimapController::onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    m_mouseX = x;
    m_mouseY = y;
    const worldmap::TWorldMapCoordinate field = m_visibleArea->pixelToField(x, y);
    handleMinimapClick(m_gameActionProvider->getGameActionsForField(field), TriggeringMouseButton, Modifiers, { 86 });
}

void TMinimapController::onMinimapMarkerClick(
    QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    const auto* info = qobject_cast<minimap::TMinimapMarkerQmlRenderInfo*>(pMinimapMarkerQmlRenderInfo);
    if (!info)
        return;
    handleMinimapClick(
        m_gameActionProvider->getGameActionsForMarker(info->getMarker()), TriggeringMouseButton, Modifiers, { 87, 89 });
}

void TMinimapController::handleMinimapClick(const std::vector<std::shared_ptr<input::IGameAction>>& actions, int button,
    Qt::KeyboardModifiers modifiers, const std::vector<int32_t>& menuTemplate)
{
    if (!m_mouseMapper)
        return;
    const auto action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_MINIMAP, button, static_cast<int32_t>(modifiers), actions);
    if (!action)
        return;
    if (action->getType() != minimapContextMenuType) {
        emit publishGameAction(action);
        return;
    }
    const input::TGameActionList entries = input::buildContextMenuActionsFromTemplate(actions, menuTemplate);
    if (entries.empty())
        return;
    if (const auto& menu = TContextMenuController::instance())
        menu->showForGameActionsWithModifierHints(
            entries, input::MOUSE_CONTROL_MINIMAP, m_mouseMapper->getActiveTable());
}

void TMinimapController::updateMouseCursor()
{
    const auto& cursor = TMouseCursorController::instance();
    if (!cursor)
        return;
    const auto modifiers = static_cast<int32_t>(QGuiApplication::queryKeyboardModifiers());
    input::TGameActionList actions;
    const auto& dialogs = TDialogStackController::instance();
    if (!dialogs || dialogs->isEmpty())
        actions = m_gameActionProvider->getGameActionsForField(m_visibleArea->pixelToField(m_mouseX, m_mouseY));
    const auto action = m_mouseMapper
        ? m_mouseMapper->resolveMouseClickAction(input::MOUSE_CONTROL_MINIMAP, Qt::LeftButton, modifiers, actions)
        : nullptr;
    cursor->setRegionCursor(
        MinimapRegion, action ? TMouseCursorController::cursorRequestForGameAction(*action) : minimapDefaultCursor);
}

void TMinimapController::onCyclopediaMapButtonClicked()
{
    std::shared_ptr<input::IGameAction> action;
    if (m_playerCreature) {
        m_lastPlayerPosition = m_playerCreature->getPosition();
        action = std::make_shared<input::TGameActionOpenCyclopedia>(
            minimapCyclopediaMapTab, 0, 0, m_lastPlayerPosition, minimapCyclopediaMapScale);
    } else {
        action = input::makeSharedOpenCyclopediaGameAction(minimapCyclopediaMapTab);
    }
    emit publishGameAction(action);
}

void TMinimapController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const int step = scrollStep();
    switch (pGameAction->getType()) {
    case 90:
        m_visibleArea->changeFloor(-1);
        break;
    case 91:
        m_visibleArea->changeFloor(1);
        break;
    case 92:
        m_visibleArea->zoomIn();
        break;
    case 93:
        m_visibleArea->zoomOut();
        break;
    case 94:
        scroll(0, -step);
        break;
    case 95:
        scroll(step, 0);
        break;
    case 96:
        scroll(0, step);
        break;
    case 97:
        scroll(-step, 0);
        break;
    case 98:
        onCenterButtonClicked();
        return;
    default:
        return;
    }
    onMinimapDataChanged();
}

void TMinimapController::updateTimeDisplay()
{
    if (!m_timeDisplayItem || !m_ambientLightStorage)
        return;
    const double days = m_ambientLightStorage->getInterpolatedTimeOfDay();
    m_timeOfDayNormalized = days - std::floor(days);
    emit timeOfDayChanged();
}

} // namespace quarn::gamewindow
