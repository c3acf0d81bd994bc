/*
 * Serves a QML dialog through properties that are read again when their notify signal fires, so a
 * change of state reaches the screen only through one of those signals. Several properties share a
 * signal: the times, their progress values and the lock hang on timeChanged, while the next
 * position and the shrine flag follow dailyRewardsChanged. Session and premium storage come in
 * through setters and are held by shared pointers. Clicks and game actions come in through slots,
 * and publishGameAction is the way actions go out. The three object lists hold plain pointers that
 * the controller deletes itself.
 */
#pragma once
// The reward wall: the resting-area bonuses of the streak, the row of daily rewards with the current one, the
// streak's state and time, jokers, instant reward accesses, premium and the collection history. It collects the
// current reward, asking before an instant reward access is spent, and opens the pick-items dialog for a reward
// that lets the player choose.

#include "dailyreward/DailyRewardRecords.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dailyreward/TDailyRewardPickItemsDialogController.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QTimer>

#include <memory>

namespace shared {
// A forward declaration is enough for these classes, as they appear here only inside shared
// pointers, which may name an incomplete type. Code that calls their methods needs the full
// header.
class IClockService;
}
namespace quarn::dailyreward {
class TDailyRewardStorage;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TRewardWallDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(uint instantRewardAccessAmount READ instantRewardAccessAmount NOTIFY instantRewardAccessAmountChanged)
    Q_PROPERTY(uint dailyRewardJokerAmount READ dailyRewardJokerAmount NOTIFY dailyRewardJokerAmountChanged)
    Q_PROPERTY(uint rewardStreakLength READ rewardStreakLength NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QList<QObject*> restingAreaBonuses READ restingAreaBonuses NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QString rewardStreakTimeLeft READ rewardStreakTimeLeft NOTIFY timeChanged)
    Q_PROPERTY(double rewardStreakTimeLeftProgress READ rewardStreakTimeLeftProgress NOTIFY timeChanged)
    Q_PROPERTY(QList<QObject*> history READ history NOTIFY historyChanged)
    Q_PROPERTY(QList<QObject*> dailyRewards READ dailyRewards NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint nextDailyRewardPosition READ nextDailyRewardPosition NOTIFY dailyRewardsChanged)
    Q_PROPERTY(bool isDailyRewardLocked READ isDailyRewardLocked NOTIFY timeChanged)
    Q_PROPERTY(QString dailyRewardTimeToUnlock READ dailyRewardTimeToUnlock NOTIFY timeChanged)
    Q_PROPERTY(double dailyRewardTimeToUnlockProgress READ dailyRewardTimeToUnlockProgress NOTIFY timeChanged)
    Q_PROPERTY(bool isUsingRewardShrine READ isUsingRewardShrine NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint jokersNeededForCollecting READ jokersNeededForCollecting NOTIFY jokersNeededForCollectingChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState READ
            dailyRewardStreakState NOTIFY dailyRewardStreakStateChanged)
    Q_PROPERTY(uint maxDailyRewardJokerAmount READ maxDailyRewardJokerAmount CONSTANT)

public:
    TRewardWallDialogController(
        std::shared_ptr<::shared::IClockService> clock, QQmlEngine* engine, QQuickItem* parentItem);
    ~TRewardWallDialogController() override;

    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    bool isPremium() const;
    uint instantRewardAccessAmount() const;
    uint dailyRewardJokerAmount() const;
    uint rewardStreakLength() const;
    // The copied list shares its objects with the controller: the pointers stay valid only until
    // clearList runs for this list, so a caller must not keep or delete them. The same holds for
    // history and dailyRewards.
    QList<QObject*> restingAreaBonuses() const { return m_restingAreaBonuses; }
    QString rewardStreakTimeLeft() const;
    double rewardStreakTimeLeftProgress() const;
    QList<QObject*> history() const { return m_history; }
    QList<QObject*> dailyRewards() const { return m_dailyRewards; }
    uint nextDailyRewardPosition() const;
    bool isDailyRewardLocked() const;
    QString dailyRewardTimeToUnlock() const;
    double dailyRewardTimeToUnlockProgress() const;
    bool isUsingRewardShrine() const;
    uint jokersNeededForCollecting() const;
    qmlcomponents::TQuarnEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState() const;
    // QML reads this property as CONSTANT, so bindings do not expect it to change. A limit that
    // varied at run time would need a notify signal.
    uint maxDailyRewardJokerAmount() const { return 3; }

