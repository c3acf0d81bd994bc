/*
 * Connects the map's render data, its draw commands and the character's map options to a QML item.
 * One render info storage serves the camera wrapper, the provider and the captions, so they all
 * work on the same view. Marker and level separator setters write to the character's
 * configuration, and applyMinimapOptions carries the result from there to the storage and the
 * provider. Changes of the camera or the storage only schedule a polish; updatePolish then
 * refreshes the draw commands and captions and asks for a repaint. Without a session the marker
 * options read as off and the separator as 0.
 */
#include "minimap/render/TMinimapRendererQuickItem.h"

#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "game/IGameSession.h"
#include "minimap/TMinimapManager.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "qmlcomponents/TAreaCaptionController.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"
#include "qmlcomponents/TWorldMapCameraQmlType.h"
#include "renderer/IScenegraphDrawCommand.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TResourceSpritesManager.h"
#include "worldmap/TWorldMapCamera.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <set>

namespace quarn::qmlcomponents {

namespace {

constexpr int markerIconCount = minimap::TMinimapRenderInfoStorage::markerIconCount;

} // namespace

// The storage has to exist before the camera wrapper and the provider are built, since both
// initialisers read m_renderInfos.
TMinimapRendererQuickItem::TMinimapRendererQuickItem(QQuickItem* parent)
    : TScenegraphDrawCommandsRendererQuickItem(parent)
    , m_renderInfos(std::make_shared<minimap::TMinimapRenderInfoStorage>())
    , m_camera(new TWorldMapCameraQmlType(m_renderInfos->getCamera(), this))
    , m_provider(std::make_shared<minimap::TMinimapRendererScenegraphDrawCommandProvider>(m_renderInfos))
{
    cyclopedia::registerAreaDataMetaType();
    connect(m_renderInfos->getCamera().get(), &worldmap::TWorldMapCamera::cameraViewportChanged, this,
        &TMinimapRendererQuickItem::onCameraViewportChanged);
    connect(m_renderInfos.get(), &minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
        &TMinimapRendererQuickItem::onRenderInfosChanged);
    // No session is set yet, so this applies the values that stand for missing options.
    applyMinimapOptions();
}

TMinimapRendererQuickItem::~TMinimapRendererQuickItem() = default;

std::unique_ptr<renderer::IScenegraphDrawCommand>& TMinimapRendererQuickItem::drawCommands()
{
    return m_provider->getRootDrawCommand();
}

// Null without a session, without a configuration manager, or when the manager's storage is of
// another type, so each caller needs a fallback. The pointer is not owned and is fetched anew for
// each use rather than kept, because the session can be replaced.
cyclopedia::TCyclopediaMapCharacterConfigurationStorage* TMinimapRendererQuickItem::options() const
{
    if (!m_session)
        return nullptr;
    const auto manager = m_session->getCharacterConfigurationManager();
    return manager ? dynamic_cast<cyclopedia::TCyclopediaMapCharacterConfigurationStorage*>(
               manager->getCyclopediaMapCharacterConfigurationStorage().get())
                   : nullptr;
}

void TMinimapRendererQuickItem::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
    // Drops the connections to the former session's objects first; otherwise its option changes
    // would still trigger applyMinimapOptions here.
    m_sessionConnections.disconnectAll();
    if (m_session) {
        m_renderInfos->setCyclopediaMapStorage(m_session->getCyclopediaMapStorage());
        if (auto* storage = options())
            m_sessionConnections.addConnection(
                connect(storage, &config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                    &TMinimapRendererQuickItem::applyMinimapOptions));
        // Besides edits by the user, loading a character's configuration can change every option
        // at once, so it leads to the same full copy.
        if (const auto manager = m_session->getCharacterConfigurationManager())
            m_sessionConnections.addConnection(
                connect(manager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                    &TMinimapRendererQuickItem::applyMinimapOptions));
    }
    // Runs for a null session too, which switches the markers off and sets the separator back to
    // 0.
    applyMinimapOptions();
}

