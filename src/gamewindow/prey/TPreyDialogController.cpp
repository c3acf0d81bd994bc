/*
 * Runs the dialog around two tab pages that live as long as the controller. The session supplies
 * the storages and player data that showDialog checks; an open request arrives as a game action or
 * a direct call, passes those checks, creates the QML item and activates a page. Game actions of
 * both pages leave through this controller's own publishGameAction signal. The closing slots all
 * end in close(), which also resets the active tab.
 */
#include "gamewindow/prey/TPreyDialogController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/protocol_enums.pb.h"
#include "store/TGameActionOpenStore.h"

#include <QColor>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl preyDialogUrl(QStringLiteral("qrc:/qml/PreyDialog.qml"));
constexpr int32_t openPreyDialogActionType = 82;
// The store's prey wildcard offer.
constexpr int32_t preyDialogWildcardOffer = 1;
// The balances each opening asks for, in this order: bank and carried gold, prey wildcards, task tokens.
constexpr protobuf::protocol::EResource preyDialogBalances[] = { protobuf::protocol::RESOURCE_BANK_GOLD_BALANCE,
    protobuf::protocol::RESOURCE_INVENTORY_GOLD_BALANCE, protobuf::protocol::RESOURCE_PREY_WILDCARDS,
    protobuf::protocol::RESOURCE_PREY_HUNTING_TASK_TOKENS };
} // namespace

TPreyDialogController::TPreyDialogController(
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_options(options)
    , m_mainLandDialog(engine, parentItem, nullptr)
    , m_serverMessageDialog(engine, parentItem, nullptr)
    , m_preyPage(std::make_unique<TPreyPreyPageController>(options, engine, parentItem))
    , m_huntingTasksPage(std::make_unique<TPreyHuntingTasksPageController>(engine, parentItem))
{
    m_mainLandDialog.closeOnButtonClick = true;
    m_serverMessageDialog.closeOnButtonClick = true;
    m_serverMessageDialog.useStyledText = true;
    // The page connections last for the controller's life, so they are kept apart from the session
    // connections, which are cut at each session change.
    m_pageConnections.addConnection(connect(m_preyPage.get(), &TPreyPreyPageController::publishGameAction, this,
        &TPreyDialogController::publishGameAction));
    m_pageConnections.addConnection(connect(m_huntingTasksPage.get(),
        &TPreyHuntingTasksPageController::publishGameAction, this, &TPreyDialogController::publishGameAction));
}

// Cuts the connections while the members are still alive, so no page or storage signal reaches a
// half-destroyed controller.
TPreyDialogController::~TPreyDialogController()
{
    m_pageConnections.disconnectAll();
    m_sessionConnections.disconnectAll();
}

void TPreyDialogController::close()
{
    // With no active tab pageOf gives null, so closing an already closed dialog is harmless;
    // activeTabChanged is still emitted then.
    if (IDialogTabPage* page = pageOf(m_activeTab))
        page->hideDialogTab();
    m_activeTab = NoTabInitialState;
    emit activeTabChanged();
    TDialogControllerBase::close();
}

void TPreyDialogController::createQmlItem()
{
    createQmlItemFromUrl(preyDialogUrl);
}

void TPreyDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
    // The message boxes are closed one by one because close() deals only with the dialog itself.
    m_mainLandDialog.close();
    m_serverMessageDialog.close();
    // Runs before the pages get the new session, so the active page is hidden while it still has
    // the old one.
    close();
    // The old storages' signals are cut before the pointers are dropped: another owner may keep a
    // storage alive, and its changes must no longer show here.
    m_sessionConnections.disconnectAll();
    m_preyStorage.reset();
    m_huntingTaskStorage.reset();
    m_playerData.reset();
    // The pages let go of an ended session too, or they would keep it alive after the next login.
    m_preyPage->setGameSession(m_session);
    m_huntingTasksPage->setGameSession(m_session);
    // A null session means logged out: the storages stay null and the balance getters return 0.
    if (!m_session)
        return;
    m_preyStorage = m_session->getPreyStorage();
    m_huntingTaskStorage = m_session->getPreyHuntingTaskStorage();
    m_playerData = m_session->getPlayerData();
    if (m_preyStorage)
        m_sessionConnections.addConnection(connect(m_preyStorage.get(), &prey::TPreyStorage::preyWildcardAmountChanged,
            this, &TPreyDialogController::preyWildcardAmountChanged));
    if (m_huntingTaskStorage)
        m_sessionConnections.addConnection(
            connect(m_huntingTaskStorage.get(), &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged,
                this, &TPreyDialogController::preyHuntingTaskTokensAmountChanged));
    if (const auto handler = m_session->getPreyProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(handler.get(),
            &prey::TPreyProtocolMessageHandler::requestShowMessageDialog, this,
            &TPreyDialogController::onRequestShowMessageDialog));
}