    // Hands out the member itself, not a copy, as do the three message box getters below. The
    // reference is valid only as long as this controller lives.
    TDailyRewardPickItemsDialogController& pickItemsDialog() { return m_pickItemsDialog; }
    TMessageDialogController& informationBox() { return m_informationBox; }
    TMessageDialogController& confirmationBox() { return m_confirmationBox; }
    TMessageDialogController& warningBox() { return m_warningBox; }
    bool isTimerActive() const { return m_timer.isActive(); }

signals:
    // The argument type is spelled in full although the namespace is open here. String-based
    // connections compare signatures as text, so a shortened name would not match one written out
    // in full.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void restingAreaBonusesChanged();
    void timeChanged();
    void historyChanged();
    void dailyRewardsChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void getMoreInstantRewardAccessClicked();
    void getPremiumClicked();
    void historyButtonClicked();
    void collectRewardButtonClicked();
    // The hover texts are slots without a notify signal: QML calls them when it needs the text,
    // gets the state of that moment, and is not told when the text would change.
    QString rewardStreakLengthHoverText();
    QString jokersNeededCurrencyViewhHoverText();
    QString rewardStreakStateHoverText();
    QString restingBonusHoverText(int Index);
    QString dailyRewardHoverText(int Index);
    QString dailyRewardStateHoverText(int Index);
    void onPremiumTimeChanged();
    void onDailyRewardHistoryChanged();
    void showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    void onConfirmedCollectReward();
    void onConfirmedPartialCollect();
    void onCancelCollectReward();
    void requestCollectFixedItemsReward();
    void onItemsPicked(quarn::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void requestCollectPickItemsReward();

private:
    // Seconds from now until `time` (seconds since the epoch); negative once it has passed.
    int64_t secondsUntil(uint32_t time) const;
    std::shared_ptr<dailyreward::TDailyRewardBasic> currentReward() const;
    std::shared_ptr<dailyreward::TDailyRewardBasic> shownReward(const dailyreward::TDailyRewardPair& pair) const;
    QString rewardDescription(const std::shared_ptr<dailyreward::TDailyRewardBasic>& reward) const;
    void showCollectConfirmation();
    void refreshRestingAreaBonuses();
    void refreshDailyRewards();
    void refreshHistory();
    void refreshLists();
    // Takes the objects aside, empties the list, announces it, then deletes them.
    void clearList(QList<QObject*>& objects, void (TRewardWallDialogController::*changed)());

    std::shared_ptr<::shared::IClockService> m_clock;
    QTimer m_timer;
    TDailyRewardPickItemsDialogController m_pickItemsDialog;
    TMessageDialogController m_informationBox;
    TMessageDialogController m_confirmationBox;
    TMessageDialogController m_warningBox;
    ::shared::TQtConnectionManager m_storageConnections;
    // Only a handle: dropping or overwriting it does not disconnect. To stop an old premium
    // storage from calling in, disconnect through it before it is replaced.
    QMetaObject::Connection m_premiumConnection;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_storage;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    // QList deletes none of the objects its pointers refer to. Empty these three lists through
    // clearList, whose order lets QML drop the objects before they are deleted; clearing a list
    // directly would lose the pointers.
    QList<QObject*> m_restingAreaBonuses;
    QList<QObject*> m_history;
    QList<QObject*> m_dailyRewards;
    // Lives longer than one slot call, so a choice handed to onItemsPicked can still be read when
    // a later slot, such as the answer to a confirmation, runs.
    dailyreward::TDailyRewardItemWithCountList m_pickedItems;
};

} // namespace quarn::gamewindow
