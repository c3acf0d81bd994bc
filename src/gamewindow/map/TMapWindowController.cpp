/*
 * Turns pixels of the map pane into game actions and hands the session's world picture to the
 * items that draw it. setGameSession swaps all session objects together, and updateAndRender then
 * drives scale, light map, overlays and pointer in a fixed order. Clicks, drags, hovering and the
 * context menu all go through gameActionsAtPixel, which converts the pixel with worldPixelAt and
 * asks the session's action provider; the chosen action usually leaves as publishGameAction. The
 * QML items are held in QPointers, which turn null when an item is deleted, so they are tested
 * before use.
 */
#include "gamewindow/map/TMapWindowController.h"

#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/draganddrop/TSelectObjectAmountDialogController.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/ContextMenuTemplates.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/gameplay/TWorldMapGameActionProvider.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TLenshelpRegistry.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "qmlcomponents/TWorldMapTutorialMarkerOverlayController.h"
#include "renderer/TLightmapPaintedItem.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapViewport.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

constexpr int mapFieldPixels = 32;
// The cursor of the map window while a left click there does nothing.
constexpr int defaultRegionCursor = 3;
// The mouse-control tables' kind of a click on the world map.
constexpr int worldMapMouseControlKind = 0;
constexpr int32_t contextMenuAction = 2;
constexpr int32_t hoverCreatureAction = 37;
constexpr int32_t targetSelectedAction = 78;
constexpr int32_t showLenshelpAction = 195;
constexpr int32_t hideLenshelpAction = 196;
constexpr int32_t menuSeparator = 1;

// The entries of a map field's context menu, in order; 1 separates groups.
const std::vector<int32_t> mapWindowContextMenuTemplate { 9, 11, 246, 3, 4, 27, 20, 21, 22, 23, 12, 304, 25,
    menuSeparator, 171, menuSeparator, 144, menuSeparator, 259, 260, menuSeparator, 70, 33, 34, 35, 36, menuSeparator,
    44, 61, 123, 161, 162, 163, 110, 111, 112, 113, 109, 102, 225, 64, 65, 82, 115, 114, 16, 14, 13, 15, 17,
    menuSeparator, 149, 150, 151, 153, menuSeparator, 38 };

// Looks the menu up at the time of the call and holds nothing of the controller, so the render
// provider can keep it as its query and still see a menu that was created later.
bool isContextMenuVisible()
{
    const auto& menu = TContextMenuController::instance();
    return menu && menu->getMenuItem() && menu->getMenuItem()->isVisible();
}

bool isDialogOpen()
{
    const auto& dialogs = TDialogStackController::instance();
    return dialogs && !dialogs->isEmpty();
}

} // namespace