// Pulls the whole configuration and passes on only what differs, so it can be called at any time
// and repeated calls with unchanged options do nothing.
void TMinimapRendererQuickItem::applyMinimapOptions()
{
    const auto* storage = options();
    bool changed = false;
    // The setter comes in as a member pointer so that the three flags share one comparison; an
    // unchanged flag neither calls its setter nor counts as a change.
    const auto copy = [&changed](bool option, bool current, void (minimap::TMinimapRenderInfoStorage::*setter)(bool),
                          minimap::TMinimapRenderInfoStorage& target) {
        if (option == current)
            return;
        (target.*setter)(option);
        changed = true;
    };
    copy(storage && storage->getShowNPCMarker(), m_renderInfos->getShowNPCMarkers(),
        &minimap::TMinimapRenderInfoStorage::setShowNPCMarkers, *m_renderInfos);
    copy(storage && storage->getShowPassageMarker(), m_renderInfos->getShowPassages(),
        &minimap::TMinimapRenderInfoStorage::setShowPassages, *m_renderInfos);
    copy(storage && storage->getShowHouseMarker(), m_renderInfos->getShowHouses(),
        &minimap::TMinimapRenderInfoStorage::setShowHouses, *m_renderInfos);
    const QList<bool> filter = getMinimapMarkersFilter();
    if (filter != m_renderInfos->getMinimapMarkersFilter()) {
        m_renderInfos->setMinimapMarkersFilter(filter);
        changed = true;
    }
    // One signal covers the three flags and the filter together, however many of them changed.
    if (changed)
        emit propertyChanged();
    // The separator is held by the provider, not the storage, so no renderInfosChanged follows
    // from it and the rebuild has to be scheduled here.
    const float separator = storage ? storage->getShadingValue() : 0.0F;
    if (separator != m_provider->getLevelSeparator()) {
        m_provider->setLevelSeparator(separator);
        updateSoon();
    }
}

// Unlike updateSoon alone, this also marks the provider stale before the next polish.
void TMinimapRendererQuickItem::requestRebuild()
{
    m_provider->markStale();
    updateSoon();
}

// Only sets a flag and asks Qt for a polish, so several changes before the next frame end in a
// single pass of updatePolish. The flag also tells that pass to place the captions again.
void TMinimapRendererQuickItem::updateSoon()
{
    m_rebuild = true;
    polish();
}

void TMinimapRendererQuickItem::onCameraViewportChanged()
{
    updateSoon();
}

void TMinimapRendererQuickItem::onRenderInfosChanged()
{
    updateSoon();
}

bool TMinimapRendererQuickItem::getShowExploreOverlay() const
{
    return m_provider->getShowExploreOverlay();
}

void TMinimapRendererQuickItem::setShowExploreOverlay(bool show)
{
    if (show == m_provider->getShowExploreOverlay())
        return;
    m_provider->setShowExploreOverlay(show);
    emit propertyChanged();
    updateSoon();
}

void TMinimapRendererQuickItem::setShowAreaCaptions(bool show)
{
    if (show == m_showAreaCaptions)
        return;
    m_showAreaCaptions = show;
    updateSoon();
    emit propertyChanged();
}

bool TMinimapRendererQuickItem::getShowZones() const
{
    return m_provider->getShowZones();
}

void TMinimapRendererQuickItem::setShowZones(bool show)
{
    if (show == m_provider->getShowZones())
        return;
    m_provider->setShowZones(show);
    emit propertyChanged();
    updateSoon();
}

int TMinimapRendererQuickItem::getLevelSeparator() const
{
    const auto* storage = options();
    return storage ? static_cast<int>(storage->getShadingValue() * 100) : 0;
}

void TMinimapRendererQuickItem::setLevelSeparator(int percent)
{
    // The option announces a change itself, and the item follows it.
    if (auto* storage = options())
        storage->setShadingValue(static_cast<float>(percent) / 100);
}

bool TMinimapRendererQuickItem::getShowNPCMarkers() const
{
    const auto* storage = options();
    return storage && storage->getShowNPCMarker();
}

void TMinimapRendererQuickItem::setShowNPCMarkers(bool show)
{
    setOptionFlag(
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::setShowNPCMarker, getShowNPCMarkers(), show);
}

bool TMinimapRendererQuickItem::getShowPassages() const
{
    const auto* storage = options();
    return storage && storage->getShowPassageMarker();
}

void TMinimapRendererQuickItem::setShowPassages(bool show)
{
    setOptionFlag(
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::setShowPassageMarker, getShowPassages(), show);
}

