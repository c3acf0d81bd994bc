/*
 * Shows the player's preys with their prices and turns requests on them into game actions.
 * showDialogTab wraps each prey record in a TPreyRenderInfo and relays the storage's change
 * signals; a request from such an object then opens one of five dialogs, and accepting it
 * publishes the matching action. All requests share m_pendingPreyId, which the request handler
 * sets and the accept handler reads, so the latest request decides which prey is meant. The
 * session has to be set before the tab is shown.
 */
#include "gamewindow/prey/TPreyPreyPageController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "prey/TGameActionChangeAutoPreyExtendType.h"
#include "prey/TGameActionPreySystem.h"
#include "prey/TPreyStorage.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <utility>

namespace quarn::gamewindow {

namespace {
// In milliseconds, so the countdowns are refreshed every 7 seconds.
constexpr int preyCountdownInterval = 7000;
// The store's prey wildcard offer.
constexpr int32_t preyWildcardOffer = 1;
// These values go out as the type of a TGameActionPreySystem. For a given prey, the type is all
// that differs between the three requests.
constexpr int32_t preyListRerollAction = 204;
constexpr int32_t preyBonusRerollAction = 206;
constexpr int32_t preyChoosePreyAction = 208;
} // namespace

TPreyPreyPageController::TPreyPreyPageController(
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : m_options(std::move(options))
    , m_bonusRerollDialog(engine, parentItem, nullptr)
    , m_listRerollDialog(engine, parentItem, nullptr)
    , m_choosePreyDialog(engine, parentItem, nullptr)
    , m_autoRerollBonusDialog(engine, parentItem, nullptr)
    , m_lockPreyDialog(engine, parentItem, nullptr)
{
    using P = TPreyPreyPageController;
    using D = TMessageDialogController;
    // Each dialog is tied to its own accept handler for the life of the page, so the box that was
    // accepted tells which action to publish. A new kind of confirmation needs a row here and a
    // place in closeConfirmations.
    const std::pair<D*, void (P::*)()> confirmations[] = { { &m_bonusRerollDialog, &P::onConfirmBonusReroll },
        { &m_listRerollDialog, &P::onConfirmListReroll }, { &m_choosePreyDialog, &P::onConfirmChoosePrey },
        { &m_autoRerollBonusDialog, &P::onConfirmEnableAutoRerollBonus },
        { &m_lockPreyDialog, &P::onConfirmEnableLockPrey } };
    for (const auto& [dialog, onAccept] : confirmations) {
        dialog->closeOnButtonClick = true;
        m_constructionConnections.addConnection(connect(dialog, &D::acceptClicked, this, onAccept));
    }
    // A single shot with interval 0 fires when control returns to the event loop. Clearing and
    // refilling the list in one call therefore gives one preyListChanged, sent when the new list
    // is complete.
    m_preyListChangedTimer.setSingleShot(true);
    m_preyListChangedTimer.setInterval(0);
    m_constructionConnections.addConnection(
        connect(&m_preyListChangedTimer, &QTimer::timeout, this, &P::preyListChanged));
    m_freeListRerollTimer.setInterval(preyCountdownInterval);
    m_constructionConnections.addConnection(
        connect(&m_freeListRerollTimer, &QTimer::timeout, this, &P::onAdvanceTimeUntilFreeListReroll));
}

TPreyPreyPageController::~TPreyPreyPageController()
{
    // Disconnected first, because clearPreyList starts the list timer again and may not announce
    // anything from a page that is being destroyed.
    m_constructionConnections.disconnectAll();
    m_storageConnections.disconnectAll();
    clearPreyList();
}

void TPreyPreyPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Pending questions refer to a prey of the old session, so they are closed before the session
    // is replaced.
    closeConfirmations();
    m_session = std::move(session);
    // Both pointers become null with the session, and the getters and request handlers test them
    // instead of the session.
    m_storage = m_session ? m_session->getPreyStorage() : nullptr;
    m_playerData = m_session ? m_session->getPlayerData() : nullptr;
}

QString TPreyPreyPageController::preyWildcards() const
{
    // Without storage the text getters show a translated placeholder instead of a number.
    return m_storage ? ::shared::formatUIntWithEnglishLocale(m_storage->getPreyWildcardAmount())
                     : qtTrId("dummy_unknown");
}

QString TPreyPreyPageController::listRerollPrice() const
{
    // This price is abbreviated for the page, while the question in onRequestListReroll writes it
    // out in full.
    return m_storage ? ::shared::getAbbreviatedUIntStrings(m_storage->getListRerollPrice())
                     : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::listRerollTooExpensive() const
{
    // Gold equal to the price is enough: at a price of 2000, 1999 gold is too little and 2000 is
    // not. Missing storage or player data gives false, so an unknown price is not marked as too
    // expensive.
    return m_storage && m_playerData
        && static_cast<uint64_t>(m_playerData->getTotalGold()) < m_storage->getListRerollPrice();
}

QString TPreyPreyPageController::bonusRerollPrice() const
{
    return m_storage ? ::shared::formatUIntWithEnglishLocale(m_storage->getBonusRerollPrice())
                     : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::bonusRerollTooExpensive() const
{
    // The storage decides whether the reroll can be paid; the page does not compare wildcards
    // itself. As above, no storage gives false.
    return m_storage && !m_storage->isBonusRerollPossible();
}

QString TPreyPreyPageController::choosePreyPrice() const
{
    return m_storage ? ::shared::formatUIntWithEnglishLocale(m_storage->getChoosePreyPrice())
                     : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::choosePreyTooExpensive() const
{
    return m_storage && !m_storage->isChoosePreyPossible();
}

bool TPreyPreyPageController::clientSettingSmoothFiltering() const
{
    // False without options and for every antialiasing mode other than 1.
    return m_options && m_options->getAntialiasingMode() == 1;
}

void TPreyPreyPageController::clearPreyList()
{
    // The requests are cut off before their senders are deleted, and the exchange empties
    // m_preyList first, so that code running during the deletion finds no stale pointers in it.
    m_renderInfoConnections.disconnectAll();
    qDeleteAll(std::exchange(m_preyList, {}));
    // A shot that is already pending will cover this change too.
    if (!m_preyListChangedTimer.isActive())
        m_preyListChangedTimer.start();
}

void TPreyPreyPageController::closeConfirmations()
{
    for (TMessageDialogController* dialog :
        { &m_bonusRerollDialog, &m_listRerollDialog, &m_choosePreyDialog, &m_autoRerollBonusDialog, &m_lockPreyDialog })
        dialog->close();
}

void TPreyPreyPageController::showDialogTab()
{
    m_bonusRerollDialog.close();
    m_listRerollDialog.close();
    // The storage connections are made anew on each show. Without this, a second show would relay
    // each signal twice, and connections to a replaced storage would remain.
    m_storageConnections.disconnectAll();
    clearPreyList();
    // Tested after the clearing, so a page without a session shows an empty list and not the preys
    // of an earlier one.
    if (!m_session || !m_storage)
        return;
    using P = TPreyPreyPageController;
    using R = TPreyRenderInfo;
    for (const std::shared_ptr<prey::TPreyData>& data : m_storage->getPreyData()) {
        // The page owns these objects through m_preyList until clearPreyList deletes them. They
        // keep the storage's order, and the request handlers use a prey id as a position in the
        // list, so the ids have to match that order.
        auto* info = new R(data, m_session->getClockService());
        m_renderInfoConnections.addConnection(connect(info, &R::publishGameAction, this, &P::publishGameAction));
        m_renderInfoConnections.addConnection(connect(info, &R::requestBonusReroll, this, &P::onRequestBonusReroll));
        m_renderInfoConnections.addConnection(connect(info, &R::requestListReroll, this, &P::onRequestListReroll));
        m_renderInfoConnections.addConnection(connect(info, &R::requestChoosePrey, this, &P::onRequestChoosePrey));
        m_renderInfoConnections.addConnection(
            connect(info, &R::requestChangeAutoExtendType, this, &P::onRequestChangeAutoExtendType));
        m_preyList.append(info);
    }
    if (!m_preyListChangedTimer.isActive())
        m_preyListChangedTimer.start();

    using S = prey::TPreyStorage;
    const S* storage = m_storage.get();
    m_storageConnections.addConnection(
        connect(storage, &S::preyWildcardAmountChanged, this, &P::preyWildcardAmountChanged));
    m_storageConnections.addConnection(connect(storage, &S::listRerollPriceChanged, this, &P::listRerollPriceChanged));
    // Whether a list reroll is affordable depends on the player's gold and on the price, so the
    // same signal is tied to changes of both. Player data may be missing, and then the price alone
    // triggers it.
    if (m_playerData)
        m_storageConnections.addConnection(connect(m_playerData.get(), &game::TPlayerData::playerDataChanged, this,
            &P::listRerollTooExpensiveChanged));
    m_storageConnections.addConnection(
        connect(storage, &S::listRerollPriceChanged, this, &P::listRerollTooExpensiveChanged));
    m_storageConnections.addConnection(
        connect(storage, &S::bonusRerollPriceChanged, this, &P::bonusRerollPriceChanged));
    m_storageConnections.addConnection(
        connect(storage, &S::bonusRerollPossibleChanged, this, &P::bonusRerollTooExpensiveChanged));
    m_storageConnections.addConnection(connect(storage, &S::choosePreyPriceChanged, this, &P::choosePreyPriceChanged));
    m_storageConnections.addConnection(
        connect(storage, &S::choosePreyPossibleChanged, this, &P::choosePreyTooExpensiveChanged));
    // Changes made before these connections existed reached no view, so all values are announced
    // once to be read again.
    emit preyWildcardAmountChanged();
    emit listRerollPriceChanged();
    emit listRerollTooExpensiveChanged();
    emit bonusRerollPriceChanged();
    emit bonusRerollTooExpensiveChanged();
    emit choosePreyPriceChanged();
    emit choosePreyTooExpensiveChanged();
    m_freeListRerollTimer.start();
    // Fills the countdowns now; the timer's first tick comes a full interval later.
    onAdvanceTimeUntilFreeListReroll();
}

void TPreyPreyPageController::hideDialogTab()
{
    // Just the countdown stops. The prey objects and storage connections stay, so price changes
    // are still relayed while the tab is hidden.
    m_freeListRerollTimer.stop();
    closeConfirmations();
}

void TPreyPreyPageController::handleGameAction(std::shared_ptr<input::IGameAction>) {}

void TPreyPreyPageController::getMorePreyWildcardsClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = preyWildcardOffer;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

// Asks whether to spend wildcards, in the dialog of the calling request, whose accept handler then
// publishes the action. Callers must have checked m_storage, which is read here without a test.
void TPreyPreyPageController::confirmWildcardPrice(
    TMessageDialogController& dialog, bool possible, uint32_t price, const QString& priceText)
{
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    // A price that cannot be paid gets a box with a cancel button and no question.
    if (!possible) {
        dialog.showMessage(caption, qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(currency),
            TMessageDialogButton::createCancelButtons());
        return;
    }
    // Using up the balance has its own text, without the balance: with a price of 3, a balance of
    // 3 gives the "last" text and a balance of 10 the general one with 3 and 10.
    const QString text = price == m_storage->getPreyWildcardAmount()
        ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(priceText, currency)
        : qtTrId("prey_confirm_use_prey_wildcard").arg(priceText, preyWildcards(), currency);
    dialog.showMessage(caption, text, TMessageDialogButton::createYesNoButtons());
}

void TPreyPreyPageController::onRequestBonusReroll(prey::TPreyId PreyId)
{
    // The id has to be stored before the dialog opens, because the accept signal does not say
    // which prey was asked about.
    m_pendingPreyId = PreyId;
    if (!m_storage)
        return;
    confirmWildcardPrice(m_bonusRerollDialog, m_storage->isBonusRerollPossible(), m_storage->getBonusRerollPrice(),
        bonusRerollPrice());
}

void TPreyPreyPageController::onRequestChoosePrey(prey::TPreyId PreyId)
{
    m_pendingPreyId = PreyId;
    if (!m_storage)
        return;
    confirmWildcardPrice(m_choosePreyDialog, m_storage->isChoosePreyPossible(), m_storage->getChoosePreyPrice(),
        choosePreyPrice());
}

void TPreyPreyPageController::onRequestListReroll(prey::TPreyId PreyId)
{
    m_pendingPreyId = PreyId;
    if (!m_storage || !m_playerData)
        return;
    // The question shows exact figures for both gold and price. Without player data there is no
    // gold to show, so no question is asked.
    const QString gold = ::shared::formatUInt64WithEnglishLocale(static_cast<uint64_t>(m_playerData->getTotalGold()));
    const QString price = ::shared::formatUIntWithEnglishLocale(m_storage->getListRerollPrice());
    const QString caption = qtTrId("prey_confirm_list_reroll_caption");
    // A free reroll is looked for first, so it is offered even when the gold would not cover the
    // price. The range test must stand before at(), which may not be called with an index outside
    // the list.
    if (PreyId < m_preyList.size() && static_cast<const TPreyRenderInfo*>(m_preyList.at(PreyId))->hasFreeListReroll())
        m_listRerollDialog.showMessage(
            caption, qtTrId("prey_confirm_list_reroll_free"), TMessageDialogButton::createYesNoButtons());
    else if (listRerollTooExpensive())
        m_listRerollDialog.showMessage(caption, qtTrId("prey_confirm_list_reroll_not_possible").arg(gold, price),
            TMessageDialogButton::createCancelButtons());
    else
        m_listRerollDialog.showMessage(caption, qtTrId("prey_confirm_list_reroll_normal").arg(price, gold),
            TMessageDialogButton::createYesNoButtons());
}

void TPreyPreyPageController::onRequestChangeAutoExtendType(
    prey::TPreyId PreyId, prey::EPreyAutomaticExtendType AutoExtendType)
{
    m_pendingPreyId = PreyId;
    // An unknown prey or a type that is already set ends the request without a question. The range
    // test comes first, so the list is not read with an id outside it.
    if (PreyId >= m_preyList.size()
        || AutoExtendType
            == static_cast<const TPreyRenderInfo*>(m_preyList.at(PreyId))->preyData()->automaticExtendType())
        return;
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    switch (AutoExtendType) {
    // Both automatic types use the same text with their own name and price: the bonus reroll price
    // here, the choose-prey price for the lock. Nothing is published until the player accepts.
    case prey::EPreyAutomaticExtendType::AUTO_BONUS_REROLL:
        m_autoRerollBonusDialog.showMessage(caption,
            qtTrId("prey_confirm_enable_auto_prey_extension_description")
                .arg(qtTrId("prey_auto_reroll"), bonusRerollPrice(), currency),
            TMessageDialogButton::createYesNoButtons());
        break;
    case prey::EPreyAutomaticExtendType::LOCK_PREY:
        m_lockPreyDialog.showMessage(caption,
            qtTrId("prey_confirm_enable_auto_prey_extension_description")
                .arg(qtTrId("prey_lock_prey"), choosePreyPrice(), currency),
            TMessageDialogButton::createYesNoButtons());
        break;
    // Any other type counts as switching the extension off, which is published at once without a
    // question. It uses the pending id too, so that had to be set before the switch.
    default:
        publishPendingExtendType(prey::EPreyAutomaticExtendType::NOT_EXTENDING);
        break;
    }
}

void TPreyPreyPageController::publishPendingAction(int32_t type)
{
    // The id is read when the action is published, not when the dialog was opened.
    emit publishGameAction(std::make_shared<input::TGameActionPreySystem>(type, m_pendingPreyId));
}

void TPreyPreyPageController::publishPendingExtendType(prey::EPreyAutomaticExtendType type)
{
    // This action takes the prey id first and the type second, the reverse of
    // TGameActionPreySystem above.
    emit publishGameAction(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(m_pendingPreyId, type));
}

void TPreyPreyPageController::onConfirmBonusReroll()
{
    publishPendingAction(preyBonusRerollAction);
}

void TPreyPreyPageController::onConfirmListReroll()
{
    publishPendingAction(preyListRerollAction);
}

void TPreyPreyPageController::onConfirmChoosePrey()
{
    publishPendingAction(preyChoosePreyAction);
}

void TPreyPreyPageController::onConfirmEnableAutoRerollBonus()
{
    // The dialog passes no type along; it follows from which of the two boxes was accepted.
    publishPendingExtendType(prey::EPreyAutomaticExtendType::AUTO_BONUS_REROLL);
}

void TPreyPreyPageController::onConfirmEnableLockPrey()
{
    publishPendingExtendType(prey::EPreyAutomaticExtendType::LOCK_PREY);
}

void TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll()
{
    // No time is kept here: the signal makes the views ask each prey object again for its
    // remaining time.
    for (QObject* info : m_preyList)
        emit static_cast<TPreyRenderInfo*>(info)->timeUntilFreeListRerollChanged();
}

} // namespace quarn::gamewindow
