/*
 * Runs the widget for trading with an NPC. Changes in the storage, the balance or the session
 * start a timer, and its refresh rebuilds the list of goods and checks the selection against it.
 * The selection is a type id, a liquid type and an amount; price, limit and trade each look the
 * offer up again from these instead of keeping it. A trade enters through buyOrSellSelectedGoods,
 * which either carries it out or first shows a warning whose acceptance does so. Without a session
 * the getters fall back to neutral values.
 */
#include "gamewindow/trade/TNPCTradeController.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "config/OptionFileEnumerations.h"
#include "config/TSidebarOptions.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "input/TGameActionInspectObject.h"
#include "input/TLocationNpcTradeGameActionContext.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/TextFormatters.h"
#include "trade/NPCTradeAmounts.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"

#include <QQuickItem>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using trade::TNPCTradeStorage;

// Price calculation and trade requests accept amounts from 1 up to and including this value.
constexpr int maximumTradeRequest = 10000;
// Above this many pieces a trade asks first, unless the player turned the warning off.
constexpr int largeTradeAmount = 100;

// For these types the type id alone does not identify an offer, so findOffer and refresh compare
// the liquid as well.
bool isLiquid(const appearances::TAppearanceType& type)
{
    return type.liquidContainer || type.liquidPool;
}

// Uses the QML numbering of liquids, the one in which the selected liquid type is kept, so the two
// can be compared directly.
uint8_t qmlLiquidType(const std::shared_ptr<appearances::TObjectAppearanceInstance>& object)
{
    return static_cast<uint8_t>(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(object));
}

} // namespace

const QUrl TNPCTradeController::defaultQmlFile(QStringLiteral("qrc:/qml/npctrade.qml"));

