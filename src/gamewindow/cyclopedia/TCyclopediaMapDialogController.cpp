/*
 * Drives the map tab of the cyclopedia: it turns pixels from the QML renderer item into game
 * actions, tooltips and cursor shapes, and keeps what is selected on the map. A click collects
 * candidate actions and lets the mouse mapper choose one; a chosen selection takes effect when it
 * arrives at handleGameAction. The selection lives in m_selection as little more than a key, and
 * rebuildSelectedItem refills it from the map storages, updates the object QML shows and then the
 * highlight. The renderer item belongs to QML and is present only while the tab is shown, so
 * m_rendererItem has to be tested before use. The last selection is written to the character's
 * configuration and restored from there when the tab is shown.
 */
#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"

#include "config/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/TCyclopediaMapGameActionProvider.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TGameActionCyclopediaMapSelectionItem.h"
#include "cyclopedia/data/TAreaData.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoPassage.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoSubArea.h"
#include "input/MouseControlTables.h"
#include "input/PathSearch.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapCamera.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <limits>
#include <typeinfo>

namespace quarn::gamewindow {

namespace {

// These action types are compared with getType() below, and the casts that follow depend on them.
constexpr int32_t cyclopediaMapRemoveSpriteActionType = 276;
constexpr int32_t cyclopediaMapWalkActionType = 41;
constexpr int32_t cyclopediaMapContextMenuActionType = 2;
// The two kinds are positions in the list of tabs in
// TCyclopediaDialogController::handleGameAction, where 1 is Monsters and 5 is Houses. They have to
// change together with that list.
constexpr int32_t cyclopediaMapOpenBestiaryKind = 1;
constexpr int32_t cyclopediaMapOpenHousesKind = 5;
// A smaller z is higher up: z from 0 to 7 is the surface and what lies above it, and a greater z
// is below ground.
constexpr int cyclopediaMapSurfaceFloor = 7;
// Shown as both found and total for a sub-area that is fully explored.
constexpr uint8_t cyclopediaMapFullViewpoints = 7;
// Create, edit and delete a minimap marker.
const std::vector<int32_t> cyclopediaMapContextMenuTemplate { 86, 87, 89 };

const worldmap::TMapAreaDataVariant& cyclopediaMapRecordData(const worldmap::TGenericWorldMapAreaData& record)
{
    return record.data;
}

} // namespace

// The confirmation dialog is made once and shared by exploring and donating; m_pendingConfirmation
// tells the two apart when the answer comes.
TCyclopediaMapDialogController::TCyclopediaMapDialogController(
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseControl, QQmlEngine* engine,
    QQuickItem* dialogParentItem)
    : m_mouseControl(std::move(mouseControl))
    , m_confirmationDialog(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
    , m_gameActionProvider(std::make_shared<cyclopedia::TCyclopediaMapGameActionProvider>())
{
    m_confirmationDialog->closeOnButtonClick = true;
    connect(m_confirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    m_tooltipTimer.setInterval(tooltipDelayMilliseconds);
    // Single shot, because a tooltip appears once per rest of the pointer; the cursor timer below
    // repeats, as it polls.
    m_tooltipTimer.setSingleShot(true);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::showTooltip);
    m_mouseCursorTimer.setInterval(mouseCursorIntervalMilliseconds);
    connect(&m_mouseCursorTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onMouseCursorTimerTimeout);
}

// Connections go first, so that nothing calls back into a half-destroyed object, and the renderer
// item, which can live longer, gives up its session.
TCyclopediaMapDialogController::~TCyclopediaMapDialogController()
{
    m_sessionConnections.disconnectAll();
    m_rendererConnections.disconnectAll();
    releaseRendererSession();
    m_confirmationDialog->close();
    // makeSelectionInfo put this object under C++ ownership, so QML won't delete it and it has to
    // be freed here.
    delete m_selectedItem;
}

void TCyclopediaMapDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_sessionConnections.disconnectAll();
    // An open question refers to the session being left, so it is withdrawn and can't be accepted
    // against the new one.
    m_confirmationDialog->close();
    m_session = std::move(session);
    // Passed on even when null, so the renderer doesn't keep the former session alive.
    if (m_rendererItem)
        m_rendererItem->setGameSession(m_session);
    if (!m_session)
        return;
    // The configuration may be loaded after the session is set; the selection is then restored
    // once more from the loaded data.
    if (const auto manager = m_session->getCharacterConfigurationManager())
        m_sessionConnections.addConnection(connect(manager.get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TCyclopediaMapDialogController::restoreSelectionFromConfiguration));
    m_ambientLight = m_session->getAmbientLightStorage();
    if (m_ambientLight) {
        m_sessionConnections.addConnection(connect(m_ambientLight.get(),
            &worldmap::TAmbientLightStorage::normalizedQuarnTimeOfDayWasChanged, this,
            &TCyclopediaMapDialogController::updateTimeDisplay));
        m_sessionConnections.addConnection(connect(m_ambientLight.get(),
            &worldmap::TAmbientLightStorage::interpolatedQuarnTimeOfDayChanged, this,
            &TCyclopediaMapDialogController::updateTimeDisplay));
        // Shows the time at once and doesn't wait for the next change signal.
        updateTimeDisplay();
    }
    if (const auto map = mapStorage()) {
        // The filled selection holds copies of exploration and donation values, so a change in the
        // storage has to rebuild it. The three signals can share one loop because they have the
        // same type.
        for (const auto signal : { &cyclopedia::TCyclopediaMapStorage::viewpointsChanged,
                 &cyclopedia::TCyclopediaMapStorage::areaAndSubAreaDataChanged,
                 &cyclopedia::TCyclopediaMapStorage::areaDonationsChanged })
            m_sessionConnections.addConnection(
                connect(map.get(), signal, this, &TCyclopediaMapDialogController::refreshSelection));
        m_sessionConnections.addConnection(connect(map.get(), &cyclopedia::TCyclopediaMapStorage::playerAreaChanged,
            this, &TCyclopediaMapDialogController::currentPlayerAreaChanged));
    }
    if (const auto playerData = m_session->getPlayerData())
        m_sessionConnections.addConnection(connect(playerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TCyclopediaMapDialogController::goldBalanceChanged));
}

void TCyclopediaMapDialogController::setMinimapMarkerStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> storage)
{
    m_markerStorage = std::move(storage);
}

void TCyclopediaMapDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> storage)
{
    m_staticData = std::move(storage);
}

std::shared_ptr<cyclopedia::TCyclopediaMapStorage> TCyclopediaMapDialogController::mapStorage() const
{
    // Null without a session; callers test the result, since the session can change between two
    // calls.
    return m_session ? m_session->getCyclopediaMapStorage() : nullptr;
}

cyclopedia::TCyclopediaMapCharacterConfigurationStorage* TCyclopediaMapDialogController::mapConfiguration() const
{
    const auto manager = m_session ? m_session->getCharacterConfigurationManager() : nullptr;
    // A borrowed pointer, fetched anew for each use and not to be kept. It is null without a
    // session or manager, and also when the storage is of another type.
    return manager ? dynamic_cast<cyclopedia::TCyclopediaMapCharacterConfigurationStorage*>(
               manager->getCyclopediaMapCharacterConfigurationStorage().get())
                   : nullptr;
}

// ---- the tab and its renderer item

void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject* pItem)
{
    // The connections to the former item go before the pointer is replaced. A null argument or an
    // object of another type leaves the tab without a renderer.
    m_rendererConnections.disconnectAll();
    m_rendererItem = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(pItem);
    if (!m_rendererItem)
        return;
    m_renderInfos = m_rendererItem->getRenderInfoStorage();
    // The selection may have been made before this item existed, so its highlight is applied now.
    if (m_renderInfos)
        applySelectionHighlight(*m_renderInfos);
    m_rendererConnections.addConnection(connect(m_rendererItem, &qmlcomponents::TMinimapRendererQuickItem::areaClicked,
        this, &TCyclopediaMapDialogController::onAreaClicked));
    // The session is set before the view is centred on the player's position.
    m_rendererItem->setGameSession(m_session);
    centerToPlayer();
}

// The item outlives the tab until QML deletes it later; the session it holds must not outlive the client's services.
void TCyclopediaMapDialogController::releaseRendererSession()
{
    if (m_rendererItem)
        m_rendererItem->setGameSession(nullptr);
}

void TCyclopediaMapDialogController::showDialogTab()
{
    // On each showing the saved choice replaces the selection held in memory, as far as the saved
    // id is known.
    restoreSelectionFromConfiguration();
}

void TCyclopediaMapDialogController::hideDialogTab()
{
    // releaseRendererSession still needs the item, so the pointer is cleared only after it. From
    // then on the click, hover and centring methods return early.
    m_rendererConnections.disconnectAll();
    releaseRendererSession();
    m_rendererItem = nullptr;
    m_tooltipTimer.stop();
    m_mouseCursorTimer.stop();
    // Without this the cursor shape asked for by the map would stay in force over other pages.
    withdrawCursorRequest();
}

// With no renderer item the context keeps its default values, as there is no camera to read from.
TCyclopediaDialogContext TCyclopediaMapDialogController::currentContext() const
{
    TMapInfoCyclopediaContext context;
    if (m_rendererItem) {
        const auto camera = m_rendererItem->getRenderInfoStorage()->getCamera();
        context.corner = camera->getViewportOrigin();
        context.scaleFactor = camera->getScaleFactor();
    }
    return context;
}

