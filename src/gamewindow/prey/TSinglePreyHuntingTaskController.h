#pragma once
// What QML sees of one hunting-task slot: its state, its races as a sorted and filtered list, the running task's
// kills and reward, the free list reroll's countdown; and the slot view's clicks as requests with the slot's id.

#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "prey/TPreyHuntingTaskData.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::gamewindow {

class TPreyHuntingTaskRaceInfoSortProxyModel;

class TSinglePreyHuntingTaskController : public QObject {
    Q_OBJECT
    Q_PROPERTY(quarn::gamewindow::TPreyDialogController::EHuntingTaskSlotState slotState READ slotState NOTIFY
            slotChanged)
    Q_PROPERTY(QObject* races READ races NOTIFY slotChanged)
    Q_PROPERTY(int amountToHunt READ amountToHunt NOTIFY slotChanged)
    Q_PROPERTY(int amountHunted READ amountHunted NOTIFY slotChanged)
    Q_PROPERTY(int rewardTokens READ rewardTokens NOTIFY slotChanged)
    Q_PROPERTY(int rewardRating READ rewardRating NOTIFY slotChanged)
    Q_PROPERTY(bool bigHuntAmountSelected READ bigHuntAmountSelected NOTIFY slotChanged)
    Q_PROPERTY(quarn::gamewindow::TPreyRenderInfo::EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY
            slotChanged)
    Q_PROPERTY(double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY
            freeListRerollChangedChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(bool freeListRerollAvailable READ freeListRerollAvailable NOTIFY freeListRerollChangedChanged)

public:
    // Without a clock the free reroll is counted on the system's time.
    explicit TSinglePreyHuntingTaskController(std::shared_ptr<prey::TPreyHuntingTaskData> slotData,
        std::shared_ptr<::shared::IClockService> clockService = {});
    ~TSinglePreyHuntingTaskController() override;

    TPreyDialogController::EHuntingTaskSlotState slotState() const;
    QObject* races() const;
    int amountToHunt() const;
    int amountHunted() const;
    // The task tokens the running or finished task pays at its rating; 0 otherwise.
    int rewardTokens() const;
    int rewardRating() const;
    bool bigHuntAmountSelected() const;
    TPreyRenderInfo::EQmlPreyUnlockOption unlockOption() const;
    double timeToFreeListRerollProgress() const;
    QString timeToFreeListReroll() const;
    bool freeListRerollAvailable() const;
    prey::TPreyHuntingTaskID slotId() const { return m_slotData->slotId(); }
    TPreyHuntingTaskRaceInfoSortProxyModel& raceList() { return *m_races; }

    Q_INVOKABLE void rerollRaces();
    Q_INVOKABLE void selectAllRaces();
    Q_INVOKABLE void startPreyHuntTask(int RaceID, bool BigHuntAmountSelected);
    Q_INVOKABLE void cancelHuntingTask();
    Q_INVOKABLE void rerollReward();
    Q_INVOKABLE void claimReward();
    Q_INVOKABLE void setRacesFilter(const QString& Filter);
    Q_INVOKABLE void unlockSlotPermanently();
    Q_INVOKABLE void unlockSlotWithPremium();

signals:
    void slotStateChanged();
    void slotChanged();
    void freeListRerollChangedChanged();
    void requestRerollRaces(quarn::prey::TPreyHuntingTaskID SlotID);
    void requestRaceSelection(quarn::prey::TPreyHuntingTaskID SlotID);
    void requestStartHunt(quarn::prey::TPreyHuntingTaskID SlotID, quarn::prey::TMonsterRaceID RaceID,
        bool BigAmountSelected);
    void requestCancelHunt(quarn::prey::TPreyHuntingTaskID SlotID);
    void requestRerollReward(quarn::prey::TPreyHuntingTaskID SlotID);
    void requestClaimReward(quarn::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockPermanently(quarn::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockWithPremium(quarn::prey::TPreyHuntingTaskID SlotID);

public slots:
    void onHuntingTaskDataChanged();

private:
    // Seconds until the free list reroll, 0 once it is available.
    uint32_t secondsToFreeListReroll() const;

    std::shared_ptr<prey::TPreyHuntingTaskData> m_slotData;
    std::shared_ptr<::shared::IClockService> m_clockService;
    std::unique_ptr<TPreyHuntingTaskRaceInfoSortProxyModel> m_races;
};

} // namespace quarn::gamewindow
