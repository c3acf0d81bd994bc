/*
 * Runs the daily reward wall: it turns the session's reward storage into lists and values for QML
 * and leads a click on collect through the needed dialogs to a published game action. Actions
 * arriving in handleGameAction open, refresh or close the wall. Pick-items rewards pass through
 * the pick dialog and return in onItemsPicked, fixed ones pass the collectability check; both end
 * in onConfirmedCollectReward, after a question when no shrine is in use. m_pickedItems keeps the
 * choice during that question and decides which request is sent. Without a session the storage is
 * null and the getters return defaults.
 */
#include "gamewindow/dailyreward/TRewardWallDialogController.h"

#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "dailyreward/TQmlDailyReward.h"
#include "dailyreward/TQmlDailyRewardHistoryEntry.h"
#include "dailyreward/TQmlRestingAreaBonus.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "input/TGameActionShowMessageDialog.h"
#include "shared/IClockService.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <QColor>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

using dailyreward::EDailyRewardCollectability;
using dailyreward::EDailyRewardStreakState;
using dailyreward::TDailyRewardBasic;
using dailyreward::TDailyRewardFixedItems;
using dailyreward::TDailyRewardPickItems;
using dailyreward::TQmlRestingAreaBonus;

const QUrl rewardWallDialogUrl(QStringLiteral("qrc:/qml/RewardWallDialog.qml"));
// The first four types are received in handleGameAction; the last two, for the history and the
// fixed items, are sent through publishGameAction.
constexpr int32_t serverOpenedWallActionType = 237;
constexpr int32_t serverClosedWallActionType = 238;
constexpr int32_t wallNotYetOfferedActionType = 239;
constexpr int32_t dailyRewardsDisabledActionType = 240;
constexpr int32_t rewardHistoryActionType = 241;
constexpr int32_t collectFixedItemsActionType = 242;
// The remaining time at which a countdown bar is full: 86400 seconds are 24 hours.
constexpr int wallProgressSeconds = 86400;
constexpr int32_t instantRewardAccessOfferDeepLink = 2;
constexpr int32_t wallPremiumCategoryDeepLink = 0;

// The colours inside the tooltip texts. The tooltips are the program's own (dark text on light grey), so each colour
// reads at a contrast of at least 4.5:1 there: the part of a reward that applies to the player in the tooltip's own
// text colour, the other part in a dimmer grey, a condition not met in dark red and one met in dark green.
const QString hoverRed = QColor(0x9A, 0x00, 0x00).name();
const QString hoverGreen = QColor(0x0F, 0x56, 0x0F).name();
const QString hoverLight = QColor(0x20, 0x20, 0x20).name();
const QString hoverGrey = QColor(0x4A, 0x4A, 0x4A).name();

