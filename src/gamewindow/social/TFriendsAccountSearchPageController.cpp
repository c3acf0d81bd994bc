/*
 * Runs the account search page: a search goes out through the friends' message handler, the answer
 * arrives as a signal of the search storage, and the page's properties read that storage afresh on
 * each call. A few flags tell the page which state to show, and the two list objects are replaced
 * with each result. An embedded character info controller provides the detail view and gets the
 * same session. The page works without a session: searches do nothing and the properties fall back
 * to defaults.
 */
#include "gamewindow/social/TFriendsAccountSearchPageController.h"

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/social/TAccountBadgeListData.h"
#include "gamewindow/social/TAccountCharacterListData.h"
#include "input/TGameActionFriendsDialogSearchAccount.h"
#include "shared/TextFormatters.h"

#include <utility>

namespace quarn::gamewindow {

namespace {

// Must equal the type that the search action reports, or handleGameAction drops the action without
// a sign.
constexpr int32_t accountSearchActionType = 283;

// Returns null if the session, its friends' storage or the search storage is absent, so callers
// need to test only this one result.
std::shared_ptr<friends::TFriendsAccountSearchStorage> accountSearchStorageOf(
    const std::shared_ptr<game::IGameSession>& session)
{
    const std::shared_ptr<friends::TFriendsStorage> storage = session ? session->getFriendsStorage() : nullptr;
    return storage ? storage->getAccountSearchStorage() : nullptr;
}

} // namespace

// Both lists start empty instead of null, so their getters have an object to return before the
// first result. The character view's failures are wired to slots here, once, since that controller
// stays the same when the session changes.
TFriendsAccountSearchPageController::TFriendsAccountSearchPageController(
    QQmlEngine* engine, QQuickItem* dialogParentItem, std::shared_ptr<config::TClientOptions> clientOptions)
    : m_characterInfo(
          std::make_unique<TCharacterInfoDialogController>(engine, dialogParentItem, std::move(clientOptions)))
    , m_accountCharacterList(new TAccountCharacterListData({}, this))
    , m_accountBadgeList(new TAccountBadgeListData({}, this))
{
    connect(m_characterInfo.get(), &TCharacterInfoDialogController::errorLoadingCharacter, this,
        &TFriendsAccountSearchPageController::onErrorLoadingCharacter);
    connect(m_characterInfo.get(), &TCharacterInfoDialogController::noPermissionsToViewCharacter, this,
        &TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary);
    connect(m_characterInfo.get(), &TCharacterInfoDialogController::noPermissionsToInspectCharacter, this,
        &TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter);
    connect(m_characterInfo.get(), &TCharacterInfoDialogController::publishGameAction, this,
        &TFriendsAccountSearchPageController::publishGameAction);
}

TFriendsAccountSearchPageController::~TFriendsAccountSearchPageController() = default;

void TFriendsAccountSearchPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The old session's connections must go first; otherwise its storage could still replace the
    // lists after the switch.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (m_session) {
        if (const auto storage = accountSearchStorageOf(m_session)) {
            m_connections.addConnection(
                connect(storage.get(), &friends::TFriendsAccountSearchStorage::receivedAccountSearchResults, this,
                    &TFriendsAccountSearchPageController::onSearchResults));
            m_connections.addConnection(connect(storage.get(),
                &friends::TFriendsAccountSearchStorage::receivedNoResultsFound, this,
                &TFriendsAccountSearchPageController::onNoResultsFound));
        }
        if (const auto handler = m_session->getFriendsProtocolMessageHandler())
            m_connections.addConnection(connect(handler.get(), &friends::TFriendsProtocolMessageHandler::errorReceived,
                this, &TFriendsAccountSearchPageController::onErrorReceived));
    }
    // Stands outside the test so that a null session reaches the character view too and it does
    // not keep the old one.
    m_characterInfo->setGameSession(m_session);
}

