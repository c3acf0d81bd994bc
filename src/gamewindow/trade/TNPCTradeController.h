/*
 * Connects a trade widget written in QML with the trade data of a game session: properties carry
 * values out, invokable methods bring the player's input back in, and signals tell QML what to
 * read again. The selected good is identified by a type id together with a liquid type, and this
 * pair is kept here beside the preselected amount. Several properties share a signal, so one
 * emission refreshes a whole group: the three balances follow currencyBalanceChanged, the three
 * currency properties currencyChanged.
 */
#pragma once
// The NPC trade widget of the sidebar: the trader's goods for the current direction, the player's balance in the
// NPC's currency, the amount to trade with its price, the trade itself through the NPC trade handler, and the
// widget's menus (sorting, shopping bags, capacity, equipped objects, name filter, large-trade warning).

#include "gamewindow/sidebarbase/TSidebarWidgetControllerWithFocusHandling.h"
#include "trade/TNPCTradeOffer.h"

#include <QTimer>

#include <cstdint>
#include <memory>

namespace quarn::appearances {
class TAppearancesManager;
}
namespace quarn::container {
class TObjectAppearanceInstanceInfoStorage;
}
namespace quarn::game {
class TPlayerData;
}
namespace quarn::trade {
class TNPCTradeStorage;
}

namespace quarn::gamewindow {

class TMessageDialogController;
class TTraderInventorySortFilterProxyModel;

class TNPCTradeController : public TSidebarWidgetControllerWithFocusHandling {
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ bankBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ inventoryBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString totalBalance READ totalBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QObject* traderInventoryModel READ traderInventoryModel CONSTANT)
    Q_PROPERTY(bool npcIsBuying READ npcIsBuying NOTIFY tradedirectionChanged)
    Q_PROPERTY(int selectedTypeId READ selectedTypeId NOTIFY selectedTypeIdChanged)
    Q_PROPERTY(uint selectedLiquidType READ selectedLiquidType NOTIFY selectedLiquidTypeChanged)
    Q_PROPERTY(int amountPreselected READ amountPreselected NOTIFY amountPreselectedChanged)
    Q_PROPERTY(QString buyOrSellPrice READ buyOrSellPrice NOTIFY buyOrSellPriceChanged)
    Q_PROPERTY(int currencyTypeId READ currencyTypeId NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyChanged)
    Q_PROPERTY(bool currencyIsGold READ currencyIsGold NOTIFY currencyChanged)
    Q_PROPERTY(bool showNameFilter READ showNameFilter NOTIFY showNameFitlerChanged)

public:
    static const QUrl defaultQmlFile;

    TNPCTradeController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& qmlFile = defaultQmlFile);
    // Clears a remaining selection first.
    ~TNPCTradeController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    // The balances are handed out as text: availableBalance() counts in 64 bits, while an int
    // property holds only 32.
    QString bankBalance() const;
    QString inventoryBalance() const;
    QString totalBalance() const;
    // The property is declared CONSTANT, so QML reads this pointer without listening for a change;
    // it has to stay the same object for as long as the widget uses it.
    QObject* traderInventoryModel() const;
    TTraderInventorySortFilterProxyModel& traderInventoryProxy() const { return *m_proxy; }
    bool npcIsBuying() const;
    int selectedTypeId() const { return m_selectedTypeId; }
    uint selectedLiquidType() const { return m_selectedLiquidType; }
    int amountPreselected() const { return m_amountPreselected; }
    QString buyOrSellPrice() const;
    int currencyTypeId() const;
    QString currencyName() const;
    bool currencyIsGold() const;
    bool showNameFilter() const;
    // The price of the preselected amount of the selected good.
    uint32_t preselectedPrice() const;
    // The dialog belongs to this controller, so the reference must not be kept beyond the
    // controller's life.
    TMessageDialogController& largeTradeWarning() const { return *m_largeTradeWarning; }

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    Q_INVOKABLE void traderObjectSelected(int TypeId, uint LiquidType);
    // A good that is not offered (type 0: the widget's configure button) gets the sort and option entries only.
    Q_INVOKABLE void contextMenuForObject(int TypeId, uint LiquidType);
    Q_INVOKABLE void lookSelectedGoods();
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    Q_INVOKABLE void setAmountPreselected(int Count);
    Q_INVOKABLE void requestFilterByName(QString NameFilter);

signals:
    void tradedirectionChanged();
    void selectedTypeIdChanged();
    void selectedLiquidTypeChanged();
    void amountPreselectedChanged();
    void buyOrSellPriceChanged();
    void currencyBalanceChanged();
    void currencyChanged();
    // The spelling has to agree with the NOTIFY clause of showNameFilter; renaming one without the
    // other stops the build.
    void showNameFitlerChanged();
    // No property names this signal, so QML gets it only through a handler or connection of its
    // own.
    void requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();

public slots:
    void saveWidgetOptions() override;
    void onLargeTradeConfirmed(bool DoNotShowDialogAgain);
    void onRequestClose() override;
    void onTraderInventoryChanged();
    void onAvailableCurrencyBalanceMightHaveChagned();

protected slots:
    void onWidgetOptionsChanged() override;

private:
    // Both values are needed to find a good, since one type id may stand for several goods that
    // differ in their liquid.
    trade::TNPCTradeOffer findOffer(uint16_t typeId, uint8_t liquidType) const;
    uint64_t availableBalance() const;
    uint16_t maximumTradeAmount(const trade::TNPCTradeOffer& offer) const;
    bool buysInShoppingBags() const;
    void updateAmountPreselected(bool reset);
    // Takes the narrow types in which the selection is stored. An int from QML arrives unchanged
    // only between 0 and 65535; 65536 would turn into 0.
    void select(uint16_t typeId, uint8_t liquidType);
    void refresh();
    void carryOutTrade();

    std::shared_ptr<trade::TNPCTradeStorage> m_storage;
    std::shared_ptr<game::TPlayerData> m_playerData;
    std::shared_ptr<appearances::TAppearancesManager> m_appearancesManager;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_objectInfoStorage;
    uint16_t m_selectedTypeId = 0;
    uint8_t m_selectedLiquidType = 0;
    // Wide enough for each result of maximumTradeAmount(), which ends at 65535.
    int32_t m_amountPreselected = 0;
    uint64_t m_lastAvailableBalance = 0;
    // This pointer and the next one own types that are only forward-declared here, so the
    // destructor must be defined where both types are complete.
    std::unique_ptr<TTraderInventorySortFilterProxyModel> m_proxy;
    std::unique_ptr<TMessageDialogController> m_largeTradeWarning;
    // A direct member, so it stops with the controller and cannot fire afterwards.
    QTimer m_refreshTimer;
    ::shared::TQtConnectionManager m_proxyConnections;
};

} // namespace quarn::gamewindow
