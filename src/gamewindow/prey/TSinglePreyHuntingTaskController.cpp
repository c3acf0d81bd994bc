/*
 * Presents one hunting-task slot to QML and sends the player's choices out as request signals.
 * Nothing about the task is copied here: the getters read the shared slot data when asked, and
 * only the race list is kept, in a sort and filter model refilled on each change of the slot. The
 * request methods change no state themselves; each emits its signal with the slot's id, and the
 * view changes once the slot data reports a change.
 */
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"

#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

namespace {
// The free list reroll's wait counts against twenty hours.
constexpr double fullHuntingTaskRerollWait = 72000.0;
} // namespace

// slotData must not be null, since it is dereferenced without a check here and in the getters. The
// clock may be missing.
TSinglePreyHuntingTaskController::TSinglePreyHuntingTaskController(
    std::shared_ptr<prey::TPreyHuntingTaskData> slotData, std::shared_ptr<::shared::IClockService> clockService)
    : m_slotData(std::move(slotData))
    , m_clockService(std::move(clockService))
    , m_races(std::make_unique<TPreyHuntingTaskRaceInfoSortProxyModel>())
{
    // The request signals name their arguments' types as the prey module does.
    qRegisterMetaType<prey::TPreyHuntingTaskID>("quarn::prey::TPreyHuntingTaskID");
    qRegisterMetaType<prey::TMonsterRaceID>("quarn::prey::TMonsterRaceID");
    // With this object as receiver, Qt drops the connection when the controller is destroyed,
    // which matters because the shared slot data can outlive it.
    connect(m_slotData.get(), &prey::TPreyHuntingTaskData::preyHuntingTaskChanged, this,
        &TSinglePreyHuntingTaskController::onHuntingTaskDataChanged);
    // Fills the race model from the current data, as the connection only reports later changes.
    onHuntingTaskDataChanged();
}

// Defined here because the header only forward declares the race model, and the unique_ptr needs
// the complete type to delete it.
TSinglePreyHuntingTaskController::~TSinglePreyHuntingTaskController() = default;

TPreyDialogController::EHuntingTaskSlotState TSinglePreyHuntingTaskController::slotState() const
{
    using S = prey::EPreyHuntingTaskState;
    switch (m_slotData->state()) {
    case S::LOCKED:
        return TPreyDialogController::Locked;
    case S::SELECTION_GRID:
        return TPreyDialogController::SelectionGrid;
    case S::SELECTION_ALL:
        return TPreyDialogController::SelectionAll;
    case S::RUNNING:
        return TPreyDialogController::Running;
    case S::FINISHED:
        return TPreyDialogController::Finished;
    // Any state not listed above is shown as Exhausted, so a new state needs its own case to look
    // different.
    default:
        return TPreyDialogController::Exhausted;
    }
}

// The model stays owned by this controller and the pointer stays the same for its whole life; a
// slot change alters the model's contents, not this value.
QObject* TSinglePreyHuntingTaskController::races() const
{
    return m_races.get();
}

int TSinglePreyHuntingTaskController::amountToHunt() const
{
    return m_slotData->amountToHunt();
}

int TSinglePreyHuntingTaskController::amountHunted() const
{
    return m_slotData->amountHunted();
}

int TSinglePreyHuntingTaskController::rewardTokens() const
{
    // Other states can offer several races, so only a running or finished task has a definite
    // reward. Its race is taken to be the first in the list.
    const prey::EPreyHuntingTaskState state = m_slotData->state();
    if (state != prey::EPreyHuntingTaskState::RUNNING && state != prey::EPreyHuntingTaskState::FINISHED)
        return 0;
    const std::vector<prey::TPreyHuntingTaskRaceInfo> races = m_slotData->getRaces();
    if (races.empty())
        return 0;
    // The rewards are keyed by rating: with rating 3 and the big amount selected, the result is
    // entry 3's bigHuntReward. A rating without an entry gives 0.
    const auto reward = races.front().rewards.find(m_slotData->rewardRating());
    if (reward == races.front().rewards.end())
        return 0;
    return m_slotData->bigHuntAmountSelected() ? reward->second.bigHuntReward : reward->second.smallHuntReward;
}