// Accepts only the map's context type and throws for others. The dialog picks the tab from the
// type held by the context, so a matching one arrives from requestBack.
void TCyclopediaMapDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* context = boost::get<TMapInfoCyclopediaContext>(&CyclopediaContext);
    if (!context)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    if (!m_rendererItem)
        return;
    const auto camera = m_rendererItem->getRenderInfoStorage()->getCamera();
    // NaN stands for no stored scale and leaves the zoom alone. The scale is set before the
    // corner, so the stored corner has the last word on the position.
    if (!std::isnan(context->scaleFactor)) {
        emit requestSetScaleFactor(context->scaleFactor);
        camera->setScaleKeepingPoint(context->scaleFactor);
    }
    const worldmap::TWorldMapSubfieldCoordinate corner = context->corner;
    // A corner of all zeros means that no view was stored, and the map falls back to the player.
    if (corner.x == 0 && corner.y == 0 && corner.z == 0) {
        centerToPlayer();
        return;
    }
    // Runs when control is back in the event loop. The camera is the context object, so the call
    // is dropped if the camera is gone by then. The corner is captured by value, as the context
    // doesn't outlive this method.
    QTimer::singleShot(0, camera.get(), [camera, corner] {
        const worldmap::TWorldMapSubfieldCoordinate origin = camera->getViewportOrigin();
        // Skips the matrix update when the view is already there.
        if (origin.x == corner.x && origin.y == corner.y && origin.z == corner.z)
            return;
        camera->setViewportOrigin(corner);
        camera->updateViewportMatrices();
    });
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(
    const worldmap::TWorldMapCoordinate& WorldMapCoordinate, float ScaleFactor)
{
    if (!m_rendererItem)
        return;
    const auto camera = m_rendererItem->getRenderInfoStorage()->getCamera();
    // As in restoreContext, NaN keeps the present zoom.
    if (!std::isnan(ScaleFactor)) {
        emit requestSetScaleFactor(ScaleFactor);
        camera->setScaleKeepingPoint(ScaleFactor);
    }
    // A field is 32 subfields wide and 16 is its middle: x 100 becomes 3216. Without the 16 the
    // view would centre on the field's corner. The floor is not scaled.
    const worldmap::TWorldMapSubfieldCoordinate centre(WorldMapCoordinate.x * 32 + 16,
        WorldMapCoordinate.y * 32 + 16, WorldMapCoordinate.z);
    QTimer::singleShot(0, camera.get(), [camera, centre] { camera->centerOnSubfield(centre); });
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(
    const worldmap::TWorldMapCoordinate& WorldMapCoordinate)
{
    centerAtWorldMapCoordinate(WorldMapCoordinate, std::numeric_limits<float>::quiet_NaN());
}

void TCyclopediaMapDialogController::centerToPlayer()
{
    if (!m_session)
        return;
    // The player creature is held weakly and may be gone; the view then stays where it is.
    if (const auto player = m_session->getPlayerCreature().lock())
        centerAtWorldMapCoordinate(player->getPosition());
}

// ---- clicks

worldmap::TWorldMapCoordinate TCyclopediaMapDialogController::fieldAtPixel(const QPoint& pixel) const
{
    // Needs a renderer item, which the caller has to test first, as buildClickCandidates does.
    const auto camera = m_rendererItem->getRenderInfoStorage()->getCamera();
    const worldmap::TWorldMapSubfieldCoordinate subfield = camera->mapPixelToSubfield(pixel);
    // The integer division undoes the factor of 32: subfields 3200 to 3231 all belong to field
    // 100, and 3232 is field 101.
    return { subfield.x / 32, subfield.y / 32, subfield.z };
}

int TCyclopediaMapDialogController::referenceFloor() const
{
    // Without a session there is no floor to refer to, and the largest int32_t value marks that.
    if (!m_session)
        return std::numeric_limits<int32_t>::max();
    const int cameraFloor = m_rendererItem ? m_rendererItem->getRenderInfoStorage()->getCamera()->getViewportOrigin().z
                                           : cyclopediaMapSurfaceFloor;
    const auto player = m_session->getPlayerCreature().lock();
    // The player's floor counts only while both player and view are at or above the surface. With
    // the player on 5 and the view on 7 the result is 5; with the player on 9 or the view on 9 it
    // is the view's floor.
    if (player && player->getPosition().z <= cyclopediaMapSurfaceFloor && cameraFloor <= cyclopediaMapSurfaceFloor)
        return player->getPosition().z;
    return cameraFloor;
}

// Lists what a click at this pixel could do. It changes nothing, so the cursor poll can call it
// repeatedly as a trial click.
input::TGameActionList TCyclopediaMapDialogController::buildClickCandidates(int x, int y) const
{
    input::TGameActionList actions;
    if (!m_rendererItem)
        return actions;
    const int floor = referenceFloor();
    const QPoint pixel(x, y);
    const worldmap::TWorldMapCoordinate field = fieldAtPixel(pixel);
    std::shared_ptr<input::IGameAction> selectionItem;
    bool markerActionsTaken = false;
    auto underPixel = m_rendererItem->getRenderInfoStorage()->getRenderInfosAt(pixel);
    // The point query has already looked for the sub-area whose shape holds the pixel's field.
    worldmap::TGenericWorldMapAreaData* subAreaUnderPixel = nullptr;
    // The first passage or house ends the search and becomes the selection. A marker or sub-area
    // found before it is remembered, and records after it aren't looked at.
    for (auto& record : underPixel) {
        const auto& data = cyclopediaMapRecordData(record);
        // Only noted here, because a passage or house later in the list takes precedence. The
        // pointer refers into underPixel, which must not be changed until it is used below.
        if (boost::get<worldmap::TSubAreaWorldMapAreaData>(&data)) {
            if (!subAreaUnderPixel)
                subAreaUnderPixel = &record;
        } else if (boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(&data)) {
            // At most one marker supplies actions, the first that the storage knows. If the
            // storage has none at the coordinate, the search goes on.
            if (markerActionsTaken || !m_markerStorage)
                continue;
            if (const auto marker = m_markerStorage->getMarker(record.volume.highestTopLeftCoordinate)) {
                actions = m_gameActionProvider->getGameActionsForMinimapMarker(*marker, floor);
                markerActionsTaken = true;
            }
        } else if (boost::get<worldmap::TPassageMapAreaData>(&data)
            || boost::get<worldmap::THouseMarkerWorldMapAreaData>(&data)) {
            selectionItem = std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(record);
            break;
        }
    }
    // The actions for the plain field are used only when no marker supplied its own.
    if (!markerActionsTaken)
        actions = m_gameActionProvider->getGameActionsForCoordinate(field, floor);
    if (!selectionItem && m_staticData && subAreaUnderPixel && field.z == cyclopediaMapSurfaceFloor) {
        // On the ground floor the pixel's field is the surface field itself: the point query's sub-area is the one.
        selectionItem = std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(std::move(*subAreaUnderPixel));
    } else if (!selectionItem && field.z <= cyclopediaMapSurfaceFloor && m_staticData) {
        // A field above the surface is carried diagonally down to floor 7, one field in x and y
        // per floor: (100, 200, 5) becomes (98, 198, 7). Fields below ground don't get here, so
        // they offer no sub-area.
        const worldmap::TWorldMapCoordinate surface(
            field.x + field.z - cyclopediaMapSurfaceFloor, field.y + field.z - cyclopediaMapSurfaceFloor,
            cyclopediaMapSurfaceFloor);
        // The volume query only yields candidates; isCoordinateInSubArea decides whether the
        // surface field really belongs to one, and the first match is taken.
        for (const auto& record : m_staticData->getSubAreasInVolume(worldmap::makeFieldVolume(surface))) {
            const auto* subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&cyclopediaMapRecordData(record));
            if (subArea && m_staticData->isCoordinateInSubArea(subArea->subAreaId, surface)) {
                selectionItem = std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(record);
                break;
            }
        }
    }
    // Selecting goes to the front of the list, ahead of the marker or field actions.
    if (selectionItem)
        actions.insert(actions.begin(), selectionItem);
    return actions;
}

