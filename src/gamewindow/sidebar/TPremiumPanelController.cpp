/*
 * Decides when the advertising panel is visible, what it lists and when its maximise button is
 * lit. Visibility is judged when a session arrives and when tutorial mode ends, and a game action
 * can toggle it; premium time changes only refresh the reminder's day count. The feature list and
 * store links come in through signals of the session's handlers and both end in startHighlight().
 * Collapsing, maximising, the timer and the toggle action all end the highlight again. The premium
 * time storage should be set before the session, because without it the panel counts as wanted.
 */
#include "gamewindow/sidebar/TPremiumPanelController.h"

#include "game/IGameSession.h"
#include "game/TPremiumMessage.h"
#include "game/TPremiumMessageRenewPremium.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "store/TStoreProtocolMessageHandler.h"

#include <QQuickItem>

#include <utility>

namespace quarn::gamewindow {

namespace {

constexpr int32_t togglePremiumPanelActionType = 71;
constexpr int32_t changeTutorialModeActionType = 222;
// The panel shows the small icons of the sidebar.
constexpr bool withLargeIcons = false;

} // namespace

TPremiumPanelController::TPremiumPanelController(std::shared_ptr<config::TClientOptions> clientOptions)
    : m_clientOptions(std::move(clientOptions))
    , m_featureMessages(game::buildPremiumMessages(withLargeIcons))
    , m_renewPremiumMessage(
          std::make_shared<game::TPremiumMessageRenewPremium>(game::EPremiumFeature::RenewPremium, withLargeIcons))
{
    // Replaces the generic entry with the typed object, so the listed reminder is the same one
    // that onPremiumTimeChanged() writes to. With two objects the shown day count would never
    // move.
    m_featureMessages[game::EPremiumFeature::RenewPremium] = m_renewPremiumMessage;
    m_highlightTimer.setSingleShot(true);
    // Only a starting value: startHighlight() passes its own interval, which highlightInterval()
    // reports from then on.
    m_highlightTimer.setInterval(storeLinkHighlightMs);
    connect(&m_highlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
}

TPremiumPanelController::~TPremiumPanelController()
{
    // The storage is shared and may outlive the panel, so its signal is cut before the members go.
    QObject::disconnect(m_premiumConnection);
    TPremiumPanelController::releaseQuickItem();
}

const game::TPremiumMessageRenewPremium& TPremiumPanelController::renewPremiumMessage() const
{
    return *m_renewPremiumMessage;
}

void TPremiumPanelController::attachQuickItem(QQuickItem* item)
{
    // The base takes the item first because the connection below is made to panelQuickItem(). The
    // final hide() follows the connect, so a visibility change it causes is already announced.
    TSidebarPanelControllerBase::attachQuickItem(item);
    if (panelQuickItem())
        m_visibilityConnection = connect(
            panelQuickItem(), &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    hide();
}

void TPremiumPanelController::releaseQuickItem()
{
    QObject::disconnect(m_visibilityConnection);
    TSidebarPanelControllerBase::releaseQuickItem();
}

bool TPremiumPanelController::isPanelVisible() const
{
    // QQuickItem::isVisible() is also false while a parent item is hidden, so this is what the
    // player sees and not just the panel's own flag.
    return panelQuickItem() && panelQuickItem()->isVisible();
}

bool TPremiumPanelController::shouldShowPanel() const
{
    // An unknown premium state is treated like an account without premium.
    if (!m_premiumTimeStorage)
        return true;
    const auto& premium = *m_premiumTimeStorage;
    if (!premium.hasPremium())
        return true;
    // With a known end, 3 days left still shows the panel and 4 days do not. Premium without an
    // end time is excluded first, so its day count plays no part.
    return premium.isPremium() && !premium.hasPremiumWithoutEndTime()
        && premium.getRemainingPremiumDays() <= premiumEndingDays;
}

void TPremiumPanelController::setHighlight(bool highlight)
{
    if (highlight == m_highlightMaximizeButton)
        return;
    m_highlightMaximizeButton = highlight;
    emit highlightMaximizeButtonChanged();
}

void TPremiumPanelController::setPanelMaximized(bool maximized)
{
    // Without a real change nothing happens, so collapsing an already collapsed panel leaves a
    // running highlight alone.
    if (maximized == m_isMaximized)
        return;
    m_isMaximized = maximized;
    emit maximziedChanged();
    m_highlightTimer.stop();
    setHighlight(false);
}

void TPremiumPanelController::maximizePanel()
{
    setPanelMaximized(true);
}

void TPremiumPanelController::minimizePanel()
{
    setPanelMaximized(false);
}

// A maximised panel needs no hint. With 400000 ms left of a store link highlight, a feature list
// asking for 5000 ms is ignored; with 2000 ms left of a feature highlight, a store link restarts
// the timer at 600000 ms.
void TPremiumPanelController::startHighlight(int intervalMs)
{
    // A longer highlight that runs already is not cut short.
    if (m_isMaximized || (m_highlightTimer.isActive() && m_highlightTimer.remainingTime() >= intervalMs))
        return;
    m_highlightTimer.start(intervalMs);
    setHighlight(true);
}

void TPremiumPanelController::stopHighlight()
{
    m_highlightTimer.stop();
    setHighlight(false);
}

void TPremiumPanelController::showCollapsed()
{
    // Collapsed before it is shown, so the panel does not appear maximised for a moment.
    setPanelMaximized(false);
    show();
}

void TPremiumPanelController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Cut before the old session is let go, so its handlers can no longer change this panel even
    // if others keep them alive.
    m_sessionConnections.disconnectAll();
    m_gameSession = std::move(pGameSession);
    if (!m_gameSession) {
        hide();
        return;
    }
    if (const auto premiumHandler = m_gameSession->getPremiumProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(premiumHandler.get(), &game::TPremiumProtocolMessageHandler::newPremiumFeatureList, this,
                &TPremiumPanelController::onNewPremiumFeatureList));
    if (const auto storeHandler = m_gameSession->getStoreProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(storeHandler.get(), &store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, this,
                &TPremiumPanelController::onStoreDeeplinkChanged));
    if (shouldShowPanel())
        showCollapsed();
}

void TPremiumPanelController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (!m_premiumTimeStorage)
        return;
    // The signal reports later changes only, so the day count is brought up to date by hand first.
    onPremiumTimeChanged();
    m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
        &TPremiumPanelController::onPremiumTimeChanged);
}

