#pragma once
// The prey creatures tab of the prey dialog: one render info per prey slot, the prices and the prey wildcards as
// texts with flags for what cannot be paid, and the confirmations that stand between a slot view's costly request
// and its game action. None of the confirmations outlives the tab's visibility or the session.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "prey/PreyRecords.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class TPlayerData;
}
namespace quarn::prey {
class TPreyStorage;
}

namespace quarn::gamewindow {

class TPreyPreyPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(QString preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(QString listRerollPrice READ listRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ listRerollTooExpensive NOTIFY listRerollTooExpensiveChanged)
    Q_PROPERTY(QString bonusRerollPrice READ bonusRerollPrice NOTIFY bonusRerollPriceChanged)
    Q_PROPERTY(bool bonusRerollTooExpensive READ bonusRerollTooExpensive NOTIFY bonusRerollTooExpensiveChanged)
    Q_PROPERTY(QString choosePreyPrice READ choosePreyPrice NOTIFY choosePreyPriceChanged)
    Q_PROPERTY(bool choosePreyTooExpensive READ choosePreyTooExpensive NOTIFY choosePreyTooExpensiveChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // The confirmation boxes are made under `parentItem`.
    TPreyPreyPageController(
        std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    ~TPreyPreyPageController() override;

    // Closes every confirmation: its slot belonged to the old session. The list stays until the tab is shown.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;

    QList<QObject*> preyList() const { return m_preyList; }
    QString preyWildcards() const;
    QString listRerollPrice() const;
    bool listRerollTooExpensive() const;
    QString bonusRerollPrice() const;
    bool bonusRerollTooExpensive() const;
    QString choosePreyPrice() const;
    bool choosePreyTooExpensive() const;
    bool clientSettingSmoothFiltering() const;
    bool isAdvancingFreeListRerolls() const { return m_freeListRerollTimer.isActive(); }

    TMessageDialogController& bonusRerollDialog() { return m_bonusRerollDialog; }
    TMessageDialogController& listRerollDialog() { return m_listRerollDialog; }
    TMessageDialogController& choosePreyDialog() { return m_choosePreyDialog; }
    TMessageDialogController& autoRerollBonusDialog() { return m_autoRerollBonusDialog; }
    TMessageDialogController& lockPreyDialog() { return m_lockPreyDialog; }

signals:
    void preyListChanged();
    void preyWildcardAmountChanged();
    void listRerollPriceChanged();
    void listRerollTooExpensiveChanged();
    void bonusRerollPriceChanged();
    void bonusRerollTooExpensiveChanged();
    void choosePreyPriceChanged();
    void choosePreyTooExpensiveChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showDialogTab() override;
    // Stops the countdowns and closes every confirmation.
    void hideDialogTab() override;
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void getMorePreyWildcardsClicked();
    void onRequestBonusReroll(quarn::prey::TPreyId PreyId);
    void onRequestListReroll(quarn::prey::TPreyId PreyId);
    void onRequestChoosePrey(quarn::prey::TPreyId PreyId);
    void onRequestChangeAutoExtendType(quarn::prey::TPreyId PreyId, quarn::prey::EPreyAutomaticExtendType AutoExtendType);
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onConfirmChoosePrey();
    void onConfirmEnableAutoRerollBonus();
    void onConfirmEnableLockPrey();
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearPreyList();
    void closeConfirmations();
    // The "use a prey wildcard" question of a price in wildcards, or its cancel-only refusal.
    void confirmWildcardPrice(
        TMessageDialogController& dialog, bool possible, uint32_t price, const QString& priceText);
    void publishPendingAction(int32_t type);
    void publishPendingExtendType(prey::EPreyAutomaticExtendType type);

    ::shared::TQtConnectionManager m_constructionConnections;
    ::shared::TQtConnectionManager m_storageConnections;
    ::shared::TQtConnectionManager m_renderInfoConnections;
    std::shared_ptr<config::TClientOptions> m_options;
    QList<QObject*> m_preyList;
    TMessageDialogController m_bonusRerollDialog;
    TMessageDialogController m_listRerollDialog;
    TMessageDialogController m_choosePreyDialog;
    TMessageDialogController m_autoRerollBonusDialog;
    TMessageDialogController m_lockPreyDialog;
    prey::TPreyId m_pendingPreyId = 0;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<prey::TPreyStorage> m_storage;
    std::shared_ptr<game::TPlayerData> m_playerData;
    // Tells QML of the list once per event-loop turn, however often it was cleared and rebuilt.
    QTimer m_preyListChangedTimer;
    QTimer m_freeListRerollTimer;
};

} // namespace quarn::gamewindow
