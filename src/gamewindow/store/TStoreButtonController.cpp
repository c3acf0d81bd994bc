/*
 * Keeps the store button's highlight, its sale and new flags and the deep link that a click
 * publishes. The session's store handler feeds it: a deep link or a newly set flag starts the
 * highlight timer, while the timer's end or the store opening stops it and resets the link.
 */
#include "gamewindow/store/TStoreButtonController.h"

#include "game/IGameSession.h"
#include "store/TGameActionOpenStore.h"
#include "store/TStoreProtocolMessageHandler.h"

namespace quarn::gamewindow {

TStoreButtonController::TStoreButtonController(int64_t highlightMilliseconds)
    : m_highlight(highlightMilliseconds)
{
    // The timer's own changes are passed on as changed, the one signal that the highlighted
    // property and both flags share.
    connect(&m_highlight, &::shared::THighlightTimer::changed, this, &TStoreButtonController::changed);
    connect(
        &m_highlight, &::shared::THighlightTimer::timeout, this, &TStoreButtonController::onHighlightStoreButtonEnds);
}

void TStoreButtonController::onOpenStoreButtonClicked()
{
    // The link stays stored after the click. It is reset when the handler asks for the store
    // dialog to open.
    emit publishGameAction(input::makeOpenStoreGameAction(m_deepLink));
}

void TStoreButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Connections to an earlier session end with that session's handler.
    m_session = std::move(pGameSession);
    if (!m_session)
        return;
    const auto handler = m_session->getStoreProtocolMessageHandler();
    if (!handler)
        return;
    using H = store::TStoreProtocolMessageHandler;
    connect(handler.get(), &H::storeButtonDeeplinkChanged, this, &TStoreButtonController::onStoreDeeplinkChanged);
    connect(handler.get(), &H::requestOpenStoreDialog, this, &TStoreButtonController::onRequestOpenStoreDialog);
    connect(
        handler.get(), &H::storeButtonIndicatorsChanged, this, &TStoreButtonController::onStoreButtonIndicatorsChanged);
}

void TStoreButtonController::onStoreDeeplinkChanged(store::TStoreOpenParameters StoreDeeplink)
{
    m_deepLink = StoreDeeplink;
    // A main page link points nowhere special, so it ends the highlight instead of starting one.
    if (m_deepLink.openType != store::EStoreOpenType::MainPage)
        m_highlight.start(false);
    else
        onHighlightStoreButtonEnds(false);
}

void TStoreButtonController::setIndicator(bool& stored, bool value)
{
    // Only a change counts: a repeated true does not restart the highlight. Clearing a flag
    // announces the change but does not stop the timer.
    if (stored == value)
        return;
    stored = value;
    emit changed();
    if (stored)
        m_highlight.start(true);
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    setIndicator(m_saleFlag, SaleFlag);
    setIndicator(m_newFlag, NewFlag);
}

void TStoreButtonController::onHighlightStoreButtonEnds(bool Protected)
{
    m_highlight.stop(Protected);
    m_deepLink = store::TStoreOpenParameters();
}

void TStoreButtonController::onRequestOpenStoreDialog()
{
    // Passes true, matching the value with which the indicators start the highlight. The flags
    // themselves stay set.
    onHighlightStoreButtonEnds(true);
}

} // namespace quarn::gamewindow