void TPremiumPanelController::onNewPremiumFeatureList(std::vector<game::EPremiumFeature> PremiumFeatureList)
{
    // The list is rebuilt in the order received, and a feature named twice appears twice. It holds
    // borrowed pointers; m_featureMessages owns the messages and keeps them alive.
    m_premiumMessages.clear();
    for (const game::EPremiumFeature feature : PremiumFeatureList) {
        // The server is expected to name only features the client knows; others have nothing to show.
        const auto message = m_featureMessages.find(feature);
        if (message != m_featureMessages.end())
            m_premiumMessages.append(message->second.get());
    }
    emit premiumMessagesChanged();
    startHighlight(featureListHighlightMs);
}

void TPremiumPanelController::onStoreDeeplinkChanged(store::TStoreOpenParameters OpenParameters)
{
    // Both tests must pass: a link to the main page or to category 1 lights nothing.
    if (OpenParameters.openType != store::EStoreOpenType::MainPage && OpenParameters.categoryDeepLink != 1)
        startHighlight(storeLinkHighlightMs);
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    if (m_premiumTimeStorage)
        m_renewPremiumMessage->remainingDays = m_premiumTimeStorage->getRemainingPremiumDays();
}

void TPremiumPanelController::onIsVisibleChanged()
{
    emit isVisibleChanged(isPanelVisible());
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case togglePremiumPanelActionType:
        // The button goes dark even when the toggle is refused below, because the player has
        // reacted to it.
        stopHighlight();
        // An account that never had premium keeps the advertisement.
        if (m_premiumTimeStorage && !m_premiumTimeStorage->hasPremium())
            return;
        if (isPanelVisible())
            hide();
        else
            showCollapsed();
        return;
    case changeTutorialModeActionType:
        // The type number alone does not prove the class, so an action of another class with this
        // number is ignored.
        if (const auto* tutorial
            = dynamic_cast<const input::TGameActionChangeTutorialModeEnabled*>(pGameAction.get())) {
            if (tutorial->getEnabled())
                hide();
            else if (shouldShowPanel())
                showCollapsed();
        }
        return;
    default:
        return;
    }
}

} // namespace quarn::gamewindow