void TFriendsAccountSearchPageController::showDialogTab()
{
    // Puts the page into its starting state: empty tab, no loading, no failed search. The button
    // lock, the lists and the character view are left as they are.
    setFlag(m_showEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_showNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::hideDialogTab()
{
    // Resetting on the way out means the next opening starts on the empty tab. A character view
    // still open is closed as well.
    showDialogTab();
    closeCharacterView();
}

bool TFriendsAccountSearchPageController::showAccountInfo() const
{
    const auto storage = accountSearchStorageOf(m_session);
    // Without a storage the answer is false, as in the other yes-or-no properties below.
    return storage && storage->getShowAccountInfo();
}

bool TFriendsAccountSearchPageController::isOnline() const
{
    const auto storage = accountSearchStorageOf(m_session);
    return storage && storage->isOnline();
}

bool TFriendsAccountSearchPageController::isPremium() const
{
    const auto storage = accountSearchStorageOf(m_session);
    return storage && storage->isPremium();
}

bool TFriendsAccountSearchPageController::isFriendOrInvited() const
{
    const auto storage = accountSearchStorageOf(m_session);
    return storage && storage->isFriendOrInvited();
}

bool TFriendsAccountSearchPageController::isOnBlacklist() const
{
    const auto storage = accountSearchStorageOf(m_session);
    return storage && storage->isOnBlacklist();
}

bool TFriendsAccountSearchPageController::hasMainCharacter() const
{
    const auto storage = accountSearchStorageOf(m_session);
    return storage && storage->hasMainCharacter();
}

QString TFriendsAccountSearchPageController::loyaltyTitle() const
{
    const auto storage = accountSearchStorageOf(m_session);
    return storage ? storage->getLoyaltyTitle() : QString();
}

QString TFriendsAccountSearchPageController::lastGameLogin() const
{
    // An account that hides its information, or one never logged in, has no login time: 0 is no date.
    const auto storage = accountSearchStorageOf(m_session);
    // The whole && expression is the condition, so a missing storage also takes the unknown text
    // and the login time is never asked of a null pointer.
    return storage && storage->getLastGameLogin() != 0 ? ::shared::formatDate(storage->getLastGameLogin())
                                                       : qtTrId("dummy_unknown");
}

QObject* TFriendsAccountSearchPageController::accountBadgeList() const
{
    return m_accountBadgeList;
}

QObject* TFriendsAccountSearchPageController::accountCharacterList() const
{
    return m_accountCharacterList;
}

QObject* TFriendsAccountSearchPageController::characterInfoController() const
{
    return m_characterInfo.get();
}

void TFriendsAccountSearchPageController::setShowCharacterInfo(bool show)
{
    // Asking for the present state does nothing, so an open view is not started again and the back
    // button gets no repeated signal.
    if (show == m_showCharacterInfo)
        return;
    m_showCharacterInfo = show;
    if (show)
        m_characterInfo->showDialogTab(cyclopedia::ECharacterInfoDataType::INSPECT_CHARACTER);
    else
        m_characterInfo->hideDialogTab();
    // The flag already holds the new value when the two signals go out, so a slot that reads it
    // sees the state being announced.
    emit showBackButton(show);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Actions of other types, and those arriving without a session, are ignored before the page
    // changes in any way.
    if (!pGameAction || pGameAction->getType() != accountSearchActionType || !m_session)
        return;
    const auto search = std::dynamic_pointer_cast<input::TGameActionFriendsDialogSearchAccount>(pGameAction);
    if (!search)
        return;
    // The order matters: the reset clears the loading flag, so raising it first would lose it
    // again. The reset also takes an earlier result off the page.
    showDialogTab();
    setFlag(m_showLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->searchAccount(search->getCharacterName());
}

void TFriendsAccountSearchPageController::onClickedSearchForCharacter(const QString& SearchString)
{
    if (!m_session)
        return;
    // Unlike a search by game action, this one does not reset the page first; an earlier result or
    // empty tab stays until an answer changes it.
    setFlag(m_showLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->searchAccount(SearchString);
}

void TFriendsAccountSearchPageController::openCyclopediaCharacterInfo(int CharacterID)
{
    // The id goes in first because the next call opens the view at once. If the view is already
    // open, that call returns early and only the new id is passed on.
    m_characterInfo->setCharacterId(static_cast<uint32_t>(CharacterID));
    setShowCharacterInfo(true);
}

void TFriendsAccountSearchPageController::refreshCurrentCharacterInfo()
{
    // Showing the current category again asks the server for the character anew.
    m_characterInfo->hideDialogTab();
    m_characterInfo->showDialogTab();
}

void TFriendsAccountSearchPageController::onClickedInviteAsFriend()
{
    const auto storage = accountSearchStorageOf(m_session);
    const auto handler = m_session ? m_session->getFriendsProtocolMessageHandler() : nullptr;
    // Both are needed: the storage knows which account was found, and the handler carries the
    // request.
    if (!storage || !handler)
        return;
    protobuf::protocol::GameclientMessageFriendSystemAction message;
    message.set_action(protobuf::protocol::FRIENDSYSTEM_ACTION_SENDINVITE);
    message.set_account_id(storage->getAccountID());
    // This emits the handler's own signal from outside, so the message gets only as far as the
    // slots connected to it.
    emit handler->sendFriendSystemAction(message);
    // The lock stays until onSearchResults or onErrorReceived lifts it. It is set only after a
    // request went out; an early return above leaves the buttons as they were.
    setFlag(m_disableButtonsAfterClick, true, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onClickedSetOnBlacklist()
{
    const auto storage = accountSearchStorageOf(m_session);
    const auto handler = m_session ? m_session->getFriendsProtocolMessageHandler() : nullptr;
    if (!storage || !handler)
        return;
    // The account is the one in the storage at the time of the click, not an id passed in by the
    // page.
    handler->addToBlacklist(storage->getAccountID());
    setFlag(m_disableButtonsAfterClick, true, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onBackButtonPressed()
{
    closeCharacterView();
}

void TFriendsAccountSearchPageController::onErrorLoadingCharacter()
{
    closeCharacterView();
}

void TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary()
{
    // Without the summary there is nothing to stay for, so the view closes as it does after a
    // loading error.
    closeCharacterView();
}

void TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter()
{
    // A refused inspection closes nothing: the view stays open and moves to the general stats.
    m_characterInfo->setDialogCategory(TCharacterInfoDialogController::GeneralStats);
}

void TFriendsAccountSearchPageController::onSearchResults()
{
    // The flags are settled before the storage is looked up, so loading ends and the buttons
    // unlock even if there is no storage to read.
    setFlag(m_showEmptyTab, false, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_showNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_disableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    const auto storage = accountSearchStorageOf(m_session);
    if (!storage)
        return;
    // QML may still hold the old lists while it rebinds; they go on the next turn of the event loop.
    std::exchange(m_accountCharacterList, new TAccountCharacterListData(storage->getCharacters(), this))->deleteLater();
    // exchange puts the new list in the member before the old one is marked for deletion, so the
    // getter never returns an object about to go.
    std::exchange(m_accountBadgeList, new TAccountBadgeListData(storage->getBadges(), this))->deleteLater();
    // Sent last, so whoever rereads the properties on this signal finds both new lists and not one
    // new and one old.
    emit dataChanged();
}

void TFriendsAccountSearchPageController::onNoResultsFound()
{
    // Bringing back the empty tab takes an earlier result off the page. The lists themselves are
    // not emptied; they wait for the next result to replace them.
    setFlag(m_showEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_showNoResultsFound, true, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::onErrorReceived()
{
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    // After an error the buttons can be used again, while the result on show and the other page
    // flags remain.
    setFlag(m_disableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::closeCharacterView()
{
    // Callers need not check whether the view is open: if it is closed, nothing is hidden twice
    // and no signal is sent.
    if (!m_showCharacterInfo)
        return;
    m_characterInfo->hideDialogTab();
    m_showCharacterInfo = false;
    emit showBackButton(false);
    emit showCharacterInfoChanged();
}

// Sets one page flag and emits its own change signal, passed as a member pointer, only when the
// value differs. Callers can therefore set a whole state without counting changes: showDialogTab
// on a page already in its starting state sends nothing.
void TFriendsAccountSearchPageController::setFlag(
    bool& flag, bool value, void (TFriendsAccountSearchPageController::*changed)())
{
    if (flag == value)
        return;
    // Stored before the signal, since a binding rereads the property as soon as it is told of the
    // change.
    flag = value;
    emit(this->*changed)();
}

} // namespace quarn::gamewindow
