#pragma once
// The hunting-tasks tab of the prey dialog: one controller per hunting-task slot, the four prices, and the
// confirmations that stand between a slot view's request and the prey protocol handler. Only the latest
// confirmation can be accepted, and none outlives the tab's visibility or the session.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "prey/PreyRecords.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::prey {
class TPreyHuntingTaskStorage;
}

namespace quarn::gamewindow {

class TPreyHuntingTasksPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> slots READ getSlots NOTIFY preyHuntingTasksChanged)
    Q_PROPERTY(int goldRerollPrice READ goldRerollPrice NOTIFY pricesChanged)
    Q_PROPERTY(int raceSelectionPrice READ raceSelectionPrice NOTIFY pricesChanged)
    Q_PROPERTY(int cancelHuntingTaskPrice READ cancelHuntingTaskPrice NOTIFY pricesChanged)
    Q_PROPERTY(int rerollRewardPrice READ rerollRewardPrice NOTIFY pricesChanged)

public:
    // The confirmations' box is made under `parentItem`.
    TPreyHuntingTasksPageController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TPreyHuntingTasksPageController() override;

    // Closes a pending confirmation: its slot belonged to the old session.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    virtual QList<QObject*> getSlots() const { return m_slots; }

    // -1 while there is no storage.
    int goldRerollPrice() const;
    int raceSelectionPrice() const;
    int cancelHuntingTaskPrice() const;
    int rerollRewardPrice() const;
    TMessageDialogController& confirmationDialog() { return m_confirmationDialog; }
    bool isAdvancingFreeListRerolls() const { return m_freeListRerollTimer.isActive(); }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void preyHuntingTasksChanged();
    void pricesChanged();

public slots:
    void showDialogTab() override;
    // Stops the countdowns and closes a pending confirmation.
    void hideDialogTab() override;
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onConfirmListReroll(quarn::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRaceSelection(quarn::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestStartHunt(
        quarn::prey::TPreyHuntingTaskID SlotID, quarn::prey::TMonsterRaceID RaceID, bool BigAmountSelected);
    void onConfirmRequestCancelHunt(quarn::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRerollReward(quarn::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestClaimReward(quarn::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockPermanently(quarn::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockWithPremium(quarn::prey::TPreyHuntingTaskID SlotID);
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearSlots();
    void closeConfirmation();
    // Shows the confirmation; `onAccept` (empty for a box that only cancels) runs once on "yes".
    void confirm(const QString& caption, const QString& text, const std::vector<TMessageDialogButton>& buttons,
        std::function<void()> onAccept);
    // The "use a prey wildcard" question for a price in wildcards.
    void confirmWildcardPrice(uint32_t price, std::function<void()> onAccept);
    uint64_t playerGold() const;

    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_storage;
    QList<QObject*> m_slots;
    QTimer m_freeListRerollTimer;
    TMessageDialogController m_confirmationDialog;
    ::shared::TQtConnectionManager m_slotConnections;
    ::shared::TQtConnectionManager m_confirmationConnections;
};

} // namespace quarn::gamewindow