QString wallLessThanAMinute()
{
    return ::shared::joinTextVariants(
        { qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short") });
}

double wallProgress(int64_t seconds)
{
    // A time already passed gives an empty bar and a day or more a full one: 21600 seconds give
    // 0.25, 100000 give 1.0. The cast below keeps the division from dropping the fraction.
    if (seconds <= 0)
        return 0.0;
    return std::min(static_cast<double>(seconds) / wallProgressSeconds, 1.0);
}

// Takes minutes, not seconds, so the callers divide by 60 first: 5400 seconds arrive here as 90.
QString wallShortDuration(int64_t minutes)
{
    return ::shared::formatHoursAndMinutesShort(static_cast<int>(minutes));
}

QString wallJokerWord(uint16_t jokers)
{
    // Only 1 takes the singular; 0 reads as a plural.
    return jokers == 1 ? qtTrId("currency_view_daily_reward_joker_singular_tooltip")
                       : qtTrId("currency_view_daily_reward_joker_tooltip");
}

} // namespace

TRewardWallDialogController::TRewardWallDialogController(
    std::shared_ptr<::shared::IClockService> clock, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_clock(std::move(clock))
    , m_pickItemsDialog(engine, parentItem)
    , m_informationBox(engine, parentItem, nullptr)
    , m_confirmationBox(engine, parentItem, nullptr)
    , m_warningBox(engine, parentItem, nullptr)
{
    // The countdowns are worked out from the clock whenever they are read, so a tick only has to
    // emit timeChanged. showDialog starts the timer and close stops it.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TRewardWallDialogController::timeChanged);
    connect(&m_pickItemsDialog, &TDailyRewardPickItemsDialogController::itemsPicked, this,
        &TRewardWallDialogController::onItemsPicked);
    for (TMessageDialogController* box : { &m_informationBox, &m_confirmationBox, &m_warningBox })
        box->closeOnButtonClick = true;
    connect(&m_confirmationBox, &TMessageDialogController::acceptClicked, this,
        &TRewardWallDialogController::onConfirmedCollectReward);
    connect(&m_confirmationBox, &TMessageDialogController::discardClicked, this,
        &TRewardWallDialogController::onCancelCollectReward);
    // Only accepting the warning is connected: cancelling it just closes the box, and nothing is
    // requested.
    connect(&m_warningBox, &TMessageDialogController::acceptClicked, this,
        &TRewardWallDialogController::onConfirmedPartialCollect);
}

TRewardWallDialogController::~TRewardWallDialogController()
{
    QObject::disconnect(m_premiumConnection);
    // The lists own their objects through raw pointers. Each member is emptied before its objects
    // are deleted, and unlike in clearList no change signal is sent during destruction.
    qDeleteAll(std::exchange(m_restingAreaBonuses, {}));
    qDeleteAll(std::exchange(m_history, {}));
    qDeleteAll(std::exchange(m_dailyRewards, {}));
}

void TRewardWallDialogController::createQmlItem()
{
    createQmlItemFromUrl(rewardWallDialogUrl);
}

void TRewardWallDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closing empties the lists and drops a waiting choice, so nothing of the old session is
    // carried into the new one.
    close();
    // Someone else may keep the old storage alive, so its connections are cut explicitly;
    // otherwise its signals would still reach the wall after the change of session.
    m_storageConnections.disconnectAll();
    m_session = std::move(session);
    m_storage = m_session ? m_session->getDailyRewardStorage() : nullptr;
    if (m_storage) {
        using S = dailyreward::TDailyRewardStorage;
        using C = TRewardWallDialogController;
        const S* storage = m_storage.get();
        m_storageConnections.addConnection(
            connect(storage, &S::instantRewardAccessAmountChanged, this, &C::instantRewardAccessAmountChanged));
        m_storageConnections.addConnection(
            connect(storage, &S::dailyRewardHistoryChanged, this, &C::onDailyRewardHistoryChanged));
        m_storageConnections.addConnection(
            connect(storage, &S::dailyRewardJokerAmountChanged, this, &C::dailyRewardJokerAmountChanged));
        m_storageConnections.addConnection(
            connect(storage, &S::jokersNeededForCollectingChanged, this, &C::jokersNeededForCollectingChanged));
        // The countdown text and bar depend on the streak state too, so a new state also emits
        // timeChanged and does not wait for the next tick.
        m_storageConnections.addConnection(connect(storage, &S::dailyRewardStreakStateChanged, this, &C::timeChanged));
        m_storageConnections.addConnection(
            connect(storage, &S::dailyRewardStreakStateChanged, this, &C::dailyRewardStreakStateChanged));
    }
    // The wall's own close() leaves the pick dialog alone, so it is closed here, before it gets
    // the new session; its rows would otherwise still show the old session's reward.
    m_pickItemsDialog.close();
    m_pickItemsDialog.setGameSession(m_session);
}

void TRewardWallDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Without this a second call would leave the earlier storage connected as well, and its
    // changes would go on rebuilding the lists.
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TRewardWallDialogController::onPremiumTimeChanged);
    m_pickItemsDialog.setPremiumTimeStorage(m_premiumTimeStorage);
}

int64_t TRewardWallDialogController::secondsUntil(uint32_t time) const
{
    // Worked out in signed 64 bits, so a time in the past gives a negative number: a time of 1000
    // seen at 1060 gives -60. Callers rely on the sign to tell passed from pending.
    return static_cast<int64_t>(time) - m_clock->currentDateTime().toSecsSinceEpoch();
}