bool TMinimapRendererQuickItem::getShowHouses() const
{
    const auto* storage = options();
    return storage && storage->getShowHouseMarker();
}

void TMinimapRendererQuickItem::setShowHouses(bool show)
{
    setOptionFlag(&cyclopedia::TCyclopediaMapCharacterConfigurationStorage::setShowHouseMarker, getShowHouses(), show);
}

// Shared by the three marker setters. It changes the configuration only; the renderer gets the new
// value through applyMinimapOptions. Without options the call is dropped and no signal is sent.
void TMinimapRendererQuickItem::setOptionFlag(
    void (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*setter)(bool), bool current, bool value)
{
    auto* storage = options();
    if (!storage || value == current)
        return;
    (storage->*setter)(value);
    emit propertyChanged();
}

// Always has markerIconCount entries, all false without options. With icons 0 and 3 selected,
// entries 0 and 3 are true and the rest false.
QList<bool> TMinimapRendererQuickItem::getMinimapMarkersFilter() const
{
    QList<bool> filter;
    const auto* storage = options();
    for (int icon = 0; icon < markerIconCount; ++icon)
        filter.append(storage && storage->getSelectedMarkers().count(icon) > 0);
    return filter;
}

void TMinimapRendererQuickItem::setMinimapMarkersFilter(const QList<bool>& filter)
{
    auto* storage = options();
    if (!storage)
        return;
    // Only the icons that the list covers are touched: a list of three entries sets icons 0 to 2
    // and leaves the selection of the others as it was.
    for (int icon = 0; icon < filter.size(); ++icon) {
        if (filter[icon])
            storage->addSelectedMarker(icon);
        else
            storage->removeSelectedMarker(icon);
    }
    emit propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::getTileType() const
{
    return static_cast<EMinimapTileType>(m_renderInfos->getTileType());
}

void TMinimapRendererQuickItem::setTileType(EMinimapTileType tileType)
{
    // Only the three tile types can be drawn: any other value would make the next rebuild throw.
    if (tileType < Satellite || tileType > LocalMinimap) {
        qCritical().noquote() << QString("MinimapRenderer: tile type %1 refused, keeping %2")
                                     .arg(static_cast<int>(tileType))
                                     .arg(m_renderInfos->getTileType());
        return;
    }
    if (tileType == getTileType())
        return;
    m_renderInfos->setTileType(tileType);
    emit tileTypeChanged();
}

// The choice kept in the configuration, which can differ from the type being drawn. It knows only
// two values, so LocalMinimap is never returned, and Satellite stands in when there are no
// options.
TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::getUserSelectedTileType() const
{
    const auto* storage = options();
    return !storage || storage->getSurfaceView() ? Satellite : Minimap;
}

void TMinimapRendererQuickItem::setUserSelectedTileType(EMinimapTileType tileType)
{
    auto* storage = options();
    if (!storage)
        return;
    if (tileType != getTileType())
        storage->setSurfaceView(tileType == Satellite);
    emit propertyChanged();
}

void TMinimapRendererQuickItem::componentComplete()
{
    QQuickItem::componentComplete();
    // Null when the item was not created by a QML engine; then neither the caption template nor
    // the context's objects are fetched.
    QQmlEngine* engine = qmlEngine(this);
    if (!m_captionComponent && engine) {
        auto component = std::make_shared<QQmlComponent>(
            engine, QUrl(QStringLiteral("qrc:/qmlcomponents/AreaCaptionTemplate.qml")));
        // Without its template the map is still drawn, only without the names of the areas.
        if (component->isError())
            qCritical().noquote() << "MinimapRenderer: the area caption template does not load, drawing without "
                                     "captions:"
                                  << component->errorString();
        else
            m_captionComponent = std::move(component);
    }
    if (engine) {
        const QQmlContext* context = engine->rootContext();
        if (auto* manager = qobject_cast<minimap::TMinimapManager*>(
                context->contextProperty(minimapManagerProperty).value<QObject*>()))
            m_renderInfos->setCyclopediaMapStaticDataStorage(manager->getCyclopediaMapStaticDataStorage());
        if (auto* icons = sprites::TResourceSpritesManager::getResourceSpritesManagerFromContext(context))
            m_renderInfos->setResourceSpritesManager(icons);
    }
    updateSoon();
}

void TMinimapRendererQuickItem::updatePolish()
{
    if (!m_rebuild && !m_pulseFrame)
        return;
    // Remembered before the flags are cleared. Clearing them ahead of the work keeps a request
    // that arrives during it for the next pass.
    const bool captions = m_rebuild;
    m_rebuild = false;
    m_pulseFrame = false;
    m_provider->updateSpriteDrawCommands();
    // The pulse alone moves no caption.
    if (captions)
        updateAreaCaptions();
    update();
    // Highlighted sub-areas blink with the client's pulse: their opacity is read again for the next frame.
    if (m_provider->isBlinking())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued, so the next polish is requested from the event loop; calling polish()
                // directly within updatePolish would keep Qt's polish loop busy. Only the pulse
                // flag is set, so the captions are left alone. Qt drops the queued call if the
                // item is destroyed first.
                m_pulseFrame = true;
                polish();
            },
            Qt::QueuedConnection);
}

