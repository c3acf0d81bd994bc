/*
 * Drives the loot container dialog by turning clicks into published game actions and by showing
 * what the session's storages report back. A click that assigns or clears a container does not
 * change its row; the row follows when the quick loot storage announces new assignments. Picking a
 * container spans several calls: the dialog hides, a target selection is started, and
 * handleGameAction receives the chosen object and then the end of the selection, which brings the
 * dialog back. The black or white list is different, as it is edited directly in the character
 * configuration and announced from there.
 */
#include "gamewindow/containers/TManageLootContainerDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/records/ObjectSlotActionTypes.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionClearLootContainer.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionOpenLootContainer.h"
#include "input/TGameActionSelectLootContainer.h"
#include "input/TGameActionSetLootContainerFallback.h"
#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootStorage.h"
#include "store/TGameActionOpenStore.h"

#include <QQuickItem>
#include <QUrl>

namespace quarn::gamewindow {

namespace {

const QUrl lootContainerDialogUrl(QStringLiteral("qrc:/qml/ManageLootContainerDialog.qml"));
// The loot categories in the order the dialog lists them; 22, 23, 26, 28 and 29 have no row.
constexpr int rowCategories[]
    = { 31, 30, 1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 27 };
constexpr int targetSelectionFinishedActionType = 79;
constexpr int manageLootContainersActionType = 253;
constexpr int manageLootListActionType = 254;
constexpr int cyclopediaItemsTab = 0;

// A message without a QML item counts as not showing.
bool messageShows(const TMessageDialogController& message)
{
    return message.getQmlItem() && message.getQmlItem()->isVisible();
}

} // namespace

// The rows are made once, in the order of rowCategories, and stay for the controller's whole life;
// later updates change only the container type each one shows.
TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> options)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_invalidContainerDialog(engine, parentItem, nullptr)
    , m_clearListDialog(engine, parentItem, nullptr)
    , m_listItems(false, true, false, std::move(options))
{
    m_invalidContainerDialog.closeOnButtonClick = true;
    m_clearListDialog.closeOnButtonClick = true;
    for (const int category : rowCategories) {
        auto row = std::make_shared<TLootContainerQMLInfo>(category);
        m_rowConnections.addConnection(connect(row.get(), &TLootContainerQMLInfo::requestSelectLootContainer, this,
            &TManageLootContainerDialogController::onRequestSelectLootContainer));
        m_rowConnections.addConnection(connect(row.get(), &TLootContainerQMLInfo::requestClearLootContainer, this,
            &TManageLootContainerDialogController::onRequestClearLootContainer));
        m_rowConnections.addConnection(connect(row.get(), &TLootContainerQMLInfo::requestOpenLootContainer, this,
            &TManageLootContainerDialogController::onRequestOpenLootContainer));
        // The raw pointer for QML is taken before the move, which leaves `row` empty.
        m_lootContainers.append(row.get());
        m_rows.push_back(std::move(row));
    }
    connect(&m_clearListDialog, &TMessageDialogController::acceptClicked, this,
        &TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed);
    // Closing the message about an unsuitable pick ends the pick and brings the hidden dialog
    // back. Without a QML item the dialog itself has been closed, so nothing may reappear.
    connect(&m_invalidContainerDialog, &TMessageDialogController::dialogClosed, this, [this] {
        if (!getQmlItem())
            return;
        m_selectionPending = false;
        showDialog();
    });
}

// The rows' requests are cut first, before the members that their slots use are destroyed.
TManageLootContainerDialogController::~TManageLootContainerDialogController()
{
    m_rowConnections.disconnectAll();
}

// Takes both messages down with the dialog. setGameSession calls this whether or not the dialog is
// open, so dialogClosed can be emitted without a visible dialog.
void TManageLootContainerDialogController::close()
{
    // The item goes first, so that closing the invalid-container message does not show the dialog again.
    destroyQmlItem();
    m_invalidContainerDialog.close();
    m_clearListDialog.close();
    emit dialogClosed();
}