bool TRewardWallDialogController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

uint TRewardWallDialogController::instantRewardAccessAmount() const
{
    return m_storage ? m_storage->getInstantRewardAccessAmount() : 0;
}

uint TRewardWallDialogController::dailyRewardJokerAmount() const
{
    return m_storage ? m_storage->getDailyRewardJokerAmount() : 0;
}

uint TRewardWallDialogController::rewardStreakLength() const
{
    return m_storage ? m_storage->getRewardStreakLength() : 0;
}

QString TRewardWallDialogController::rewardStreakTimeLeft() const
{
    if (!m_storage)
        return {};
    switch (m_storage->getDailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return qtTrId("expired");
    case EDailyRewardStreakState::Running: {
        const int64_t seconds = secondsUntil(m_storage->getRewardStreakExpiryTime());
        // Anything below 60 seconds gets the less-than-a-minute text, including an expiry that has
        // just passed while the state still says Running.
        return seconds >= 60 ? ::shared::formatHoursMinutes(seconds) : wallLessThanAMinute();
    }
    default:
        return {};
    }
}

// The bar moves only in the Running state, where 43200 seconds left give 0.5. Expired shows it
// empty; the remaining states, like a missing storage, show it full.
double TRewardWallDialogController::rewardStreakTimeLeftProgress() const
{
    if (!m_storage)
        return 1.0;
    switch (m_storage->getDailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return 0.0;
    case EDailyRewardStreakState::Running:
        return wallProgress(secondsUntil(m_storage->getRewardStreakExpiryTime()));
    default:
        return 1.0;
    }
}

uint TRewardWallDialogController::nextDailyRewardPosition() const
{
    return m_storage ? m_storage->getNextDailyRewardPosition() : 0;
}

bool TRewardWallDialogController::isDailyRewardLocked() const
{
    // The lock ends at the unlock second itself, since a difference of 0 no longer counts as
    // locked. currentReward applies the same test before a reward can be collected.
    return m_storage && secondsUntil(m_storage->getNextDailyRewardUnlockTime()) > 0;
}

QString TRewardWallDialogController::dailyRewardTimeToUnlock() const
{
    // Without a storage the difference counts as 0 and reads as less than a minute; a time already
    // passed gives an empty text.
    const int64_t seconds = m_storage ? secondsUntil(m_storage->getNextDailyRewardUnlockTime()) : 0;
    if (seconds < 0)
        return {};
    return seconds < 60 ? wallLessThanAMinute() : ::shared::formatHoursMinutes(seconds);
}

double TRewardWallDialogController::dailyRewardTimeToUnlockProgress() const
{
    return wallProgress(m_storage ? secondsUntil(m_storage->getNextDailyRewardUnlockTime()) : 0);
}

bool TRewardWallDialogController::isUsingRewardShrine() const
{
    return m_storage && m_storage->isUsingRewardShrine();
}

uint TRewardWallDialogController::jokersNeededForCollecting() const
{
    return m_storage ? m_storage->getJokersNeededForCollecting() : 0;
}

qmlcomponents::TQuarnEnumsQmlType::EDailyRewardStreakState TRewardWallDialogController::dailyRewardStreakState() const
{
    return m_storage ? m_storage->getDailyRewardStreakState() : EDailyRewardStreakState::Expired;
}

void TRewardWallDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case serverOpenedWallActionType:
        // An open wall only gets its lists rebuilt; showDialog would create the QML item a second
        // time.
        if (getQmlItem())
            refreshLists();
        else
            showDialog();
        return;
    case serverClosedWallActionType:
        close();
        return;
    case wallNotYetOfferedActionType:
        m_informationBox.showMessage(qtTrId("rewardwall_no_daily_reward_available_caption"),
            qtTrId("rewardwall_need_to_reach_main_text"), TMessageDialogButton::createOkButtons());
        return;
    case dailyRewardsDisabledActionType:
        // The text shown comes with the action itself, so an action of this type but of another
        // class shows nothing.
        if (const auto* message = dynamic_cast<const input::TGameActionShowMessageDialog*>(pGameAction.get()))
            m_informationBox.showMessage(qtTrId("rewardwall_no_daily_reward_available_caption"),
                message->getMessage(), TMessageDialogButton::createOkButtons());
        return;
    default:
        return;
    }
}

