/*
 * Shows the death dialog a few frames after the server's message and acts on its buttons.
 * onRequestOpenDeathDialog stores the details, and tickCountdown, to be called once per frame,
 * counts down and then calls showDeadMessage. Accepting asks the protocol handler to enter the
 * world again, while discarding publishes a quit action. The store button also accepts, but leaves
 * m_storeRequested set so that onWorldEntered opens the store once the character is back.
 */
#include "gamewindow/hud/TDeathDialogController.h"

#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "input/TGameActionQuitGame.h"
#include "store/TStoreOpenParameters.h"
#include "store/TStoreProtocolMessageHandler.h"

#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

constexpr int32_t deathRedemptionOfferDeepLink = 11;

// The dead message arrives while the world is still being updated.
constexpr int framesBeforeShowing = 5;

} // namespace

TDeathDialogController::TDeathDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TMessageDialogController(engine, parentItem, nullptr)
{
    closeOnButtonClick = true;
    useStyledText = true;
}

TDeathDialogController::~TDeathDialogController() = default;

void TDeathDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    // Some of these connections have this dialog as the sender and would outlive a session change;
    // left in place, one click would be handled twice after the second session is set.
    m_connections.disconnectAll();
    // A death of the old session must not reach the next one, which would be asked to enter its world.
    clearPending();
    m_storeRequested = false;
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const std::shared_ptr<game::TGameProtocolMessageHandler> handler = m_session->getGameProtocolMessageHandler()) {
        m_connections.addConnection(connect(handler.get(), &game::TGameProtocolMessageHandler::requestOpenDeathDialog,
            this, &TDeathDialogController::onRequestOpenDeathDialog));
        // Both signals carry the check box state, so accepting sends the enter-world request
        // without a slot of this class in between.
        m_connections.addConnection(connect(this, &TMessageDialogController::acceptClicked, handler.get(),
            &game::TGameProtocolMessageHandler::emitSendEnterWorldMessage));
    }
    m_connections.addConnection(
        connect(this, &TMessageDialogController::discardClicked, this, &TDeathDialogController::onLogoutRequested));
    m_connections.addConnection(
        connect(this, &TMessageDialogController::buttonClicked, this, &TDeathDialogController::onButtonClicked));
    if (const std::shared_ptr<game::TPlayerProtocolMessageHandler> player
        = m_session->getPlayerProtocolMessageHandler()) {
        m_connections.addConnection(connect(player.get(), &game::TPlayerProtocolMessageHandler::worldEntered, this,
            &TDeathDialogController::onWorldEntered));
    }
}

void TDeathDialogController::onRequestOpenDeathDialog(
    game::EDeathType DeathType, game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing)
{
    m_pendingDeathType = DeathType;
    m_pendingFairFightFactor = FairFightFactor;
    m_pendingSubsequentBlessing = ApplicableForSubsequentBlessing;
    // A further request before the dialog is shown overwrites the stored details and starts the
    // wait again.
    m_pendingCountdown = framesBeforeShowing;
}

void TDeathDialogController::tickCountdown()
{
    // The value -1 means that nothing is pending.
    if (m_pendingCountdown == -1)
        return;
    // With a start value of 5, four calls leave 4, 3, 2 and 1 and return; the fifth reaches 0 and
    // shows the dialog.
    if (--m_pendingCountdown > 0)
        return;
    // Copied first, because clearPending resets the fields. Clearing before showing leaves the
    // countdown idle by the time the dialog opens.
    const game::EDeathType deathType = m_pendingDeathType;
    const game::TFairFightFactor factor = m_pendingFairFightFactor;
    const bool subsequentBlessing = m_pendingSubsequentBlessing;
    clearPending();
    showDeadMessage(deathType, factor, subsequentBlessing);
}

void TDeathDialogController::clearPending()
{
    m_pendingCountdown = -1;
    m_pendingDeathType = game::EDeathType::Regular;
    m_pendingFairFightFactor = 0;
    m_pendingSubsequentBlessing = false;
}

void TDeathDialogController::showDeadMessage(
    game::EDeathType DeathType, game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing)
{
    // The store button is put ahead of the standard pair and has the USER_DEFINED identifier, by
    // which onButtonClicked recognises it.
    std::vector<TMessageDialogButton> buttons { { TMessageDialogButton::USER_DEFINED, qtTrId("store"), 0 } };
    for (const TMessageDialogButton& button : TMessageDialogButton::createOkCancelButtons())
        buttons.push_back(button);

    QString storeHint = qtTrId(DeathType == game::EDeathType::WithoutPenalty ? "death_dialog_store_button_no_loss"
                                                                             : "death_dialog_store_button");
    // Takes precedence over both hints above, including the one for a death without penalty.
    if (ApplicableForSubsequentBlessing)
        storeHint = qtTrId("death_dialog_store_button_subsequent_blessing");

    QString message;
    switch (DeathType) {
    case game::EDeathType::Regular:
        message = qtTrId("death_dialog_regular_death").arg(storeHint);
        break;
    case game::EDeathType::Unfair:
        // The text gets the factor's complement: a factor of 30 is shown as 70. Passing both
        // strings in one call keeps a placeholder inside the hint from being filled by mistake.
        message = qtTrId("death_dialog_unfair_death").arg(QString::number(100 - int(FairFightFactor)), storeHint);
        break;
    case game::EDeathType::AdventurersBlessing:
        message = qtTrId("death_dialog_adventurers_blessing").arg(storeHint);
        break;
    case game::EDeathType::WithoutPenalty:
        message = qtTrId("death_dialog_no_penalty").arg(storeHint);
        break;
    default:
        // An unknown death type opens no dialog at all.
        return;
    }
    showMessage(qtTrId("death_dialog_caption"), message, buttons);
}

void TDeathDialogController::onLogoutRequested()
{
    emit publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
}

void TDeathDialogController::onButtonClicked(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // The other buttons have their own signals, so only the store button is handled here.
    if (ButtonIdentifier != TMessageDialogButton::USER_DEFINED)
        return;
    // Set before the emit, since accepting starts the world entry that onWorldEntered waits for.
    m_storeRequested = true;
    QQuickItem* item = getQmlItem();
    // Repeats what accepting does, with the check box read from the QML item, or false when there
    // is no item.
    emit acceptClicked(item ? item->property("checkBoxIsChecked").toBool() : false);
}

void TDeathDialogController::onWorldEntered()
{
    if (!m_session || !m_storeRequested)
        return;
    // Cleared before the handler is looked up, so one click opens the store at most once and later
    // world entries do not repeat it.
    m_storeRequested = false;
    const auto store = m_session->getStoreProtocolMessageHandler();
    if (!store)
        return;
    // The offers that soften the next death, asked for by their deep link.
    store::TStoreOpenParameters offers;
    offers.openType = store::EStoreOpenType::OfferDeepLink;
    offers.offerDeepLink = deathRedemptionOfferDeepLink;
    store->requestStoreCategoriesAndOffers(offers);
}

} // namespace quarn::gamewindow
