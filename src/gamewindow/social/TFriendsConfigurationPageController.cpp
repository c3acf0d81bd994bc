/*
 * Shows the visibility settings per friend group and sends edits to the server. Data flows one
 * way: setFriendGroupSetting() only sends, and the rows are rebuilt by refresh() from the storage
 * when visibilitySettingsChanged fires. Between showDialogTab() and hideDialogTab() that
 * connection is live.
 */
#include "gamewindow/social/TFriendsConfigurationPageController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/social/TVisibilitySettingsModel.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

TFriendsConfigurationPageController::TFriendsConfigurationPageController(QObject* parent)
    : IDialogTabPage(parent)
    , m_settings(new TVisibilitySettingsModel(this))
{
}

TFriendsConfigurationPageController::~TFriendsConfigurationPageController() = default;

void TFriendsConfigurationPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
}

void TFriendsConfigurationPageController::showDialogTab()
{
    m_connections.disconnectAll();
    if (!m_session)
        return;
    // Connected before loadSettings() is called, so no change caused by the answer is missed. The
    // refresh() below fills the rows from stored settings in the meantime.
    if (const auto storage = m_session->getFriendsStorage())
        m_connections.addConnection(connect(storage.get(), &friends::TFriendsStorage::visibilitySettingsChanged, this,
            &TFriendsConfigurationPageController::refresh));
    refresh();
    if (const auto handler = m_session->getFriendsProtocolMessageHandler())
        handler->loadSettings();
}

void TFriendsConfigurationPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

QObject* TFriendsConfigurationPageController::friendSettings() const
{
    return m_settings;
}

void TFriendsConfigurationPageController::setFriendGroupSetting(
    int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo, bool AllowInspect)
{
    if (!m_session)
        return;
    // The group comes from QML; a value the protocol tables do not hold would throw out of the call.
    if (FriendGroupID < static_cast<int>(friends::EFriendGroup::NoFriend)
        || FriendGroupID > static_cast<int>(friends::EFriendGroup::CloseFriend)) {
        qWarning() << "setFriendGroupSetting: no friend group" << FriendGroupID;
        return;
    }
    const auto handler = m_session->getFriendsProtocolMessageHandler();
    if (!handler)
        return;
    // All three permissions travel together, so a caller that changes one must pass the current
    // values of the other two.
    friends::TVisibilitySetting setting;
    setting.friendGroup = static_cast<friends::EFriendGroup>(FriendGroupID);
    setting.showCharacterInfo = ShowCharacterInfo;
    setting.showAccountInfo = ShowAccountInfo;
    setting.allowInspect = AllowInspect;
    handler->changeSetting(setting);
}

void TFriendsConfigurationPageController::refresh()
{
    // Without a session or storage the rows stay as they were.
    const auto storage = m_session ? m_session->getFriendsStorage() : nullptr;
    if (!storage)
        return;
    // Works on a copy, so the sorting leaves the storage's own order alone.
    std::vector<friends::TVisibilitySetting> settings = storage->getVisibilitySettings();
    // Sorts by descending group number, which puts CloseFriend at the top and NoFriend at the
    // bottom. Entries of the same group keep the order of the storage.
    std::stable_sort(settings.begin(), settings.end(),
        [](const friends::TVisibilitySetting& left, const friends::TVisibilitySetting& right) {
            return static_cast<int>(left.friendGroup) > static_cast<int>(right.friendGroup);
        });
    m_settings->setElements(std::move(settings));
}

} // namespace quarn::gamewindow
