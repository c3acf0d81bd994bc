/*
 * Builds the sorted slot list of the stash dialog from the stash's object counts, and turns clicks
 * on slots into game actions or a context menu. A change of the counts, of a filter or of the
 * character configuration ends in a full rebuild that reads the counts again and replaces the
 * previous slots. The protocol handler's signals show, refresh and close the dialog. Stash,
 * handler and action provider belong to one game session, so a session change empties and
 * disconnects the old ones before it takes the new. The category choices follow the stash content,
 * while the trader choices are set up once, at construction.
 */
#include "gamewindow/containers/TStashDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TQMLItemSlotData.h"
#include "container/TStashStorage.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "game/IGameSession.h"
#include "game/TTraderStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/records/TQmlObjectCategory.h"
#include "gamewindow/records/ObjectSlotActionTypes.h"
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"
#include "input/ContextMenuTemplates.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

const QUrl stashDialogUrl(QStringLiteral("qrc:/qml/StashDialog.qml"));
// Doubles as the identifier of the entry that switches the category filter off.
// rebuildCategoryList puts that entry first itself and therefore skips 255 if an object type
// reports it as its category.
constexpr int allCategories = 255;
constexpr int stashManageLootContainersActionType = 254;
// The same 275 stands in stashSlotMenuTemplate, so this action can come from the stash's own
// context menu. handleGameAction closes the dialog on it.
constexpr int tradeViaMarketActionType = 275;
constexpr int32_t stashRetrieveSource = 0;
const std::vector<int32_t> stashSlotMenuTemplate { 273, 1, 246, 1, 275, 1, 259, 260 };

// Serves as sort key and as visible label, so the categories are ordered by the words the player
// reads and not by their identifiers.
QString translatedName(const TQmlObjectCategory& category)
{
    return qtTrId(qPrintable(category.getText()));
}

} // namespace

TStashDialogController::TStashDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
    std::shared_ptr<appearances::TAppearancesManager> appearances, std::shared_ptr<game::TTraderStorage> traders,
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_messageDialog(engine, parentItem, nullptr)
    , m_mouseMapper(std::move(mouseMapper))
    , m_appearances(std::move(appearances))
    , m_traders(std::move(traders))
    , m_options(std::move(options))
{
    m_messageDialog.closeOnButtonClick = true;
    // Even an empty set yields the entry for all categories, so index 0 is valid before any stash
    // content has arrived.
    rebuildCategoryList({});
    // Without appearances the trader list holds just its first entry, which means no filter.
    rebuildTraderList(m_appearances ? m_appearances->getStashTraderNames() : std::set<QString> {});
}

TStashDialogController::~TStashDialogController()
{
    // The slots are created without a parent object, so the last list has to be freed here.
    // Earlier lists were freed by replaceContent.
    qDeleteAll(m_stashContent);
}

void TStashDialogController::close()
{
    m_messageDialog.close();
    // Clearing the storage as well as the slots matters because a later rebuild, for example from
    // a filter setter, reads the counts again and would bring the old slots back.
    if (m_stash)
        m_stash->clearObjectCounts();
    TDialogControllerBase::close();
    // Comes last, so that a rebuild set off by the cleared counts cannot leave slots behind.
    replaceContent({});
}

void TStashDialogController::createQmlItem()
{
    createQmlItemFromUrl(stashDialogUrl);
}