void TRewardWallDialogController::showDialog()
{
    // The lists are filled before the QML item exists, so its first reading of them already finds
    // the entries.
    refreshLists();
    createQmlItem();
    show();
    m_timer.start();
}

void TRewardWallDialogController::closeDialog()
{
    close();
}

void TRewardWallDialogController::closeButtonClicked()
{
    close();
}

void TRewardWallDialogController::close()
{
    // The message boxes go with the wall: an answer given after it has closed could otherwise
    // still send a collect request.
    for (TMessageDialogController* box : { &m_informationBox, &m_confirmationBox, &m_warningBox })
        box->close();
    m_timer.stop();
    TDialogControllerBase::close();
    clearList(m_restingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged);
    clearList(m_history, &TRewardWallDialogController::historyChanged);
    clearList(m_dailyRewards, &TRewardWallDialogController::dailyRewardsChanged);
    m_pickedItems.clear();
}

// Empties the list, announces it, and only then deletes the objects, so that bindings re-read an
// empty list while the old objects still live. Deleting before the signal would leave QML with
// pointers to dead objects. A refresh therefore emits its signal twice, once for the empty list
// and once for the filled one.
void TRewardWallDialogController::clearList(QList<QObject*>& objects, void (TRewardWallDialogController::*changed)())
{
    const QList<QObject*> old = std::exchange(objects, {});
    emit(this->*changed)();
    qDeleteAll(old);
}

void TRewardWallDialogController::refreshLists()
{
    refreshRestingAreaBonuses();
    refreshDailyRewards();
    refreshHistory();
}

void TRewardWallDialogController::refreshRestingAreaBonuses()
{
    if (!m_storage)
        return;
    clearList(m_restingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged);
    const uint16_t maxFree = m_storage->getMaxFreeRewardStreakLength();
    const uint16_t streak = m_storage->getRewardStreakLength();
    const bool premium = isPremium();
    for (const dailyreward::TRestingAreaBonus& bonus : m_storage->getRestingAreaBonuses()) {
        // The two locks are independent. With a free limit of 3, a streak of 5 and no premium, a
        // bonus needing 7 is locked by both, one needing 5 by premium only, and one needing 2 by
        // neither.
        const bool needsPremium = bonus.neededRewardStreakLength > maxFree;
        m_restingAreaBonuses.append(new TQmlRestingAreaBonus(needsPremium, needsPremium && !premium,
            bonus.neededRewardStreakLength, bonus.neededRewardStreakLength > streak));
    }
    emit restingAreaBonusesChanged();
}

std::shared_ptr<TDailyRewardBasic> TRewardWallDialogController::shownReward(
    const dailyreward::TDailyRewardPair& pair) const
{
    // The reward list and the collect click both choose through here, so they agree on which half
    // of a pair applies to the player.
    return isPremium() ? pair.premiumReward : pair.freeReward;
}

void TRewardWallDialogController::refreshDailyRewards()
{
    if (!m_storage)
        return;
    clearList(m_dailyRewards, &TRewardWallDialogController::dailyRewardsChanged);
    for (const dailyreward::TDailyRewardPair& pair : m_storage->getDailyRewards()) {
        const auto reward = shownReward(pair);
        // Null for a missing reward as well as for a pick-items one. An entry is appended in each
        // case, so a position in m_dailyRewards stays the position in the storage, which the hover
        // texts depend on.
        const auto fixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(reward);
        m_dailyRewards.append(new dailyreward::TQmlDailyReward(
            reward && reward->getType() == dailyreward::EDailyRewardType::PickItems, fixed != nullptr,
            fixed && fixed->xpBoost != 0));
    }
    emit dailyRewardsChanged();
}

void TRewardWallDialogController::refreshHistory()
{
    if (!m_storage)
        return;
    clearList(m_history, &TRewardWallDialogController::historyChanged);
    for (const dailyreward::TDailyRewardHistoryEntry& entry : m_storage->getDailyRewardHistory())
        m_history.append(new dailyreward::TQmlDailyRewardHistoryEntry(entry));
    emit historyChanged();
}