TMapWindowController::TMapWindowController(QQuickItem* pane, std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper)
    : m_pane(pane)
    , m_mouseMapper(std::move(mouseMapper))
    , m_clientOptions(std::move(clientOptions))
{
    // Without a pane nothing is looked up or connected, and the render options keep the defaults
    // from their declarations.
    if (!m_pane)
        return;
    m_pane->setProperty("mapWindowController", QVariant::fromValue<QObject*>(this));
    m_mapItem = m_pane->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
    m_worldMapItem = m_pane->findChild<worldmap::TWorldMapQuickItem*>(QStringLiteral("worldmap"));
    m_lightMapItem = m_pane->findChild<renderer::TLightmapPaintedItem*>(QStringLiteral("lightmap"));
    m_numericalEffectOverlay
        = m_pane->findChild<worldmap::TNumericalEffectOverlayQuickItem*>(QStringLiteral("numericalEffectOverlay"));
    m_speechBubbleOverlay
        = m_pane->findChild<worldmap::TSpeechBubbleOvelayQuickItem*>(QStringLiteral("speechBubbleOvelay"));
    // The bubble overlay is initialized before its text layout is passed on below. The HUD overlay
    // gets that same layout, which lets the names take account of the texts placed earlier in a
    // frame.
    if (m_speechBubbleOverlay)
        m_speechBubbleOverlay->initialize();
    if (auto* hudItem = m_pane->findChild<QQuickItem*>(QStringLiteral("worldmapCreatureHUDOverlay")))
        m_creatureHUDOverlay = std::make_shared<worldmap::TCreatureHUDOverlayController>(hudItem);
    if (m_creatureHUDOverlay && m_speechBubbleOverlay)
        m_creatureHUDOverlay->setTextLayout(m_speechBubbleOverlay->getTextLayout());
    if (auto* markerItem = m_pane->findChild<QQuickItem*>(QStringLiteral("tutorialMarkerOverlay")))
        m_tutorialMarkerOverlay = std::make_shared<worldmap::TWorldMapTutorialMarkerOverlayController>(markerItem);

    // The signal connected next reports later changes only, so the first values are read by a
    // direct call. The client options must not be null from here on.
    onMapWindowControllerOptionsChanged();
    m_connections.addConnection(connect(m_clientOptions.get(), &config::TClientOptions::mapWindowControllerOptionsChanged,
        this, &TMapWindowController::onMapWindowControllerOptionsChanged));
    // Signals declared in QML have no C++ member to point at, so these connections go by text. The
    // signatures must match the QML ones exactly: a mismatch compiles, and Qt notices it only at
    // run time, when the connection fails with a warning.
    m_connections.addConnection(connect(m_pane, SIGNAL(unusedWidthChanged()), this, SLOT(onUnusedWidthChanged())));
    if (m_mapItem) {
        m_connections.addConnection(connect(m_mapItem, SIGNAL(mapWindowClicked(int, int, int, int)), this,
            SLOT(onMapWindowClicked(int, int, int, int))));
        m_connections.addConnection(connect(m_mapItem, SIGNAL(mapWindowStartDrag(int, int, QObject*)), this,
            SLOT(onMapWindowStartDrag(int, int, QObject*))));
        m_connections.addConnection(connect(
            m_mapItem, SIGNAL(mapWindowDragDropped(int, int)), this, SLOT(onMapWindowDragDropped(int, int))));
        m_connections.addConnection(connect(m_mapItem, SIGNAL(mapWindowTargetSelected(int, int)), this,
            SLOT(onMapWindowTargetSelected(int, int))));
    }
    // This reacts to a new height at once; a scale change that comes without one is picked up by
    // the next updateAndRender.
    m_connections.addConnection(
        connect(m_pane, &QQuickItem::heightChanged, this, &TMapWindowController::onMapWindowGeometryChanged));
}

TMapWindowController::~TMapWindowController()
{
    // The provider is shared with the session and can outlive this controller, so the query set by
    // setGameSession is taken back.
    if (m_renderProvider)
        m_renderProvider->setContextMenuVisibilityQuery({});
}

void TMapWindowController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // This must come before m_renderProvider is replaced below, as afterwards the former provider
    // could no longer be reached to drop its query.
    if (m_renderProvider)
        m_renderProvider->setContextMenuVisibilityQuery({});
    m_gameSession = std::move(pGameSession);
    if (m_gameSession) {
        m_viewport = m_gameSession->getWorldMapViewport();
        m_camera = m_gameSession->getWorldMapCamera();
        m_picker = m_gameSession->getWorldMapPicker();
        m_actionProvider = m_gameSession->getWorldMapGameActionProvider();
        m_renderProvider = m_gameSession->getWorldMapRenderProvider();
    } else {
        // With no session every object taken from it is released, and the calls below pass the
        // null pointers on, so that the items and overlays are told of the end as well.
        m_viewport.reset();
        m_camera.reset();
        m_picker.reset();
        m_actionProvider.reset();
        m_renderProvider.reset();
    }
    if (m_renderProvider)
        m_renderProvider->setContextMenuVisibilityQuery(&isContextMenuVisible);
    if (m_lightMapItem) {
        m_lightMapItem->setRenderProvider(m_renderProvider);
        m_lightMapItem->setViewport(m_viewport);
    }
    if (m_worldMapItem)
        m_worldMapItem->setupWithViewportAndCamera(m_renderProvider, m_viewport, m_camera);
    if (m_numericalEffectOverlay)
        m_numericalEffectOverlay->setGameSession(m_gameSession);
    if (m_speechBubbleOverlay)
        m_speechBubbleOverlay->setGameSession(m_gameSession);
    if (m_creatureHUDOverlay)
        m_creatureHUDOverlay->setGameSession(m_gameSession);
    if (m_tutorialMarkerOverlay)
        m_tutorialMarkerOverlay->setGameSession(m_gameSession);
}