TNPCTradeController::TNPCTradeController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& qmlFile)
    : TSidebarWidgetControllerWithFocusHandling(qmlFile, gameWindowQuickItem, engine, std::move(eventFilterManager))
    , m_proxy(std::make_unique<TTraderInventorySortFilterProxyModel>())
    , m_largeTradeWarning(std::make_unique<TMessageDialogController>(engine, gameWindowQuickItem, nullptr))
{
    m_largeTradeWarning->closeOnButtonClick = true;
    // Only acceptClicked is connected, so no other outcome of the dialog leads to a trade from
    // here.
    connect(m_largeTradeWarning.get(), &TMessageDialogController::acceptClicked, this,
        &TNPCTradeController::onLargeTradeConfirmed);
    // With an interval of 0 the refresh waits for the event loop, and starting a running timer
    // again only restarts it. A burst of storage signals therefore ends in one rebuild of the list
    // instead of one for each signal.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TNPCTradeController::refresh);
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // QML selects the current row again after every re-sort or re-filter.
    connect(m_proxy.get(), &TTraderInventorySortFilterProxyModel::filterOrSortingChanged, this,
        &TNPCTradeController::selectedTypeIdChanged);
    // The price is computed from type, liquid and amount, so a change of any of the three must
    // make QML read it again.
    connect(this, &TNPCTradeController::selectedTypeIdChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::selectedLiquidTypeChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::amountPreselectedChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
}

// The body runs before the members are destroyed, so select can still use the storage while it
// clears the selection and notifies listeners.
TNPCTradeController::~TNPCTradeController()
{
    if (m_selectedTypeId != 0 || m_selectedLiquidType != 0)
        select(0, 0);
}

// Drops everything taken from the previous session before reading the new one. With a null session
// the pointers stay empty, and the getters then report no balance, no currency and no offers.
void TNPCTradeController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    m_proxyConnections.disconnectAll();
    m_storage.reset();
    m_playerData.reset();
    m_appearancesManager.reset();
    m_objectInfoStorage.reset();
    if (const auto& session = gameSession()) {
        m_storage = session->getNPCTradeStorage();
        m_playerData = session->getPlayerData();
        m_appearancesManager = session->getAppearancesManager();
        m_objectInfoStorage = session->getObjectAppearanceInstanceInfoStorage();
        auto& connections = sessionConnections();
        if (m_storage) {
            connections.addConnection(connect(m_storage.get(), &TNPCTradeStorage::traderInventoryChanged, this,
                &TNPCTradeController::onTraderInventoryChanged));
            // What the player carries decides how much can be sold, so this change rebuilds the
            // list just as a change of the trader's goods does.
            connections.addConnection(connect(m_storage.get(), &TNPCTradeStorage::playerInventoryChanged, this,
                &TNPCTradeController::onTraderInventoryChanged));
            connections.addConnection(connect(
                m_storage.get(), &TNPCTradeStorage::tradeCurrencyChanged, this, &TNPCTradeController::currencyChanged));
            connections.addConnection(connect(m_storage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                &TNPCTradeController::currencyBalanceChanged));
            // The balance signals go to two places: currencyBalanceChanged makes QML read the
            // texts again, and this slot rebuilds the list, but only if the usable balance really
            // differs.
            connections.addConnection(connect(m_storage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        if (m_playerData) {
            connections.addConnection(connect(m_playerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TNPCTradeController::currencyBalanceChanged));
            connections.addConnection(connect(m_playerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        if (sidebarOptions())
            connections.addConnection(connect(sidebarOptions().get(), &config::TSidebarOptions::npcTradeOptionsChanged,
                this, &TNPCTradeController::onWidgetOptionsChanged));
        // When the currency is an object, the balance is the number of such objects counted by
        // this storage.
        if (m_objectInfoStorage)
            connections.addConnection(
                connect(m_objectInfoStorage.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                    this, &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        // The connections above report later changes only, so the state already present is applied
        // once by hand.
        onWidgetOptionsChanged();
        m_refreshTimer.start();
        emit currencyChanged();
        emit currencyBalanceChanged();
    }
    // Done for a null session too, so that the proxy lets go of the former storage.
    m_proxy->setOptions(sidebarOptions());
    m_proxy->setStorage(m_storage);
    if (sidebarOptions())
        m_proxyConnections.addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::npcTradeOptionsChanged, m_proxy.get(),
                &TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged));
    m_proxy->onNPCTradeOptionsChanged();
    // A filter text typed in the former session does not carry over.
    m_proxy->setNameFilter(QString());
}

QString TNPCTradeController::bankBalance() const
{
    return m_playerData ? ::shared::formatInt64WithEnglishLocale(m_playerData->getBankGold()) : QStringLiteral("-");
}

QString TNPCTradeController::inventoryBalance() const
{
    return m_playerData ? ::shared::formatInt64WithEnglishLocale(m_playerData->getInventoryGold())
                        : QStringLiteral("-");
}

// Counts the currency of the current trade, which may be an object or a quest flag, whereas the
// bank and inventory balances are amounts of gold.
QString TNPCTradeController::totalBalance() const
{
    return ::shared::getAbbreviatedInt64Strings(availableBalance());
}

QObject* TNPCTradeController::traderInventoryModel() const
{
    return m_proxy.get();
}

// True in the direction in which carryOutTrade calls buyObject. It is also true without a storage,
// so buying is the default.
bool TNPCTradeController::npcIsBuying() const
{
    return !m_storage || m_storage->getTradeDirection() == TNPCTradeStorage::directionBuy;
}

QString TNPCTradeController::buyOrSellPrice() const
{
    return ::shared::getAbbreviatedUIntStrings(preselectedPrice());
}

// A trade without a special currency is paid in gold and gives the gold coin's id. A quest flag
// has no object to show and gives 0, as does a missing storage.
int TNPCTradeController::currencyTypeId() const
{
    if (!m_storage)
        return 0;
    const auto currency = m_storage->getTradeCurrency();
    if (!currency)
        return appearances::specialMeaningAppearanceIds.goldCoinId;
    if (const auto* object = std::get_if<trade::TObjectTypeCurrency>(&*currency))
        return object->typeId;
    return 0;
}

// A quest flag brings its own display name. Otherwise the name comes from the object type of
// currencyTypeId, looked up only after checking that the type exists, and is empty if it does not.
QString TNPCTradeController::currencyName() const
{
    if (!m_storage)
        return {};
    const auto currency = m_storage->getTradeCurrency();
    if (const auto* flag = currency ? std::get_if<trade::TQuestFlagCurrency>(&*currency) : nullptr)
        return flag->displayName;
    if (!m_appearancesManager)
        return {};
    const uint16_t typeId = static_cast<uint16_t>(currencyTypeId());
    if (!m_appearancesManager->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId))
        return {};
    return ::shared::capitalizeWords(
        m_appearancesManager->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).name);
}

// The storage is tested first, so that having no trade at all does not count as a trade in gold.
bool TNPCTradeController::currencyIsGold() const
{
    return m_storage && !m_storage->hasTradeCurrency();
}

bool TNPCTradeController::showNameFilter() const
{
    return sidebarOptions() && sidebarOptions()->npcTradeOptions().showNameFilter;
}

// The option alone is not enough: it may still be set from a trade in gold while the current trade
// uses another currency, and then no bags are bought.
bool TNPCTradeController::buysInShoppingBags() const
{
    return m_storage && !m_storage->hasTradeCurrency() && sidebarOptions()
        && sidebarOptions()->npcTradeOptions().purchaseShoppingBagWhenBuying;
}

// Returns a copy of the first offer with this type id, comparing the liquid only for liquid types.
// If none fits, the result has a null object, which callers must test before using the offer.
trade::TNPCTradeOffer TNPCTradeController::findOffer(uint16_t typeId, uint8_t liquidType) const
{
    if (m_storage) {
        for (trade::TNPCTradeOffer& offer : m_storage->getTradableOffers()) {
            if (!offer.object || offer.object->getAppearanceType().id != typeId)
                continue;
            if (!isLiquid(offer.object->getAppearanceType()) || qmlLiquidType(offer.object) == liquidType)
                return offer;
        }
    }
    return { nullptr, qtTrId("dummy_unknown"), 0, 0, 0 };
}

uint64_t TNPCTradeController::availableBalance() const
{
    // A negative total is raised to 0 before the cast, because as an unsigned number -1 would
    // become an enormous balance.
    if (m_storage && !m_storage->hasTradeCurrency())
        return m_playerData ? static_cast<uint64_t>(std::max<int64_t>(m_playerData->getTotalGold(), 0)) : 0;
    if (!m_storage || !m_objectInfoStorage || !m_appearancesManager)
        return 0;
    const auto currency = m_storage->getTradeCurrency();
    // Relies on the check above: only a trade with a currency of its own gets here, so the
    // optional is read without another test.
    if (const auto* object = std::get_if<trade::TObjectTypeCurrency>(&*currency)) {
        const bool known
            = m_appearancesManager->hasAppearanceType(appearances::EAppearanceKind::OBJECT, object->typeId);
        // An object currency that is a liquid type counts as no balance.
        if (known
            && isLiquid(m_appearancesManager->getAppearanceType(appearances::EAppearanceKind::OBJECT, object->typeId)))
            return 0;
        appearances::TObjectAppearanceInstanceTypeID key;
        key.typeId = object->typeId;
        return static_cast<uint16_t>(m_objectInfoStorage->getCount(key));
    }
    // The same clamp as for gold keeps a negative flag balance from wrapping around.
    return static_cast<uint64_t>(std::max(m_storage->getQuestFlagCurrencyBalance(), 0));
}

// The largest amount the player could trade now, or 0 if the offer or anything needed for the
// answer is missing. Selling is bounded by the sellable amount and a limit that depends on whether
// the object stacks. Buying depends on balance, free capacity and the options for capacity and
// bags.
uint16_t TNPCTradeController::maximumTradeAmount(const trade::TNPCTradeOffer& offer) const
{
    if (!m_storage || !sidebarOptions() || !offer.object)
        return 0;
    const bool stackable = offer.object->getAppearanceType().cumulative;
    if (m_storage->getTradeDirection() == TNPCTradeStorage::directionSell)
        return std::min(m_storage->getSellableAmount(offer.object->getAppearanceType().id),
            stackable ? trade::stackableTradeLimit : trade::tradeLimit);
    return trade::maximumNpcTradeAmount(offer, availableBalance(), m_storage->getFreeCapacity(),
        sidebarOptions()->npcTradeOptions().ignoreCapacityWhenBuying, buysInShoppingBags());
}

// Gives 0 when there is nothing to price: no storage, no matching offer or an amount outside 1 to
// 10000. The range check comes before the cast to unsigned, which a negative amount would not
// survive.
uint32_t TNPCTradeController::preselectedPrice() const
{
    if (!m_storage || m_amountPreselected < 1 || m_amountPreselected > maximumTradeRequest)
        return 0;
    const trade::TNPCTradeOffer offer = findOffer(m_selectedTypeId, m_selectedLiquidType);
    if (!offer.object)
        return 0;
    const auto amount = static_cast<uint32_t>(m_amountPreselected);
    // The stackable and bag arguments are false here whatever the object and options are; only a
    // purchase passes their real values.
    if (m_storage->getTradeDirection() == TNPCTradeStorage::directionSell)
        return trade::npcTradePrice(amount, offer.sellPrice, false, false);
    return trade::npcTradePrice(
        amount, offer.buyPrice, offer.object->getAppearanceType().cumulative, buysInShoppingBags());
}

void TNPCTradeController::onTraderInventoryChanged()
{
    m_refreshTimer.start();
}

// The connected signals also fire for changes that leave the balance alone. Going from 500 to 500
// stops here, while 500 to 480 is remembered and rebuilds the list, since the balance limits how
// much can be bought.
void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    const uint64_t balance = availableBalance();
    if (balance == m_lastAvailableBalance)
        return;
    m_lastAvailableBalance = balance;
    m_refreshTimer.start();
}

void TNPCTradeController::switchToBuyItems()
{
    if (!m_storage)
        return;
    // Cleared while the old direction still holds, so the object chosen there is not priced or
    // counted in the new one.
    traderObjectSelected(0, 0);
    m_storage->setTradeDirection(TNPCTradeStorage::directionBuy);
}

void TNPCTradeController::switchToSellItems()
{
    if (!m_storage)
        return;
    traderObjectSelected(0, 0);
    m_storage->setTradeDirection(TNPCTradeStorage::directionSell);
}

void TNPCTradeController::traderObjectSelected(int TypeId, uint LiquidType)
{
    const auto typeId = static_cast<uint16_t>(TypeId);
    const auto liquidType = static_cast<uint8_t>(LiquidType);
    // QML selects the current row again after sorting or filtering. Returning here keeps the
    // amount the player has set, which select would reset.
    if (typeId == m_selectedTypeId && liquidType == m_selectedLiquidType)
        return;
    select(typeId, liquidType);
}

// Both fields are written before the first signal, so a listener never sees the new type with the
// old liquid. The amount follows last because its limit depends on the new selection.
void TNPCTradeController::select(uint16_t typeId, uint8_t liquidType)
{
    m_selectedTypeId = typeId;
    m_selectedLiquidType = liquidType;
    emit selectedTypeIdChanged();
    emit selectedLiquidTypeChanged();
    updateAmountPreselected(true);
}

// Cuts the amount down to what can be traded: 250 with a maximum of 100 becomes 100, and without
// an offer the maximum is 0. Only the top is bounded; values below 1 are turned away by
// preselectedPrice and carryOutTrade. An unchanged amount emits nothing.
void TNPCTradeController::setAmountPreselected(int Count)
{
    const int amount = std::min<int>(Count, maximumTradeAmount(findOffer(m_selectedTypeId, m_selectedLiquidType)));
    if (amount == m_amountPreselected)
        return;
    m_amountPreselected = amount;
    emit amountPreselectedChanged();
}

// Fits the amount to the current limit; reset marks a new selection. When selling with a maximum
// of 40, a reset gives 40, but a plain update keeps 12. When buying, an amount of 12 with a
// maximum of 5 becomes 5.
void TNPCTradeController::updateAmountPreselected(bool reset)
{
    const trade::TNPCTradeOffer offer = findOffer(m_selectedTypeId, m_selectedLiquidType);
    const int maximum = maximumTradeAmount(offer);
    int amount = offer.object ? std::min(maximum, m_amountPreselected) : 0;
    if (!npcIsBuying()) {
        // Selling offers everything that can be sold.
        if (reset || maximum < m_amountPreselected)
            amount = maximum;
    } else if (maximum != 0 && (reset || m_amountPreselected == 0)) {
        // Buying starts with a single piece, also when an amount stuck at 0 becomes affordable
        // again.
        amount = 1;
    }
    setAmountPreselected(amount);
}

void TNPCTradeController::lookSelectedGoods()
{
    if (!gameSession())
        return;
    const trade::TNPCTradeOffer offer = findOffer(m_selectedTypeId, m_selectedLiquidType);
    const auto handler = gameSession()->getNPCTradeProtocolMessageHandler();
    if (offer.object && handler)
        handler->lookAtTraderObject(offer.object);
}

void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (Amount < 1 || Amount > maximumTradeRequest)
        return;
    // Stored before the question, so the warning names the limited amount. A request for 150 with
    // a maximum of 120 asks about 120. Exactly 100 pieces pass without a question, 101 do not.
    setAmountPreselected(Amount);
    if (Amount > largeTradeAmount && sidebarOptions()
        && !sidebarOptions()->npcTradeOptions().allowLargeTradesWithoutWarning) {
        // QT_TRID_NOOP only marks the ids for the translation tools; the lookup is done by qtTrId
        // with whichever id was picked.
        const QString direction = qtTrId(npcIsBuying() ? QT_TRID_NOOP("buy") : QT_TRID_NOOP("sell")).toLower();
        m_largeTradeWarning->showMessage(qtTrId("warning"),
            qtTrId("npc_trade_allow_large_trades_without_warning").arg(direction).arg(m_amountPreselected),
            { { TMessageDialogButton::YES, qtTrId("yes"), TMessageDialogButton::returnKeys },
                { TMessageDialogButton::NO, qtTrId("no"), TMessageDialogButton::escapeKey } });
        if (QQuickItem* item = m_largeTradeWarning->getQmlItem()) {
            item->setProperty("checkBoxText", qtTrId("confirmation_do_not_show_again"));
            item->setProperty("checkBoxIsChecked", sidebarOptions()->npcTradeOptions().allowLargeTradesWithoutWarning);
        }
        // The trade goes on in onLargeTradeConfirmed, which uses the selection and amount as they
        // are at that moment; a refresh in between may have lowered or cleared them.
        return;
    }
    carryOutTrade();
}

void TNPCTradeController::onLargeTradeConfirmed(bool DoNotShowDialogAgain)
{
    carryOutTrade();
    if (!sidebarOptions())
        return;
    // The options are replaced as a whole, so a copy is changed in one field to keep the others.
    config::TNpcTradeSettings settings = sidebarOptions()->npcTradeOptions();
    settings.allowLargeTradesWithoutWarning = DoNotShowDialogAgain;
    sidebarOptions()->setNpcTradeOptions(settings);
}

// Checks everything again, since the session or the offers may have changed while the warning was
// open.
void TNPCTradeController::carryOutTrade()
{
    if (!gameSession() || !m_storage || !sidebarOptions())
        return;
    const auto handler = gameSession()->getNPCTradeProtocolMessageHandler();
    const trade::TNPCTradeOffer offer = findOffer(m_selectedTypeId, m_selectedLiquidType);
    if (!handler || !offer.object || m_amountPreselected < 1)
        return;
    const config::TNpcTradeSettings& settings = sidebarOptions()->npcTradeOptions();
    // The amount fits 16 bits: it is at least 1 here, and setAmountPreselected held it to a limit
    // that is itself a 16-bit value.
    const auto amount = static_cast<uint16_t>(m_amountPreselected);
    // The sell request takes the opposite of the option: allowSellingEquippedItems set to true is
    // passed as false.
    if (npcIsBuying())
        handler->buyObject(offer.object, amount, settings.ignoreCapacityWhenBuying, buysInShoppingBags());
    else
        handler->sellObject(offer.object, amount, !settings.allowSellingEquippedItems);
}

void TNPCTradeController::contextMenuForObject(int TypeId, uint LiquidType)
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !m_storage || !sidebarOptions())
        return;
    // The menu is one shared instance and may still hold entries from its last use.
    menu->clearEntries();
    const trade::TNPCTradeOffer offer = findOffer(static_cast<uint16_t>(TypeId), static_cast<uint8_t>(LiquidType));
    if (offer.object) {
        // The handler keeps its own reference to the object, so the entry still works if the
        // offers change while the menu is open. The session is read only when the entry is
        // triggered.
        connect(menu->addEntry(qtTrId("context_look"), QString()), &TContextMenuEntryItem::triggered, this,
            [this, object = offer.object] {
                if (const auto handler = gameSession() ? gameSession()->getNPCTradeProtocolMessageHandler() : nullptr)
                    handler->lookAtTraderObject(object);
            });
        if (offer.object->getAppearanceType().takeable)
            connect(menu->addEntry(qtTrId("context_inspect_object"), QString()), &TContextMenuEntryItem::triggered,
                this, [this, object = offer.object] {
                    emit publishGameAction(std::make_shared<input::TGameActionInspectObject>(
                        std::make_shared<input::TLocationNpcTradeGameActionContext>(object)));
                });
        menu->addSeparator();
    }
    // Taken once and copied into the handlers, so a sort entry changes the field of the direction
    // the menu was opened for.
    const bool selling = !npcIsBuying();
    // The handlers run after this method has returned, so they hold copies of this helper. The two
    // entry helpers below capture by reference, which works because they are called only within
    // this method.
    const auto changeOptions = [this](const std::function<void(config::TNpcTradeSettings&)>& change) {
        if (!sidebarOptions())
            return;
        config::TNpcTradeSettings settings = sidebarOptions()->npcTradeOptions();
        change(settings);
        sidebarOptions()->setNpcTradeOptions(settings);
    };
    const config::TNpcTradeSettings& settings = sidebarOptions()->npcTradeOptions();
    const int sortField = selling ? settings.sortFieldWhenSelling : settings.sortFieldWhenBuying;
    const auto addSortEntry = [&](const char* captionId, int field) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(captionId), QString());
        entry->setCheckable(true);
        entry->setChecked(sortField == field);
        connect(entry, &TContextMenuEntryItem::triggered, this, [changeOptions, selling, field] {
            // Buying and selling remember their sort fields separately.
            changeOptions([&](config::TNpcTradeSettings& changed) {
                (selling ? changed.sortFieldWhenSelling : changed.sortFieldWhenBuying) = field;
            });
        });
    };
    // The pointer to member lets one helper serve every bool option. A click flips the value valid
    // at that moment, not the one shown when the menu was built.
    const auto addOptionEntry = [&](const char* captionId, bool config::TNpcTradeSettings::*option) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(captionId), QString());
        entry->setCheckable(true);
        entry->setChecked(settings.*option);
        connect(entry, &TContextMenuEntryItem::triggered, this, [changeOptions, option] {
            changeOptions([&](config::TNpcTradeSettings& changed) { changed.*option = !(changed.*option); });
        });
    };
    using config::ENpcTradeSortField;
    addSortEntry(QT_TRID_NOOP("npc_trade_sort_name"), static_cast<int>(ENpcTradeSortField::NAME));
    addSortEntry(QT_TRID_NOOP("npc_trade_sort_price"), static_cast<int>(ENpcTradeSortField::PRICE));
    if (selling) {
        addSortEntry(QT_TRID_NOOP("npc_trade_sort_amount"), static_cast<int>(ENpcTradeSortField::AMOUNT));
        menu->addSeparator();
        addOptionEntry(QT_TRID_NOOP("npc_trade_sell_equipped"), &config::TNpcTradeSettings::allowSellingEquippedItems);
    } else {
        addSortEntry(QT_TRID_NOOP("npc_trade_sort_weight"), static_cast<int>(ENpcTradeSortField::WEIGHT));
        menu->addSeparator();
        // Bags are bought only in gold trades, so other trades do not offer the option.
        if (!m_storage->hasTradeCurrency())
            addOptionEntry(
                QT_TRID_NOOP("npc_trade_buy_backpacks"), &config::TNpcTradeSettings::purchaseShoppingBagWhenBuying);
        addOptionEntry(QT_TRID_NOOP("npc_trade_ignore_capacity"), &config::TNpcTradeSettings::ignoreCapacityWhenBuying);
    }
    menu->addSeparator();
    addOptionEntry(QT_TRID_NOOP("npc_trade_show_name_filter"), &config::TNpcTradeSettings::showNameFilter);
    addOptionEntry(QT_TRID_NOOP("npc_trade_allow_large_trades_without_warning_context_menue"),
        &config::TNpcTradeSettings::allowLargeTradesWithoutWarning);
    menu->showAtCursor();
}

