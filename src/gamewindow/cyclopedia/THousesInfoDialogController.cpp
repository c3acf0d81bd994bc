/*
 * Drives the houses tab: filters and sorting go to m_proxy, house data comes from the session's
 * storage, and a private world view draws the selected house. A new session replaces the storages
 * and connections and then refills the models by hand. Town changes start a timer, and its timeout
 * asks the server for that town's houses. A house action is first kept in m_pendingHouseAction,
 * then confirmed in one message box and sent through the handler; the server's answer appears in a
 * second box. Saved contexts and jumps to a house both end in restoreContext.
 */
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"

#include "config/TClientOptions.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "game/IGameSession.h"
#include "gamesession/TGameWorldVolumeStorage.h"
#include "gamewindow/records/ServerSaveDateTime.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/cyclopedia/HouseTexts.h"
#include "gamewindow/cyclopedia/THousSortOption.h"
#include "gamewindow/cyclopedia/THousStateFilterOption.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "protobuf/records_common.pb.h"
#include "qmlcomponents/TWorldMapCameraViewportQmlType.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TextFormatters.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapCameraViewport.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace quarn::gamewindow {

namespace {

using EHouseState = qmlcomponents::TQuarnEnumsQmlType::EHouseState;
using EHousSortOrder = qmlcomponents::TQuarnEnumsQmlType::EHousSortOrder;
using cyclopedia::EHouseAction;

constexpr int32_t housesTabMapOpenKind = 4;
// Shared by makeHouseVisible and showOnCyclopediaMap, so a house appears at the same scale in this
// tab and on the map.
constexpr float housesTabCentredScale = 0.5F;
constexpr int32_t housesTabPixelsPerField = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
// Splits the floors into two groups, 0 to 7 and 8 to 15; the house view shows the group that holds
// the centre's floor.
constexpr int32_t housesTabSurfaceFloorCount = 8;
// Last floor of the second group, used to bound the floor of a saved context.
constexpr int32_t housesTabLowestFloor = 15;

// The texts of a house action's result box, by action 1 (bid) to 7 (reject a transfer).
struct THouseActionResultTexts {
    EHouseAction action;
    const char* success;
    const char* failure;
};
// Holds text ids, not translated texts: QT_TRID_NOOP only marks them for translation and qtTrId
// looks them up when the box is shown. A new action needs a row here, else its result has no
// success or failure text.
const THouseActionResultTexts houseActionResultTexts[] = {
    { EHouseAction::BID, QT_TRID_NOOP("houses_actions_bid_success"), QT_TRID_NOOP("houses_actions_bid_failed") },
    { EHouseAction::MOVE_OUT, QT_TRID_NOOP("houses_actions_move_out_success"),
        QT_TRID_NOOP("houses_actions_move_out_failed") },
    { EHouseAction::TRANSFER, QT_TRID_NOOP("houses_actions_transfer_success"),
        QT_TRID_NOOP("houses_actions_transfer_failed") },
    { EHouseAction::CANCEL_MOVE_OUT, QT_TRID_NOOP("houses_actions_cancel_move_out_success"),
        QT_TRID_NOOP("houses_actions_cancel_move_out_failed") },
    { EHouseAction::CANCEL_TRANSFER, QT_TRID_NOOP("houses_actions_cancel_transfer_success"),
        QT_TRID_NOOP("houses_actions_cancel_transfer_failed") },
    { EHouseAction::ACCEPT_TRANSFER, QT_TRID_NOOP("houses_actions_accept_transfer_success"),
        QT_TRID_NOOP("houses_actions_accept_transfer_failed") },
    { EHouseAction::REJECT_TRANSFER, QT_TRID_NOOP("houses_actions_reject_transfer_success"),
        QT_TRID_NOOP("houses_actions_reject_transfer_failed") },
};

// Linear search of the table; null for an action without a row, which the caller has to check
// before it reads a text.
const THouseActionResultTexts* houseActionResultTextsOf(EHouseAction action)
{
    for (const auto& entry : houseActionResultTexts)
        if (entry.action == action)
            return &entry;
    return nullptr;
}

// Names come from the server or the player's typing; the boxes show styled text.
QString houseBoxName(const QString& name)
{
    // Escapes the inserted name alone, not the finished message, so styling in the translated text
    // still takes effect.
    return name.toHtmlEscaped();
}

QString houseAmountText(int64_t amount)
{
    // Negative amounts show as 0. Without the clamp the cast would turn -1 into
    // 18446744073709551615.
    return ::shared::formatUInt64WithEnglishLocale(static_cast<uint64_t>(std::max<int64_t>(amount, 0)));
}

// The adjusted rent as the bid question shows it: millions as "kk", ten thousands and more as "k".
QString houseRentText(int32_t staticRent, double factor)
{
    // Both ends are clamped because converting a double outside the range of uint32_t is
    // undefined. A rent of 200000 with factor 1.5 becomes 300000 and reads "300 k".
    const double adjusted = std::max(0.0, static_cast<double>(staticRent) * factor);
    const auto rent = static_cast<uint32_t>(std::min(adjusted, 4294967295.0));
    // The larger limit has to be tested first, since a million also passes the next test. The
    // division drops the rest: 1999999 reads "1 kk" and 10999 reads "10 k", while 9999 is written
    // out in full.
    if (rent >= 1000000)
        return ::shared::formatUIntWithEnglishLocale(rent / 1000000) + QStringLiteral(" kk");
    if (rent >= 10000)
        return ::shared::formatUIntWithEnglishLocale(rent / 1000) + QStringLiteral(" k");
    return ::shared::formatUIntWithEnglishLocale(rent);
}

worldmap::TWorldMapSubfieldCoordinate housePixelPosition(const worldmap::TWorldMapCoordinate& field)
{
    // Only x and y are scaled to pixels; z is a floor number and stays as it is.
    return { field.x * housesTabPixelsPerField, field.y * housesTabPixelsPerField, field.z };
}

// Takes the getter as a parameter so that both option classes share one search. Without a match
// the result is 0, the first entry: all states in the state box, sorting by name in the order box.
template <typename Option, typename Value>
int indexOfHouseOption(const QList<QObject*>& options, Value (Option::*value)() const, int wanted)
{
    for (int index = 0; index < options.size(); ++index) {
        const auto* option = qobject_cast<const Option*>(options.at(index));
        if (option && static_cast<int>((option->*value)()) == wanted)
            return index;
    }
    return 0;
}

} // namespace