void TMapWindowController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (m_tutorialMarkerOverlay)
        m_tutorialMarkerOverlay->handleGameAction(std::move(pGameAction));
}

void TMapWindowController::updateAndRender()
{
    // The scale comes first, so that what is placed later in the frame already works with the
    // camera's new scale and origin.
    updateScaleFactor();
    if (m_useLightMap)
        placeLightMap();
    if (m_worldMapItem)
        m_worldMapItem->update();
    // The creatures' displays first, whose bars the texts keep off; then the texts; then the names, which keep off
    // the texts.
    if (m_creatureHUDOverlay)
        m_creatureHUDOverlay->refreshDisplays();
    if (m_speechBubbleOverlay)
        m_speechBubbleOverlay->triggerUpdate();
    if (m_creatureHUDOverlay)
        m_creatureHUDOverlay->placeNames();
    if (m_tutorialMarkerOverlay)
        m_tutorialMarkerOverlay->update();
    if (m_showNumericalEffects && m_numericalEffectOverlay)
        m_numericalEffectOverlay->updateNumericalEffects();
    // The last region in the list decides. While another region follows the map's, the pointer is
    // not followed and the map's cursor and highlights are left alone. The test for an empty list
    // has to come before last(), which needs an element.
    const auto& cursor = TMouseCursorController::instance();
    if (cursor && !cursor->getRegions().isEmpty() && cursor->getRegions().last() == MapWindowRegion)
        followMouseCursor();
}

qmlcomponents::TQuarnEnumsQmlType::EAntialiasingMode TMapWindowController::getAntialiasingMode() const
{
    return static_cast<qmlcomponents::TQuarnEnumsQmlType::EAntialiasingMode>(m_antialiasingMode);
}

void TMapWindowController::onMapWindowControllerOptionsChanged()
{
    const bool showNumericalEffects = m_clientOptions->getBoolOption(config::EClientOption::GameWindowShowTextualEffects);
    const int antialiasingMode = m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode);
    const bool scaleOnlyByEvenMultiples
        = m_clientOptions->getBoolOption(config::EClientOption::GameWindowScaleOnlyByEvenMultiples);
    // The software scene graph cannot multiply the light map over the world map.
    const bool useLightMap = m_clientOptions->getBoolOption(config::EClientOption::LightEffectsEnabled)
        && config::activeRenderer() != static_cast<int>(config::EQtRenderer::Software);
    // The four properties share one notify signal, so it is sent when at least one of them differs
    // and not for changes that leave them all as they were. At construction this also means no
    // signal if the options equal the defaults.
    if (showNumericalEffects == m_showNumericalEffects && antialiasingMode == m_antialiasingMode
        && scaleOnlyByEvenMultiples == m_scaleOnlyByEvenMultiples && useLightMap == m_useLightMap)
        return;
    m_showNumericalEffects = showNumericalEffects;
    m_antialiasingMode = antialiasingMode;
    m_scaleOnlyByEvenMultiples = scaleOnlyByEvenMultiples;
    m_useLightMap = useLightMap;
    emit renderOptionsChanged();
}

void TMapWindowController::onMapWindowEntered()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onEnterRegion(MapWindowRegion);
}

void TMapWindowController::onMapWindowExited()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onExitRegion(MapWindowRegion);
    // Once the pointer has left, followMouseCursor no longer runs for this region, so the
    // highlights it set would stay on the map unless they were cleared here.
    if (m_renderProvider) {
        m_renderProvider->setHighlightedAppearanceInstance(nullptr);
        m_renderProvider->clearHighlightedField();
    }
}

void TMapWindowController::onUnusedWidthChanged()
{
    if (m_pane)
        emit unusedWidthChanged(m_pane->property("unusedWidth").toInt());
}

void TMapWindowController::onMapWindowGeometryChanged()
{
    updateScaleFactor();
    if (m_creatureHUDOverlay)
        m_creatureHUDOverlay->update();
}