void TCyclopediaMapDialogController::onClickAtPixelCoordinate(
    int x, int y, int TriggeringMouseButton, int Modifiers)
{
    if (!m_rendererItem || !m_mouseControl)
        return;
    // The same list serves the mapper and the context menu, so both offer actions for the same
    // place.
    const input::TGameActionList candidates = buildClickCandidates(x, y);
    const auto action = m_mouseControl->resolveMouseClickAction(
        input::MOUSE_CONTROL_CYCLOPEDIA_MAP, TriggeringMouseButton, Modifiers, candidates);
    if (!action)
        return;
    // The menu action is only a request to open the menu and is not published. If the template
    // matches none of the candidates, the click has no effect.
    if (action->getType() == cyclopediaMapContextMenuActionType) {
        const auto entries = input::buildContextMenuActionsFromTemplate(candidates, cyclopediaMapContextMenuTemplate);
        const auto& menu = TContextMenuController::instance();
        if (!entries.empty() && menu)
            menu->showForGameActionsWithModifierHints(
                entries, input::MOUSE_CONTROL_CYCLOPEDIA_MAP, m_mouseControl->getActiveTable());
        return;
    }
    // Publishing a selection item doesn't select anything yet; that happens when the action comes
    // in through handleGameAction.
    emit publishGameAction(action);
}

void TCyclopediaMapDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == cyclopediaMapRemoveSpriteActionType) {
        if (m_rendererItem)
            m_rendererItem->requestRebuild();
        return;
    }
    // Guards the cast below. The dialog passes on many kinds of action, and the others end here.
    if (pGameAction->getType() != input::TGameActionCyclopediaMapSelectionItem::actionType)
        return;
    const auto& record = static_cast<const input::TGameActionCyclopediaMapSelectionItem&>(*pGameAction).getAreaData();
    const auto& data = cyclopediaMapRecordData(record);
    if (const auto* passage = boost::get<worldmap::TPassageMapAreaData>(&data)) {
        // The selection is made even without a configuration; saving it only lets it come back at
        // a later showing.
        selectPassage(passage->coordinate);
        if (auto* configuration = mapConfiguration())
            configuration->setLastSelectedPassage(passage->coordinate);
    } else if (const auto* subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&data)) {
        selectSubArea(subArea->subAreaId);
        if (auto* configuration = mapConfiguration())
            configuration->setLastSelectedArea(subArea->subAreaId);
    } else if (const auto* house = boost::get<worldmap::THouseMarkerWorldMapAreaData>(&data)) {
        // A house isn't selected on the map; its tab is opened at this house instead. The zero
        // coordinate and the NaN scale are the values for not given.
        const auto open = std::make_shared<input::TGameActionOpenCyclopedia>(cyclopediaMapOpenHousesKind, 0, 0,
            worldmap::TWorldMapCoordinate(), std::numeric_limits<float>::quiet_NaN(), house->houseId);
        // Handling this action closes and reopens the dialog at another tab, so it is published
        // from the event loop, after the present action has been dealt with. With this as context
        // object, it is dropped if the tab is destroyed first.
        QTimer::singleShot(0, this, [this, open] { emit publishGameAction(open); });
    }
}

void TCyclopediaMapDialogController::onAreaClicked(cyclopedia::TAreaData AreaData)
{
    // Names and ids can't be resolved without static data and a session, so the shown object is
    // then removed instead.
    if (m_staticData && m_session) {
        if (AreaData.kind == 1)
            selectArea(AreaData.areaId);
        else
            selectSubArea(AreaData.areaId);
        // The id is saved without its kind; restoreSelectionFromConfiguration finds the kind again
        // by looking through the areas and then the sub-areas.
        if (auto* configuration = mapConfiguration())
            configuration->setLastSelectedArea(AreaData.areaId);
        return;
    }
    // Released from the event loop, since QML may still be using the object during this click.
    if (m_selectedItem)
        m_selectedItem->deleteLater();
    m_selectedItem = nullptr;
    emit selectedItemChanged();
}

void TCyclopediaMapDialogController::onCreatureClicked(int RaceIDRaw)
{
    // QML hands over an int, of which only the low 16 bits are used: 70000 would become 4464.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(
        cyclopediaMapOpenBestiaryKind, static_cast<uint16_t>(RaceIDRaw & 0xFFFF)));
}

// ---- hover and the mouse cursor

QString TCyclopediaMapDialogController::passageTooltipText(const worldmap::TPassageMapAreaData& passage) const
{
    // Names are joined with commas, without one at the front. With no static data the list is
    // empty, and the surrounding text is still returned.
    QString names;
    if (m_staticData)
        for (const uint16_t subAreaId : passage.subAreaIds) {
            if (!names.isEmpty())
                names += QStringLiteral(", ");
            names += m_staticData->getSubAreaName(subAreaId);
        }
    return qtTrId("passage_tooltip").arg(names);
}

