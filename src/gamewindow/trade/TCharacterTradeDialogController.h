#pragma once
// The dialog in which the player prepares the auction of the own character: the character and the conditions it
// must meet, the objects and textual highlights to feature, the minimum bid and the end, the server's check with
// its confirmations, and the final confirmation. The store opens it with its action.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"
#include "trade/ECharacterTradeDataType.h"

#include <memory>

namespace quarn::game {
class IGameSession;
}
namespace quarn::trade {
class TCharacterTradeStorage;
struct TCharacterAuctionRequest;
} // namespace quarn::trade

namespace quarn::gamewindow {

class TCharacterAuctionConfiguration;
class TCharacterTradeNotificationsAbstractListModel;
class TItemHighlightsSortProxyModel;
class TQMLCharacterData;
class TTextualHighlightsSortProxyModel;

class TCharacterTradeDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* characterData READ characterData CONSTANT)
    Q_PROPERTY(QObject* auctionConfiguration READ auctionConfiguration CONSTANT)
    Q_PROPERTY(QObject* conditionsModel READ conditionsModel CONSTANT)
    Q_PROPERTY(QObject* highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QObject* itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QObject* confirmationsModel READ confirmationsModel CONSTANT)
    Q_PROPERTY(bool hasUnfulfilledConditions READ hasUnfulfilledConditions NOTIFY hasUnfulfilledConditionsChanged)
    Q_PROPERTY(bool hasConfirmationError READ hasConfirmationError NOTIFY hasConfirmationErrorChanged)
    Q_PROPERTY(QObject* characterOverviewHighlightsModel READ characterOverviewHighlightsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewItemsModel READ characterOverviewItemsModel CONSTANT)

public:
    // The store offers its objects as highlights with ids above this one.
    static constexpr int32_t storeItemHighlightBase = 65535;

    TCharacterTradeDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TCharacterTradeDialogController() override;

    // Closes the dialog and follows the new session's storage (none when the session ended).
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void createQmlItem() override;
    // What the check and the confirmation send.
    trade::TCharacterAuctionRequest auctionRequest() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void hasUnfulfilledConditionsChanged();
    bool hasConfirmationErrorChanged();

public slots:
    // Opens the dialog for the store's action 286; any other action is ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public:
    Q_INVOKABLE void showDialog();
    Q_INVOKABLE void closeDialog();
    Q_INVOKABLE void closeButtonClicked();
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void addHighlight(int HighlightID);
    Q_INVOKABLE void removeHighlight(int HighlightID);
    Q_INVOKABLE void addItem(int ItemID, int UpgradeTier);
    Q_INVOKABLE void removeItem(int ItemID, int UpgradeTier);
    Q_INVOKABLE void requestConditions();
    Q_INVOKABLE void requestCheckConfiguration();
    Q_INVOKABLE void requestConfirmConfiguration();
    Q_INVOKABLE QObject* characterData() const;
    Q_INVOKABLE QObject* auctionConfiguration() const;
    Q_INVOKABLE QObject* conditionsModel() const;
    Q_INVOKABLE QObject* highlightsModel() const;
    Q_INVOKABLE QObject* itemsModel() const;
    Q_INVOKABLE QObject* characterOverviewHighlightsModel() const;
    Q_INVOKABLE QObject* characterOverviewItemsModel() const;
    Q_INVOKABLE QObject* confirmationsModel() const;
    Q_INVOKABLE bool hasUnfulfilledConditions() const { return m_hasUnfulfilledConditions; }
    Q_INVOKABLE bool hasConfirmationError() const { return m_hasConfirmationError; }

private slots:
    void onInfoUpdated(quarn::trade::ECharacterTradeDataType DataType);

private:
    void onBaseData();
    void onHighlightItems();
    void onTextualHighlights();
    void onSummary();

    TQMLCharacterData* m_characterData;
    TCharacterAuctionConfiguration* m_configuration;
    TCharacterTradeNotificationsAbstractListModel* m_conditions;
    TCharacterTradeNotificationsAbstractListModel* m_confirmations;
    TTextualHighlightsSortProxyModel* m_highlights;
    TTextualHighlightsSortProxyModel* m_overviewHighlights;
    TItemHighlightsSortProxyModel* m_items;
    TItemHighlightsSortProxyModel* m_overviewItems;
    bool m_hasUnfulfilledConditions = false;
    bool m_hasConfirmationError = false;
    ::shared::TQtConnectionManager m_storageConnections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<trade::TCharacterTradeStorage> m_storage;
};

} // namespace quarn::gamewindow