void TMapWindowController::updateScaleFactor()
{
    if (!m_gameSession || !m_camera || !m_pane || !m_mapItem)
        return;
    // A property that is missing or not yet set reads as 0 and is turned away below, so the camera
    // never gets a zero or negative scale. The comparison with the present scale makes the call
    // cheap enough for every frame.
    const float scaleFactor = m_pane->property("mapWindowScaleFactor").toFloat();
    if (scaleFactor <= 0.0F || qFuzzyCompare(scaleFactor, m_camera->getScaleFactor()))
        return;
    // The map point under the centre of the map item stays there.
    m_camera->setReferencePoint(QPoint(static_cast<int>(m_mapItem->width() / 2), static_cast<int>(m_mapItem->height() / 2)));
    // The reference point has to be set before this call, since the new scale is applied around
    // it. For a map item of 960 by 704 pixels that point is 480, 352.
    m_camera->setScaleKeepingPoint(scaleFactor);
    // The world map is drawn from the viewport's top-left field at every scale: the camera is back there at once, so
    // that a click before the next frame picks what is drawn under it.
    if (m_viewport)
        m_camera->setViewportOrigin(m_viewport->getTopLeftVisibleSubfield());
}

void TMapWindowController::placeLightMap()
{
    if (!m_lightMapItem || !m_renderProvider || !m_viewport)
        return;
    if (const std::shared_ptr<renderer::TLightMap> lightMap = m_renderProvider->getLightMap()) {
        // One pixel per field, placed in the unscaled map's pixels that the world map item draws in.
        const worldmap::TWorldMapCoordinate origin = lightMap->getOrigin();
        const worldmap::TWorldMapSubfieldCoordinate topLeft = m_viewport->getTopLeftVisibleSubfield();
        // Subfields count 32 to a field, like the pixels here. With a light map starting at field
        // x = 100 and a view starting at subfield 3216, x becomes 3200 - 3216 = -16: the map
        // begins half a field left of the view's edge.
        m_lightMapItem->setPosition(
            QPointF(mapFieldPixels * origin.x - topLeft.x, mapFieldPixels * origin.y - topLeft.y));
    }
    // The repaint is requested even when the provider has no light map; the item then keeps its
    // last position.
    m_lightMapItem->update();
}

void TMapWindowController::followMouseCursor()
{
    // The cursor controller is used below without a test: updateAndRender calls this only after
    // checking that it exists.
    const auto& cursor = TMouseCursorController::instance();
    std::optional<QPoint> pixel;
    if (m_mapItem && !isDialogOpen()) {
        // The position is asked for in every followed frame instead of being taken from mouse
        // events, so the target also changes when the map moves under a resting pointer. An open
        // dialog counts as a pointer off the map, and pixel then stays empty.
        const QPointF local = m_mapItem->mapFromGlobal(QCursor::pos());
        if (QRectF(0, 0, m_mapItem->width(), m_mapItem->height()).contains(local))
            pixel = local.toPoint();
    }
    const input::TGameActionList actions = pixel ? gameActionsAtPixel(*pixel) : input::TGameActionList {};
    const bool highlight = m_clientOptions->getBoolOption(config::EClientOption::MouseHighlightTarget);
    if (highlight) {
        // The hover action is published again in each frame that finds a creature, not just when
        // the creature changes. If none is found the cast gives null and nothing is sent.
        const auto hover = input::findGameActionByType(actions, hoverCreatureAction);
        if (std::dynamic_pointer_cast<input::TGameActionCreature>(hover))
            emit publishGameAction(hover);
    }
    // The click is resolved by the same mapper and table kind as in onMapWindowClicked, with the
    // modifiers held right now. The cursor and the highlight thus foretell what a left click would
    // do, and pressing a modifier key can change them without a mouse move.
    const std::shared_ptr<input::IGameAction> leftClick = m_mouseMapper
        ? m_mouseMapper->resolveMouseClickAction(worldMapMouseControlKind, Qt::LeftButton,
            static_cast<int>(QGuiApplication::queryKeyboardModifiers()), actions)
        : nullptr;
    if (leftClick) {
        if (m_clientOptions->getBoolOption(config::EClientOption::MouseAnimatedCursor))
            cursor->setRegionCursor(MapWindowRegion, TMouseCursorController::cursorRequestForGameAction(*leftClick));
        // targetOf gives null for an action that is not on a known creature, which removes the
        // highlight of the previous frame.
        if (highlight && m_renderProvider)
            m_renderProvider->setHighlightedAppearanceInstance(targetOf(*leftClick));
    } else {
        cursor->setRegionCursor(MapWindowRegion, defaultRegionCursor);
        if (m_renderProvider)
            m_renderProvider->setHighlightedAppearanceInstance(nullptr);
    }
    // Coordinate 0, 0, 0 stands for no field here, both off the map and where the picker finds
    // nothing.
    if (highlight && m_renderProvider)
        m_renderProvider->setHighlightedField(pixel ? fieldAtPixel(*pixel) : worldmap::TWorldMapCoordinate(0, 0, 0));
    placeLensHelp(actions);
}