QString TCyclopediaMapDialogController::tooltipTextForMapAreaData(
    const worldmap::TGenericWorldMapAreaData& record) const
{
    // The record holds one kind of data, so at most one test succeeds. Kinds not listed, sub-areas
    // among them, give an empty text, which tells the hover code to try the next record.
    const auto& data = cyclopediaMapRecordData(record);
    if (const auto* npc = boost::get<worldmap::TNPCMarkerWorldMapAreaData>(&data))
        return npc->name;
    if (const auto* marker = boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(&data))
        return marker->description;
    if (const auto* passage = boost::get<worldmap::TPassageMapAreaData>(&data))
        return passageTooltipText(*passage);
    if (boost::get<worldmap::TViewpointMapAreaData>(&data))
        return qtTrId("viewpoint_tooltip");
    if (boost::get<worldmap::TActiveRaidMapAreaData>(&data))
        return qtTrId("active_raid_tooltip");
    if (boost::get<worldmap::TPlayerPositionMapAreaData>(&data))
        return qtTrId("player_position_tooltip");
    if (const auto* house = boost::get<worldmap::THouseMarkerWorldMapAreaData>(&data)) {
        // A state outside 0 to 2 leaves this empty, and the house's name is still shown.
        QString state;
        if (house->markerState == 0)
            state = qtTrId("house_owned_tooltip");
        else if (house->markerState == 1)
            state = qtTrId("house_auctioned_tooltip");
        else if (house->markerState == 2)
            state = qtTrId("house_not_auctionable_tooltip");
        return QStringLiteral("%1\n%2").arg(cyclopedia::getStaticHouseData(house->houseId).name, state);
    }
    return {};
}

void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    // Each move cancels the pending tooltip and a new wait begins, so it appears only once the
    // pointer has rested for the full delay.
    m_tooltipTimer.stop();
    if (!m_rendererItem)
        return;
    QString text;
    for (const auto& record : m_rendererItem->getRenderInfoStorage()->getRenderInfosAt(QPoint(x, y))) {
        // The first record with a text wins, so sub-areas under the pixel don't hide a marker that
        // comes later in the list.
        text = tooltipTextForMapAreaData(record);
        if (!text.isEmpty()) {
            m_tooltipTimer.start();
            break;
        }
    }
    // The text is updated at once and only its display waits for the timer. The signal is sent on
    // a real change, not on each mouse move.
    if (text != m_currentTooltip) {
        m_currentTooltip = text;
        emit currentTooltipChanged();
    }
    // Left alone when already running, because restarting it with each move would keep postponing
    // the next poll.
    if (!m_mouseCursorTimer.isActive())
        m_mouseCursorTimer.start();
}

void TCyclopediaMapDialogController::withdrawCursorRequest()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onCyclopediaMapExited();
}

void TCyclopediaMapDialogController::onMouseExited()
{
    // Keeps a tooltip from appearing after the pointer has left. The cursor poll ends too and
    // starts again with the next hover.
    m_tooltipTimer.stop();
    withdrawCursorRequest();
    m_mouseCursorTimer.stop();
}

// Polled and not tied to mouse moves, because pressing a modifier key can change what a click
// would do while the pointer rests.
void TCyclopediaMapDialogController::onMouseCursorTimerTimeout()
{
    if (!m_rendererItem || !m_rendererItem->window())
        return;
    // Asks the window system for the keys held now; the state from the last event could be out of
    // date here, since a timer delivers no key event.
    const auto modifiers = static_cast<int32_t>(QGuiApplication::queryKeyboardModifiers());
    const QPointF inWindow = m_rendererItem->window()->mapFromGlobal(QCursor::pos());
    const QPointF point = m_rendererItem->mapFromScene(inWindow);
    // The global pointer position may lie outside the map by now, and the cursor is then left
    // alone.
    if (!m_rendererItem->boundingRect().contains(point))
        return;
    const auto& cursor = TMouseCursorController::instance();
    if (!cursor)
        return;
    // The region is entered once and then stays registered until withdrawCursorRequest, so later
    // ticks only change its shape.
    if (!cursor->getRegions().contains(CyclopediaMapRegion))
        cursor->onCyclopediaMapEntered();
    int shape = defaultCursor;
    // Plays through a left click with the present modifiers, without publishing the result.
    const auto action = m_mouseControl
        ? m_mouseControl->resolveMouseClickAction(input::MOUSE_CONTROL_CYCLOPEDIA_MAP, Qt::LeftButton, modifiers,
            buildClickCandidates(static_cast<int>(point.x()), static_cast<int>(point.y())))
        : nullptr;
    if (action && action->getType() == cyclopediaMapWalkActionType) {
        // A walk starts from the reject cursor and earns its own shape only if the player is known
        // and the target lies within path search range. Other actions keep the default cursor.
        shape = rejectCursor;
        const auto& intent = static_cast<const input::TGameActionPlayerMovementIntent&>(*action).getIntent();
        const auto* walk = dynamic_cast<const input::TMovementIntentTargetCoordinate*>(intent.get());
        const auto player = m_session ? m_session->getPlayerCreature().lock() : nullptr;
        if (walk && player && input::isWithinPathSearchRange(player->getPosition(), walk->getDestination()))
            shape = TMouseCursorController::cursorRequestForGameAction(*action);
    }
    cursor->setRegionCursor(CyclopediaMapRegion, shape);
    cursor->updateCursor();
}

// ---- panels, time of day, gold, area