void TManageLootContainerDialogController::createQmlItem()
{
    createQmlItemFromUrl(lootContainerDialogUrl);
}

// Everything tied to the old session is released before the new one is stored. The order after
// that matters too: blackWhitelist() reads m_session, so the list can be connected only once the
// session is set.
void TManageLootContainerDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    close();
    m_sessionConnections.disconnectAll();
    m_listItems.releaseDataSources();
    m_quickLoot.reset();
    m_session = std::move(pGameSession);
    if (m_session) {
        m_quickLoot = m_session->getQuickLootStorage();
        if (m_quickLoot) {
            m_sessionConnections.addConnection(
                connect(m_quickLoot.get(), &quickloot::TQuickLootStorage::lootContainersUpdated, this,
                    &TManageLootContainerDialogController::onLootContainersUpdated));
            m_sessionConnections.addConnection(
                connect(m_quickLoot.get(), &quickloot::TQuickLootStorage::useMainBackpackAsFallbackChanged, this,
                    &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged));
        }
        if (const auto lists = blackWhitelist())
            m_sessionConnections.addConnection(
                connect(lists.get(), &quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput,
                    this, &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        const auto configuration = m_session->getCharacterConfigurationManager();
        m_listItems.setDataSources(m_session->getPlayerData(), m_session->getItemPriceStorage(),
            configuration
                ? std::dynamic_pointer_cast<cyclopedia::TItemTrackingStorage>(configuration->getItemTrackingStorage())
                : nullptr,
            nullptr);
    }
    // Both calls run for a null session as well; the list then becomes empty and the rows lose
    // their containers.
    refreshList();
    onLootContainersUpdated();
}

// The premium provider has its own connection set, so a change of session leaves it connected, and
// replacing the provider leaves the session's connections alone.
void TManageLootContainerDialogController::setPremiumStatusProvider(std::shared_ptr<game::TPremiumTimeStorage> provider)
{
    m_premiumConnections.disconnectAll();
    m_premium = std::move(provider);
    if (m_premium)
        m_premiumConnections.addConnection(connect(m_premium.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
            this, &TManageLootContainerDialogController::premiumStatusChanged));
}

// Without a provider the player counts as not premium.
bool TManageLootContainerDialogController::isPremium() const
{
    return m_premium && m_premium->isPremium();
}

// Falls back to the blacklist type while no list can be reached, so QML has a valid mode without a
// session.
int TManageLootContainerDialogController::blackWhiteListType() const
{
    const auto lists = blackWhitelist();
    return lists ? lists->getListType() : quickloot::TQuickLootBlackWhitelistStorage::blacklistType;
}

bool TManageLootContainerDialogController::useMainBackpackAsFallback() const
{
    return m_quickLoot && m_quickLoot->useMainBackpackAsFallback();
}

// Publishes a request only when the wanted value differs from the current one. Without a quick
// loot storage the current value reads as false, so a request for false is dropped.
void TManageLootContainerDialogController::setUseMainBackpackAsFallback(bool useMainBackpack)
{
    // The flag itself changes when the server confirms.
    if (useMainBackpack != useMainBackpackAsFallback())
        emit publishGameAction(std::make_shared<input::TGameActionSetLootContainerFallback>(useMainBackpack));
}

// The equality check keeps QML from filtering again when it writes back the text it has just read.
void TManageLootContainerDialogController::setFilterString(const QString& filter)
{
    if (filter == m_filterString)
        return;
    m_filterString = filter;
    m_listItems.setFilter(filter, TAppearanceTypeListFilter {}, false);
    emit filterStringChanged();
}

void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case targetSelectedSlotActionType:
        // A selected object matters only while a pick started by this dialog is pending; otherwise
        // the action is ignored.
        if (m_selectionPending)
            onTargetSelected(*pGameAction);
        break;
    case targetSelectionFinishedActionType:
        if (!m_selectionPending)
            break;
        // The end of the selection clears the pending state, so the chosen object has to arrive
        // before it. The dialog is shown again only if its item still exists and is hidden. While
        // the invalid-container message is up it stays hidden, because closing that message shows
        // it.
        m_selectionPending = false;
        if (getQmlItem() && !getQmlItem()->isVisible() && !messageShows(m_invalidContainerDialog))
            show();
        break;
    case manageLootContainersActionType:
        showDialog();
        break;
    case manageLootListActionType:
        // The dialog is shown first, so that its QML item exists when scrollDown is emitted.
        showDialog();
        emit scrollDown();
        break;
    default:
        break;
    }
}

