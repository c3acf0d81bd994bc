#pragma once
// The market dialog: the tradeable object types by category, name, classification and tier, the selected item's
// details, statistics and offers with accept, the creation of offers with amount limit, fee and totals, the
// player's history and own offers with cancel, and the links to the store. One for the whole program; each game
// session's market storage feeds it and every request leaves through the session's market protocol handler.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/itemlists/TClassificationAndTierSelection.h"
#include "input/IGameAction.h"
#include "input/TMarketItemKey.h"
#include "market/MarketRecords.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPlayerData;
} // namespace quarn::game

namespace quarn::market {

class TDisplayMarketOffer;

class TMarketController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showStoreDeeplink READ showStoreDeeplink NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(QList<QObject*> categories READ categories NOTIFY categoriesModelChanged)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(quarn::gamewindow::TClassificationAndTierSelection* filters READ filters CONSTANT)

public:
    TMarketController(std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    ~TMarketController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void close() override;
    void createQmlItem() override;
    void destroyQmlItem() override;

    QString selectedCategoryName() const;
    bool showStoreDeeplink() const;
    bool showLockerOnly() const { return m_itemList.showLockerOnly(); }
    QList<QObject*> categories() const { return m_categories; }
    QVariant appearanceTypeListModel();
    gamewindow::TClassificationAndTierSelection* filters() { return &m_filters; }

    gamewindow::TAppearanceTypeListModelSortFilterProxy& itemList() { return m_itemList; }
    gamewindow::TMessageDialogController& messageBox() { return m_messageBox; }
    const TMarketItemKey& selectedItem() const { return m_selectedItem; }
    int selectedCategory() const { return m_selectedCategory; }

signals:
    void selectedCategoryChanged();
    void categoriesModelChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void disconnectFromControllerRequest();
    void itemListSelectionRequest(int Index);
    void showLockerOnlyChanged();

public slots:
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier);
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    void onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice);
    void onMarketOfferCreate(QString OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void onStoreDeeplinkClicked();
    QString getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice);
    QString getMarketFeeMultistring(int Amount, qlonglong PiecePrice);
    QString getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice);
    void showDialog();
    void closeDialog();
    void showMarketMessage(QString Message);

private slots:
    void onMarketItemDetailsChanged(quarn::market::TMarketItemDetails ItemDetails);
    void onMarketOffersChanged(quarn::market::TMarketOfferList NewOffers);
    void onMarketHistoryChanged(quarn::market::TMarketOfferList NewOffers);
    void onMarketOwnOffersChanged(quarn::market::TMarketOfferList NewOffers);
    void onActiveOfferCountChanged(quarn::market::TActiveOfferCount NewOfferCount);
    void onMessageDialogOkay();
    void onMarketOptionsChagend();
    void onShowLockerOnlyChanged();

private:
    using TDisplayOfferList = QList<TDisplayMarketOffer*>;

    void giveItemListItsTypes();
    void clearDetailsAndOffers();
    void reselect();
    void selectCategory(int category);
    void showOffers(const TMarketOfferList& offers, TDisplayOfferList& buy, TDisplayOfferList& sell,
        const char* buyProperty, const char* sellProperty);
    void rebuildSide(const std::vector<TMarketOffer>& offers, TDisplayOfferList& shown);
    TDisplayMarketOffer* makeDisplayOffer(const TMarketOffer& offer) const;
    bool isDubious(const TMarketOffer& offer) const;
    void setItemProperty(const char* name, const QVariant& value);
    void clearShownOffers();
    // The dialog's largest amount of a new offer, for the kind and piece price the offer form asked about last.
    void updateMaximumOfferCreationAmount();

    std::shared_ptr<config::TClientOptions> m_options;
    QList<QObject*> m_categories;
    gamewindow::TAppearanceTypeListModelSortFilterProxy m_itemList;
    gamewindow::TClassificationAndTierSelection m_filters { m_itemList };
    gamewindow::TMessageDialogController m_messageBox;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPlayerData> m_playerData;
    ::shared::TQtConnectionManager m_connections;
    TMarketItemKey m_selectedItem;
    int32_t m_selectedCategory = -1;
    TDisplayOfferList m_buyOffers;
    TDisplayOfferList m_sellOffers;
    TDisplayOfferList m_historyBuyOffers;
    TDisplayOfferList m_historySellOffers;
    TDisplayOfferList m_ownBuyOffers;
    TDisplayOfferList m_ownSellOffers;
    // What the offer form asked the largest amount for last: that amount follows the depot counts and the gold, so
    // that an offer of the depot's last pieces leaves nothing more to offer.
    std::optional<EMarketOfferKind> m_creationKind;
    uint64_t m_creationPiecePrice = 0;
};

// The offer kind a QML offer view names: "buy" or "sell"; none for any other text.
std::optional<EMarketOfferKind> marketOfferKindFromString(const QString& text);
// Whether a piece price is suspicious against the sell side's statistics: at least 10 transactions on at least 5
// days, and a sell price of 125 % of the average or more, or a buy price of 75 % of it or less.
bool isDubiousMarketPrice(EMarketOfferKind kind, uint64_t piecePrice, const TMarketTransactionStatistics& sellSide);

} // namespace quarn::market