bool TCyclopediaMapDialogController::panelFlag(
    bool (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*getter)() const) const
{
    // Takes the getter as a parameter, so that one rule serves all the panels: without a
    // configuration a panel counts as shown.
    const auto* configuration = mapConfiguration();
    return configuration ? (configuration->*getter)() : true;
}

void TCyclopediaMapDialogController::setPanelFlag(
    bool (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*getter)() const,
    void (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*setter)(bool), bool value,
    void (TCyclopediaMapDialogController::*notify)())
{
    auto* configuration = mapConfiguration();
    // An unchanged value sends no signal, which also stops a two-way QML binding from going round.
    // Without a configuration the change is dropped, as there is nowhere to store it.
    if (!configuration || (configuration->*getter)() == value)
        return;
    (configuration->*setter)(value);
    emit(this->*notify)();
}

bool TCyclopediaMapDialogController::showMapMarkerPanel() const
{
    return panelFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::getShowDisplay);
}

void TCyclopediaMapDialogController::setShowMapMarkerPanel(bool show)
{
    setPanelFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::getShowDisplay,
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::setShowDisplay, show,
        &TCyclopediaMapDialogController::showMapMarkerPanelChanged);
}

bool TCyclopediaMapDialogController::showNavigationPanel() const
{
    return panelFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::getShowNavigation);
}

void TCyclopediaMapDialogController::setShowNavigationPanel(bool show)
{
    setPanelFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::getShowNavigation,
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::setShowNavigation, show,
        &TCyclopediaMapDialogController::showNavigationPanelChanged);
}

bool TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanel() const
{
    return panelFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::getShowAreaAndSubAreaInfo);
}

void TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel(bool show)
{
    setPanelFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::getShowAreaAndSubAreaInfo,
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::setShowAreaAndSubAreaInfo, show,
        &TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanelChanged);
}

void TCyclopediaMapDialogController::updateTimeDisplay()
{
    if (!m_ambientLight)
        return;
    const double days = m_ambientLight->getInterpolatedTimeOfDay();
    // Keeps the fraction of the day, from 0 up to but not including 1: 3.25 gives 0.25. floor also
    // handles negative values, where -0.25 becomes 0.75.
    m_timeOfDayNormalized = days - std::floor(days);
    emit timeOfDayChanged();
}

qlonglong TCyclopediaMapDialogController::totalGoldBalance() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    return playerData ? playerData->getInventoryGold() + playerData->getBankGold() : 0;
}

int TCyclopediaMapDialogController::currentPlayerArea() const
{
    const auto map = mapStorage();
    return map ? map->getPlayerArea() : 0;
}

QString TCyclopediaMapDialogController::currentPlayerAreaName() const
{
    const int area = currentPlayerArea();
    // Area 0 stands for no known area and gives an empty name without a lookup.
    return m_staticData && area != 0 ? m_staticData->getAreaName(static_cast<uint16_t>(area)) : QString();
}

// ---- confirmations

void TCyclopediaMapDialogController::showConfirmation(const QString& caption, const QString& message)
{
    // Returns before the player has answered, so callers store the pending kind and values
    // beforehand for onConfirmDialogAccepted.
    m_confirmationDialog->showMessage(caption, message, TMessageDialogButton::createYesNoButtons());
}

void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_staticData)
        return;
    m_pendingExploreSubAreaId = static_cast<uint16_t>(SubAreaID);
    m_pendingConfirmation = ConfirmExplore;
    const QString name = m_staticData->getSubAreaName(m_pendingExploreSubAreaId);
    // 0 means that no sub-area is being explored at the moment.
    uint16_t exploring = 0;
    bool exploringDone = false;
    if (const auto map = mapStorage()) {
        exploring = map->getViewpointSubAreaId();
        exploringDone = map->isSubAreaFullyExplored(exploring);
    }
    QString message;
    // The wording depends on what would be lost. With sub-area 12 under way and unfinished,
    // choosing 12 asks about a reset and choosing 15 names both. If nothing is under way, or 12 is
    // finished, the plain question is used.
    if (exploring != 0 && !exploringDone) {
        message = exploring == m_pendingExploreSubAreaId
            ? qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(name)
            : qtTrId("cyclopediamap_confirm_reset_viewpoints_other").arg(name, m_staticData->getSubAreaName(exploring));
    } else {
        message = qtTrId("cyclopediamap_confirm_generate_viewpoints").arg(name);
    }
    showConfirmation(qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"), message);
}

void TCyclopediaMapDialogController::requestResetViewpoints()
{
    if (!m_staticData)
        return;
    // Shares the kind used for exploring and asks about the sub-area that startExploring stored
    // last, which is also the one sent on acceptance.
    m_pendingConfirmation = ConfirmExplore;
    showConfirmation(qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"),
        qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(m_staticData->getSubAreaName(m_pendingExploreSubAreaId)));
}

void TCyclopediaMapDialogController::donateMoneyForArea(int AreaID, int Value)
{
    // Negative amounts stop here, which is what lets the later conversion to uint64_t keep the
    // value. An amount of 0 passes.
    if (Value < 0)
        return;
    m_pendingDonationAreaId = static_cast<uint16_t>(AreaID);
    m_pendingDonationAmount = Value;
    m_pendingConfirmation = ConfirmDonate;
    const QString name = m_staticData ? m_staticData->getAreaName(m_pendingDonationAreaId) : QString();
    showConfirmation(qtTrId("cyclopediamap_confirm_donate_caption"),
        qtTrId("cyclopediamap_confirm_donate_area").arg(name, ::shared::formatInt64WithEnglishLocale(m_pendingDonationAmount)));
}