// Sets up what does not depend on a session: the two message boxes, the request timer, the option
// lists and the forwarding of the proxy's signals. Houses, towns and the house view come with
// setGameSession.
THousesInfoDialogController::THousesInfoDialogController(QQmlEngine* engine, QQuickItem* dialogParentItem)
    : m_resultMessageBox(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
    , m_confirmMessageBox(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
{
    for (const auto& box : { m_resultMessageBox, m_confirmMessageBox }) {
        box->closeOnButtonClick = true;
        // Styled text lets the result message contain a line break tag, and is the reason why
        // names pass through houseBoxName first.
        box->useStyledText = true;
    }
    // Between question and answer the action waits in m_pendingHouseAction: accepting sends it,
    // discarding clears it.
    connect(m_confirmMessageBox.get(), &TMessageDialogController::acceptClicked, this,
        &THousesInfoDialogController::onHouseActionConfirmed);
    connect(m_confirmMessageBox.get(), &TMessageDialogController::discardClicked, this,
        &THousesInfoDialogController::resetHouseActionData);
    // Starting a running QTimer restarts it, so several quick town changes end in one request
    // instead of one each.
    m_dynamicDataTimer.setSingleShot(true);
    m_dynamicDataTimer.setInterval(dynamicDataDelayMilliseconds);
    connect(&m_dynamicDataTimer, &QTimer::timeout, this,
        &THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout);

    // The position in these lists is the index that stateFilterCurrentIndex and
    // sortOrderCurrentIndex return, and the first entry is their fallback, so the default choice
    // has to stay in front.
    m_stateFilterOptions
        = { new THousStateFilterOption(qtTrId("houses_filter_all_states"), EHouseState::HouseStateAllStates),
              new THousStateFilterOption(qtTrId("houses_filter_auctioned"), EHouseState::HouseStateAuctioned),
              new THousStateFilterOption(qtTrId("houses_filter_rented"), EHouseState::HouseStateRented) };
    m_sortOptions = { new THousSortOption(qtTrId("houses_sort_by_name"), EHousSortOrder::HouseSortByName),
        new THousSortOption(qtTrId("houses_sort_by_size"), EHousSortOrder::HouseSortBySize),
        new THousSortOption(qtTrId("houses_sort_by_rent"), EHousSortOrder::HouseSortByRent),
        new THousSortOption(qtTrId("houses_sort_by_bid"), EHousSortOrder::HouseSortByBid),
        new THousSortOption(qtTrId("houses_sort_by_auction_end"), EHousSortOrder::HouseSortByAuctionEnd) };
    // Owned here, not by the QML engine that reads them.
    for (QObject* option : m_stateFilterOptions + m_sortOptions)
        option->setParent(this);
    // Until a session brings its towns the list holds just the entry for the own houses.
    m_towns = QStringList { qtTrId("houses_my_houses_town_name") };

    // Pairs each signal of the proxy with the tab's signal of the same meaning, so one loop can
    // connect them.
    const struct {
        void (THousesSortProxyModel::*proxySignal)();
        void (THousesInfoDialogController::*tabSignal)();
    } filterSignals[] = {
        { &THousesSortProxyModel::townFilterChanged, &THousesInfoDialogController::townFilterChanged },
        { &THousesSortProxyModel::stateFilterChanged, &THousesInfoDialogController::stateFilterChanged },
        { &THousesSortProxyModel::houseTypeFilterChanged, &THousesInfoDialogController::houseTypeFilterChanged },
        { &THousesSortProxyModel::sortOrderChanged, &THousesInfoDialogController::sortOrderChanged },
    };
    for (const auto& entry : filterSignals) {
        connect(&m_proxy, entry.proxySignal, this, entry.tabSignal);
        // currentHouseId reports 0 while the list has no rows, and a changed filter can empty or
        // fill the list, so readers have to ask for the id again.
        connect(&m_proxy, entry.proxySignal, this, &THousesInfoDialogController::currentHouseIdChanged);
    }
}

THousesInfoDialogController::~THousesInfoDialogController()
{
    // Connections go first, so that no signal from the item, the viewport or the session's
    // storages reaches a half destroyed controller.
    m_worldMapItemConnections.disconnectAll();
    m_cameraViewportConnections.disconnectAll();
    m_sessionConnections.disconnectAll();
    m_confirmMessageBox->close();
    m_resultMessageBox->close();
    m_session.reset();
    // The lists are emptied and the change is announced before the objects are deleted; a reader
    // woken by the signal then finds empty lists instead of dangling pointers.
    const QList<QObject*> options = m_stateFilterOptions + m_sortOptions;
    m_stateFilterOptions.clear();
    m_sortOptions.clear();
    emit staticDataChanged();
    // The options are children of this object, but a deleted QObject removes itself from its
    // parent, so the base destructor does not delete them again.
    qDeleteAll(options);
}

// Accepts null as well: everything of the old session is dropped, and the refill at the end then
// empties the models and leaves only the own houses entry in the town list.
void THousesInfoDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closed before anything is replaced, so a question asked under the old session does not stay
    // on screen and get answered under the new one.
    m_confirmMessageBox->close();
    m_resultMessageBox->close();
    // Has to come before the new storages are connected, because the same holder collects the new
    // session's connections below.
    m_sessionConnections.disconnectAll();
    m_housesStorage.reset();
    m_handler.reset();
    m_ambientLight.reset();
    m_houseView.reset();
    m_towns.clear();
    m_session = std::move(session);

    if (m_session) {
        m_housesStorage = m_session->getHousesStorage();
        m_handler = m_session->getCyclopediaProtocolMessageHandler();
        m_ambientLight = m_session->getAmbientLightStorage();
        if (m_housesStorage)
            m_towns = m_housesStorage->getTowns();
        if (m_ambientLight) {
            // Both signals lead to the same slot, which reads the current time itself and so does
            // not care which of them came.
            for (const auto signal : { &worldmap::TAmbientLightStorage::normalizedQuarnTimeOfDayWasChanged,
                     &worldmap::TAmbientLightStorage::interpolatedQuarnTimeOfDayChanged })
                m_sessionConnections.addConnection(
                    connect(m_ambientLight.get(), signal, this, &THousesInfoDialogController::updateTimeDisplay));
            // The signals report later changes only; this call supplies the time to start with.
            updateTimeDisplay();
        }
        if (m_housesStorage) {
            const auto* storage = m_housesStorage.get();
            m_sessionConnections.addConnection(connect(storage, &cyclopedia::THousesStorage::houseInformationChanged,
                this, &THousesInfoDialogController::onHouseInformationChanged));
            m_sessionConnections.addConnection(connect(storage, &cyclopedia::THousesStorage::characterHousesInfoChanged,
                this, &THousesInfoDialogController::onCharacterHousesInfoChanged));
            m_sessionConnections.addConnection(connect(storage, &cyclopedia::THousesStorage::housesLimitsChanged, this,
                &THousesInfoDialogController::onHousesLimitsChanged));
            m_sessionConnections.addConnection(
                connect(storage, &cyclopedia::THousesStorage::rentAdjusmentPercentChanaged, this,
                    &THousesInfoDialogController::onRentAdjustmentPercentChanged));
        }
        if (m_handler)
            m_sessionConnections.addConnection(
                connect(m_handler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog,
                    this, &THousesInfoDialogController::onRequestHouseActionResultDialog));
        // The house view builds its objects through the session's factory and reads its clock: without either
        // there is nothing to draw the house with.
        const auto instanceFactory = m_session->getAppearanceInstanceFactory();
        const auto clock = m_session->getClockService();
        if (instanceFactory && clock) {
            // The view gets a volume storage and an options object of its own, so loading a house
            // here does not go through the session's own game world storage.
            m_houseView = std::make_shared<game::TGameWorldVolumeStorage>(
                m_session->getAppearancesManager(), instanceFactory, std::make_shared<config::TClientOptions>(), clock);
            // The item and the session can arrive in either order. If the item is already here it
            // is connected now, otherwise setHouseWorldMapQuickItem does it.
            if (m_worldMapItem)
                connectHouseViewToItem();
        }
        emit currentHouseIdChanged();
    }

    // Sorted before the own houses entry is put in front, so that entry stays at index 0 whatever
    // its translated name is. showDialogTab and townFilterCurrentIndex count on that position.
    std::sort(m_towns.begin(), m_towns.end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    m_towns.prepend(qtTrId("houses_my_houses_town_name"));
    emit staticDataChanged();
    // Called by hand because the storage's signals tell of later changes only. Without a storage
    // the same slots put empty values and a factor of 1 into the model.
    onHouseInformationChanged();
    onCharacterHousesInfoChanged();
    onHousesLimitsChanged();
    onRentAdjustmentPercentChanged();
}

// ---- the tab's visibility and context

void THousesInfoDialogController::showDialogTab()
{
    // Without a chosen town the town box shows its first entry, the own houses: the list shows the same, not every
    // house of every town waiting for a state that nobody asked for.
    if (m_proxy.townFilter().isEmpty())
        setTownFilter(m_towns.value(0));
}

// Puts town, type and sort order back to their defaults and forgets the selection. The empty town
// makes the next showDialogTab choose the own houses again.
void THousesInfoDialogController::hideDialogTab()
{
    // Goes to the proxy directly, as this class's setTownFilter would also start the timer for a
    // server request.
    m_proxy.setTownFilter(QString());
    m_proxy.setHouseTypeFilter(static_cast<int>(qmlcomponents::TQuarnEnumsQmlType::EHouseType::HouseTypeHouseOrFlat));
    m_proxy.setSortOrder(static_cast<int>(EHousSortOrder::HouseSortByName));
    if (m_housesStorage)
        m_housesStorage->resetHouseStates();
    // With the id at 0, choosing the same house later is a change again and selectHouse does not
    // return early.
    m_currentHouseId = 0;
    emit currentHouseIdChanged();
}

// Records filters, selection and camera for restoreContext, which reads the same fields back.
// Without a viewport the centre is 0, 0, 0 and the scale is 1.
TCyclopediaDialogContext THousesInfoDialogController::currentContext() const
{
    THousesInfoCyclopediaContext context;
    context.town = m_proxy.townFilter();
    context.stateFilter = m_proxy.stateFilter();
    context.houseType = m_proxy.houseTypeFilter();
    context.sortOrder = m_proxy.sortOrder();
    context.houseId = m_currentHouseId;
    context.center = worldmap::TWorldMapSubfieldCoordinate(0, 0, 0);
    context.scaleFactor = 1.0F;
    if (m_cameraViewport) {
        // The unique_ptr takes over the coordinate object that the getter returns and deletes it
        // at the end of this block; the reference below must not outlive it.
        const std::unique_ptr<qmlcomponents::TWorldMapSubfieldCoordinateQmlType> center(
            m_cameraViewport->getCenterSubfieldCoordinate());
        const auto& coordinate = center->getCoordinate();
        // Keeps the saved floor within 0 to 15: a floor of 17 is stored as 15 and -1 as 0.
        context.center = worldmap::TWorldMapSubfieldCoordinate(
            coordinate.x, coordinate.y, std::clamp<int32_t>(coordinate.z, 0, housesTabLowestFloor));
        context.scaleFactor = m_cameraViewport->getScaleFactor();
    }
    return context;
}

// Applies a saved context in a fixed order: filters, then the house, then the camera.
void THousesInfoDialogController::restoreContext(TCyclopediaDialogContext context)
{
    // Checked before anything is changed, so a context of another tab raises the exception and
    // leaves this tab as it was.
    if (cyclopediaContextTypeInfo(context) != typeid(THousesInfoCyclopediaContext))
        throw std::invalid_argument("Invalid cyclopedia context type.");
    const auto& houses = boost::get<THousesInfoCyclopediaContext>(context);
    // The flag stays raised while filters and selection change in several steps, each with its own
    // signals, and is lowered once all of them are in place.
    setDisableQmlSelect(true);
    setTownFilter(houses.town);
    m_proxy.setStateFilter(houses.stateFilter);
    m_proxy.setHouseTypeFilter(houses.houseType);
    m_proxy.setSortOrder(houses.sortOrder);
    // Centres the view on the house's entrance, so the saved centre has to be applied after this
    // call or it would be lost.
    selectHouse(houses.houseId);
    if (m_cameraViewport) {
        centerCameraViewportAt(houses.center);
        if (m_cameraViewport->getScaleFactor() != houses.scaleFactor)
            m_cameraViewport->setScaleFactor(houses.scaleFactor);
    }
    setDisableQmlSelect(false);
}

void THousesInfoDialogController::setDisableQmlSelect(bool disable)
{
    if (m_disableQmlSelect == disable)
        return;
    m_disableQmlSelect = disable;
    emit disableQmlSelectChanged();
}

// ---- properties

int THousesInfoDialogController::townFilterCurrentIndex() const
{
    // indexOf gives -1 for an unknown or empty town; the maximum turns that into 0, the own houses
    // entry.
    return std::max(0, m_towns.indexOf(m_proxy.townFilter()));
}

int THousesInfoDialogController::stateFilterCurrentIndex() const
{
    return indexOfHouseOption(m_stateFilterOptions, &THousStateFilterOption::state, m_proxy.stateFilter());
}

qmlcomponents::TQuarnEnumsQmlType::EHouseType THousesInfoDialogController::houseType() const
{
    return static_cast<qmlcomponents::TQuarnEnumsQmlType::EHouseType>(m_proxy.houseTypeFilter());
}

int THousesInfoDialogController::sortOrderCurrentIndex() const
{
    return indexOfHouseOption(m_sortOptions, &THousSortOption::sortOrder, m_proxy.sortOrder());
}

unsigned int THousesInfoDialogController::currentHouseId() const
{
    // Hides the selection while the list is empty but does not clear it: m_currentHouseId keeps
    // its value, and the id is reported again once rows return.
    return m_proxy.rowCount() > 0 ? m_currentHouseId : 0;
}

QDateTime THousesInfoDialogController::lastServerSave() const
{
    return serverSaveDateTime();
}

QDateTime THousesInfoDialogController::in30DaysServerSave() const
{
    return serverSaveDateTime().addDays(30);
}

// ---- the storage's signals

void THousesInfoDialogController::onHouseInformationChanged()
{
    // Replaces the whole list; without a storage the model becomes empty.
    m_proxy.housesModel().setElements(
        m_housesStorage ? m_housesStorage->getHouses() : std::vector<cyclopedia::THouseInformation> {});
    // Filters and sorts anew before the signal below, whose readers get an id that depends on the
    // proxy's row count.
    m_proxy.invalidate();
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::onCharacterHousesInfoChanged()
{
    m_proxy.housesModel().characterHousesInfo
        = m_housesStorage ? m_housesStorage->getCharacterHousesInfo() : cyclopedia::TCharacterHousesInfo {};
}

void THousesInfoDialogController::onHousesLimitsChanged()
{
    m_proxy.housesModel().housesLimits
        = m_housesStorage ? m_housesStorage->getHousesLimits() : cyclopedia::THousesLimits {};
}

void THousesInfoDialogController::onRentAdjustmentPercentChanged()
{
    // The value serves as a factor, as in houseRentText where the rent is multiplied by it; 1.0
    // leaves rents unchanged.
    m_proxy.housesModel().setRentAdjustmentFactor(m_housesStorage ? m_housesStorage->getRentAdjustmentPercent() : 1.0);
}

void THousesInfoDialogController::updateTimeDisplay()
{
    if (!m_ambientLight)
        return;
    const double days = m_ambientLight->getInterpolatedTimeOfDay();
    // Drops whole days and keeps the fraction: 3.25 becomes 0.25. floor rounds downwards, so a
    // negative value also wraps, with -0.25 becoming 0.75.
    m_timeOfDayNormalized = days - std::floor(days);
    emit timeOfDayChanged();
}

// ---- filters and the server's house data

void THousesInfoDialogController::requestDynamicDataForTown()
{
    m_dynamicDataTimer.start();
}

void THousesInfoDialogController::setTownFilter(const QString& town)
{
    // Started even when the town stays the same, so choosing it again also leads to a request.
    m_dynamicDataTimer.start();
    m_proxy.setTownFilter(town);
}

void THousesInfoDialogController::setStateFilter(int state)
{
    m_proxy.setStateFilter(state);
}

void THousesInfoDialogController::setHouseTypeFilter(int houseType)
{
    m_proxy.setHouseTypeFilter(houseType);
}

void THousesInfoDialogController::setSortOrder(int sortOrder)
{
    m_proxy.setSortOrder(sortOrder);
}

void THousesInfoDialogController::refresh()
{
    // The stored states are reset first; the timer then leads to a new request for the chosen
    // town.
    if (m_housesStorage)
        m_housesStorage->resetHouseStates();
    m_dynamicDataTimer.start();
}

void THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout()
{
    // Reads the town now and not when the timer was started. After choosing one town and then
    // another within the delay, only the second is requested.
    if (m_handler)
        m_handler->requestHouseDataForTown(m_proxy.townFilter());
}

// ---- the house view

void THousesInfoDialogController::setHouseWorldMapQuickItem(QObject* pItem)
{
    // The old item's connections must go before the pointer changes, or its later destruction
    // would clear the pointer to the new item.
    m_worldMapItemConnections.disconnectAll();
    // Null or an object of another type leaves the tab without an item, and viewport changes are
    // then ignored.
    m_worldMapItem = qobject_cast<worldmap::TWorldMapQuickItem*>(pItem);
    if (!m_worldMapItem)
        return;
    // Without a view there is nothing to connect yet; setGameSession connects the item when it
    // builds one.
    if (m_houseView)
        connectHouseViewToItem();
    // The item can be destroyed while this controller lives on. Clearing the pointer makes the
    // checks elsewhere see that it is gone.
    m_worldMapItemConnections.addConnection(connect(m_worldMapItem, &QObject::destroyed, this, [this] {
        m_worldMapItem = nullptr;
        m_worldMapItemConnections.disconnectAll();
    }));
}

void THousesInfoDialogController::setHouseCameraViewport(QObject* pViewport)
{
    // Same handling as for the map item: drop the old connections, take the new object or null,
    // and forget it when it is destroyed.
    m_cameraViewportConnections.disconnectAll();
    m_cameraViewport = qobject_cast<qmlcomponents::TWorldMapCameraViewportQmlType*>(pViewport);
    if (!m_cameraViewport)
        return;
    m_cameraViewportConnections.addConnection(
        connect(m_cameraViewport, &qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged, this,
            &THousesInfoDialogController::onHouseViewportChanged));
    m_cameraViewportConnections.addConnection(connect(m_cameraViewport, &QObject::destroyed, this, [this] {
        m_cameraViewport = nullptr;
        m_cameraViewportConnections.disconnectAll();
    }));
}

// Needs both m_houseView and m_worldMapItem; the two callers check them before the call.
void THousesInfoDialogController::connectHouseViewToItem()
{
    m_houseView->updateRenderVolume();
    m_worldMapItem->setupWithCameraViewport(
        m_houseView->getWorldMapRenderProvider(), m_houseView->getWorldMapCameraViewport());
}

// Wraps the position in the QML type that the viewport's setter takes. Callers check
// m_cameraViewport first.
void THousesInfoDialogController::centerCameraViewportAt(const worldmap::TWorldMapSubfieldCoordinate& center)
{
    qmlcomponents::TWorldMapSubfieldCoordinateQmlType coordinate;
    coordinate.setCoordinate(center);
    m_cameraViewport->setCenterSubfieldCoordinate(&coordinate);
}

// Copies size, scale, floor range and centre of the QML viewport to the house view's own camera,
// then redraws. It does nothing until item, view and viewport are all there.
void THousesInfoDialogController::onHouseViewportChanged()
{
    if (!m_worldMapItem || !m_houseView || !m_cameraViewport)
        return;
    const auto camera = m_houseView->getWorldMapCameraViewport();
    const QSize size = m_cameraViewport->getSize();
    // If either side is below 1 the whole size becomes empty: 300 by 0 is passed on as 0 by 0.
    camera->setSize(size.width() < 1 || size.height() < 1 ? QSize(0, 0) : size);
    const float scale = m_cameraViewport->getScaleFactor();
    if (camera->getScaleFactor() != scale)
        camera->setScaleFactor(scale);
    const std::unique_ptr<qmlcomponents::TWorldMapSubfieldCoordinateQmlType> center(
        m_cameraViewport->getCenterSubfieldCoordinate());
    // A centre on floor 7 gives the range 0 to 7, a centre on floor 8 the range 8 to 15.
    const int32_t firstFloor = center->getCoordinate().z < housesTabSurfaceFloorCount ? 0 : housesTabSurfaceFloorCount;
    camera->setLayerRange(firstFloor, firstFloor + housesTabSurfaceFloorCount - 1);
    // Set once more so that the new floor range clamps the centre, then to where QML looks.
    camera->setCenterSubfieldCoordinate(camera->getCenter());
    camera->setCenterSubfieldCoordinate(center->getCoordinate());
    m_worldMapItem->setRenderScaleFactor(scale);
    // Comes after all camera changes, so the volume is worked out from the final size, scale,
    // floors and centre, and the repaint below uses it.
    m_houseView->updateRenderVolume();
    m_worldMapItem->update();
}

// Loads a house's stored fields into the house view. Callers make sure that m_houseView exists.
void THousesInfoDialogController::showHouseInView(const worldmap::TWorldMapCuboid& volume, const QByteArray& fields)
{
    protobuf::protocol::MapFields parsed;
    // A failed parse can leave part of the message filled in; clearing it avoids drawing half a
    // house.
    if (!parsed.ParseFromArray(fields.constData(), fields.size()))
        parsed.Clear();
    // Fields that do not fit the volume end in an exception. It is caught here so that selectHouse
    // still reaches its final signal.
    try {
        m_houseView->readMapArea(volume, parsed);
    } catch (const std::exception& error) {
        qWarning() << "Houses tab: the house's fields do not fit its volume, the view stays empty:" << error.what();
        m_houseView->readMapArea(worldmap::TWorldMapCuboid(), parsed);
    }
    m_houseView->updateRenderVolume();
}

// Makes a house current: works out its floor limits, centres the viewport on its entrance and
// loads its fields. The viewport and the view may each be absent, and the id and the limits are
// set all the same.
void THousesInfoDialogController::selectHouse(unsigned int houseId)
{
    // The same house again changes nothing, not even the camera; centerHouse exists for that case.
    if (houseId == m_currentHouseId)
        return;
    m_currentHouseId = houseId;
    const cyclopedia::TStaticHouseData house = cyclopedia::getStaticHouseData(houseId);
    const cyclopedia::THouseMapArea area = cyclopedia::getHouseMapArea(houseId);
    if (area.area.isWorldMapVolumeValid()) {
        m_minimumHouseLayer = area.area.highestTopLeftCoordinate.z;
        // The lower corner's floor lies just outside the area, hence the minus one: corners on
        // floors 6 and 8 give the layers 6 to 7.
        m_maximumHouseLayer = area.area.lowestBottomRightCoordinate.z - 1;
    } else {
        m_minimumHouseLayer = 0;
        m_maximumHouseLayer = 0;
    }
    emit restrictingLayersChanged();
    if (m_cameraViewport)
        centerCameraViewportAt(housePixelPosition(house.entrance));
    if (m_houseView)
        showHouseInView(area.area, area.fieldData);
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::centerHouse()
{
    const cyclopedia::THouseID house = m_currentHouseId;
    // Clearing the id gets past the early return in selectHouse, which then centres and loads the
    // house again. With no house selected the call ends at once.
    m_currentHouseId = 0;
    selectHouse(house);
}

// Describes the wanted view as a context and lets restoreContext apply it, so a jump to a house
// follows the same order of steps as going back to a saved one.
void THousesInfoDialogController::makeHouseVisible(unsigned int houseId)
{
    if (houseId == 0)
        return;
    const cyclopedia::TStaticHouseData house = cyclopedia::getStaticHouseData(houseId);
    THousesInfoCyclopediaContext context;
    // Town, state and type are chosen to match the house itself; a filter left from before could
    // otherwise keep it out of the list.
    context.town = house.town;
    context.stateFilter = static_cast<int>(EHouseState::HouseStateAllStates);
    context.houseType
        = static_cast<int>(house.isGuildHall ? qmlcomponents::TQuarnEnumsQmlType::EHouseType::HouseTypeGuildHall
                                             : qmlcomponents::TQuarnEnumsQmlType::EHouseType::HouseTypeHouseOrFlat);
    context.sortOrder = static_cast<int>(EHousSortOrder::HouseSortByName);
    context.houseId = houseId;
    context.center = housePixelPosition(house.entrance);
    context.scaleFactor = housesTabCentredScale;
    restoreContext(context);
}

void THousesInfoDialogController::showOnCyclopediaMap()
{
    if (!m_housesStorage)
        return;
    // Hands the selected house's entrance over as a field position, not in pixels as this tab's
    // own camera needs it.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(
        housesTabMapOpenKind, 0, 0, cyclopedia::getStaticHouseData(m_currentHouseId).entrance, housesTabCentredScale));
}

// ---- house actions

void THousesInfoDialogController::askForHouseAction(EHouseAction action, const QString& message)
{
    // Completes the pending record and asks the question. Callers must have cleared the record and
    // set amount, date or new owner before. The house id is copied here, so selecting another
    // house while the box is open does not change which house the answer applies to.
    m_pendingHouseAction.action = action;
    m_pendingHouseAction.houseId = m_currentHouseId;
    m_confirmMessageBox->showMessage(
        qtTrId("houses_action_confirm_caption"), message, TMessageDialogButton::createYesNoButtons());
}

void THousesInfoDialogController::onActionBidClicked(quint64 limit)
{
    if (!m_housesStorage)
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    // Starts from an empty record so that no date, name or amount of an earlier question remains.
    // The other action methods do the same.
    m_pendingHouseAction = {};
    m_pendingHouseAction.amount = limit;
    // The texts go in through one arg call, which replaces all places in a single pass; a name
    // that contains "%2" is therefore shown as typed and not filled in.
    askForHouseAction(EHouseAction::BID,
        qtTrId("houses_action_confirm_bid_message")
            .arg(houseBoxName(house.staticData.name), ::shared::formatUInt64WithEnglishLocale(limit),
                houseRentText(house.staticData.rent, m_housesStorage->getRentAdjustmentPercent())));
}

void THousesInfoDialogController::onActionMoveOutClicked(const QDate& date)
{
    // An invalid date would have no usable time stamp, so no question is asked.
    if (!m_housesStorage || !date.isValid())
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    m_pendingHouseAction = {};
    // The chosen day becomes the moment of the daily reset in the server's time zone, in seconds
    // since the epoch, so the player's own time zone does not shift it.
    m_pendingHouseAction.date
        = static_cast<uint32_t>(QDateTime(date, shared::dailyResetTime, shared::serverTimeZone).toSecsSinceEpoch());
    // The date shown is made from the stored seconds, so the player confirms the value that will
    // be sent.
    askForHouseAction(EHouseAction::MOVE_OUT,
        qtTrId("houses_action_confirm_move_out_message")
            .arg(houseBoxName(house.staticData.name), formatHouseDate(m_pendingHouseAction.date)));
}

void THousesInfoDialogController::onActionTransferClicked(const QDate& date, const QString& newOwner, quint64 price)
{
    if (!m_housesStorage || !date.isValid())
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    m_pendingHouseAction = {};
    m_pendingHouseAction.date
        = static_cast<uint32_t>(QDateTime(date, shared::dailyResetTime, shared::serverTimeZone).toSecsSinceEpoch());
    // Kept exactly as typed for the server; the escaped form is used only in the question.
    m_pendingHouseAction.newOwnerName = newOwner;
    m_pendingHouseAction.amount = price;
    askForHouseAction(EHouseAction::TRANSFER,
        qtTrId("houses_action_confirm_transfer_message")
            .arg(houseBoxName(house.staticData.name), houseBoxName(newOwner),
                formatHouseDate(m_pendingHouseAction.date), ::shared::formatUInt64WithEnglishLocale(price)));
}

void THousesInfoDialogController::onActionCancelMoveOutClicked()
{
    if (!m_housesStorage)
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    m_pendingHouseAction = {};
    // The date in the question comes from the house's present record; the request itself carries
    // just the house id.
    askForHouseAction(EHouseAction::CANCEL_MOVE_OUT,
        qtTrId("houses_action_confirm_cancel_move_out_message")
            .arg(houseBoxName(house.staticData.name), formatHouseDate(house.getMoveOutInfo().moveOutDate)));
}

void THousesInfoDialogController::onActionCancelTransferClicked()
{
    if (!m_housesStorage)
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    // Read for the wording of the question only. Date and new owner are not put into the pending
    // record.
    const auto transfer = house.getTransferInfo();
    m_pendingHouseAction = {};
    askForHouseAction(EHouseAction::CANCEL_TRANSFER,
        qtTrId("houses_action_confirm_cancel_transfer_message")
            .arg(houseBoxName(house.staticData.name), formatHouseDate(transfer.transferDate),
                houseBoxName(transfer.newOwnerName)));
}

void THousesInfoDialogController::onActionAcceptTransferClicked()
{
    if (!m_housesStorage)
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    const auto transfer = house.getTransferInfo();
    m_pendingHouseAction = {};
    // Names the present renter, who is the other side of the transfer here, while the cancel
    // question names the new owner.
    askForHouseAction(EHouseAction::ACCEPT_TRANSFER,
        qtTrId("houses_action_confirm_accept_transfer_message")
            .arg(houseBoxName(house.staticData.name), houseBoxName(house.getRentalInfo().renterName),
                formatHouseDate(transfer.transferDate), houseAmountText(transfer.transferPrice)));
}

void THousesInfoDialogController::onActionRejectTransferClicked()
{
    if (!m_housesStorage)
        return;
    const auto& house = m_housesStorage->getHouse(m_currentHouseId);
    m_pendingHouseAction = {};
    // Asks without date or price, so the renter's name is the only detail of the transfer shown.
    askForHouseAction(EHouseAction::REJECT_TRANSFER,
        qtTrId("houses_action_confirm_reject_transfer_message")
            .arg(houseBoxName(house.staticData.name), houseBoxName(house.getRentalInfo().renterName)));
}

// Sends the pending action with the fields it needs. Without a handler nothing is sent, but the
// record is still cleared and the signal still follows.
void THousesInfoDialogController::onHouseActionConfirmed()
{
    if (m_handler) {
        // A reference to the member, not a copy, so the record may be cleared only after the
        // switch.
        const TPendingHouseAction& pending = m_pendingHouseAction;
        switch (pending.action) {
        case EHouseAction::BID:
            // For a bid the amount is the limit the player entered; for a transfer it is the
            // price.
            m_handler->sendHouseBid(pending.houseId, pending.amount);
            break;
        case EHouseAction::MOVE_OUT:
            m_handler->sendHouseMoveOut(pending.houseId, pending.date);
            break;
        case EHouseAction::TRANSFER:
            m_handler->sendHouseTransfer(pending.houseId, pending.date, pending.newOwnerName, pending.amount);
            break;
        case EHouseAction::CANCEL_MOVE_OUT:
            m_handler->sendHouseCancelMoveOut(pending.houseId);
            break;
        case EHouseAction::CANCEL_TRANSFER:
            m_handler->sendHouseCancelTransfer(pending.houseId);
            break;
        case EHouseAction::ACCEPT_TRANSFER:
            m_handler->sendHouseAcceptTransfer(pending.houseId);
            break;
        case EHouseAction::REJECT_TRANSFER:
            m_handler->sendHouseRejectTransfer(pending.houseId);
            break;
        default:
            break;
        }
    }
    // Also cleared after sending, so that the details of one action do not stay behind for the
    // next.
    resetHouseActionData();
    emit houseActionConfirmed();
}

void THousesInfoDialogController::resetHouseActionData()
{
    m_pendingHouseAction = {};
}

// Shows the server's answer to a house action. House and action come from the answer itself, since
// the pending record is already cleared and another house may be selected by now.
void THousesInfoDialogController::onRequestHouseActionResultDialog(cyclopedia::THouseID houseId, EHouseAction action,
    cyclopedia::THouseActionErrorCode errorCode, bool hasBeenOutbidden)
{
    if (!m_housesStorage)
        return;
    // Can be null for an action outside the table; both uses below check for it.
    const THouseActionResultTexts* texts = houseActionResultTextsOf(action);
    QString message;
    if (errorCode == 0) {
        // A bid can be accepted and yet be beaten at once by a higher one, so this case has to be
        // tested before the general success text.
        if (action == EHouseAction::BID && hasBeenOutbidden)
            message = qtTrId("houses_actions_bid_success_outbidden");
        else if (texts)
            message = qtTrId(texts->success);
    } else {
        QString reason;
        switch (action) {
        case EHouseAction::BID:
            // The reason for a refused bid depends on the character's houses, the limits and
            // whether the house is a guild hall, so all three are passed along with the code.
            reason = getBidErrorText(errorCode, m_housesStorage->getCharacterHousesInfo(),
                m_housesStorage->getHousesLimits(), cyclopedia::getStaticHouseData(houseId).isGuildHall);
            break;
        case EHouseAction::ACCEPT_TRANSFER:
        // Both answers to an offered transfer share one set of reasons; the four actions below it
        // share another.
        case EHouseAction::REJECT_TRANSFER:
            reason = getIncomingTransferErrorText(errorCode);
            break;
        case EHouseAction::MOVE_OUT:
        case EHouseAction::TRANSFER:
        case EHouseAction::CANCEL_MOVE_OUT:
        case EHouseAction::CANCEL_TRANSFER:
            reason = getOwnHouseErrorText(errorCode);
            break;
        default:
            reason = qtTrId("error_code_internal");
            break;
        }
        // The failure text and the reason stand on separate lines. For an action without a row the
        // first part is empty and the internal error text follows the break.
        message = (texts ? qtTrId(texts->failure) : QString()) + QStringLiteral("<br>") + reason;
    }
    // Uses a box of its own, so an answer that arrives while another question is open does not
    // replace that question.
    m_resultMessageBox->showMessage(
        qtTrId("houses_actions_result_caption"), message, TMessageDialogButton::createOkButtons());
}

} // namespace quarn::gamewindow