// Checks the picked object and either publishes the assignment or shows the invalid-container
// message. The pending state is left as it is; the end of the selection or the closing of the
// message clears it.
void TManageLootContainerDialogController::onTargetSelected(const input::IGameAction& selection)
{
    const auto* selected = dynamic_cast<const input::TGameActionTargetSelected*>(&selection);
    const auto* object = selected
        ? dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(selected->getObjectContext().get())
        : nullptr;
    // A selection without an object type, or one without a session, is dropped with no message.
    if (!object || !m_session)
        return;
    const auto appearances = m_session->getAppearancesManager();
    const auto& location = selected->getLocationContext();
    const int locationKind = location ? location->getKind() : -1;
    // Only objects in the inventory, in a container slot or among the depot search's depot items
    // qualify. A container lying in another kind of place gets the message.
    const bool pickable = locationKind == input::GAME_ACTION_CONTEXT_INVENTORY
        || locationKind == input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT
        || locationKind == input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM;
    // The type is looked up below only after this check, so an id unknown to the appearances ends
    // in the message.
    const bool known
        = appearances && appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, object->getTypeId());
    if (pickable && known) {
        const auto& type = appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, object->getTypeId());
        // A corpse is refused even if its type is marked as a container.
        if (type.container && !type.corpse) {
            // Uses the category remembered when the pick began, as the selection itself does not
            // say which row asked for it.
            emit publishGameAction(std::make_shared<input::TGameActionSelectLootContainer>(
                m_pendingCategory, location, selected->getObjectContext()));
            return;
        }
    }
    m_invalidContainerDialog.showMessage(qtTrId("managelootcontainer_invalid_container_caption"),
        qtTrId("managelootcontainer_invalid_container_text"), TMessageDialogButton::createOkButtons());
}

void TManageLootContainerDialogController::showDialog()
{
    createQmlItem();
    show();
}

void TManageLootContainerDialogController::closeDialog()
{
    close();
}

void TManageLootContainerDialogController::closeButtonClicked()
{
    close();
}

void TManageLootContainerDialogController::getPremiumClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

// Only asks; the list is emptied by onClearItemBlackWhitelistConfirmed once the message is
// accepted. Caption and text follow the list type that is active now.
void TManageLootContainerDialogController::requestClearItemBlackWhitelist()
{
    if (!m_session)
        return;
    const bool whitelist = blackWhiteListType() == quickloot::TQuickLootBlackWhitelistStorage::whitelistType;
    m_clearListDialog.showMessage(qtTrId(whitelist ? "managelootcontainer_confirm_clear_whitelist_caption"
                                                   : "managelootcontainer_confirm_clear_blacklist_caption"),
        qtTrId(whitelist ? "managelootcontainer_confirm_clear_whitelist_text"
                         : "managelootcontainer_confirm_clear_blacklist_text"),
        TMessageDialogButton::createOkCancelButtons());
}

void TManageLootContainerDialogController::requestLootBlackWhitelistSwitch(int mode)
{
    const auto lists = blackWhitelist();
    if (!lists || mode == lists->getListType())
        return;
    // The new type is stored before the storage's signal goes out, so listeners already read the
    // new mode. This dialog is one of them and passes the change on to QML as
    // lootBlackWhitelistChanged.
    lists->setListType(mode);
    emit lists->configurationChangedFromUserInput();
    refreshList();
}

// Adds nothing itself, but opens the cyclopedia on its items tab.
void TManageLootContainerDialogController::requestAddItemBlackWhitelist()
{
    emit publishGameAction(input::makeSharedOpenCyclopediaGameAction(cyclopediaItemsTab));
}