// Passing null detaches the dialog: the filters are reset, the old stash is emptied and the
// session pointers stay null, which the other methods check for.
void TStashDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The filters are reset while the old stash is still attached. Each setter returns at once if
    // its value is already the default, otherwise it rebuilds the list one more time.
    setNameFilter({});
    setCategoryFilterIndex(0);
    setTraderFilterIndex(0);
    // Has to run before m_stash is reset, because close clears the counts of the stash that
    // m_stash points to.
    close();
    // The old session's objects are shared and may outlive this pointer, so dropping it alone
    // would not stop their signals from driving the dialog.
    m_connections.disconnectAll();
    m_stash.reset();
    m_protocolHandler.reset();
    m_actionProvider.reset();
    m_session = std::move(pGameSession);
    if (!m_session)
        return;
    m_stash = m_session->getStashStorage();
    m_protocolHandler = m_session->getContainerProtocolMessageHandler();
    m_actionProvider = m_session->getContainerGameActionProvider();
    if (m_protocolHandler) {
        using Handler = container::TContainerProtocolMessageHandler;
        m_connections.addConnection(connect(m_protocolHandler.get(), &Handler::requestShowOrRefreshStashDialog, this,
            &TStashDialogController::showDialog));
        m_connections.addConnection(connect(
            m_protocolHandler.get(), &Handler::requestCloseStashDialog, this, &TStashDialogController::closeDialog));
        m_connections.addConnection(connect(m_protocolHandler.get(), &Handler::requestShowStashMessageDialog, this,
            &TStashDialogController::onRequestShowStashMessageDialog));
    }
    if (m_stash) {
        // This connection and the request to show the dialog lead to the same refresh, so counts
        // that change while the dialog is open appear without a new request.
        m_connections.addConnection(connect(m_stash.get(), &container::TStashStorage::objectCountsChanged, this,
            &TStashDialogController::onStashContentChanged));
        m_connections.addConnection(connect(m_stash.get(), &container::TStashStorage::remainingDepotStashSlotsChanged,
            this, &TStashDialogController::freeSlotsChanged));
    }
    // The slots receive their loot value images when they are created, so a change made by the
    // user shows up only through a rebuild.
    if (const auto configuration = m_session->getCharacterConfigurationManager())
        m_connections.addConnection(
            connect(configuration.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput,
                this, [this] { rebuildDisplayedContent(); }));
    // The value now comes from another stash, whose own signal reports later changes but not this
    // switch.
    emit freeSlotsChanged();
}

int TStashDialogController::freeSlots() const
{
    return m_stash ? m_stash->getRemainingDepotStashSlots() : 0;
}

bool TStashDialogController::hasUnlimitedSize() const
{
    return m_stash && m_stash->hasUnlimitedSize();
}

void TStashDialogController::setNameFilter(const QString& filter)
{
    // An unchanged value emits nothing and rebuilds nothing. This also keeps a QML binding that
    // writes the value back from looping.
    if (filter == m_nameFilter)
        return;
    m_nameFilter = filter;
    emit nameFilterChanged();
    rebuildDisplayedContent();
}

// The index is stored without a range check. Readers check it against m_categories, so -1, for
// instance, shows all categories.
void TStashDialogController::setCategoryFilterIndex(int index)
{
    if (index == m_categoryFilterIndex)
        return;
    m_categoryFilterIndex = index;
    emit categoryFilterIndexChanged();
    rebuildDisplayedContent();
}

void TStashDialogController::setTraderFilterIndex(int index)
{
    if (index == m_traderFilterIndex)
        return;
    m_traderFilterIndex = index;
    emit traderFilterIndexChanged();
    rebuildDisplayedContent();
}

void TStashDialogController::showDialog()
{
    // Runs for an open dialog too, which makes a repeated request a plain refresh. On a first
    // request the filter models and slots are ready before the QML item is created.
    onStashContentChanged();
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
}

void TStashDialogController::closeDialog()
{
    close();
}

void TStashDialogController::closeButtonClicked()
{
    close();
}