int TSinglePreyHuntingTaskController::rewardRating() const
{
    return m_slotData->rewardRating();
}

bool TSinglePreyHuntingTaskController::bigHuntAmountSelected() const
{
    return m_slotData->bigHuntAmountSelected();
}

TPreyRenderInfo::EQmlPreyUnlockOption TSinglePreyHuntingTaskController::unlockOption() const
{
    switch (m_slotData->unlockOption()) {
    case prey::EPreyUnlockOption::PREMIUM_OR_STORE:
        return TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::EPreyUnlockOption::STORE:
        return TPreyRenderInfo::UNLOCK_OPTION_STORE;
    default:
        return TPreyRenderInfo::UNLOCK_OPTION_NONE;
    }
}

uint32_t TSinglePreyHuntingTaskController::secondsToFreeListReroll() const
{
    const uint32_t now = prey::currentSeconds(m_clockService.get());
    const uint32_t moment = m_slotData->freeListRerollTime();
    // The comparison guards the unsigned subtraction: with moment 100 and now 160 the result is 0,
    // where a bare difference would wrap to 4294967236.
    return moment > now ? moment - now : 0;
}

// The share of the wait still left, so it falls towards 0: 36000 seconds give 0.5, and 0 means the
// reroll is available.
double TSinglePreyHuntingTaskController::timeToFreeListRerollProgress() const
{
    return static_cast<double>(secondsToFreeListReroll()) / fullHuntingTaskRerollWait;
}

QString TSinglePreyHuntingTaskController::timeToFreeListReroll() const
{
    return ::shared::formatPreyRerollTime(secondsToFreeListReroll());
}

bool TSinglePreyHuntingTaskController::freeListRerollAvailable() const
{
    return secondsToFreeListReroll() == 0;
}

void TSinglePreyHuntingTaskController::rerollRaces()
{
    emit requestRerollRaces(slotId());
}

void TSinglePreyHuntingTaskController::selectAllRaces()
{
    emit requestRaceSelection(slotId());
}

void TSinglePreyHuntingTaskController::startPreyHuntTask(int RaceID, bool BigHuntAmountSelected)
{
    emit requestStartHunt(slotId(), static_cast<prey::TMonsterRaceID>(RaceID), BigHuntAmountSelected);
}

void TSinglePreyHuntingTaskController::cancelHuntingTask()
{
    emit requestCancelHunt(slotId());
}

void TSinglePreyHuntingTaskController::rerollReward()
{
    emit requestRerollReward(slotId());
}

void TSinglePreyHuntingTaskController::claimReward()
{
    emit requestClaimReward(slotId());
}

void TSinglePreyHuntingTaskController::setRacesFilter(const QString& Filter)
{
    m_races->setFilterText(Filter);
}

void TSinglePreyHuntingTaskController::unlockSlotPermanently()
{
    emit requestUnlockPermanently(slotId());
}

void TSinglePreyHuntingTaskController::unlockSlotWithPremium()
{
    emit requestUnlockWithPremium(slotId());
}

void TSinglePreyHuntingTaskController::onHuntingTaskDataChanged()
{
    // The new races go in before the model is invalidated, so that sorting and filtering run over
    // the new rows.
    m_races->sourceRaces().setElements(m_slotData->getRaces());
    m_races->invalidate();
    // Every change of the slot, the prey flags of its races included, clears a typed filter.
    m_races->setFilterText(QString());
    // Most properties are tied to slotChanged and the three countdown ones to
    // freeListRerollChangedChanged. No property uses slotStateChanged, which is there for other
    // listeners. All three go out last, when the model is already up to date.
    emit slotChanged();
    emit slotStateChanged();
    emit freeListRerollChangedChanged();
}

} // namespace quarn::gamewindow