void TManageLootContainerDialogController::removeItemFromList(int typeId)
{
    const auto lists = blackWhitelist();
    // The range is checked before the cast to 16 bits, which would wrap: 65536 would become type 0
    // and -1 would become 65535.
    if (!lists || typeId < 0 || typeId > UINT16_MAX)
        return;
    // The list announces its change when it held the type, which gets it saved and told to the server, and brings
    // this dialog's rows up to date (the dialog listens to the list from the moment it has one).
    lists->eraseFromActiveQuickLootList(static_cast<uint16_t>(typeId));
}

void TManageLootContainerDialogController::showItemDetails(int typeId)
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenCyclopedia>(cyclopediaItemsTab, 0, static_cast<uint16_t>(typeId)));
}

void TManageLootContainerDialogController::onPremiumTimeChanged()
{
    emit premiumStatusChanged();
}

// Gives every row a value each time, with 0 for a category that has no container, so an assignment
// that was removed disappears. If only category 31 is assigned, its row gets that type and the
// other 25 get 0. Rows whose value stays the same send no signal.
void TManageLootContainerDialogController::onLootContainersUpdated()
{
    const quickloot::TQuickLootStorage::TLootContainers assigned
        = m_quickLoot ? m_quickLoot->lootContainers() : quickloot::TQuickLootStorage::TLootContainers {};
    for (const auto& row : m_rows) {
        const auto found = assigned.find(static_cast<appearances::EObjectCategory>(row->category()));
        row->setAppearanceTypeID(found == assigned.end() ? 0 : found->second);
    }
}

// The pick is recorded before the action is published, so an answer that comes back at once
// already finds it pending. The dialog is hidden and not closed, because its item must survive to
// be shown again.
void TManageLootContainerDialogController::onRequestSelectLootContainer(int category)
{
    m_selectionPending = true;
    m_pendingCategory = category;
    hide();
    emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
}

void TManageLootContainerDialogController::onRequestClearLootContainer(int category)
{
    emit publishGameAction(std::make_shared<input::TGameActionClearLootContainer>(category));
}

void TManageLootContainerDialogController::onRequestOpenLootContainer(int category)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenLootContainer>(category));
}

// Goes through the list that is active when the message is accepted, and does nothing if the list
// can no longer be reached.
void TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed()
{
    const auto lists = blackWhitelist();
    if (!lists)
        return;
    for (const uint16_t typeId : lists->getActiveList())
        lists->eraseFromActiveQuickLootList(typeId);
    emit lists->configurationChangedFromUserInput();
}

void TManageLootContainerDialogController::onLootBlackWhitelisteChanged()
{
    refreshList();
    emit lootBlackWhitelistChanged();
}

// Fetched anew on each call and null without a session, without a configuration or when the
// storage has another type, so callers have to check the result.
std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> TManageLootContainerDialogController::blackWhitelist() const
{
    const auto configuration = m_session ? m_session->getCharacterConfigurationManager() : nullptr;
    return configuration ? std::dynamic_pointer_cast<quickloot::TQuickLootBlackWhitelistStorage>(
               configuration->getQuickLootBlackWhitelistStorage())
                         : nullptr;
}

// Rebuilds the shown types from the active list. A type the appearances do not know is left out of
// the view but stays in the list: of 100 and 200 with 200 unknown, only 100 is shown. Without a
// list or appearances the view is emptied.
void TManageLootContainerDialogController::refreshList()
{
    std::vector<appearances::TAppearanceType> types;
    const auto lists = blackWhitelist();
    const auto appearances = m_session ? m_session->getAppearancesManager() : nullptr;
    if (lists && appearances)
        for (const uint16_t typeId : lists->getActiveList())
            if (appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId))
                types.push_back(appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId));
    m_listItems.setAppearanceTypes(types);
    m_listItems.setAcceptsAllWithoutFilter(true);
    // Comes last, so that filtering and sorting are worked out again with the new types and the
    // flag set above.
    m_listItems.invalidate();
}

} // namespace quarn::gamewindow
