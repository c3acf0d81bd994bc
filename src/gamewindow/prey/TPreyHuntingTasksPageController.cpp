/*
 * Builds a controller for each hunting-task slot when the tab is shown and turns the slots'
 * requests into questions, protocol messages or store openings. A request signal reaches an
 * onConfirm method, which usually asks through confirm(); the callback given there sends the
 * message once the player accepts. The session must be set before showDialogTab, because the slots
 * and prices come from its storage. All questions share one dialog box and one set of connections,
 * so a new question replaces the pending one.
 */
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <utility>

namespace quarn::gamewindow {

namespace {
// QTimer takes milliseconds, so the views are told to refresh every 7 seconds.
constexpr int huntingTaskCountdownInterval = 7000;
// The store's offer of a permanent hunting-task slot, and its premium time category.
constexpr int32_t permanentHuntingTaskSlotOffer = 14;
constexpr int32_t huntingTaskPremiumTimeCategory = 0;
} // namespace

TPreyHuntingTasksPageController::TPreyHuntingTasksPageController(QQmlEngine* engine, QQuickItem* parentItem)
    : m_confirmationDialog(engine, parentItem, nullptr)
{
    m_confirmationDialog.closeOnButtonClick = true;
    m_freeListRerollTimer.setInterval(huntingTaskCountdownInterval);
    connect(&m_freeListRerollTimer, &QTimer::timeout, this,
        &TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyHuntingTasksPageController::~TPreyHuntingTasksPageController()
{
    // An answer must not run while the page is being torn down. The list holds plain pointers and
    // would not delete the slot controllers itself, so clearSlots does it.
    m_confirmationConnections.disconnectAll();
    clearSlots();
}

void TPreyHuntingTasksPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    closeConfirmation();
    m_session = std::move(session);
    // Without a session the storage is null too, and the price getters and request handlers rely
    // on that. The slots of a new storage are built by showDialogTab.
    m_storage = m_session ? m_session->getPreyHuntingTaskStorage() : nullptr;
}

int TPreyHuntingTasksPageController::goldRerollPrice() const
{
    // The price is unsigned in the storage; the int that QML reads leaves -1 free to mean "no
    // price known". The three getters below work the same way.
    return m_storage ? static_cast<int>(m_storage->getGoldRerollPrice()) : -1;
}

int TPreyHuntingTasksPageController::raceSelectionPrice() const
{
    return m_storage ? static_cast<int>(m_storage->getRaceSelectionPrice()) : -1;
}

int TPreyHuntingTasksPageController::cancelHuntingTaskPrice() const
{
    return m_storage ? static_cast<int>(m_storage->getCancelHuntingTaskPrice()) : -1;
}

int TPreyHuntingTasksPageController::rerollRewardPrice() const
{
    return m_storage ? static_cast<int>(m_storage->getRerollRewardPrice()) : -1;
}

void TPreyHuntingTasksPageController::clearSlots()
{
    // The order matters: the connections go first, then the list is emptied and announced, and the
    // controllers are deleted last. Views that read the list on the signal already find it empty
    // and do not pick up a pointer that is about to be deleted.
    m_slotConnections.disconnectAll();
    const QList<QObject*> old = std::exchange(m_slots, {});
    emit preyHuntingTasksChanged();
    qDeleteAll(old);
}

void TPreyHuntingTasksPageController::showDialogTab()
{
    // Starting from an empty list keeps a repeated show from doubling slots and connections, and
    // leaves the tab empty when there is no session or storage.
    clearSlots();
    if (!m_session || !m_storage)
        return;
    using C = TSinglePreyHuntingTaskController;
    using P = TPreyHuntingTasksPageController;
    for (const std::shared_ptr<prey::TPreyHuntingTaskData>& data : m_storage->getSlots()) {
        // The page owns this controller through m_slots until clearSlots deletes it. It is
        // appended in storage order, and onConfirmListReroll uses the slot id as a position in
        // that list, so ids have to match the order.
        auto* slot = new C(data, m_session->getClockService());
        m_slotConnections.addConnection(
            connect(data.get(), &prey::TPreyHuntingTaskData::preyHuntingTaskChanged, slot, &C::slotChanged));
        m_slotConnections.addConnection(connect(slot, &C::requestRerollRaces, this, &P::onConfirmListReroll));
        m_slotConnections.addConnection(
            connect(slot, &C::requestRaceSelection, this, &P::onConfirmRequestRaceSelection));
        m_slotConnections.addConnection(connect(slot, &C::requestStartHunt, this, &P::onConfirmRequestStartHunt));
        m_slotConnections.addConnection(connect(slot, &C::requestCancelHunt, this, &P::onConfirmRequestCancelHunt));
        m_slotConnections.addConnection(
            connect(slot, &C::requestRerollReward, this, &P::onConfirmRequestRerollReward));
        m_slotConnections.addConnection(connect(slot, &C::requestClaimReward, this, &P::onConfirmRequestClaimReward));
        m_slotConnections.addConnection(
            connect(slot, &C::requestUnlockPermanently, this, &P::onConfirmUnlockPermanently));
        m_slotConnections.addConnection(
            connect(slot, &C::requestUnlockWithPremium, this, &P::onConfirmUnlockWithPremium));
        m_slots.append(slot);
    }
    // The price relay is kept with the slot connections so that clearSlots drops it as well;
    // otherwise each further show would add another one.
    m_slotConnections.addConnection(
        connect(m_storage.get(), &prey::TPreyHuntingTaskStorage::pricesChanged, this, &P::pricesChanged));
    // Announced once the list is complete, so that views do not build themselves from half of it.
    emit preyHuntingTasksChanged();
    m_freeListRerollTimer.start();
    // Refreshes the countdowns at once; the timer's first tick comes a full interval later.
    onAdvanceTimeUntilFreeListReroll();
}

void TPreyHuntingTasksPageController::hideDialogTab()
{
    // The slot controllers stay alive while the tab is hidden; the next show or the destructor
    // deletes them.
    m_freeListRerollTimer.stop();
    closeConfirmation();
}

void TPreyHuntingTasksPageController::handleGameAction(std::shared_ptr<input::IGameAction>) {}

void TPreyHuntingTasksPageController::closeConfirmation()
{
    // Disconnected before closing, so that nothing the box emits while it closes can run the
    // pending callback.
    m_confirmationConnections.disconnectAll();
    m_confirmationDialog.close();
}

void TPreyHuntingTasksPageController::confirm(const QString& caption, const QString& text,
    const std::vector<TMessageDialogButton>& buttons, std::function<void()> onAccept)
{
    // The box is reused, so the callback of an earlier question has to go first, or one "yes"
    // would run both. A box without a callback connects nothing.
    m_confirmationConnections.disconnectAll();
    if (onAccept)
        m_confirmationConnections.addConnection(
            connect(&m_confirmationDialog, &TMessageDialogController::acceptClicked, this, [this, onAccept](bool) {
                // The callback is copied because disconnecting may release the lambda that holds
                // it. Disconnecting before the call makes it run once, and also keeps a question
                // that the callback itself opens from losing its new connection.
                const std::function<void()> accepted = onAccept;
                m_confirmationConnections.disconnectAll();
                accepted();
            }));
    m_confirmationDialog.showMessage(caption, text, buttons);
}

void TPreyHuntingTasksPageController::confirmWildcardPrice(uint32_t price, std::function<void()> onAccept)
{
    // Needs a session, which the callers check. Without prey storage the balance counts as 0.
    const auto preyStorage = m_session->getPreyStorage();
    const uint32_t wildcards = preyStorage ? preyStorage->getPreyWildcardAmount() : 0;
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    const QString priceText = ::shared::formatUIntWithEnglishLocale(price);
    // Spending the whole balance gets its own text, which takes no balance. With a price of 5, a
    // balance of 5 gives the "last" text, and a balance of 8 gives the general one with 5 and 8.
    const QString text = price == wildcards
        ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(priceText, currency)
        : qtTrId("prey_confirm_use_prey_wildcard")
              .arg(priceText, ::shared::formatUIntWithEnglishLocale(wildcards), currency);
    confirm(qtTrId("preyhuntingtask_confirm_using_prey_wildcard_caption"), text,
        TMessageDialogButton::createYesNoButtons(), std::move(onAccept));
}

uint64_t TPreyHuntingTasksPageController::playerGold() const
{
    // Without player data the gold counts as 0, so a list reroll that costs anything is shown as
    // not affordable.
    const auto playerData = m_session->getPlayerData();
    return playerData ? static_cast<uint64_t>(playerData->getTotalGold()) : 0;
}

void TPreyHuntingTasksPageController::onConfirmListReroll(prey::TPreyHuntingTaskID SlotID)
{
    if (!m_session || !m_storage)
        return;
    // The session is read again when the player accepts, not kept from the time of the question.
    // Without a session or handler at that moment, nothing is sent.
    const auto send = [this, SlotID] {
        if (const auto handler = m_session ? m_session->getPreyProtocolMessageHandler() : nullptr)
            handler->sendHuntingTaskListReroll(SlotID);
    };
    const QString caption = qtTrId("prey_confirm_list_reroll_caption");
    if (SlotID < m_slots.size()) {
        const auto* slot = static_cast<const TSinglePreyHuntingTaskController*>(m_slots.at(SlotID));
        // The free reroll is tested before the gold, so it is offered to a player who could not
        // pay. An id beyond the list falls through to the paid question.
        if (slot->freeListRerollAvailable()) {
            confirm(caption, qtTrId("prey_confirm_list_reroll_free"), TMessageDialogButton::createYesNoButtons(), send);
            return;
        }
    }
    const uint64_t gold = playerGold();
    const uint32_t price = m_storage->getGoldRerollPrice();
    const QString goldText = ::shared::formatUInt64WithEnglishLocale(gold);
    const QString priceText = ::shared::formatUIntWithEnglishLocale(price);
    // Gold equal to the price is enough: at a price of 1000, 1000 gold gets the yes/no question
    // and 999 a box that can only be cancelled. The two texts take their numbers in opposite
    // order, price first here and gold first in the refusal.
    if (gold >= price)
        confirm(caption, qtTrId("prey_confirm_list_reroll_normal").arg(priceText, goldText),
            TMessageDialogButton::createYesNoButtons(), send);
    else
        confirm(caption, qtTrId("prey_confirm_list_reroll_not_possible").arg(goldText, priceText),
            TMessageDialogButton::createCancelButtons(), {});
}

void TPreyHuntingTasksPageController::onConfirmRequestRaceSelection(prey::TPreyHuntingTaskID SlotID)
{
    if (!m_session || !m_storage)
        return;
    // The price is the one known when the question opens, and it serves the text alone: the
    // message carries just the slot id.
    confirmWildcardPrice(m_storage->getRaceSelectionPrice(), [this, SlotID] {
        if (const auto handler = m_session ? m_session->getPreyProtocolMessageHandler() : nullptr)
            handler->sendHuntingTaskRaceSelection(SlotID);
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestStartHunt(
    prey::TPreyHuntingTaskID SlotID, prey::TMonsterRaceID RaceID, bool BigAmountSelected)
{
    if (!m_session || !m_storage)
        return;
    // The player answers for the creature chosen in the list, so the question names it.
    confirm(qtTrId("preyhuntingtask_confirm_start_task_caption"),
        qtTrId("preyhuntingtask_confirm_start_task").arg(::shared::getMonsterDisplayName(RaceID)),
        TMessageDialogButton::createYesNoButtons(), [this, SlotID, RaceID, BigAmountSelected] {
            // Race and amount were captured when the question opened, so a later change of the
            // selection in the list does not alter what is sent.
            if (const auto handler = m_session ? m_session->getPreyProtocolMessageHandler() : nullptr)
                handler->sendHuntingTaskStart(SlotID, RaceID, BigAmountSelected);
        });
}

void TPreyHuntingTasksPageController::onConfirmRequestCancelHunt(prey::TPreyHuntingTaskID SlotID)
{
    if (!m_session || !m_storage)
        return;
    // As the start question, the cancel question names the creature: the running task's race, the slot's only one.
    prey::TMonsterRaceID raceId = 0;
    // The slot is found by its id here, not by position. The race id stays 0 if no slot matches or
    // the slot has no races, and the question is asked all the same.
    for (const auto& slot : m_storage->getSlots())
        if (slot->slotId() == SlotID && !slot->getRaces().empty())
            raceId = slot->getRaces().front().raceId;
    confirm(qtTrId("preyhuntingtask_confirm_cancel_task_caption"),
        qtTrId("preyhuntingtask_confirm_cancel_task")
            .arg(::shared::formatUIntWithEnglishLocale(m_storage->getCancelHuntingTaskPrice()),
                ::shared::formatUInt64WithEnglishLocale(playerGold()), ::shared::getMonsterDisplayName(raceId)),
        TMessageDialogButton::createYesNoButtons(), [this, SlotID] {
            if (const auto handler = m_session ? m_session->getPreyProtocolMessageHandler() : nullptr)
                handler->sendHuntingTaskCancel(SlotID);
        });
}

void TPreyHuntingTasksPageController::onConfirmRequestRerollReward(prey::TPreyHuntingTaskID SlotID)
{
    if (!m_session || !m_storage)
        return;
    confirmWildcardPrice(m_storage->getRerollRewardPrice(), [this, SlotID] {
        if (const auto handler = m_session ? m_session->getPreyProtocolMessageHandler() : nullptr)
            handler->sendHuntingTaskRewardReroll(SlotID);
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestClaimReward(prey::TPreyHuntingTaskID SlotID)
{
    // Unlike the requests above, claiming asks no question and sends its message at once.
    if (const auto handler = m_session ? m_session->getPreyProtocolMessageHandler() : nullptr)
        handler->sendHuntingTaskClaimReward(SlotID);
}

void TPreyHuntingTasksPageController::onConfirmUnlockPermanently(prey::TPreyHuntingTaskID)
{
    // Nothing is sent to the prey handler here: the request becomes a game action that opens the
    // store at the offer. The slot id is not part of it, so the result is the same for each slot.
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = permanentHuntingTaskSlotOffer;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TPreyHuntingTasksPageController::onConfirmUnlockWithPremium(prey::TPreyHuntingTaskID)
{
    store::TStoreOpenParameters parameters;
    // The open type and the field filled in belong together: a category here, an offer in the
    // method above.
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = huntingTaskPremiumTimeCategory;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll()
{
    // Nothing is counted down here. The signal makes the views read the reroll state again from
    // the slot controllers.
    for (QObject* slot : m_slots)
        emit static_cast<TSinglePreyHuntingTaskController*>(slot)->freeListRerollChangedChanged();
}

} // namespace quarn::gamewindow