void TRewardWallDialogController::onPremiumTimeChanged()
{
    // Premium status decides the locks on the bonuses and which half of each reward pair is
    // listed, so the lists are rebuilt before the change is announced.
    refreshLists();
    emit premiumStatusChanged();
}

void TRewardWallDialogController::onDailyRewardHistoryChanged()
{
    refreshHistory();
}

void TRewardWallDialogController::getMoreInstantRewardAccessClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = instantRewardAccessOfferDeepLink;
    // Only asks for the store to be opened; the amount shown on the wall changes later, when the
    // storage signals it.
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TRewardWallDialogController::getPremiumClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = wallPremiumCategoryDeepLink;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TRewardWallDialogController::historyButtonClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(rewardHistoryActionType));
}

std::shared_ptr<TDailyRewardBasic> TRewardWallDialogController::currentReward() const
{
    if (!m_storage)
        return nullptr;
    const auto rewards = m_storage->getDailyRewards();
    const size_t position = m_storage->getNextDailyRewardPosition();
    // With 7 rewards only positions 0 to 6 name one, and a reward whose unlock time is still ahead
    // cannot be collected; in both cases the click on collect ends without a message.
    if (position >= rewards.size() || secondsUntil(m_storage->getNextDailyRewardUnlockTime()) > 0)
        return nullptr;
    return shownReward(rewards[position]);
}

void TRewardWallDialogController::collectRewardButtonClicked()
{
    const auto reward = currentReward();
    if (!reward)
        return;
    // A pick-items reward skips the collectability check below. Its dialog reports the choice
    // through itemsPicked, and the flow goes on in onItemsPicked.
    if (reward->getType() == dailyreward::EDailyRewardType::PickItems) {
        m_pickItemsDialog.showDialog();
        return;
    }
    // m_storage needs no check here, as currentReward returns a reward only when there is a
    // storage. A partly collectable reward goes on once the warning is accepted, one that is not
    // collectable ends with the information box.
    switch (m_storage->getDailyRewardCollectability()) {
    case EDailyRewardCollectability::PartiallyCollectable:
        m_warningBox.showMessage(qtTrId("warning"), m_storage->getDailyRewardCollectabilityText(),
            TMessageDialogButton::createOkCancelButtons());
        return;
    case EDailyRewardCollectability::NotCollectable:
        m_informationBox.showMessage(qtTrId("rewardwall_reward_not_collectable_caption"),
            m_storage->getDailyRewardCollectabilityText(), TMessageDialogButton::createOkButtons());
        return;
    default:
        showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    }
}

void TRewardWallDialogController::showConfirmUsOfInstantRewardAccessDialogIfNeeded()
{
    // At a shrine the request goes out at once; elsewhere the player is first asked about using an
    // instant reward access.
    if (m_storage && !m_storage->isUsingRewardShrine())
        showCollectConfirmation();
    else
        onConfirmedCollectReward();
}

void TRewardWallDialogController::onConfirmedPartialCollect()
{
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

void TRewardWallDialogController::showCollectConfirmation()
{
    if (!m_storage)
        return;
    const uint32_t accesses = m_storage->getInstantRewardAccessAmount();
    QString message = qtTrId("rewardwall_for_free_using_shrine") + QStringLiteral("\n\n");
    // With no access left there is nothing to agree to: the box offers no accepting button and so
    // cannot lead to a collect request.
    if (accesses == 0) {
        message += qtTrId("rewardwall_confirm_instant_reward_access_not_possible");
        // The only button cancels, whichever key presses it.
        std::vector<TMessageDialogButton> buttons;
        buttons.emplace_back(TMessageDialogButton::CANCEL, qtTrId("ok"),
            TMessageDialogButton::returnKeys | TMessageDialogButton::escapeKey);
        m_confirmationBox.showMessage(qtTrId("rewardwall_warning_instant_reward_access_caption"), message, buttons);
        return;
    }
    // The text for the last access carries no number, while 4 accesses put a 4 into the plural
    // text.
    message += accesses == 1 ? qtTrId("rewardwall_confirm_instant_reward_access_last")
                             : qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(accesses);
    m_confirmationBox.showMessage(qtTrId("rewardwall_confirm_instant_reward_access_caption"), message,
        TMessageDialogButton::createOkCancelButtons());
}

void TRewardWallDialogController::onConfirmedCollectReward()
{
    // The waiting choice alone tells the two requests apart. It therefore has to be emptied after
    // sending, on cancelling and on closing the wall; a leftover choice would turn the next
    // fixed-items request into a pick request.
    if (m_pickedItems.empty())
        requestCollectFixedItemsReward();
    else
        requestCollectPickItemsReward();
}

void TRewardWallDialogController::onCancelCollectReward()
{
    m_pickedItems.clear();
}

void TRewardWallDialogController::requestCollectFixedItemsReward()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(collectFixedItemsActionType));
}