// First asks the provider which actions the object type offers, then lets the mouse mapper choose
// one of them by button and modifiers. The context menu is itself one possible outcome of that
// choice.
void TStashDialogController::slotClicked(int typeId, int mouseButton, int keyboardModifiers)
{
    if (!m_actionProvider || !m_mouseMapper)
        return;
    const input::TGameActionList actions
        = m_actionProvider->getObjectTypeActionsWithRetrieve(static_cast<uint16_t>(typeId), stashRetrieveSource);
    const auto action
        = m_mouseMapper->resolveMouseClickAction(input::MOUSE_CONTROL_STASH, mouseButton, keyboardModifiers, actions);
    if (!action)
        return;
    // Opening the menu is handled here in the controller. Whatever else the click resolves to goes
    // out through publishGameAction.
    if (action->getType() != contextMenuSlotActionType) {
        emit publishGameAction(action);
        return;
    }
    // The entries are built from the actions already fetched for this type, so menu and direct
    // click work on the same list. An empty result opens no menu.
    const input::TGameActionList entries = input::buildContextMenuActionsFromTemplate(actions, stashSlotMenuTemplate);
    if (const auto& menu = TContextMenuController::instance(); menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(entries, input::MOUSE_CONTROL_STASH, m_mouseMapper->getActiveTable());
}

void TStashDialogController::requestOpenManageQuickLootDialog()
{
    close();
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(stashManageLootContainersActionType));
}

void TStashDialogController::onRequestShowStashMessageDialog(const QString& text)
{
    m_messageDialog.showMessage(qtTrId("info"), text, TMessageDialogButton::createOkButtons());
}

void TStashDialogController::onStashContentChanged()
{
    // The set merges object types that share a category. Unknown types and types without market
    // data give -1 and add no choice, yet known types among them still appear under all
    // categories.
    std::set<int> categories;
    if (m_stash)
        for (const auto& [key, count] : m_stash->getObjectCounts())
            if (const int category = marketCategoryOf(key.first); category >= 0)
                categories.insert(category);
    rebuildCategoryList(categories);
    rebuildDisplayedContent();
}

void TStashDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == tradeViaMarketActionType)
        close();
}

// Keeps the player's choice by category identifier, since an index may point to something else
// after the rebuild. If index 2 was selected and a new category sorts ahead of it, the index
// becomes 3. If the chosen category is gone, the selection falls back to 0.
void TStashDialogController::rebuildCategoryList(const std::set<int>& categories)
{
    // Must be read before m_categories is replaced below. On the first call the list is empty, so
    // the check prevents an access out of range.
    const bool indexInList = m_categoryFilterIndex >= 0 && m_categoryFilterIndex < m_categories.size();
    const int remembered = indexInList ? m_categories[m_categoryFilterIndex]->getCategoryIdentifier() : allCategories;
    QList<std::shared_ptr<TQmlObjectCategory>> sorted;
    for (const int category : categories)
        if (category != allCategories)
            sorted.append(TQmlObjectCategory::create(category));
    std::sort(sorted.begin(), sorted.end(), [](const auto& left, const auto& right) {
        return translatedName(*left).compare(translatedName(*right), Qt::CaseInsensitive) < 0;
    });
    // Added after sorting, so that it stays at index 0 whatever its translated name is.
    sorted.prepend(TQmlObjectCategory::create(allCategories));
    m_categories = sorted;
    m_categoryFilterModel.clear();
    for (const auto& category : m_categories)
        m_categoryFilterModel.append(QStringLiteral("%1 %2").arg(qtTrId("show"), translatedName(*category)));
    emit categoryFilterModelChanged();
    const auto kept = std::find_if(m_categories.cbegin(), m_categories.cend(),
        [remembered](const auto& category) { return category->getCategoryIdentifier() == remembered; });
    m_categoryFilterIndex = kept == m_categories.cend() ? 0 : static_cast<int>(kept - m_categories.cbegin());
    // Emitted even if the number stays the same, because the model behind it has been replaced.
    // The slots are not rebuilt here, the caller does that afterwards.
    emit categoryFilterIndexChanged();
}

void TStashDialogController::rebuildTraderList(const std::set<QString>& names)
{
    m_traderNames = QStringList(names.cbegin(), names.cend());
    // Fills position 0 so that m_traderNames and m_traderFilterModel share their indices: index 1
    // is the first trader in both. The loop below starts at 1 for the same reason.
    m_traderNames.prepend(qtTrId("all_trader"));
    m_traderFilterModel = QStringList { qtTrId("stash_no_trader_filter") };
    for (int index = 1; index < m_traderNames.size(); ++index)
        m_traderFilterModel.append(QStringLiteral("%1 %2").arg(qtTrId("bought_by"), m_traderNames[index]));
    emit traderFilterModelChanged();
    m_traderFilterIndex = 0;
    emit traderFilterIndexChanged();
}

