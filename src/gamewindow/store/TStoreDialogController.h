/*
 * Declares the controller between the QML store page and the session's store data: QML reads the
 * properties and calls the invokables, the private slots take in news and dialog answers, and the
 * NOTIFY signals make QML read again. A purchase that needs more input runs over several calls: a
 * Requested slot names the offer, an input dialog asks for a name, world or character, an Entered
 * or Finished slot takes the answer, and onPurchaseConfirmed ends it. Between these calls the
 * purchase kind and the input are kept in the m_pending members, so they must stay unchanged until
 * the purchase is sent.
 */
#pragma once
// The in-game store window: the categories, the home page with its rotating banners, the offers of a category or a
// search with filter and sort, and the coin transaction history. One for the whole run, handed each game session;
// the session's store handler opens it whenever offers arrive.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "protobuf/protocol_enums.pb.h"
#include "shared/TQtConnectionManager.h"
#include "store/EBuyStoreOfferType.h"
#include "store/StoreRecords.h"
#include "store/TOfferID.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}
namespace quarn::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreCategory;
class TQmlStoreTransactionHistoryPage;
class TStoreDescriptionManager;
class TStoreStorage;
} // namespace quarn::store

namespace quarn::gamewindow {

class TCharacterWorldTransferDialogController;
class TGenericEnterTextDialogController;
class THirelingConfigurationDialogController;
class TMainCharacterChangeDialogController;
class TMarketCoinTransactionDetailsDialogController;
class TMessageDialogController;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TTransferCreditsDialogController;

// Properties marked CONSTANT have no change signal, so a QML binding to them is not evaluated
// again. Anything that can change while an item is shown needs a NOTIFY signal, and that signal
// has to be emitted after the member holds its new value.
class TStoreDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject*> availableOffers READ availableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject* transactionPage READ transactionPage NOTIFY transactionPageChanged)
    Q_PROPERTY(bool transactionHistoryLoading READ transactionHistoryLoading NOTIFY transactionHistoryLoadingChanged)
    Q_PROPERTY(QStringList sortOrderModel READ sortOrderModel CONSTANT)
    Q_PROPERTY(int selectedSortOrderIndex READ selectedSortOrderIndex WRITE setSelectedSortOrderIndex NOTIFY
            selectedSortOrderIndexChanged)
    Q_PROPERTY(QStringList filterTagsModel READ filterTagsModel NOTIFY filterTagsChanged)
    Q_PROPERTY(int selectedFilterTagIndex READ selectedFilterTagIndex WRITE setSelectedFilterTagIndex NOTIFY
            selectedFilterTagIndexChanged)
    Q_PROPERTY(
        int selectedOfferIndex READ selectedOfferIndex WRITE setSelectedOfferIndex NOTIFY selectedOfferIndexChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager CONSTANT)
    Q_PROPERTY(QObject* searchResultCategory READ searchResultCategory CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(int displayTimePerFeature READ displayTimePerFeature NOTIFY displayTimePerFeatureChanged)
    Q_PROPERTY(QStringList featuredOffers READ featuredOffers NOTIFY featuredOffersChanged)
    Q_PROPERTY(int featuredOfferIndex READ featuredOfferIndex NOTIFY featuredOfferIndexChanged)

public:
    // Two seconds, in the milliseconds that QTimer takes.
    static constexpr int viewReportDelayMs = 2000;
    // The last page may be shorter: a history of 60 entries fills pages of 26, 26 and 8.
    static constexpr int32_t transactionHistoryEntriesPerPage = 26;

    // The clock times how long the store stays open and the offers' sales.
    TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
        std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock,
        QQmlEngine* engine, QQuickItem* parentItem);
    // Defined out of line because the unique_ptr members point to types that are only forward
    // declared here; deleting them needs the complete types.
    ~TStoreDialogController() override;

    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // The list is copied but its elements are plain pointers to the same objects. Their owner must
    // keep them alive for as long as QML may read them.
    QList<QObject*> categoryList() const { return m_categoryList; }
    QString selectedCategoryName() const { return m_selectedCategoryName; }
    QList<QObject*> availableOffers() const { return m_availableOffers; }
    QObject* transactionPage() const;
    bool transactionHistoryLoading() const { return m_transactionHistoryLoading; }
    QStringList sortOrderModel() const { return m_sortOrderModel; }
    // The index counts into sortOrderModel, whose list is fixed for the controller's life.
    int selectedSortOrderIndex() const;
    void setSelectedSortOrderIndex(int index);
    QStringList filterTagsModel() const;
    // The index counts into filterTagsModel. Unlike the sort orders, this list can change, so an
    // index kept from before filterTagsChanged may mean another tag afterwards.
    int selectedFilterTagIndex() const;
    void setSelectedFilterTagIndex(int index);
    int selectedOfferIndex() const { return m_selectedOfferIndex; }
    void setSelectedOfferIndex(int index);
    QObject* dynamicallyLoadedImageManager() const;
    QObject* searchResultCategory() const;
    bool smoothTextureFiltering() const;
    int displayTimePerFeature() const { return m_displayTimePerFeature; }
    QStringList featuredOffers() const { return m_featuredOffers; }
    int featuredOfferIndex() const { return m_featuredOfferIndex; }

    Q_INVOKABLE void requestClose();
    // QML passes offer IDs as int, while the C++ side works with TOfferID; the same holds for
    // buyOffer.
    Q_INVOKABLE void requestJumpToOfferWithID(int QmlOfferID);
    Q_INVOKABLE void selectCategory(QString CategoryName);
    Q_INVOKABLE void requestSearch(QString SearchString);
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void openTransactionHistory();
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    Q_INVOKABLE void tryOutfitForCurrentOffer();
    Q_INVOKABLE void requestTransferCredits();
    Q_INVOKABLE void requestTransactionDetailsAndShowPage(int TransactionID);
    Q_INVOKABLE void requestTradeCharacter();