void TRewardWallDialogController::onItemsPicked(dailyreward::TDailyRewardItemWithCountList PickedItems)
{
    // Kept in a member because the confirmation box answers later, through a signal. This slot
    // runs while the pick dialog is still inside okButtonClicked, before that dialog closes and
    // drops its rows.
    m_pickedItems = std::move(PickedItems);
    if (!m_storage || m_storage->isUsingRewardShrine())
        onConfirmedCollectReward();
    else
        showCollectConfirmation();
}

void TRewardWallDialogController::requestCollectPickItemsReward()
{
    emit publishGameAction(std::make_shared<input::TGameActionCollectPickItemsDailyReward>(m_pickedItems));
    // Emptied only after the action has been built from the choice and published.
    m_pickedItems.clear();
}

QString TRewardWallDialogController::rewardStreakLengthHoverText()
{
    std::vector<uint16_t> free;
    std::vector<uint16_t> premium;
    if (m_storage) {
        const uint16_t maxFree = m_storage->getMaxFreeRewardStreakLength();
        for (const dailyreward::TRestingAreaBonus& bonus : m_storage->getRestingAreaBonuses())
            (bonus.neededRewardStreakLength > maxFree ? premium : free).push_back(bonus.neededRewardStreakLength);
    }
    // These values stand when there is no storage or when either group is empty. Otherwise the
    // first and last free lengths and the last premium one are used: a free limit of 3 and lengths
    // 2, 3, 4, 5 give 2, 3 and 5. This takes the order of the storage as it is, without sorting.
    uint a = 2;
    uint b = 3;
    uint c = 7;
    if (!free.empty() && !premium.empty()) {
        a = free.front();
        b = free.back();
        c = premium.back();
    }
    return qtTrId("rewardwall_reward_streak").arg(a).arg(b).arg(c);
}

QString TRewardWallDialogController::jokersNeededCurrencyViewhHoverText()
{
    return qtTrId("rewardwall_jokers_explanation")
        .arg(qtTrId("currency_view_daily_reward_joker_tooltip"),
            qtTrId("currency_view_daily_reward_joker_singular_tooltip"), QString::number(3));
}

QString TRewardWallDialogController::rewardStreakStateHoverText()
{
    QStringList lines;
    if (m_storage) {
        const uint16_t jokers = m_storage->getJokersNeededForCollecting();
        const QString grouped = ::shared::formatUInt16WithEnglishLocale(jokers);
        switch (m_storage->getDailyRewardStreakState()) {
        case EDailyRewardStreakState::AlreadyCollected:
            lines << qtTrId("rewardwall_reward_streak_already_collected_hover_text");
            break;
        case EDailyRewardStreakState::Expired:
            lines << qtTrId("rewardwall_reward_streak_expired_hover_text").arg(grouped, wallJokerWord(jokers));
            break;
        case EDailyRewardStreakState::Running: {
            const int64_t seconds = secondsUntil(m_storage->getRewardStreakExpiryTime());
            // Whole minutes are passed on and the rest is dropped: 3700 seconds become 61 minutes.
            lines << qtTrId("rewardwall_reward_streak_running_hover_text")
                         .arg(seconds <= 60 ? qtTrId("time_less_than_one_minute") : wallShortDuration(seconds / 60));
            // While the streak is running, jokers are mentioned only when collecting would need
            // some.
            if (jokers != 0)
                lines << qtTrId("rewardwall_reward_streak_uses_jokers").arg(grouped, wallJokerWord(jokers));
            break;
        }
        case EDailyRewardStreakState::Frozen:
            lines << qtTrId("rewardwall_reward_streak_running_frozen_hover_text");
            break;
        case EDailyRewardStreakState::NeverCollected:
            lines << qtTrId("rewardwall_reward_streak_never_collected_hover_text");
            break;
        default:
            break;
        }
    }
    // Added whatever the state is, so this line is there even without a storage.
    lines << qtTrId("rewardwall_reward_streak_resting_bonuses");
    return lines.join(QStringLiteral("<br>"));
}