void TStashDialogController::rebuildDisplayedContent()
{
    QList<QObject*> content;
    if (m_stash && m_appearances) {
        const bool categoryInList = m_categoryFilterIndex >= 0 && m_categoryFilterIndex < m_categories.size();
        const int category
            = categoryInList ? m_categories[m_categoryFilterIndex]->getCategoryIdentifier() : allCategories;
        // An index outside the list filters by no trader, like index 0: there is no trader to look up.
        const bool byTrader = m_traderFilterIndex > 0 && m_traderFilterIndex < m_traderNames.size();
        // Looked up once per rebuild instead of once per slot. If a trader is chosen but there is
        // no trader storage, the set stays empty and no slot passes the filter.
        const std::set<uint16_t> traderTypes = byTrader && m_traders
            ? m_traders->getObjectTypesBoughtBy(m_traderNames[m_traderFilterIndex])
            : std::set<uint16_t> {};
        const auto prices = m_session ? m_session->getItemPriceStorage() : nullptr;
        // Each entry gets its own slot, so two keys with the same type and a different second part
        // appear separately.
        for (const auto& [key, count] : m_stash->getObjectCounts()) {
            const uint16_t typeId = key.first;
            // The server may name a type these appearances do not hold; that entry is left out.
            if (!m_appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId))
                continue;
            const auto& type = m_appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);
            const bool nameMatches = m_nameFilter.isEmpty() || type.name.contains(m_nameFilter, Qt::CaseInsensitive);
            const bool categoryMatches = category == allCategories || marketCategoryOf(typeId) == category;
            const bool traderMatches = !byTrader || traderTypes.count(typeId) > 0;
            // The three filters are combined, so a slot must pass all of them. A filter that is
            // switched off lets everything through.
            if (!nameMatches || !categoryMatches || !traderMatches)
                continue;
            const auto market = type.getMarketProperties();
            // Only the displayed type is swapped, and 0 means no substitute. A type 100 with a
            // showAsObjectId of 200 is drawn as 200, while the slot still carries 100 as its own
            // type.
            const uint16_t displayTypeId = market && market->showAsObjectId != 0 ? market->showAsObjectId : typeId;
            auto* slot = new container::TQMLItemSlotData(typeId, displayTypeId, count, type.name);
            slot->setLootValueImages(
                lootValueImageSource(typeId, 1, m_options, prices), lootValueImageSource(typeId, 2, m_options, prices));
            content.append(slot);
        }
    }
    // The casts hold because the loop above adds nothing but TQMLItemSlotData. The pointers are
    // dereferenced so that the slots' own order decides and not their addresses.
    std::sort(content.begin(), content.end(), [](const QObject* left, const QObject* right) {
        return *static_cast<const container::TQMLItemSlotData*>(left)
            < *static_cast<const container::TQMLItemSlotData*>(right);
    });
    replaceContent(content);
}

int TStashDialogController::marketCategoryOf(uint16_t typeId) const
{
    // The type is checked first because it can come straight from the stash counts, which may name
    // types the appearances lack.
    if (!m_appearances || !m_appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId))
        return -1;
    const auto market
        = m_appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).getMarketProperties();
    return market ? static_cast<int>(market->category) : -1;
}

void TStashDialogController::replaceContent(QList<QObject*> content)
{
    // The order is swap, notify, delete. Views are told to read the new list while the old slots
    // still exist; deleting first would leave them holding dangling pointers during the update.
    const QList<QObject*> old = std::exchange(m_stashContent, std::move(content));
    emit displaydStashContentChanged();
    qDeleteAll(old);
}

} // namespace quarn::gamewindow
