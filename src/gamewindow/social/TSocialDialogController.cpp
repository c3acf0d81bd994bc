/*
 * Runs the social dialog's life cycle and passes data between the session, the pages and the
 * outside. An open action leads through showDialog, which closes the old dialog, builds a new
 * item, shows it and then switches to the tab. The current tab is written in switchToTab alone,
 * and closing goes through it too, so the page being left is handed over for hiding. The pages
 * live as long as the controller, while the QML item is created again for each opening. Game
 * actions published by the pages leave through this controller's own signal.
 */
#include "gamewindow/social/TSocialDialogController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/social/TFriendsConfigurationPageController.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/social/TTeamAssemblePageController.h"
#include "gamewindow/social/TTeamJoinPageController.h"
#include "input/TGameActionOpenSocialDialog.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl socialDialogUrl(QStringLiteral("qrc:/qml/SocialDialog.qml"));
constexpr int32_t openSocialDialogActionType = 282;
constexpr int32_t searchAccountActionType = 283;
} // namespace

// Creates the pages up front, so the accessors and setters can use them without a null check. The
// clock is copied because both team pages need it, while the client options are moved into their
// single user.
TSocialDialogController::TSocialDialogController(QQmlEngine* engine, QQuickItem* parentItem,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_friendListPage(std::make_unique<TFriendsFriendListPageController>(engine, parentItem))
    , m_invitesPage(std::make_unique<TFriendsInvitesPageController>())
    , m_accountSearchPage(
          std::make_unique<TFriendsAccountSearchPageController>(engine, parentItem, std::move(clientOptions)))
    , m_badgesPage(std::make_unique<TFriendsBadgesPageController>())
    , m_configurationPage(std::make_unique<TFriendsConfigurationPageController>())
    , m_joinTeamPage(std::make_unique<TTeamJoinPageController>(clock))
    , m_assembleTeamPage(std::make_unique<TTeamAssemblePageController>(engine, parentItem, clock))
    , m_errorMessageBox(engine, parentItem, nullptr)
{
    m_errorMessageBox.closeOnButtonClick = true;
    // The server's texts are escaped before they reach the box.
    m_errorMessageBox.useStyledText = true;
    // Signal is connected to signal, so a listener needs to connect to the dialog alone to get the
    // actions of its pages.
    connect(m_friendListPage.get(), &TFriendsFriendListPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_invitesPage.get(), &TFriendsInvitesPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_accountSearchPage.get(), &TFriendsAccountSearchPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_badgesPage.get(), &TFriendsBadgesPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_configurationPage.get(), &TFriendsConfigurationPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_joinTeamPage.get(), &TTeamJoinPageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    connect(m_assembleTeamPage.get(), &TTeamAssemblePageController::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    // The account search page decides whether the back button is visible, and the click travels
    // back to it through the connection below.
    connect(m_accountSearchPage.get(), &TFriendsAccountSearchPageController::showBackButton, this,
        &TSocialDialogController::onShowBackButton);
    connect(this, &TSocialDialogController::backButtonClicked, m_accountSearchPage.get(),
        &TFriendsAccountSearchPageController::onBackButtonPressed);
}

TSocialDialogController::~TSocialDialogController()
{
    // QObject would drop connections to this object only in its own destructor, after the pages
    // and the message box used by the lambdas are gone. They are therefore cut here, while the
    // members still exist.
    m_sessionConnections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
}

void TSocialDialogController::createQmlItem()
{
    createQmlItemFromUrl(socialDialogUrl);
}

void TSocialDialogController::onBecameTopDialog()
{
    if (m_dialogTab == AccountSearch && m_accountSearchPage->showCharacterInfo())
        m_accountSearchPage->refreshCurrentCharacterInfo();
}

void TSocialDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closing comes before the handover, so the page on show is left while it still has the old
    // session.
    closeDialog();
    m_errorMessageBox.close();
    m_sessionConnections.disconnectAll();
    IDialogTabPage* const pages[] = { m_friendListPage.get(), m_invitesPage.get(), m_accountSearchPage.get(),
        m_badgesPage.get(), m_configurationPage.get(), m_joinTeamPage.get(), m_assembleTeamPage.get() };
    for (IDialogTabPage* page : pages)
        page->setGameSession(session);
    // The move waits until the loop is done, since a moved-from pointer would give the pages a
    // null session. A null session passed in does reach the pages, which drops their old one.
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto handler = m_session->getFriendsProtocolMessageHandler()) {
        // The error box is a dialog of its own that closeDialog does not touch, so the message
        // stays up after the social dialog has gone.
        m_sessionConnections.addConnection(
            connect(handler.get(), &friends::TFriendsProtocolMessageHandler::cannotUseFriendSystemError, this, [this] {
                showErrorMessage(qtTrId("friends_function_not_available"));
                closeDialog();
            }));
        // The box reads its text as styled, so a less-than sign from the server has to be escaped
        // to appear as a plain character.
        m_sessionConnections.addConnection(connect(handler.get(),
            &friends::TFriendsProtocolMessageHandler::genericFriendSystemError, this,
            [this](const QString& message) { showErrorMessage(message.toHtmlEscaped()); }));
    }
}

void TSocialDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Without this the previous storage would go on announcing premium changes after it was
    // replaced.
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    m_joinTeamPage->setPremiumTimeStorage(m_premiumTimeStorage);
    m_assembleTeamPage->setPremiumTimeStorage(m_premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnection = connect(
            m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this, [this] {
                emit premiumTimeChanged();
                // The signals of the team pages are emitted from here as well, so one connection
                // to the storage serves the dialog and both pages.
                emit m_joinTeamPage->premiumTimeChanged();
                emit m_assembleTeamPage->premiumTimeChanged();
            });
    // Announced even for a null storage, and only after both pages hold the new one, so that
    // bindings which read hasPremium again get the new answer.
    emit premiumTimeChanged();
    emit m_joinTeamPage->premiumTimeChanged();
    emit m_assembleTeamPage->premiumTimeChanged();
}

void TSocialDialogController::setMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> mapStaticDataStorage)
{
    // Copied here and moved on the next line; the other way round the second page would get null.
    m_joinTeamPage->setMapStaticDataStorage(mapStaticDataStorage);
    m_assembleTeamPage->setMapStaticDataStorage(std::move(mapStaticDataStorage));
}