QString TRewardWallDialogController::restingBonusHoverText(int Index)
{
    if (!m_storage || Index < 0)
        return {};
    const auto bonuses = m_storage->getRestingAreaBonuses();
    const auto index = static_cast<size_t>(Index);
    // Both lengths are checked because the storage may have changed since m_restingAreaBonuses was
    // last rebuilt. The locks below come from the list, the name and the needed length from the
    // storage.
    if (index >= bonuses.size() || Index >= m_restingAreaBonuses.size())
        return {};
    // The static cast holds because refreshRestingAreaBonuses puts only this type into the list.
    const auto* bonus = static_cast<const TQmlRestingAreaBonus*>(m_restingAreaBonuses[Index]);
    // The tooltip is built as rich text, so names are escaped; otherwise a character such as an
    // ampersand or an angle bracket in a name would be read as markup.
    QString text = bonuses[index].name.toHtmlEscaped();
    if (bonus->isLockedByPremium() || bonus->isLockedByRewardStreakLength())
        text += qtTrId("rewardwall_resting_area_bonus_locked").arg(hoverRed);
    text += QStringLiteral("<br>");
    // Each condition is coloured on its own, so a bonus can show premium as met in green and the
    // streak length as not met in red.
    const QString premiumColour = bonus->isLockedByPremium() ? hoverRed : hoverGreen;
    const QString streakColour = bonus->isLockedByRewardStreakLength() ? hoverRed : hoverGreen;
    const QString needed = QString::number(bonuses[index].neededRewardStreakLength);
    text += bonus->needsPremium()
        ? qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(premiumColour, streakColour, needed)
        : qtTrId("rewardwall_resting_area_locked_by_count").arg(streakColour, needed);
    text += QStringLiteral("<br><br>");
    QStringList active;
    // Gathers the bonuses that neither condition locks, whichever one the pointer is on. With none
    // active the text ends without this part; one takes the singular wording, several are joined
    // by commas.
    for (int position = 0; position < m_restingAreaBonuses.size() && size_t(position) < bonuses.size(); ++position) {
        const auto* other = static_cast<const TQmlRestingAreaBonus*>(m_restingAreaBonuses[position]);
        if (!other->isLockedByPremium() && !other->isLockedByRewardStreakLength())
            active << bonuses[size_t(position)].name.toHtmlEscaped();
    }
    if (active.size() == 1)
        text += qtTrId("rewardwall_resting_area_active_bonus") + active.first();
    else if (active.size() > 1)
        text += qtTrId("rewardwall_resting_area_active_bonuses") + active.join(QStringLiteral(", "));
    return text;
}