std::vector<uint16_t> TMinimapRendererQuickItem::getCaptionedAreaIds() const
{
    std::vector<uint16_t> ids;
    for (const auto& caption : m_captions)
        ids.push_back(caption.first);
    return ids;
}

// Reuses the captions that are still visible, creates the missing ones and removes the rest. With
// captions for 3, 5 and 8 and a view showing 5 and 9, leftovers starts as 3, 5, 8; 5 is taken out,
// 9 is created, and 3 and 8 are erased. With captions switched off the loop is skipped and all of
// them go.
void TMinimapRendererQuickItem::updateAreaCaptions()
{
    std::set<uint16_t> leftovers;
    for (const auto& caption : m_captions)
        leftovers.insert(caption.first);
    // An area is found by its box and by its label's field: the first entry places its caption.
    std::set<uint16_t> placed;
    if (m_showAreaCaptions && m_captionComponent) {
        const float scale = m_renderInfos->getCamera()->getScaleFactor();
        for (const worldmap::TGenericWorldMapAreaData& entry : m_renderInfos->getAreasInView()) {
            // The pointer form of boost::get yields null for another type instead of throwing. The
            // leading 0 or 1 tells a sub-area from an area.
            cyclopedia::TAreaData areaData;
            if (const auto* subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.data)) {
                areaData = { 0, subArea->subAreaId, subArea->name, subArea->imminentRaidLevel, subArea->colour,
                    subArea->parentAreaDonationFlag != 0 };
            } else if (const auto* area = boost::get<worldmap::TAreaWorldMapAreaData>(&entry.data)) {
                areaData
                    = { 1, area->areaId, area->name, area->imminentRaidLevel, area->colour, area->donationFlag != 0 };
            }
            const float opacity = TAreaCaptionController::calculateOpacity(scale, areaData);
            // Opacity is tested first, so an invisible entry does not claim its id in placed. Its
            // id also stays in leftovers, which removes a caption that has faded out completely.
            if (opacity <= 0 || !placed.insert(areaData.areaId).second)
                continue;
            // Inserts an empty pointer for a new id, which the next step fills; a known id keeps
            // its controller and its QML object.
            auto& controller = m_captions[areaData.areaId];
            if (!controller) {
                auto incubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
                m_captionComponent->create(*incubator);
                controller = std::make_shared<TAreaCaptionController>(incubator, this);
                connect(
                    controller.get(), &TAreaCaptionController::clicked, this, &TMinimapRendererQuickItem::areaClicked);
            }
            leftovers.erase(areaData.areaId);
            // Runs for reused captions as well, since any movement or zoom of the camera changes
            // their place in pixels.
            controller->update(m_renderInfos->getCamera()->mapWorldRectToPixels(entry.volume), opacity, areaData);
        }
    }
    // Walks the separate set of ids, so erasing from m_captions cannot invalidate the iteration.
    for (uint16_t areaId : leftovers)
        m_captions.erase(areaId);
}

void TMinimapRendererQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The camera takes whole pixels, so a width of 640.7 becomes 640. No rebuild is scheduled
    // here; that is left to the camera's cameraViewportChanged.
    m_renderInfos->getCamera()->setSize(QSize(static_cast<int>(width()), static_cast<int>(height())));
}

} // namespace quarn::qmlcomponents