const appearances::TAppearanceInstance* TMapWindowController::targetOf(const input::IGameAction& action) const
{
    // Creatures are the targets the map can point out: the object actions name a type, not a drawn object.
    const auto* onCreature = dynamic_cast<const input::TGameActionCreature*>(&action);
    const auto creatures = m_gameSession ? m_gameSession->getCreatureStorage() : nullptr;
    if (!onCreature || !creatures)
        return nullptr;
    // The creature may already be gone from the storage although the action still names its id.
    // The returned pointer is not owned: it is meant for immediate use, as it does not keep the
    // instance alive.
    const auto creature = creatures->getCreature(onCreature->getCreatureId());
    return creature ? creature->getPlaceholder().get() : nullptr;
}

void TMapWindowController::placeLensHelp(const input::TGameActionList& actions)
{
    if (!m_gameSession)
        return;
    bool shown = false;
    if (qmlcomponents::lenshelpRegistry().isLenshelpEnabled() && m_camera && m_mapItem) {
        const auto help = std::dynamic_pointer_cast<input::TGameActionShowLenshelp>(
            input::findGameActionByType(actions, showLenshelpAction));
        if (help) {
            const worldmap::TWorldMapCoordinate& field = help->getCoordinate();
            // The floor is added to x and y because the world map draws its fields that way: field
            // 10, 5 on floor 7 has its corner at 17 × 32, 12 × 32 = 544, 384. The view matrix
            // takes that to a pixel of the map item, which is then mapped to the scene.
            const QPointF corner = m_camera->getViewMatrix().map(
                QPointF(mapFieldPixels * (field.x + field.z), mapFieldPixels * (field.y + field.z)));
            const QPointF inScene = m_mapItem->mapToScene(corner);
            // The frame stands 2 pixels outside the field on each side whatever the scale: at
            // scale 2 the side is 2 × 32 + 4 = 68, and the corner moves by 2 up and left to match.
            const qreal side = m_camera->getScaleFactor() * mapFieldPixels + 4;
            help->setRectangle(QRectF(inScene - QPointF(2, 2), QSizeF(side, side)));
            emit publishGameAction(help);
            shown = true;
        }
    }
    // While help is shown it is published every frame with its new rectangle, but hiding is
    // published once, in the first frame that shows none after one that did.
    if (!shown && m_lensHelpShownLastFrame)
        emit publishGameAction(std::make_shared<input::TGameActionSimple>(hideLenshelpAction));
    m_lensHelpShownLastFrame = shown;
}

void TMapWindowController::onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource)
{
    // The actions are those under the press, so the drag controller can look among them for a
    // move. Without a drag controller for the pane the press starts nothing.
    if (TDragAndDropController* drag = TDragAndDropController::ofQmlObject(m_pane))
        drag->startDragOfMoveIn(pSource, gameActionsAtPixel(QPoint(ScaledMouseX, ScaledMouseY)));
}