// This and the getters below lend out pages that the controller owns. The properties can be
// CONSTANT because no page is replaced after construction.
QObject* TSocialDialogController::friendListController() const
{
    return m_friendListPage.get();
}

QObject* TSocialDialogController::invitesController() const
{
    return m_invitesPage.get();
}

QObject* TSocialDialogController::accountSearchController() const
{
    return m_accountSearchPage.get();
}

QObject* TSocialDialogController::badgesController() const
{
    return m_badgesPage.get();
}

QObject* TSocialDialogController::configurationController() const
{
    return m_configurationPage.get();
}

QObject* TSocialDialogController::joinTeamController() const
{
    return m_joinTeamPage.get();
}

QObject* TSocialDialogController::assembleTeamController() const
{
    return m_assembleTeamPage.get();
}

bool TSocialDialogController::hasPremium() const
{
    // A missing storage counts as no premium.
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

void TSocialDialogController::requestClose()
{
    closeDialog();
}

void TSocialDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Choosing the current tab again must not hide and show its page a second time.
    if (NewTab == m_dialogTab)
        return;
    switchToTab(NewTab);
    emit buttonVisibleChanged();
}

void TSocialDialogController::signalBackButtonClicked()
{
    emit backButtonClicked();
}

void TSocialDialogController::onRefreshButtonClicked()
{
    if (!hasPremium() || !m_session)
        return;
    if (const auto handler = m_session->getTeamFinderProtocolMessageHandler())
        handler->requestTeamList();
}

void TSocialDialogController::showDialog(EDialogTab Tab)
{
    // Every opening starts with a fresh item and shows the page again, which asks the server again.
    closeDialog();
    // closeDialog has set the tab back to NoTabInitialState, so reopening the same tab counts as a
    // real switch from no page to that page.
    createQmlItem();
    show();
    switchToTab(Tab);
}

void TSocialDialogController::close()
{
    // The page is left before the base class closes the dialog. No page belongs to this tab, so
    // m_dialogTab ends at NoTabInitialState whatever switchPages returns.
    switchToTab(NoTabInitialState);
    TDialogControllerBase::close();
}

void TSocialDialogController::closeDialog()
{
    close();
}

void TSocialDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == openSocialDialogActionType) {
        // The type number alone does not prove the class, so an action that fails the cast opens
        // nothing.
        if (const auto open = std::dynamic_pointer_cast<input::TGameActionOpenSocialDialog>(pGameAction)) {
            const int32_t page = open->getPage();
            // Pages count from 0 and tabs from 1: page 1 becomes tab 2, Invites, and page 6
            // becomes tab 7, AssembleTeam. Values outside the range, such as -1 or 7, open the
            // friend list.
            showDialog(page >= 0 && page <= 6 ? static_cast<EDialogTab>(page + 1) : FriendList);
        }
    } else if (pGameAction->getType() == searchAccountActionType) {
        // This changes the tab without building or showing the dialog, unlike the open action
        // above.
        switchToTab(AccountSearch);
    }
    // Any non-null action is passed on, whatever its type. It happens last, so for a search the
    // account search tab has been switched to before its page handles the action.
    m_accountSearchPage->handleGameAction(pGameAction);
}

void TSocialDialogController::onShowBackButton(bool Value)
{
    // The signal is emitted only on a real change, so repeated calls with the same value cause no
    // new QML evaluation.
    if (Value == m_backButtonVisible)
        return;
    m_backButtonVisible = Value;
    emit buttonVisibleChanged();
}

IDialogTabPage* TSocialDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case FriendList:
        return m_friendListPage.get();
    case Invites:
        return m_invitesPage.get();
    case AccountSearch:
        return m_accountSearchPage.get();
    case Badges:
        return m_badgesPage.get();
    case FriendsConfiguration:
        return m_configurationPage.get();
    case JoinTeam:
        return m_joinTeamPage.get();
    case AssembleTeam:
        return m_assembleTeamPage.get();
    // NoTabInitialState ends here, and so does a number outside the enum; switchToTab then passes
    // null as the page.
    default:
        return nullptr;
    }
}

void TSocialDialogController::switchToTab(EDialogTab tab)
{
    // Both pages are looked up before the assignment, so m_dialogTab still names the page being
    // left. If switchPages returns false, the dialog records no tab instead of the requested one.
    m_dialogTab = IDialogTabPage::switchPages(pageOf(m_dialogTab), pageOf(tab)) ? tab : NoTabInitialState;
    emit dialogTabChanged();
}

void TSocialDialogController::showErrorMessage(const QString& message)
{
    // The message is not escaped here, so a caller with foreign text has to do that first.
    m_errorMessageBox.showMessage(qtTrId("error"), message, TMessageDialogButton::createOkButtons());
}

} // namespace quarn::gamewindow