void TCyclopediaMapDialogController::onConfirmDialogAccepted()
{
    // The session is looked up at the moment of acceptance; without a handler nothing is sent.
    // Only the accept button is connected, so declining leaves the pending values without effect.
    const auto handler = m_session ? m_session->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    if (m_pendingConfirmation == ConfirmExplore)
        handler->sendCyclopediaMapResetViewpoints(m_pendingExploreSubAreaId);
    else if (m_pendingConfirmation == ConfirmDonate)
        handler->sendCyclopediaMapDonation(m_pendingDonationAreaId, static_cast<uint64_t>(m_pendingDonationAmount));
}

// ---- the selection

void TCyclopediaMapDialogController::selectArea(uint16_t areaId)
{
    // Only the id is set here and the rest is filled in by makeSelectionInfo, so a later refresh
    // can start from the id alone. Sub-areas and passages are selected the same way.
    TCyclopediaMapAreaSelection area;
    area.areaId = areaId;
    m_selection = area;
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::selectSubArea(uint16_t subAreaId)
{
    TCyclopediaMapSubAreaSelection subArea;
    subArea.subAreaId = subAreaId;
    m_selection = subArea;
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::selectPassage(const worldmap::TWorldMapCoordinate& coordinate)
{
    TCyclopediaMapPassageSelection passage;
    passage.coordinate = coordinate;
    m_selection = passage;
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::refreshSelection()
{
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::rebuildSelectedItem()
{
    // The order matters: this step fills the list of sub-areas that the highlight reads next, and
    // the signal comes last, when both are up to date.
    makeSelectionInfo();
    onSelectedItemChanged();
    emit selectedItemChanged();
}

void TCyclopediaMapDialogController::makeSelectionInfo()
{
    // Remembered so that the object can be reused or released once its successor is in place.
    ICyclopediaMapSelectionInfo* previous = m_selectedItem;
    const auto map = mapStorage();
    if (auto* area = boost::get<TCyclopediaMapAreaSelection>(&m_selection)) {
        // Filled in place, so m_selection itself carries the current values and not just the
        // object for QML.
        fillAreaSelection(*area);
        if (map)
            map->setClickedArea(area->areaId);
        // When the kind stays the same the object is reused, so a refresh updates what QML already
        // shows. typeid compares the exact class, which is what makes the static_cast valid;
        // another kind gets a new object.
        auto* info = previous && typeid(*previous) == typeid(TCyclopediaMapSelectionInfoArea)
            ? static_cast<TCyclopediaMapSelectionInfoArea*>(previous)
            : new TCyclopediaMapSelectionInfoArea();
        info->setAreaSelection(*area);
        m_selectedItem = info;
    } else if (auto* subArea = boost::get<TCyclopediaMapSubAreaSelection>(&m_selection)) {
        fillSubAreaSelection(*subArea);
        if (map)
            map->setClickedArea(subArea->subAreaId);
        auto* info = previous && typeid(*previous) == typeid(TCyclopediaMapSelectionInfoSubArea)
            ? static_cast<TCyclopediaMapSelectionInfoSubArea*>(previous)
            : new TCyclopediaMapSelectionInfoSubArea();
        info->setSubAreaSelection(*subArea);
        m_selectedItem = info;
    } else if (auto* passage = boost::get<TCyclopediaMapPassageSelection>(&m_selection)) {
        fillPassageSelection(*passage);
        auto* info = previous && typeid(*previous) == typeid(TCyclopediaMapSelectionInfoPassage)
            ? static_cast<TCyclopediaMapSelectionInfoPassage*>(previous)
            : new TCyclopediaMapSelectionInfoPassage();
        info->setPassageSelection(*passage);
        m_selectedItem = info;
    } else {
        m_selectedItem = nullptr;
    }
    // An object without a parent that is handed to QML can be taken over by its garbage collector;
    // this keeps its deletion on the C++ side.
    if (m_selectedItem)
        QQmlEngine::setObjectOwnership(m_selectedItem, QQmlEngine::CppOwnership);
    // A replaced object is released once QML has seen its successor.
    if (previous && previous != m_selectedItem)
        previous->deleteLater();
}

void TCyclopediaMapDialogController::onSelectedItemChanged()
{
    if (m_renderInfos)
        applySelectionHighlight(*m_renderInfos);
}

void TCyclopediaMapDialogController::applySelectionHighlight(minimap::TMinimapRenderInfoStorage& renderInfos) const
{
    if (const auto* passage = boost::get<TCyclopediaMapPassageSelection>(&m_selection)) {
        // Each branch sets one kind of highlight and empties the other, so an area and a passage
        // are never marked together.
        renderInfos.setHighlightedAreaIds({});
        renderInfos.setHighlightedPassage(passage->coordinate);
    } else if (const auto* area = boost::get<TCyclopediaMapAreaSelection>(&m_selection)) {
        // An area is marked through its sub-areas, so the list must have been filled by
        // fillAreaSelection before this runs.
        renderInfos.setHighlightedAreaIds(area->subAreaIds);
        renderInfos.setHighlightedPassage({});
    } else if (const auto* subArea = boost::get<TCyclopediaMapSubAreaSelection>(&m_selection)) {
        renderInfos.setHighlightedAreaIds({ subArea->subAreaId });
        renderInfos.setHighlightedPassage({});
    }
}

void TCyclopediaMapDialogController::fillAreaSelection(TCyclopediaMapAreaSelection& area) const
{
    const auto map = mapStorage();
    // Without the storages the selection keeps its id and whatever values it had.
    if (!map || !m_staticData)
        return;
    area.name = m_staticData->getAreaName(area.areaId);
    area.subAreaIds = m_staticData->getSubAreaIdsOfArea(area.areaId);
    area.fullyExplored = map->isAreaFullyExplored(area.areaId);
    area.exploredFraction = map->getAreaExploredFraction(area.areaId);
    const auto& donations = map->getAreaDonations();
    const auto donation = donations.find(area.areaId);
    // An area without an entry counts as nothing donated.
    area.donatedAmount = donation != donations.end() ? static_cast<int64_t>(donation->second.donatedAmount) : 0;
    area.donationsTooltip = map->getAreaValueTooltip();
    area.donationThreshold = static_cast<int64_t>(map->getDonationThreshold());
    const auto& areas = m_staticData->getAreas();
    const auto record = areas.find(area.areaId);
    // An area missing from the static data is treated as accepting donations.
    area.rejectDonations = record != areas.end() && record->second.rejectDonations;
}

void TCyclopediaMapDialogController::fillSubAreaSelection(TCyclopediaMapSubAreaSelection& subArea) const
{
    const auto map = mapStorage();
    if (!map || !m_staticData)
        return;
    subArea.area.areaId = m_staticData->getAreaIdOfSubArea(subArea.subAreaId);
    // The enclosing area is filled first, because its explored state is used below.
    fillAreaSelection(subArea.area);
    subArea.name = m_staticData->getSubAreaName(subArea.subAreaId);
    subArea.unlockable = map->isSubAreaUnlockable(subArea.subAreaId);
    subArea.fullyExplored = map->isSubAreaFullyExplored(subArea.subAreaId);
    // A finished sub-area, or one inside a finished area, is shown as 7 of 7 without looking at
    // single viewpoints.
    if (subArea.area.fullyExplored || subArea.fullyExplored) {
        subArea.viewpointsCount = cyclopediaMapFullViewpoints;
        subArea.viewpointsFound = cyclopediaMapFullViewpoints;
    } else if (map->getViewpointSubAreaId() == subArea.subAreaId) {
        subArea.viewpointsCount = static_cast<uint8_t>(map->getViewpointTotalCount());
        uint8_t found = 0;
        // Only viewpoints with the value 1 count as found: the values 1, 0, 1 give two. The
        // storage knows the viewpoints of one sub-area at a time, so the others show 0 of 0.
        for (const auto& viewpoint : map->getViewpoints())
            if (viewpoint.second == 1)
                ++found;
        subArea.viewpointsFound = found;
    } else {
        subArea.viewpointsCount = 0;
        subArea.viewpointsFound = 0;
    }
    subArea.occurrences = buildCreatureOccurrences(subArea.subAreaId);
}

void TCyclopediaMapDialogController::fillPassageSelection(TCyclopediaMapPassageSelection& passage) const
{
    const auto map = mapStorage();
    if (!map || !m_staticData)
        return;
    const auto& passages = map->getPassages();
    const auto found = passages.find(passage.coordinate);
    // An unknown passage stays selected by its coordinate, with no creatures added.
    if (found == passages.end())
        return;
    // Stored by sub-area id, so a refresh replaces the former entry and doesn't add a second one.
    for (const uint16_t subAreaId : found->second)
        passage.occurrences[subAreaId] = buildCreatureOccurrences(subAreaId);
}

TCyclopediaCreatureOccurrences TCyclopediaMapDialogController::buildCreatureOccurrences(uint16_t subAreaId) const
{
    TCyclopediaCreatureOccurrences occurrences;
    const auto map = mapStorage();
    if (!map || !m_staticData)
        return occurrences;
    occurrences.subAreaId = subAreaId;
    occurrences.subAreaName = m_staticData->getSubAreaName(subAreaId);
    const auto& known = map->getKnownMonsterRaces();
    for (const auto& monster : map->getSubAreaMonsters(subAreaId)) {
        TCyclopediaCreatureEntry entry;
        entry.raceId = monster.raceId;
        const auto knownRace = known.find(monster.raceId);
        // A race counts as known only if it is listed and its flag is set. Otherwise a placeholder
        // replaces the name, while the entry still carries the race id.
        entry.isUnknown = knownRace == known.end() || !knownRace->second;
        entry.name = entry.isUnknown ? qtTrId("monsters_unknown_name")
                                     : ::shared::capitalizeWords(::shared::getMonsterRaceInfo(monster.raceId).name);
        // Creatures are grouped by how often they occur, in the order the storage lists them
        // within a group.
        occurrences.creatures[monster.occurrence].push_back(entry);
    }
    return occurrences;
}

void TCyclopediaMapDialogController::restoreSelectionFromConfiguration()
{
    if (const auto* configuration = mapConfiguration()) {
        const auto& last = configuration->getLastSelection();
        // The saved value is either a passage's coordinate or a 16-bit id, so the type alone
        // settles the first case.
        if (const auto* coordinate = std::get_if<worldmap::TWorldMapCoordinate>(&last)) {
            selectPassage(*coordinate);
        } else {
            const uint16_t id = std::get<uint16_t>(last);
            // An id of 0 is the saved form of no selection and clears the current one.
            if (id == 0) {
                m_selection = TCyclopediaMapNoSelection();
                rebuildSelectedItem();
            } else if (m_staticData && m_staticData->getAreas().count(id) > 0) {
                selectArea(id);
            } else if (m_staticData && m_staticData->getSubAreas().count(id) > 0) {
                selectSubArea(id);
            }
        }
    }
    // Sent even when no selection was restored, because the panel flags are read from the same
    // configuration and may have changed with it.
    emit showMapMarkerPanelChanged();
    emit showNavigationPanelChanged();
}

} // namespace quarn::gamewindow