void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    TDragAndDropController* drag = m_gameSession ? TDragAndDropController::ofQmlObject(m_pane) : nullptr;
    if (!drag)
        return;
    // The destination is unknown until the drop, so the drag controller is given this function to
    // complete the move. It builds a new action that keeps the source, object, count and flag and
    // replaces just the destination.
    const auto onField = [this, MouseX, MouseY](const input::TGameActionMoveObject& dragged) {
        // A drop on the map's frame or beyond the explored fields has no destination: moving the object to
        // the coordinate 0, 0, 0 instead would ask the server for nonsense.
        const std::optional<worldmap::TWorldMapCoordinate> field = pickFieldAtPixel(QPoint(MouseX, MouseY));
        return field ? std::make_shared<input::TGameActionMoveObject>(dragged.getSourceLocationContext(),
                   dragged.getObjectContext(), dragged.getCount(),
                   std::make_shared<input::TLocationWorldMapCoordinateContext>(*field), dragged.getFlag())
                     : nullptr;
    };
    // A null result, as for a drop without a field, publishes nothing.
    if (auto action = drag->takeDroppedMove(onField, *m_clientOptions))
        emit publishGameAction(std::move(action));
}

void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    if (auto selected = input::findTargetSelectedGameActionOfType(
            gameActionsAtPixel(QPoint(MouseX, MouseY)), targetSelectedAction))
        emit publishGameAction(std::move(selected));
}

std::vector<std::shared_ptr<input::IGameAction>> TMapWindowController::gameActionsAtPixel(const QPoint& pixel) const
{
    // Callers may ask at any time, even between sessions. The empty list lets them go on without
    // tests of their own, and the camera test is what worldPixelAt relies on.
    if (!m_gameSession || !m_camera || !m_actionProvider)
        return {};
    return m_actionProvider->getGameActionsAtPoint(worldPixelAt(pixel));
}

void TMapWindowController::onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_mouseMapper)
        return;
    const QPoint pixel(MouseX, MouseY);
    const std::shared_ptr<input::IGameAction> action = m_mouseMapper->resolveMouseClickAction(
        worldMapMouseControlKind, MouseButtonRaw, KeyboardModifiersRaw, gameActionsAtPixel(pixel));
    if (!action)
        return;
    // The context-menu action is carried out here and not published. The menu is built for the
    // clicked pixel, not for where the pointer has moved since.
    if (action->getType() == contextMenuAction)
        showContextMenuAtPixel(pixel);
    else
        emit publishGameAction(action);
}

void TMapWindowController::showContextMenuAtPixel(const QPoint& pixel)
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    // The actions are fetched again for the pixel, and the template settles which of them appear
    // and in what order. If none fits, no menu opens.
    const std::vector<std::shared_ptr<input::IGameAction>> entries
        = input::buildContextMenuActionsFromTemplate(gameActionsAtPixel(pixel), mapWindowContextMenuTemplate);
    // The mapper is not tested here because the one caller, onMapWindowClicked, returns early
    // without it. Its active table is passed along for the modifier hints, so they go by the table
    // in use.
    if (!entries.empty())
        menu->showForGameActionsWithModifierHints(entries, worldMapMouseControlKind, m_mouseMapper->getActiveTable());
}

std::optional<worldmap::TWorldMapCoordinate> TMapWindowController::pickFieldAtPixel(const QPoint& pixel) const
{
    if (!m_camera || !m_picker)
        return std::nullopt;
    const QPoint point = worldPixelAt(pixel);
    // The result has to be judged by its found flag and not by its coordinate, which is why a miss
    // becomes an empty optional. Drops depend on telling a miss from a real field.
    const renderer::TWorldMapFieldPick pick = m_picker->pickField(point.x(), point.y());
    return pick.found ? std::optional(pick.coordinate) : std::nullopt;
}

worldmap::TWorldMapCoordinate TMapWindowController::fieldAtPixel(const QPoint& pixel) const
{
    return pickFieldAtPixel(pixel).value_or(worldmap::TWorldMapCoordinate(0, 0, 0));
}

QPoint TMapWindowController::worldPixelAt(const QPoint& pixel) const
{
    // The camera's point lies on its own floor; the picker counts each floor's fields from (x + z) × 32, as the
    // world map draws them, so the floor's offset goes back in.
    const worldmap::TWorldMapSubfieldCoordinate point = m_camera->mapPixelToSubfield(pixel);
    // For a camera point at 320, 160 on floor 7 this gives 320 + 224 = 544 and 160 + 224 = 384,
    // the corner of field 10, 5, 7 in the measure that placeLensHelp uses too. The camera must
    // exist: both callers test it first.
    return { point.x + mapFieldPixels * point.z, point.y + mapFieldPixels * point.z };
}

} // namespace quarn::gamewindow