signals:
    void categoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void selectedOfferIndexChanged();
    void transactionPageChanged();
    void selectedSortOrderIndexChanged();
    void filterTagsChanged();
    void selectedFilterTagIndexChanged();
    // The types in signals and slots are written with their full namespaces, although the code is
    // already inside quarn. The Qt meta-object system keeps parameter types as text, and
    // string-based connections and type lookups match that text.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void featuredOffersChanged();
    void displayTimePerFeatureChanged();
    void featuredOfferIndexChanged();
    void transactionHistoryLoadingChanged();

public slots:
    void showDialog();
    void closeDialog();
    void getNextFeaturedOffer();
    void getPreviousFeaturedOffer();
    void onFeaturedOfferClicked();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl);
    void onCategoriesChanged();
    void onHomePageChanged();
    // The argument names the offer to select once the new list is in place. It is an ID and not an
    // index because positions in the old list mean nothing in the new one.
    void onOffersChanged(quarn::store::TOfferID PreselectedOfferID);
    void onSearchResultsChanged(bool MoreResultsAvailable);
    void onEmptySearchResultReceived();
    void onTransactionHistoryChanged();
    // The answer comes back through onNewCharacterNameEntered, which gets only the name. The offer
    // ID therefore has to be held in m_nameChangeOfferID in between.
    void onNewCharacterNameRequested(quarn::store::TOfferID OfferIDForNameChange);
    void onNewCharacterNameEntered(QString NewName);
    // Here the ID travels with the question and comes back with the answer in
    // onCharacterWorldTransferWorldEntered, so no member has to hold it. The hireling and main
    // character questions work the same way.
    void onCharacterWorldTransferWorldRequested(quarn::store::TOfferID OfferIDForWorldChange,
        quarn::store::TWorldTransferInformation WorldTransferInformation);
    void onMainCharChangeRequested(quarn::store::TOfferID OfferIDForMainCharChange,
        std::vector<quarn::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    // The two answer slots, onExtraConfirmDialogClickedOK and onExtraConfirmDialogClickedNotOK,
    // take no arguments, so the offer in question has to be held in m_extraConfirmationOfferID.
    void onConfirmationDialogRequested(quarn::store::TOfferID OfferID, QString Message);
    void onCharacterWorldTransferWorldEntered(quarn::store::TOfferID OfferIDForWorldChange, QString WorldName);
    void onHirelingConfigurationRequested(quarn::store::TOfferID OfferIDForHireling);
    void onHirelingConfigurationFinished(quarn::store::TOfferID OfferIDForHireling, QString HirelingName,
        quarn::protobuf::protocol::ECreatureSex Sex);
    void onMainCharChangeConfigurationFinished(quarn::store::TOfferID OfferIDForMainCharChange, QString ChosenCharacter);
    // Takes the same arguments as the transfer dialog's transferRequested, which is emitted only
    // after the recipient and the amount have passed that dialog's checks.
    void onTransferCoinsReceipientAndAmountSpecified(QString Receipient, quarn::store::TStoreCredits TransferAmount);
    void onPurchaseSuccessNotification(QString SuccessMessage);
    void onTransferSuccessNotification(QString SuccessMessage);
    void onPurchaseErrorNotification(QString ErrorMessage);
    void onTransferErrorNotification(QString ErrorMessage);
    void onTransactionHistoryErrorNotification(QString ErrorMessage);
    void onInformationNotification(QString InformationMessage);
    // Takes the same arguments as the confirmation dialog's confirmPurchase. That dialog has
    // already closed itself when it emits, so another dialog can be opened from here.
    void onPurchaseConfirmed(quarn::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);
    void onViewEventTimeoutElapsed();
    void onActiveFilterTagChanged();
    void onExtraConfirmDialogClickedOK();
    void onExtraConfirmDialogClickedNotOK();
    void onTransactionDetailsLoaded();

private:
    void setSelectedCategoryName(const QString& name);
    void updateFeaturedOffers();
    void selectOfferContainingOfferID(store::TOfferID offerID);
    void sendOfferViewedEvents(store::TOfferID offerID);
    // Asks the session's handler to open the store as the parameters say.
    void requestStore(int openType, const QString& text, store::TOfferID offerID, int32_t deepLinkSource);
    QString filterTagEntry(const QString& tag) const;
    void showInformation(const QString& caption, const QString& message);
    void showProcessingMessage();
    // After a purchase is sent: the next arrival selects the bought offer again under the same filter.
    void resetAfterPurchase(store::TOfferID offerID);
    // The offer whose purchase the player's input completes; null without a session, a storage or such an offer.
    const store::TStoreOffer* findOfferForPurchaseInput(store::TOfferID offerID) const;
    // After input the server asked for, the confirmation shows without the ask-again checkbox.
    void confirmPurchaseWithInput(store::TOfferID offerID, const store::TStoreOffer& offer);

    // Members are built in this order and destroyed in reverse. The image manager, options, clock
    // and description manager come first, so they are there before the dialogs are built and are
    // still held while the dialogs are destroyed.
    const std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager;
    const std::shared_ptr<config::TClientOptions> m_pClientOptions;
    const std::shared_ptr<::shared::IClockService> m_pClock;
    const std::shared_ptr<store::TStoreDescriptionManager> m_pDescriptionManager;
    // The dialog controllers are const pointers: each is made once and stays the same object for
    // this controller's whole life, so connections to them need not follow the game session.
    const std::unique_ptr<TStorePurchaseConfirmationDialogController> m_pPurchaseConfirmation;
    const std::unique_ptr<TGenericEnterTextDialogController> m_pNewNameInput;
    const std::unique_ptr<TCharacterWorldTransferDialogController> m_pWorldTransfer;
    const std::unique_ptr<TMainCharacterChangeDialogController> m_pMainCharacterChange;
    const std::unique_ptr<THirelingConfigurationDialogController> m_pHirelingConfiguration;
    const std::unique_ptr<TMessageDialogController> m_pExtraConfirmationBox;
    const std::unique_ptr<TTransferCreditsDialogController> m_pTransferCredits;
    const std::unique_ptr<TMessageDialogController> m_pInformationBox;
    const std::unique_ptr<TMessageDialogController> m_pSearchBox;
    const std::unique_ptr<TStorePurchaseSuccessDialogController> m_pPurchaseSuccess;
    const std::unique_ptr<TMarketCoinTransactionDetailsDialogController> m_pTransactionDetails;

    // Declared before the connection manager, so on destruction the manager goes first, while the
    // session is still held.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<store::TStoreStorage> m_pStorage;

    QList<QObject*> m_categoryList;
    QList<QObject*> m_availableOffers;
    QString m_selectedCategoryName;
    // Position in m_availableOffers; -1 lies outside any list and means that no offer is selected.
    int m_selectedOfferIndex = -1;
    bool m_offerViewReported = false;
    bool m_transactionHistoryLoading = false;
    // Steady clock nanoseconds at the opening; 0 while closed.
    int64_t m_openTime = 0;
    // Held by value, so it stops and goes with the controller and cannot fire into a deleted
    // object.
    QTimer m_viewTimer;
    store::TOfferID m_preselectOfferID = 0;
    store::TOfferID m_nameChangeOfferID = 0;
    // What the next confirmed purchase sends, with the input the server asked for.
    store::EBuyStoreOfferType m_pendingPurchaseKind = store::EBuyStoreOfferType::RegularOffer;
    QString m_pendingWorldName;
    // A new character name or a hireling's name.
    QString m_pendingName;
    QString m_pendingMainCharacterName;
    // Has a starting value only so that it is never uninitialised; the player's choice arrives
    // with onHirelingConfigurationFinished.
    protobuf::protocol::ECreatureSex m_pendingHirelingSex = protobuf::protocol::CREATURE_SEX_MALE;
    store::TOfferID m_extraConfirmationOfferID = 0;
    // The transaction whose details were asked for last; others that arrive are not shown.
    uint32_t m_transactionDetailsID = 0;
    QStringList m_featuredOffers;
    int m_displayTimePerFeature = 0;
    // Position in m_featuredOffers; -1 while there is no banner to show.
    int m_featuredOfferIndex = -1;
    // Starts null and can be replaced, so its property has a NOTIFY signal. The search result
    // category below is a const pointer: the object stays the same and only its contents can
    // change, which is why its property can be CONSTANT.
    std::unique_ptr<store::TQmlStoreTransactionHistoryPage> m_pTransactionPage;
    const QStringList m_sortOrderModel;
    const std::unique_ptr<store::TQmlStoreCategory> m_pSearchResultCategory;
};

} // namespace quarn::gamewindow