void TNPCTradeController::requestFilterByName(QString NameFilter)
{
    m_proxy->setNameFilter(NameFilter);
}

// Saves height and maximized state for onWidgetOptionsChanged to restore. Starting from a copy
// leaves the trade settings in the same structure untouched.
void TNPCTradeController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    config::TNpcTradeSettings settings = sidebarOptions()->npcTradeOptions();
    settings.base = { maximizedContentHeight(), isMaximized() };
    sidebarOptions()->setNpcTradeOptions(settings);
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    if (sidebarOptions()) {
        const config::TSidebarWidgetBase& base = sidebarOptions()->npcTradeOptions().base;
        setInitialContentHeightAndMaximized(base.contentHeight, base.contentMaximized);
    }
    // Emitted without options as well, so QML then reads the name filter as hidden.
    emit showNameFitlerChanged();
}

void TNPCTradeController::onRequestClose()
{
    // The trade itself is closed through the handler before the base class deals with the widget.
    if (const auto handler = gameSession() ? gameSession()->getNPCTradeProtocolMessageHandler() : nullptr)
        handler->closeNPCTrade();
    TSidebarWidgetControllerWithFocusHandling::onRequestClose();
}

// Rebuilds the goods from the current offers, replaces the model's rows if they differ, and then
// either confirms the selection or drops it. It runs from the timer, so other methods start the
// timer instead of calling it.
void TNPCTradeController::refresh()
{
    if (!m_storage)
        return;
    // The proxy learns the direction first, so it does not treat the new goods under the old one.
    if (m_storage->getTradeDirection() != m_proxy->tradeDirection())
        m_proxy->setTradeDirection(m_storage->getTradeDirection());
    const bool selling = !npcIsBuying();
    std::vector<TTradableGood> goods;
    bool selectionOffered = false;
    for (const trade::TNPCTradeOffer& offer : m_storage->getTradableOffers()) {
        if (!offer.object)
            continue;
        TTradableGood good { offer.name, selling ? offer.sellPrice : offer.buyPrice, offer.weight,
            maximumTradeAmount(offer), offer.object->getAppearanceType().id, qmlLiquidType(offer.object),
            static_cast<int32_t>(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(offer.object)) };
        // Uses the same rule as findOffer: the type id must match, and the liquid only for liquid
        // types.
        selectionOffered = selectionOffered
            || (good.appearanceId == m_selectedTypeId
                && (!isLiquid(offer.object->getAppearanceType()) || good.liquidType == m_selectedLiquidType));
        goods.push_back(std::move(good));
    }
    // A stable sort keeps goods with the same id, such as one container with different liquids, in
    // the order the storage gave.
    std::stable_sort(goods.begin(), goods.end(),
        [](const TTradableGood& a, const TTradableGood& b) { return a.appearanceId < b.appearanceId; });
    TTraderInventoryModel& model = m_proxy->traderInventoryModel();
    // Identical goods leave the model alone, so a refresh without news does not disturb the view.
    if (model.isDifferentFrom(goods)) {
        // Must come before setElements, while the view still has the position to save.
        if (selling)
            emit requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
        model.setElements(std::move(goods));
    }
    // Announced again although the values are the same, because price and row may have changed.
    // The amount is only fitted, not reset: when selling 50 with 20 left, it becomes 20.
    if (selectionOffered) {
        emit selectedTypeIdChanged();
        emit selectedLiquidTypeChanged();
        updateAmountPreselected(false);
    } else if (m_selectedTypeId != 0 || m_selectedLiquidType != 0) {
        // The selected object is no longer offered, so type, liquid and amount go back to 0.
        select(0, 0);
    }
    // Sent last, when list and selection already belong to the direction, and on each refresh even
    // if the direction stayed the same.
    emit tradedirectionChanged();
}

} // namespace quarn::gamewindow