QString TRewardWallDialogController::rewardDescription(const std::shared_ptr<TDailyRewardBasic>& reward) const
{
    if (!m_session || !reward)
        return {};
    const auto objectInfo = m_session->getObjectAppearanceInstanceInfoStorage();
    const auto nameOf = [&objectInfo](const dailyreward::TObjectKey& key) {
        return objectInfo ? objectInfo->getName(key).toHtmlEscaped() : QString();
    };
    if (const auto pick = std::dynamic_pointer_cast<TDailyRewardPickItems>(reward)) {
        const auto& objects = pick->objects;
        // Names at most three samples: the first, the middle and the last object. One object gives
        // one name, two give both, and five give those at 0, 2 and 4; the size checks keep an
        // object from being named twice.
        QStringList names;
        if (!objects.empty())
            names << nameOf(objects.front());
        if (objects.size() > 2)
            names << nameOf(objects[objects.size() / 2]);
        if (objects.size() >= 2)
            names << nameOf(objects.back());
        const QString joined = names.join(QStringLiteral(", "));
        return pick->pickCount == 1 ? qtTrId("rewardwall_daily_pick_item").arg(joined)
                                    : qtTrId("rewardwall_daily_pick_items").arg(QString::number(pick->pickCount), joined);
    }
    const auto fixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(reward);
    if (!fixed)
        return {};
    // Each part of a fixed reward becomes a bullet line of its own, in the order boost, wildcards,
    // items; a boost or wildcard count of 0 gets no line.
    const QString bullet = QStringLiteral("&bull; %1<br>");
    QString text;
    if (fixed->xpBoost > 0)
        text += bullet.arg(qtTrId("rewardwall_daily_reward_xp_boost").arg(fixed->xpBoost));
    if (fixed->preyWildcards != 0)
        text += bullet.arg(qtTrId("rewardwall_daily_prey_wildcard").arg(fixed->preyWildcards));
    for (const dailyreward::TDailyRewardItemWithCount& item : fixed->items)
        text += bullet.arg(QStringLiteral("%1x %2").arg(QString::number(item.count), nameOf(item.key)));
    return text;
}

QString TRewardWallDialogController::dailyRewardHoverText(int Index)
{
    if (!m_storage || Index < 0 || Index >= m_dailyRewards.size())
        return {};
    const auto rewards = m_storage->getDailyRewards();
    // The list on show and the storage can differ in length until the next refresh, so the index
    // has to fit both.
    if (static_cast<size_t>(Index) >= rewards.size())
        return {};
    const bool premium = isPremium();
    const auto& pair = rewards[static_cast<size_t>(Index)];
    // Both halves are described, and the colours tell which one applies: the first goes with the
    // free reward, the second with the premium one. All four values go into a single arg call,
    // which replaces the markers in one pass, so a percent sign with a digit inside a description
    // is not taken for a marker.
    return qtTrId("rewardwall_daily_reward_details")
        .arg(premium ? hoverGrey : hoverLight, premium ? hoverLight : hoverGrey, rewardDescription(pair.freeReward),
            rewardDescription(pair.premiumReward));
}

QString TRewardWallDialogController::dailyRewardStateHoverText(int Index)
{
    if (!m_storage || Index < 0 || Index >= m_dailyRewards.size())
        return {};
    // The next position divides the rewards: with position 3, indices 0 to 2 read as collected and
    // 4 onwards as waiting. Only index 3 goes on to the times below.
    const int position = m_storage->getNextDailyRewardPosition();
    if (Index < position)
        return qtTrId("rewardwall_daily_reward_collected");
    if (Index > position)
        return qtTrId("rewardwall_daily_reward_waiting");
    const int64_t unlock = secondsUntil(m_storage->getNextDailyRewardUnlockTime());
    // The seconds are cut to whole minutes, so 150 seconds read as 2 minutes.
    if (unlock > 0)
        return qtTrId("rewardwall_daily_reward_is_unlocking").arg(wallShortDuration(unlock / 60));
    // Only a negative rest counts as expired here; from 0 upwards the text gives the remaining
    // time in whole minutes. The test uses the expiry time and not the streak state.
    const int64_t streak = secondsUntil(m_storage->getRewardStreakExpiryTime());
    return qtTrId("rewardwall_daily_reward_unlocked") + QStringLiteral("<br>")
        + (m_storage->isUsingRewardShrine() ? qtTrId("rewardwall_daily_reward_shrine_theretfore_free")
                                            : qtTrId("rewardwall_daily_reward_shrine_makes_it_free"))
        + QStringLiteral("<br>")
        + (streak < 0 ? qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip"))
                      : qtTrId("rewardwall_reward_streak_running_hover_text").arg(wallShortDuration(streak / 60)));
}

} // namespace quarn::gamewindow