QObject* TPreyDialogController::preyPageController() const
{
    return m_preyPage.get();
}

QObject* TPreyDialogController::huntingTasksPageController() const
{
    return m_huntingTasksPage.get();
}

int TPreyDialogController::preyWildcards() const
{
    return m_preyStorage ? static_cast<int>(m_preyStorage->getPreyWildcardAmount()) : 0;
}

int TPreyDialogController::preyHuntingTaskTokens() const
{
    return m_huntingTaskStorage ? static_cast<int>(m_huntingTaskStorage->getPreyHuntingTaskTokensAmount()) : 0;
}

void TPreyDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Other actions pass through this slot too, so the type is compared first and the cast then
    // confirms the class.
    if (!pGameAction || pGameAction->getType() != openPreyDialogActionType)
        return;
    const auto open = std::dynamic_pointer_cast<input::TGameActionOpenPreyDialog>(pGameAction);
    if (!open)
        return;
    // The action counts pages from 0 and the tabs count from 1: page 0 opens PreyCreatures (1) and
    // page 1 opens HuntingTasks (2). Other page numbers are ignored.
    if (open->getPage() == 0)
        showDialog(PreyCreatures);
    else if (open->getPage() == 1)
        showDialog(HuntingTasks);
}

void TPreyDialogController::showDialog(EDialogTab Tab)
{
    // Closing comes before the checks, so a refused request also leaves an earlier dialog closed.
    // It resets the active tab as well, so switchToTab below has no old page to hide.
    close();
    // Player data is missing without a session, so this box appears in that case too.
    if (!m_playerData || !m_playerData->isBasicDataFlag4Set()) {
        m_mainLandDialog.showMessage(qtTrId("prey_need_to_reach_main_caption"), qtTrId("prey_need_to_reach_main_text"),
            TMessageDialogButton::createOkButtons());
        return;
    }
    // A missing storage and one that still waits for slots are treated alike: only a status line
    // appears and the player has to ask again.
    if (!m_preyStorage || !m_preyStorage->allSlotsReceived()) {
        emit publishGameAction(
            input::makeSharedGameActionSetStatusLine(qtTrId("prey_information_not_available"), QColor(240, 240, 240)));
        return;
    }
    // The item has to exist before switchToTab activates a page, and the balances are requested
    // only once the dialog has passed both checks.
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
    switchToTab(Tab);
    for (const protobuf::protocol::EResource balance : preyDialogBalances)
        emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(balance));
}

void TPreyDialogController::closeDialog()
{
    close();
}

void TPreyDialogController::closeButtonClicked()
{
    close();
}

void TPreyDialogController::getMorePreyWildcardsClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = preyDialogWildcardOffer;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TPreyDialogController::requestClose()
{
    close();
}

void TPreyDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Choosing the active tab again does nothing, which spares the page a needless switch and the
    // views a change signal.
    if (NewTab != m_activeTab)
        switchToTab(NewTab);
}

void TPreyDialogController::onRequestShowMessageDialog(const QString& Message)
{
    // Escaping keeps characters such as < in the message visible as text: "a < b" is passed on as
    // "a &lt; b".
    m_serverMessageDialog.showMessage(qtTrId("info"), Message.toHtmlEscaped(), TMessageDialogButton::createOkButtons());
}

IDialogTabPage* TPreyDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case PreyCreatures:
        return m_preyPage.get();
    case HuntingTasks:
        return m_huntingTasksPage.get();
    // NoTabInitialState has no page, so callers must be ready for null.
    default:
        return nullptr;
    }
}

void TPreyDialogController::switchToTab(EDialogTab tab)
{
    // The tab counts as active only if switchPages reports success; otherwise the state falls back
    // to no tab, and the next close() hides no page. The signal is emitted either way, so the
    // views follow the actual result and not the requested tab.
    m_activeTab = IDialogTabPage::switchPages(pageOf(m_activeTab), pageOf(tab)) ? tab : NoTabInitialState;
    emit activeTabChanged();
}

} // namespace quarn::gamewindow
